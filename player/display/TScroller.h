#pragma once
// The track ticker at the top of the display: a text rises into the strip,
// rests, scrolls out to the left and comes back; a new text first lets the
// current one rise out of the top. One step per paint.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace drawing { class TCairo; }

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

    // What one paint shows of the ticker: its text at (x, y) in the strip.
    struct Frame {
        rt::String text;
        int32_t x = 0, y = 0;
        bool operator==(const Frame&) const = default;
    };

    // Every field above, so a step can be taken on trial and undone.
    struct State {
        rt::String currentText, nextText;
        int32_t update, scrollType;
        float TextWidth;
        int32_t canBeCentered, y, x, startX, hold;
    };
    State saveState() const;
    void restoreState(const State& state);

    void Init(const rt::String& text);
    // Asks for text next (the banner for an empty one); returns the text shown.
    rt::String UpdateText(const rt::String& text);
    // One step and one drawing, in a saved state of the context.
    void Draw(const rt::Ref<drawing::TCairo>& cairo);
    // Draw's step alone: moves the text and makes the changes that follow its
    // drawing, and returns what the drawing shows. The context only measures
    // a text that rises in for the first time.
    Frame Step(const rt::Ref<drawing::TCairo>& cairo);
    // Draw's drawing alone, of a frame Step returned.
    static void Show(const rt::Ref<drawing::TCairo>& cairo, const Frame& frame);
};

}  // namespace player
