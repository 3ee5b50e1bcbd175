#pragma once
// The pixel hand-over from a runtime pixmap's buffer to a toolkit bitmap
// (native side: includes the toolkit).

#include <wx/bitmap.h>

#include <cstdint>

namespace gui::drawing {

// Bytes 0-3 of every pixel as red, green, blue, alpha; rows `pitch` bytes
// apart. Formats other than 5 and 6 (four bytes a pixel), a null buffer, an
// empty size or a pitch shorter than a row give the toolkit's invalid bitmap.
::wxBitmap bitmapFromPixels(const uint8_t* pixels, int32_t width, int32_t height, int32_t pitch,
                            int32_t format);

// The same hand-over into a bitmap kept from paint to paint: its pixels are
// rewritten in place when it already keeps a 32-bit image of that size in
// plain memory (the toolkit's store for it on GTK 3), else it becomes a new
// such bitmap first. The screen shows what a new bitmap from
// bitmapFromPixels would show. False, with the bitmap untouched, for input
// bitmapFromPixels refuses or where the toolkit keeps no such image.
bool updateBitmapPixels(::wxBitmap& bitmap, const uint8_t* pixels, int32_t width, int32_t height,
                        int32_t pitch, int32_t format);

}  // namespace gui::drawing
