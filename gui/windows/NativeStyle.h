#pragma once
// Styles and flags cross to the toolkit's long zero-extended: a style with the
// top bit set (a vertical scroll bar) must not turn into a negative long.

#include <cstdint>

namespace gui {

inline long nativeStyle(int32_t style)
{
    return static_cast<long>(static_cast<uint32_t>(style));
}

}  // namespace gui
