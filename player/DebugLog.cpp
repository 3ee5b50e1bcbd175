// Debug builds write the log to standard error; release builds drop it.

#include "player/DebugLog.h"

#include <cstdio>

namespace player {

void debugLog([[maybe_unused]] const rt::String& text)
{
#ifndef NDEBUG
    std::string line = rt::toUtf8(text);
    std::fprintf(stderr, "%s\n", line.c_str());
#endif
}

}  // namespace player
