#pragma once
// Pixel buffers shared by the drawing wrapper, which draws into them, and the
// toolkit binding, which turns them into bitmaps; PNG images load into them.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace rt {

class Stream;

// Pixel formats by number. 5 is the drawing library's 32-bit ARGB on a
// little-endian machine: blue, green, red, alpha bytes, colours premultiplied by
// alpha. 6 is red, green, blue, alpha with straight alpha, as PNG stores it.
// 3 is red, green, blue and 4 blue, green, red. The one-byte formats (1, 2, 7-12)
// read as grey levels when converted.
enum : int32_t {
    kPixmapRgb = 3,
    kPixmapBgr = 4,
    kPixmapBgra = 5,
    kPixmapRgba = 6,
};

// Every row starts at a multiple of this many bytes.
inline constexpr int32_t kPixmapRowAlignment = 4;

class Pixmap : public Object {
public:
    // A zeroed pixmap; rows are padded to a multiple of 4 bytes. Raises a
    // RuntimeError for a format outside 1..12 or a negative or oversized size.
    Pixmap(int32_t width, int32_t height, int32_t format);

    // 1, 3 or 4; 0 for a number that is no format.
    static int32_t bytesPerPixel(int32_t format) noexcept;

    int32_t width() const { return w; }
    int32_t height() const { return h; }
    // Bytes from one row to the next.
    int32_t pitch() const { return rowBytes; }
    int32_t format() const { return pixelFormat; }
    // The buffer never moves for the pixmap's lifetime: surfaces draw into it.
    uint8_t* pixels() { return buffer.data(); }
    const uint8_t* pixels() const { return buffer.data(); }
    uint8_t* row(int32_t y) { return buffer.data() + static_cast<size_t>(y) * rowBytes; }
    const uint8_t* row(int32_t y) const { return buffer.data() + static_cast<size_t>(y) * rowBytes; }

    Ref<Pixmap> copy() const;
    // A new format-5 pixmap of the same picture (a plain copy when already 5).
    Ref<Pixmap> toBgra() const;

    // Decodes a PNG from the stream's position into a format-6 pixmap. The null
    // object when the data is no PNG, is damaged or ends early.
    static Ref<Pixmap> loadPng(Stream& stream);

private:
    int32_t w;
    int32_t h;
    int32_t pixelFormat;
    int32_t rowBytes;
    std::vector<uint8_t> buffer;
};

}  // namespace rt
