// The track ticker's steps: measured once per text, moved one step and drawn
// once per paint of the display; the step and the drawing also apart, so the
// display can skip a drawing that would show the same.

#include "player/display/TScroller.h"

#include "player/PlayerGlobals.h"
#include "player/display/KSMainFrame.h"
#include "player/display/TextColour.h"
#include "player/display/TextMask.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"

namespace player {

namespace {

// The strip the ticker draws in, in display pixels.
constexpr double kStripLeft = 10;
constexpr double kStripTop = 10;
constexpr double kStripWidth = 273;
constexpr double kStripHeight = 16;

constexpr double kFontSize = 15;
constexpr int32_t kRestY = 13;       // baseline where a risen text rests
constexpr int32_t kGoneY = -8;       // a leaving text is gone once above this
constexpr int32_t kHoldCentred = 140;
constexpr int32_t kHoldWide = 80;
constexpr int32_t kHoldTooltip = 5;  // a favourite's name must not linger
constexpr int32_t kHoldUnseen = 20;  // out of sight before rising again

// The ticker's text, drawn once per text (the banner is far wider than the
// strip); one ticker a run.
TextMask& textMask()
{
    static auto* kept = new TextMask;  // for the rest of the run
    return *kept;
}

// The favourite tooltip shortens the rest; a ticker without a display window
// has none.
bool displayShowsTooltip()
{
    return mainFrame && mainFrame->showingTooltip != 0;
}

// Once per text: a text that fits rests centred, a wider one at the left.
void measure(TScroller& ticker, drawing::TCairo& cairo)
{
    ticker.TextWidth = static_cast<float>(cairo.TextExtents(ticker.currentText)->width);
    if (ticker.TextWidth <= kStripWidth) {
        ticker.canBeCentered = 1;
        ticker.x = static_cast<int32_t>(137 - ticker.TextWidth / 2);
    } else {
        ticker.canBeCentered = 0;
        ticker.x = 0;
    }
    ticker.startX = ticker.x;
}

// The state changes once the step is drawn.
void afterDrawing(TScroller& ticker)
{
    if (ticker.scrollType == TScroller::SCROLL_IN && ticker.y == kRestY) {
        ticker.scrollType = TScroller::SCROLL_ACROSS;
        ticker.hold = displayShowsTooltip() ? kHoldTooltip
                      : ticker.canBeCentered ? kHoldCentred
                                             : kHoldWide;
    } else if (ticker.scrollType == TScroller::SCROLL_OUT && ticker.y < kGoneY) {
        ticker.scrollType = TScroller::SCROLL_IN;
        ticker.y = TScroller::Y_DEFAULT;
        ticker.currentText = ticker.nextText;
        ticker.nextText.clear();
        ticker.TextWidth = 0;
    } else if (ticker.scrollType == TScroller::SCROLL_ACROSS && ticker.x + ticker.TextWidth < 0) {
        ticker.scrollType = TScroller::SCROLL_IN;
        ticker.hold = kHoldUnseen;
        ticker.x = ticker.startX;
        ticker.y = TScroller::Y_DEFAULT;
    }
}

}  // namespace

const rt::String TScroller::banner =
    u"Kestrune - Internet radio made with wxWidgets, libcurl, libxml, BASS, Cairo and Growl";

TScroller::State TScroller::saveState() const
{
    return {currentText, nextText, update, scrollType, TextWidth, canBeCentered, y, x, startX, hold};
}

void TScroller::restoreState(const State& state)
{
    currentText = state.currentText;
    nextText = state.nextText;
    update = state.update;
    scrollType = state.scrollType;
    TextWidth = state.TextWidth;
    canBeCentered = state.canBeCentered;
    y = state.y;
    x = state.x;
    startX = state.startX;
    hold = state.hold;
}

void TScroller::Init(const rt::String& text)
{
    currentText = text;
}

rt::String TScroller::UpdateText(const rt::String& text)
{
    // Compared before an empty text becomes the banner: asking for the empty
    // text while the banner shows makes it leave and rise again.
    if (text != currentText) {
        update = 1;
        nextText = text.empty() ? banner : text;
    }
    return currentText;
}

void TScroller::Draw(const rt::Ref<drawing::TCairo>& cairo)
{
    Show(cairo, Step(cairo));
}

TScroller::Frame TScroller::Step(const rt::Ref<drawing::TCairo>& cairo)
{
    if (update) {
        scrollType = SCROLL_OUT;
        update = 0;
        hold = 0;
    }
    if (hold > 0) {
        --hold;
    } else if (scrollType == SCROLL_IN) {
        if (TextWidth == 0) {
            cairo->Save();
            cairo->SetFontSize(kFontSize);
            measure(*this, *cairo);
            cairo->Restore();
        }
        --y;
    } else if (scrollType == SCROLL_OUT) {
        --y;
    } else if (scrollType == SCROLL_ACROSS) {
        x -= 2;
    }

    Frame shown{currentText, x, y};
    afterDrawing(*this);
    return shown;
}

void TScroller::Show(const rt::Ref<drawing::TCairo>& cairo, const Frame& frame)
{
    cairo->Save();
    cairo->Rectangle(kStripLeft, kStripTop, kStripWidth, kStripHeight);
    cairo->Clip();
    cairo->Translate(kStripLeft, kStripTop);
    setTextColour(*cairo);
    textMask().show(*cairo, frame.text, kFontSize, frame.x, frame.y);
    cairo->Restore();
}

}  // namespace player
