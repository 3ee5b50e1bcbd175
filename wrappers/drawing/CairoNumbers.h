#pragma once
// The drawing library's numbers that callers of the drawing wrappers pass or
// read, under the library's names (checked in CairoNumbers.cpp).

#include <cstdint>

namespace drawing {

inline constexpr int32_t CAIRO_FORMAT_A8 = 2;  // one alpha byte a pixel
inline constexpr int32_t CAIRO_HINT_STYLE_FULL = 4;

}  // namespace drawing
