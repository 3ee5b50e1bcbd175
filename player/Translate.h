#pragma once
// The player's interface texts pass through the loaded message catalogs.

#include "gui/system/Translation.h"
#include "runtime/String.h"

namespace player {

// The translation of an interface text, or the text itself when no catalog has it.
inline rt::String tr(const rt::String& text)
{
    return gui::wxGetTranslation(text, u"");
}

}  // namespace player
