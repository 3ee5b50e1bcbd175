#pragma once
// Names and URLs read back from the configuration store.

#include "gui/system/wxConfigBase.h"
#include "player/ByteText.h"
#include "player/PlayerGlobals.h"

namespace player {

// The text stored under `key` (a path, or a name under the store's path), in
// its real characters; empty when missing. Earlier runs stored what stations
// and directories sent one character per byte (a UTF-8 "é" as U+00C3 U+00A9):
// such a text reads as those bytes, so an old favourite shows right and still
// reaches the engine as the same bytes.
inline rt::String readStoredText(const rt::String& key)
{
    return fromByteText(config->ReadString(key, u""));
}

}  // namespace player
