// Moving texts shown through an alpha mask drawn once per text.

#include "player/display/TextMask.h"

#include "player/PlayerGlobals.h"
#include "wrappers/drawing/CairoNumbers.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoSurface.h"

#include <cmath>

namespace player {

namespace {

// A mask this wide is still small; a text from the network can be far wider
// (a header line of thousands of characters), past what the drawing library
// makes an image of at all.
constexpr double kMaxMaskWidth = 8192;

}  // namespace

TextMask::TextMask() = default;
TextMask::~TextMask() = default;

void TextMask::show(drawing::TCairo& cairo, const rt::String& shown, double fontSize, int32_t x,
                    int32_t y)
{
    cairo.SetFontSize(fontSize);
    const rt::Ref<drawing::TCairoFontFace> currentFace = cairo.GetFontFace();
    const void* faceKey = currentFace ? currentFace->facePtr : nullptr;
    if (!made || shown != text || fontSize != size || faceKey != face)
        make(cairo, shown, fontSize, faceKey);
    if (mask) {
        cairo.MaskSurface(mask, x - originX, y - originY);
    } else {
        cairo.MoveTo(x, y);
        cairo.ShowText(shown);
    }
}

void TextMask::make(drawing::TCairo& cairo, const rt::String& shown, double fontSize,
                    const void* faceKey)
{
    text = shown;
    size = fontSize;
    face = faceKey;
    made = true;
    mask = {};
    // The ink as measured, with an em of room around it for any edge pixel
    // the measure leaves out: a pixel cut off would differ from the glyphs.
    const rt::Ref<drawing::TCairoTextExtents> ink = cairo.TextExtents(shown);
    const double room = std::ceil(fontSize);
    const double left = std::floor(ink->x_bearing) - room;
    const double top = std::floor(ink->y_bearing) - room;
    const double right = std::ceil(ink->x_bearing + ink->width) + room;
    const double bottom = std::ceil(ink->y_bearing + ink->height) + room;
    if (right - left > kMaxMaskWidth || bottom - top > kMaxMaskWidth)
        return;
    originX = static_cast<int32_t>(-left);
    originY = static_cast<int32_t>(-top);
    rt::Ref<drawing::TCairoImageSurface> drawn = drawing::TCairoImageSurface::Create(
        static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top),
        drawing::CAIRO_FORMAT_A8);
    rt::Ref<drawing::TCairo> pen = drawing::TCairo::Create(drawn);
    if (rt::Ref<drawing::TCairoFontFace> currentFace = cairo.GetFontFace())
        pen->SetFontFace(currentFace);
    if (fontOptions)
        pen->SetFontOptions(fontOptions);
    pen->SetFontSize(fontSize);
    pen->MoveTo(originX, originY);
    pen->ShowText(shown);
    drawn->Flush();
    mask = std::move(drawn);
}

}  // namespace player
