// Pixel buffers, their conversion to the drawing library's layout, and PNG decoding.

#include "runtime/Pixmap.h"

#include "runtime/RuntimeError.h"
#include "runtime/Stream.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <limits>
#include <new>

namespace rt {

// Size and format are checked before the buffer is allocated, and a failed check throws, so a
// finished pixmap has a known format, a non-negative size and a pitch that fits int32_t.
Pixmap::Pixmap(int32_t width, int32_t height, int32_t format)
    : w(width), h(height), pixelFormat(format)
{
    const int32_t bpp = bytesPerPixel(format);
    if (bpp == 0)
        throw RuntimeError("Invalid pixel format");
    // Rounds the row up to the next multiple of 4: 5 pixels of 3 bytes make 15, and (15 + 3) with
    // the low two bits cleared is 16. The 64-bit arithmetic keeps a huge width from overflowing
    // before the check below.
    const int64_t pitch = (static_cast<int64_t>(width) * bpp + kPixmapRowAlignment - 1) &
                          ~int64_t{kPixmapRowAlignment - 1};
    if (width < 0 || height < 0 || pitch > std::numeric_limits<int32_t>::max())
        throw RuntimeError("Invalid pixmap size");
    rowBytes = static_cast<int32_t>(pitch);
    buffer.assign(static_cast<size_t>(pitch) * static_cast<size_t>(height), 0);
}

int32_t Pixmap::bytesPerPixel(int32_t format) noexcept
{
    switch (format) {
    case 3: case 4: return 3;
    case 5: case 6: return 4;
    case 1: case 2: case 7: case 8: case 9: case 10: case 11: case 12: return 1;
    default: return 0;
    }
}

Ref<Pixmap> Pixmap::copy() const
{
    auto result = make<Pixmap>(w, h, pixelFormat);
    // One block copy is enough, padding included: equal width and format give both pixmaps the
    // same pitch.
    std::memcpy(result->pixels(), pixels(), buffer.size());
    return result;
}

namespace {

uint8_t premultiply(uint8_t colour, uint8_t alpha)
{
    // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25727 / 255 = 100. Full colour
    // gives exactly alpha and alpha 0 gives 0, so the result never exceeds alpha.
    return static_cast<uint8_t>((colour * alpha + 127) / 255);
}

}  // namespace

Ref<Pixmap> Pixmap::toBgra() const
{
    // Even here the caller gets a buffer of its own, so drawing into the result leaves this pixmap
    // unchanged.
    if (pixelFormat == kPixmapBgra)
        return copy();
    auto result = make<Pixmap>(w, h, kPixmapBgra);
    const int32_t bpp = bytesPerPixel(pixelFormat);
    for (int32_t y = 0; y < h; ++y) {
        // Both pointers are taken afresh for each row, since stepping on from the last pixel would
        // land in the padding of a 3-byte or 1-byte source.
        const uint8_t* in = row(y);
        uint8_t* out = result->row(y);
        for (int32_t x = 0; x < w; ++x, in += bpp, out += 4) {
            switch (pixelFormat) {
            case kPixmapRgba:  // the drawing library blends premultiplied colours
                out[0] = premultiply(in[2], in[3]);
                out[1] = premultiply(in[1], in[3]);
                out[2] = premultiply(in[0], in[3]);
                out[3] = in[3];
                break;
            case kPixmapRgb:
                out[0] = in[2], out[1] = in[1], out[2] = in[0], out[3] = 255;
                break;
            case kPixmapBgr:
                out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 255;
                break;
            default:
                out[0] = out[1] = out[2] = in[0], out[3] = 255;
                break;
            }
        }
    }
    return result;
}

// libpng reports errors by longjmp. The frames it jumps out of (its own, the
// read callback, and the two setjmp frames below) hold nothing with a destructor,
// and no exception ever travels through its C frames.
namespace {

// Carries the stream through libpng's untyped I/O pointer. It does not own the stream and must
// outlive the last read.
struct PngSource {
    Stream* stream;
};

extern "C" void pngRead(png_structp png, png_bytep data, size_t length) noexcept
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    bool complete = false;
    try {
        // libpng expects exactly `length` bytes, so a short read counts as a failure, just as an
        // exception from the stream does.
        complete = source->stream->read(data, static_cast<int64_t>(length)) ==
                   static_cast<int64_t>(length);
    } catch (...) {
        complete = false;
    }
    if (!complete)
        png_error(png, "truncated");  // outside the catch: never longjmp out of a handler
}

extern "C" void pngError(png_structp png, png_const_charp) noexcept
{
    // libpng does not allow its error callback to return. The jump lands in whichever of the two
    // reading functions armed the buffer last, which then returns false.
    png_longjmp(png, 1);
}

extern "C" void pngWarning(png_structp, png_const_charp) noexcept {}

// Reads the header and sets the transformations to 8-bit RGBA.
bool readPngHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    // Both values describe the pixels as stored in the file, and they choose which transformations
    // are needed.
    const int colourType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Gives opaque alpha to pixels that have none; alpha from the file or from a tRNS chunk stays.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow all the transformations: only then does the row size below describe the
    // converted pixels.
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    // The rows are decoded straight into a 4-byte pixmap, so any other row size would not fit: 10
    // pixels must take 40 bytes.
    return png_get_rowbytes(png, info) == static_cast<size_t>(*width) * 4;
}

bool readPngRows(png_structp png, png_infop info, png_bytepp rows)
{
    // Armed again because the jump target set in readPngHeader died when that function returned.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(png, info);
    return true;
}

// Owns libpng's two structures, so every return from loadPng frees them. A null `info` stands for
// failure of either creation, which lets the caller test that alone.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngReader()
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
        if (png)
            info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

}  // namespace

Ref<Pixmap> Pixmap::loadPng(Stream& stream)
{
    PngReader reader;
    if (!reader.info)
        return {};
    PngSource source{&stream};
    png_set_read_fn(reader.png, &source, pngRead);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!readPngHeader(reader.png, reader.info, &width, &height))
        return {};
    // A width up to 536870911 keeps four bytes per pixel within int32_t, so the constructor below
    // does not reject the size and running out of memory is the failure left to catch.
    if (width > static_cast<png_uint_32>(std::numeric_limits<int32_t>::max() / 4) ||
        height > static_cast<png_uint_32>(std::numeric_limits<int32_t>::max()))
        return {};

    Ref<Pixmap> result;
    std::vector<png_bytep> rows;
    try {
        result = make<Pixmap>(static_cast<int32_t>(width), static_cast<int32_t>(height), kPixmapRgba);
        rows.resize(height);
    } catch (const std::bad_alloc&) {
        return {};  // a header that claims more pixels than memory holds
    }
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = result->row(static_cast<int32_t>(y));
    // A picture that fails halfway is dropped whole; the caller never sees the rows decoded so
    // far.
    if (!readPngRows(reader.png, reader.info, rows.data()))
        return {};
    return result;
}

}  // namespace rt
