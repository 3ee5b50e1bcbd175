#pragma once
// The player's debug log: messages for a developer ("Please override ...",
// a device that would not initialise). A release build discards them.

#include "runtime/String.h"

namespace player {

void debugLog(const rt::String& text);

}  // namespace player
