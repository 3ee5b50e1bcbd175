#pragma once
// How a favourite is named in the display's popup and in the tray menu.

#include "runtime/String.h"

namespace player {

// A favourite set while nothing played has no name, and the toolkit refuses a
// menu item without a label: a blank shows the same.
inline rt::String favouriteLabel(const rt::String& name)
{
    return name.empty() ? rt::String(u" ") : name;
}

}  // namespace player
