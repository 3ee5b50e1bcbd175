#pragma once
// A moving text drawn once into an alpha mask and shown through it in the
// context's source colour: at whole-pixel positions that puts the same
// coverage on the same pixels as laying out and rendering its glyphs there,
// which the ticker and the station-name marquee would otherwise do on every
// paint.

#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace drawing { class TCairo; class TCairoImageSurface; }

namespace player {

class TextMask {
public:
    TextMask();
    ~TextMask();  // where the mask's type is complete

    // Shows text at size with its baseline origin at (x, y) in the context's
    // user space, which must sit on whole device pixels (a translation by
    // whole pixels at most). Sets the context's font size; keeps one text's
    // mask, made again when the text, size or font face change. A text too
    // wide for a mask is drawn as glyphs.
    void show(drawing::TCairo& cairo, const rt::String& text, double size, int32_t x, int32_t y);

private:
    void make(drawing::TCairo& cairo, const rt::String& text, double size, const void* face);

    rt::String text;
    double size = 0;
    const void* face = nullptr;  // the library's face the mask was drawn in
    bool made = false;
    rt::Ref<drawing::TCairoImageSurface> mask;  // null: too wide, drawn as glyphs
    int32_t originX = 0, originY = 0;           // the baseline origin in the mask
};

}  // namespace player
