#pragma once
// An off-screen drawing context set up as the display's: the 294 x 119 image,
// the embedded font with full hinting and white as the base colour; and a
// reader of what was drawn into the image, whose pixels are blue, green,
// red, alpha bytes.

#include "resources/EmbeddedResources.h"
#include "runtime/Pixmap.h"
#include "wrappers/drawing/CairoModule.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoSurface.h"
#include "wrappers/drawing/TCustomCairoFont.h"

#include <algorithm>
#include <cstdint>

namespace painttest {

constexpr int32_t kDisplayWidth = 294;
constexpr int32_t kDisplayHeight = 119;
constexpr int32_t kFullHinting = 4;

// The embedded font as a drawing face, loaded once per test process.
inline const rt::Ref<drawing::TCairoFontFace>& embeddedFontFace()
{
    static const rt::Ref<drawing::TCairoFontFace> face = [] {
        kestrune_resources_registerEmbeddedFiles();
        drawing::cairoModuleInit();
        return drawing::TCairoFontFace::createForFreeTypeFace(
            drawing::loadFreeTypeFace(u"incbin::resources/arial.ttf"), 0);
    }();
    return face;
}

struct Canvas {
    rt::Ref<drawing::TCairoImageSurface> surface =
        drawing::TCairoImageSurface::CreateForPixmap(kDisplayWidth, kDisplayHeight, 5, 4);
    rt::Ref<drawing::TCairo> cairo = drawing::TCairo::Create(surface);

    Canvas()
    {
        cairo->SetSourceRGB(1, 1, 1);
        cairo->SetFontFace(embeddedFontFace());
        rt::Ref<drawing::TCairoFontOptions> options = drawing::TCairoFontOptions::Create();
        options->SetHintStyle(kFullHinting);
        cairo->SetFontOptions(options);
    }

    // Opaque black everywhere, so only the next drawing shows.
    void clear()
    {
        cairo->Save();
        cairo->SetSourceRGB(0, 0, 0);
        cairo->Paint();
        cairo->Restore();
    }

    double textWidth(const rt::String& text, double size)
    {
        cairo->Save();
        cairo->SetFontSize(size);
        const double width = cairo->TextExtents(text)->width;
        cairo->Restore();
        return width;
    }
};

struct Colour {
    int32_t red, green, blue;
};
constexpr Colour kTextColour{254, 215, 99};

// The box of the pixels that differ from opaque black, and how many of them
// have exactly `colour`.
struct Ink {
    int32_t left = kDisplayWidth, top = kDisplayHeight, right = -1, bottom = -1;
    int32_t pixels = 0;
    int32_t exact = 0;
    bool empty() const { return pixels == 0; }
};

inline Ink inkIn(const rt::Pixmap& pixmap, Colour colour, int32_t x0 = 0, int32_t y0 = 0,
                 int32_t x1 = kDisplayWidth, int32_t y1 = kDisplayHeight)
{
    Ink ink;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) {
            const uint8_t* p = pixmap.row(y) + 4 * x;
            if (p[0] == 0 && p[1] == 0 && p[2] == 0)
                continue;
            ++ink.pixels;
            if (p[0] == colour.blue && p[1] == colour.green && p[2] == colour.red)
                ++ink.exact;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

}  // namespace painttest
