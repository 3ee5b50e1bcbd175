// Font faces, options and scaled fonts: thin forwarding to the library.

#include "wrappers/drawing/TCairoFontFace.h"

#include "wrappers/drawing/CairoNative.h"

#include <cairo-ft.h>

#include <string>

namespace drawing {

// Wraps cairo's font faces, option sets and scaled fonts as objects holding one raw pointer each.
// Letting go of a wrapper releases nothing in the library: Destroy drops one reference, or frees
// an option set, and leaves the pointer in place, so the wrapper mustn't be used afterwards unless
// another reference is held. Library errors are read through Status(). Faces and options feed
// TCairoScaledFont::Create, and measurements are copied out of library structs into plain records.
rt::Ref<TCairoFontFace> TCairoFontFace::_create(_cairo_font_face* face)
{
    return face ? rt::make<TCairoFontFace>(face) : rt::Ref<TCairoFontFace>();
}

// The result carries a creation reference that the caller gives back with Destroy once a context
// or scaled font holds its own. loadFlags are the flags cairo passes on when FreeType loads
// glyphs.
rt::Ref<TCairoFontFace> TCairoFontFace::createForFreeTypeFace(FT_FaceRec_* face, int32_t loadFlags)
{
    if (!face)
        return {};
    return _create(cairo_ft_font_face_create_for_ft_face(face, loadFlags));
}

int32_t TCairoFontFace::Destroy()
{
    cairo_font_face_destroy(facePtr);
    return 0;
}

int32_t TCairoFontFace::GetType() { return cairo_font_face_get_type(facePtr); }

// Pairs with one further Destroy; the library returns the same pointer with its count raised.
int32_t TCairoFontFace::Reference()
{
    facePtr = cairo_font_face_reference(facePtr);
    return 0;
}

int32_t TCairoFontFace::Status() { return cairo_font_face_status(facePtr); }

// cairo doesn't return null even when memory runs out; the failure shows in Status(). The caller
// frees the options with Destroy.
rt::Ref<TCairoFontOptions> TCairoFontOptions::Create()
{
    return rt::make<TCairoFontOptions>(cairo_font_options_create());
}

// values must not be null, since it is read unchecked. An untouched record holds four zeros, which
// are cairo's default settings, so it gives the same options as Create().
rt::Ref<TCairoFontOptions> TCairoFontOptions::_create(const rt::Ref<TCairoFontOptionsStruct>& values)
{
    auto options = Create();
    options->SetAntialias(values->AntiAlias);
    options->SetSubpixelOrder(values->subpixel_order);
    options->SetHintStyle(values->hint_style);
    options->SetHintMetrics(values->hint_metrics);
    return options;
}

// The copy is a separate allocation: changing either set leaves the other as it was, and each
// needs its own Destroy.
rt::Ref<TCairoFontOptions> TCairoFontOptions::Copy()
{
    return rt::make<TCairoFontOptions>(cairo_font_options_copy(optionsPtr));
}

// Options have no reference count, so this frees them at once and must run just once per set.
int32_t TCairoFontOptions::Destroy()
{
    cairo_font_options_destroy(optionsPtr);
    return 0;
}

int32_t TCairoFontOptions::EqualTo(const rt::Ref<TCairoFontOptions>& other)
{
    return cairo_font_options_equal(optionsPtr,
                                    pointerOf(other, &TCairoFontOptions::optionsPtr))
        ? 1 : 0;
}

int32_t TCairoFontOptions::GetAntialias() { return cairo_font_options_get_antialias(optionsPtr); }
int32_t TCairoFontOptions::GetHintMetrics() { return cairo_font_options_get_hint_metrics(optionsPtr); }
int32_t TCairoFontOptions::GetHintStyle() { return cairo_font_options_get_hint_style(optionsPtr); }
int32_t TCairoFontOptions::GetSubpixelOrder()
{
    return cairo_font_options_get_subpixel_order(optionsPtr);
}

// Sets that compare equal hash alike, so this can key a lookup. The library's value is unsigned; a
// large one may turn negative here but stays consistent.
int64_t TCairoFontOptions::Hash()
{
    return static_cast<int64_t>(cairo_font_options_hash(optionsPtr));
}

// Only the non-default values of other overwrite this set. If other sets just the hint style, the
// antialias, subpixel order and hint metrics here stay unchanged.
int32_t TCairoFontOptions::Merge(const rt::Ref<TCairoFontOptions>& other)
{
    cairo_font_options_merge(optionsPtr, pointerOf(other, &TCairoFontOptions::optionsPtr));
    return 0;
}

// The number is cast to the library's enum without a range check, as in the three setters below,
// so callers must pass valid cairo values.
int32_t TCairoFontOptions::SetAntialias(int32_t antialias)
{
    cairo_font_options_set_antialias(optionsPtr, static_cast<cairo_antialias_t>(antialias));
    return 0;
}

int32_t TCairoFontOptions::SetHintMetrics(int32_t hintMetrics)
{
    cairo_font_options_set_hint_metrics(optionsPtr, static_cast<cairo_hint_metrics_t>(hintMetrics));
    return 0;
}

int32_t TCairoFontOptions::SetHintStyle(int32_t hintStyle)
{
    cairo_font_options_set_hint_style(optionsPtr, static_cast<cairo_hint_style_t>(hintStyle));
    return 0;
}

int32_t TCairoFontOptions::SetSubpixelOrder(int32_t subpixelOrder)
{
    cairo_font_options_set_subpixel_order(optionsPtr,
                                          static_cast<cairo_subpixel_order_t>(subpixelOrder));
    return 0;
}

int32_t TCairoFontOptions::Status() { return cairo_font_options_status(optionsPtr); }

// fontMatrix maps font space to user space and ctm maps user space to device space: a font scale
// of 12 under a ctm scale of 2 gives 24 device units per em. A null matrix wrapper reads as all
// zero, not as identity.
rt::Ref<TCairoScaledFont> TCairoScaledFont::Create(const rt::Ref<TCairoFontFace>& face,
                                                   const rt::Ref<TCairoMatrix>& fontMatrix,
                                                   const rt::Ref<TCairoMatrix>& ctm,
                                                   const rt::Ref<TCairoFontOptions>& options)
{
    cairo_matrix_t font = toCairo(fontMatrix);
    cairo_matrix_t user = toCairo(ctm);
    return rt::make<TCairoScaledFont>(cairo_scaled_font_create(
        pointerOf(face, &TCairoFontFace::facePtr), &font, &user,
        pointerOf(options, &TCairoFontOptions::optionsPtr)));
}

int32_t TCairoScaledFont::Destroy()
{
    cairo_scaled_font_destroy(scaledfontPtr);
    return 0;
}

// Figures are in user space. height is the advised distance between baselines, which need not
// equal ascent plus descent.
rt::Ref<TCairoFontExtents> TCairoScaledFont::Extents()
{
    cairo_font_extents_t values{};
    cairo_scaled_font_extents(scaledfontPtr, &values);
    auto extents = rt::make<TCairoFontExtents>();
    extents->ascent = values.ascent;
    extents->descent = values.descent;
    extents->height = values.height;
    extents->max_x_advance = values.max_x_advance;
    extents->max_y_advance = values.max_y_advance;
    return extents;
}

// The translation is zero whatever matrix Create was given, because cairo ignores it for scaled
// fonts.
rt::Ref<TCairoMatrix> TCairoScaledFont::GetCTM()
{
    cairo_matrix_t values;
    cairo_scaled_font_get_ctm(scaledfontPtr, &values);
    return matrixFrom(values);
}

rt::Ref<TCairoMatrix> TCairoScaledFont::GetFontMatrix()
{
    cairo_matrix_t values;
    cairo_scaled_font_get_font_matrix(scaledfontPtr, &values);
    return matrixFrom(values);
}

// The scaled font owns this face; take a Reference before keeping it longer or calling Destroy on
// it.
rt::Ref<TCairoFontFace> TCairoScaledFont::GetFontFace()
{
    return TCairoFontFace::_create(cairo_scaled_font_get_font_face(scaledfontPtr));
}

// The library writes into a fresh option set, so edits to the result don't affect the font, and
// the caller must Destroy it.
rt::Ref<TCairoFontOptions> TCairoScaledFont::GetFontOptions()
{
    auto options = TCairoFontOptions::Create();
    cairo_scaled_font_get_font_options(scaledfontPtr, options->optionsPtr);
    return options;
}

int32_t TCairoScaledFont::GetType() { return cairo_scaled_font_get_type(scaledfontPtr); }

int32_t TCairoScaledFont::Reference()
{
    scaledfontPtr = cairo_scaled_font_reference(scaledfontPtr);
    return 0;
}

int32_t TCairoScaledFont::Status() { return cairo_scaled_font_status(scaledfontPtr); }

// Measures without a drawing context, as if the text started at the origin.
rt::Ref<TCairoTextExtents> TCairoScaledFont::TextExtents(const rt::String& text)
{
    cairo_text_extents_t values{};
    cairo_scaled_font_text_extents(scaledfontPtr, rt::toUtf8(text).c_str(), &values);
    return textExtentsFrom(values);
}

// Shared with TCairo::TextExtents, so both measure into the same record. y grows downwards, so
// y_bearing is usually negative for text that rises above the baseline.
rt::Ref<TCairoTextExtents> textExtentsFrom(const cairo_text_extents_t& values)
{
    auto extents = rt::make<TCairoTextExtents>();
    extents->x_bearing = values.x_bearing;
    extents->y_bearing = values.y_bearing;
    extents->width = values.width;
    extents->height = values.height;
    extents->x_advance = values.x_advance;
    extents->y_advance = values.y_advance;
    return extents;
}

}  // namespace drawing
