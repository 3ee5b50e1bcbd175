#pragma once
// The track ticker at the top of the display: a text rises into the strip,
// rests, scrolls out to the left and comes back; a new text first lets the
// current one rise out of the top. One step per paint.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class TCairo;

namespace player {

class TScroller : public rt::Object {
public:
    static constexpr int32_t SCROLL_IN = 1;
    static constexpr int32_t SCROLL_OUT = 2;
    static constexpr int32_t SCROLL_ACROSS = 3;
    static constexpr int32_t Y_DEFAULT = 29;

    // The ticker's first text and what an empty text shows instead.
    static const rt::String banner;

    rt::String currentText;
    rt::String nextText;
    int32_t update = 0;
    int32_t scrollType = SCROLL_IN;
    float TextWidth = 0;  // at size 15; 0 = not measured yet
    int32_t canBeCentered = 0;
    int32_t y = Y_DEFAULT;
    int32_t x = 0;
    int32_t startX = 0;
    int32_t hold = 0;

    void Init(const rt::String& text);
    // Asks for text next (the banner for an empty one); returns the text shown.
    rt::String UpdateText(const rt::String& text);
    // One step and one drawing, in a saved state of the context.
    void Draw(const rt::Ref<TCairo>& cairo);
};

}  // namespace player
