#pragma once
// How a favourite is named in the display's popup and in the tray menu.

#include "runtime/String.h"

namespace player {

// The name as the menu shows it: a menu label takes "&" for the mnemonic that
// follows it, "&&" for the character itself. A favourite set while nothing
// played has no name, and the toolkit refuses an item without a label: a
// blank shows the same.
inline rt::String favouriteLabel(const rt::String& name)
{
    return name.empty() ? rt::String(u" ") : rt::join(rt::split(name, u"&"), u"&&");
}

}  // namespace player
