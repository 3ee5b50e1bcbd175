#pragma once
// Shared pieces of the build tools that draw the embedded images and the skin
// preview: owned cairo handles, the font, and the red/blue exchange.

#include <cairo.h>

#include <memory>
#include <string>

namespace art {

struct SurfaceFree { void operator()(cairo_surface_t* s) const noexcept { cairo_surface_destroy(s); } };
struct ContextFree { void operator()(cairo_t* c) const noexcept { cairo_destroy(c); } };
struct FontFaceFree { void operator()(cairo_font_face_t* f) const noexcept { cairo_font_face_destroy(f); } };
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceFree>;

Surface makeSurface(int width, int height);
Context makeContext(cairo_surface_t* surface);

// A TrueType file as a cairo font face (loaded through FreeType, as the
// program loads its embedded font). Throws std::runtime_error when it fails.
FontFace loadFontFace(const std::string& path);

// Swaps the red and blue bytes of every pixel of an ARGB32 surface.
void exchangeRedBlue(cairo_surface_t* surface);

// Always 8-bit RGBA with straight alpha, opaque or not. Throws
// std::runtime_error when the file cannot be written.
void writePng(cairo_surface_t* surface, const std::string& path);

// Colour from 0..255 components.
void setColour(cairo_t* cr, int red, int green, int blue, double alpha = 1.0);

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);

}  // namespace art
