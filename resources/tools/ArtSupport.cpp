// Shared pieces of the resource drawing tools.

#include "resources/tools/ArtSupport.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace art {

// Cairo reports failure through an error surface, not a null pointer, so the status has to be
// asked for. makeContext and loadFontFace check their results for the same reason.
Surface makeSurface(int width, int height)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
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
    // The initialiser runs once, on the first call. If it throws, the static stays unset and the
    // next call tries again.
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
    // Index 0 picks the first face in the font file.
    if (FT_New_Face(freeType(), path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot load the font " + path);
    FontFace font(cairo_ft_font_face_create_for_ft_face(face, 0));
    if (cairo_font_face_status(font.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a font face from " + path);
    return font;
}

// Works in place on 32-bit pixels. Alpha and green stay while the outer two colours change places:
// 0x80112233 becomes 0x80332211. A second call restores the picture. Cairo still takes the pixels
// for its own order, so a PNG written after one call has red and blue exchanged.
void exchangeRedBlue(cairo_surface_t* surface)
{
    // Pending drawing must reach the memory before it is read directly; the mark_dirty call at the
    // end tells cairo that the pixels changed behind its back.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may exceed width * 4, so the row's address is worked out on
        // the byte pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void writePng(cairo_surface_t* surface, const std::string& path)
{
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

void setColour(cairo_t* cr, int red, int green, int blue, double alpha)
{
    cairo_set_source_rgba(cr, red / 255.0, green / 255.0, blue / 255.0, alpha);
}

// Only adds to the path; the caller fills or strokes it. The corners run clockwise from the top
// right, because cairo's y axis points down, and cairo_arc joins each to the last with a straight
// edge. The radius should not exceed half the shorter side, or the corners overlap.
void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    const double pi = std::acos(-1.0);
    // Without this, an existing current point would be joined to the first corner by a stray line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

}  // namespace art
