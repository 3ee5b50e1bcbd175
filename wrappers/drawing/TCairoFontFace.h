#pragma once
// The drawing wrapper's font types: faces, options, scaled fonts and the
// extents records the library fills.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct _cairo_font_face;
struct _cairo_font_options;
struct _cairo_scaled_font;
struct FT_FaceRec_;

namespace drawing {

class TCairoMatrix;

class TCairoFontFace : public rt::Object {
public:
    explicit TCairoFontFace(_cairo_font_face* face) : facePtr(face) {}

    // Null object for a null pointer; no library reference is added.
    static rt::Ref<TCairoFontFace> _create(_cairo_font_face* face);
    // A library face over a FreeType face (which must outlive it); null object for
    // a null FreeType face, since a library face over none breaks any context it
    // is installed on.
    static rt::Ref<TCairoFontFace> createForFreeTypeFace(FT_FaceRec_* face, int32_t loadFlags);

    int32_t Destroy();
    int32_t GetType();
    int32_t Reference();
    int32_t Status();

    _cairo_font_face* facePtr = nullptr;
};

// One set of font option values: antialias, subpixel order, hint style, hint metrics.
class TCairoFontOptionsStruct : public rt::Object {
public:
    int32_t AntiAlias = 0;
    int32_t subpixel_order = 0;
    int32_t hint_style = 0;
    int32_t hint_metrics = 0;
};

class TCairoFontOptions : public rt::Object {
public:
    explicit TCairoFontOptions(_cairo_font_options* options) : optionsPtr(options) {}

    static rt::Ref<TCairoFontOptions> Create();
    // New options holding the record's four values.
    static rt::Ref<TCairoFontOptions> _create(const rt::Ref<TCairoFontOptionsStruct>& values);

    rt::Ref<TCairoFontOptions> Copy();
    int32_t Destroy();
    int32_t EqualTo(const rt::Ref<TCairoFontOptions>& other);
    int32_t GetAntialias();
    int32_t GetHintMetrics();
    int32_t GetHintStyle();
    int32_t GetSubpixelOrder();
    int64_t Hash();
    int32_t Merge(const rt::Ref<TCairoFontOptions>& other);
    int32_t SetAntialias(int32_t antialias);
    int32_t SetHintMetrics(int32_t hintMetrics);
    int32_t SetHintStyle(int32_t hintStyle);
    int32_t SetSubpixelOrder(int32_t subpixelOrder);
    int32_t Status();

    _cairo_font_options* optionsPtr = nullptr;
};

class TCairoTextExtents : public rt::Object {
public:
    double x_bearing = 0;
    double y_bearing = 0;
    double width = 0;
    double height = 0;
    double x_advance = 0;
    double y_advance = 0;
};

class TCairoFontExtents : public rt::Object {
public:
    double ascent = 0;
    double descent = 0;
    double height = 0;
    double max_x_advance = 0;
    double max_y_advance = 0;
};

class TCairoScaledFont : public rt::Object {
public:
    explicit TCairoScaledFont(_cairo_scaled_font* font) : scaledfontPtr(font) {}

    // The wrapper is returned whatever the library's status.
    static rt::Ref<TCairoScaledFont> Create(const rt::Ref<TCairoFontFace>& face,
                                            const rt::Ref<TCairoMatrix>& fontMatrix,
                                            const rt::Ref<TCairoMatrix>& ctm,
                                            const rt::Ref<TCairoFontOptions>& options);

    int32_t Destroy();
    rt::Ref<TCairoFontExtents> Extents();
    rt::Ref<TCairoMatrix> GetCTM();
    rt::Ref<TCairoMatrix> GetFontMatrix();
    // Wraps the face without adding a library reference.
    rt::Ref<TCairoFontFace> GetFontFace();
    rt::Ref<TCairoFontOptions> GetFontOptions();
    int32_t GetType();
    int32_t Reference();
    int32_t Status();
    rt::Ref<TCairoTextExtents> TextExtents(const rt::String& text);

    _cairo_scaled_font* scaledfontPtr = nullptr;
};

}  // namespace drawing
