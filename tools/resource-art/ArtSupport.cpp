// Shared pieces of the resource drawing tools.

#include "tools/resource-art/ArtSupport.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace art {

// Gives the drawing tools cairo surfaces, contexts and font faces, a few drawing helpers and a PNG
// writer. Making an object, loading a font or writing a file throws std::runtime_error on failure,
// so callers never have to test a returned status. The two functions that touch pixels assume the
// 32-bit ARGB layout that makeSurface asks for, and flush the surface before reading it.
Surface makeSurface(int width, int height)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // cairo returns an object in an error state rather than null, so the status has to be checked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a drawing surface");
    return surface;
}

Context makeContext(cairo_surface_t* surface)
{
    Context cr(cairo_create(surface));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a drawing context");
    return cr;
}

namespace {

// The face must outlive every cairo font face made from it; the tools are
// short-lived processes, so library and faces stay until exit.
FT_Library freeType()
{
    // Initialised on the first call. If the lambda throws, the variable stays uninitialised and
    // the next call tries again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("cannot start FreeType");
        return made;
    }();
    return library;
}

}  // namespace

FontFace loadFontFace(const std::string& path)
{
    FT_Face face = nullptr;
    // Index 0 picks the first face, which matters for a collection file that holds several.
    if (FT_New_Face(freeType(), path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot load the font " + path);
    FontFace font(cairo_ft_font_face_create_for_ft_face(face, 0));
    if (cairo_font_face_status(font.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a font face from " + path);
    return font;
}

void exchangeRedBlue(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may be larger than width * 4, so the row is found in bytes
        // before the cast.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // Alpha and green stay while the other two trade places: 0x80112233 becomes
            // 0x80332211. A second pass restores the original.
            row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    // Tells cairo that the pixels changed behind its back, so it does not go on using cached
    // contents.
    cairo_surface_mark_dirty(surface);
}

namespace {

struct PngWriter {
    // Members are initialised in declaration order and info is made from png, so png must stay
    // first.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

struct FileClose { void operator()(std::FILE* f) const noexcept { std::fclose(f); } };

// libpng reports errors by longjmp: nothing with a destructor may live between
// the setjmp and the calls that can fail.
bool writeRows(PngWriter& writer, std::FILE* file, int width, int height, png_bytepp rows)
{
    // The first pass returns 0; a libpng error in a later call lands here again with a non-zero
    // value. The file, rows and writer belong to writePng, whose destructors release them after
    // the false.
    if (setjmp(png_jmpbuf(writer.png)))
        return false;
    png_init_io(writer.png, file);
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png, writer.info);
    png_write_image(writer.png, rows);
    png_write_end(writer.png, writer.info);
    return true;
}

}  // namespace

void writePng(cairo_surface_t* surface, const std::string& path)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    // cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // The row pointers lead into pixels, which must not be resized until writeRows is done.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        unsigned char* out = pixels.data() + static_cast<size_t>(y) * width * 4;
        rows[static_cast<size_t>(y)] = out;
        for (int x = 0; x < width; ++x) {
            const uint32_t p = in[x];
            const unsigned alpha = p >> 24;
            auto straight = [alpha](unsigned v) {
                // Undoes the premultiplication, with alpha / 2 added for rounding: alpha 128 and a
                // stored 64 give (16320 + 64) / 128 = 128. A premultiplied channel is at most
                // alpha, so the result stays within 255. Alpha 0 is handled apart to avoid
                // dividing by zero.
                return static_cast<unsigned char>(alpha == 0 ? 0 : (v * 255 + alpha / 2) / alpha);
            };
            out[4 * x] = straight((p >> 16) & 0xFF);
            out[4 * x + 1] = straight((p >> 8) & 0xFF);
            out[4 * x + 2] = straight(p & 0xFF);
            out[4 * x + 3] = static_cast<unsigned char>(alpha);
        }
    }

    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
    PngWriter writer;
    // The order matters: writeRows uses the file and the jump buffer inside the writer, so both
    // must exist before it is called.
    if (!file || !writer.info || !writeRows(writer, file.get(), width, height, rows.data()))
        throw std::runtime_error("cannot write " + path);
}

void setColour(cairo_t* cr, int red, int green, int blue, double alpha)
{
    // Channels run from 0 to 255 and are scaled to cairo's 0 to 1, so 51 becomes 0.2. Alpha is
    // passed on unscaled and must already be in that range.
    cairo_set_source_rgba(cr, red / 255.0, green / 255.0, blue / 255.0, alpha);
}

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    const double pi = std::acos(-1.0);
    // Without a new sub-path, cairo would join an existing current point to the first arc with a
    // line.
    cairo_new_sub_path(cr);
    // The corners run clockwise from the top right, as y grows downwards. cairo links each arc to
    // the end of the one before, which draws the right, bottom and left sides; closing the path
    // adds the top. The radius should not exceed half the shorter side, or the corners overlap.
    cairo_arc(cr, x + width - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

}  // namespace art
