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
// bitmapFromPixels would show. Only `part` is written into a kept image,
// all of it into a new one. False, with the bitmap untouched, for input
// bitmapFromPixels refuses or where the toolkit keeps no such image.
// A rectangle of pixels; a width or height of 0 or less stands for the whole.
struct PixelArea {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

bool updateBitmapPixels(::wxBitmap& bitmap, const uint8_t* pixels, int32_t width, int32_t height,
                        int32_t pitch, int32_t format, PixelArea part = {});

}  // namespace gui::drawing
