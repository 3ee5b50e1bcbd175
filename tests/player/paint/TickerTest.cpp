// The track ticker drawn for real into an image like the display's: how a
// text rises, rests, scrolls across and comes back, how a new text takes
// over, and which requests change what comes next.

#include "player/PlayerGlobals.h"
#include "player/display/KSMainFrame.h"
#include "player/display/TScroller.h"
#include "tests/player/paint/PaintCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using player::TScroller;
using painttest::Ink;

// The strip the ticker may draw in, in image pixels.
constexpr int32_t kStripLeft = 10, kStripTop = 10, kStripRight = 283, kStripBottom = 26;

// Texts whose drawn width at the ticker's size sits at the strip's width.
constexpr const char16_t* kText272 = u"HELLO WORLD, HELLO RADIO DISCO!";
constexpr const char16_t* kText273 = u"HELLO WORLD, HELLO RADIO SOUL...";
constexpr const char16_t* kText274 = u"HELLO WORLD, HELLO RADIO SOUL 1";

class Ticker {
public:
    painttest::Canvas canvas;
    rt::Ref<TScroller> scroller = rt::make<TScroller>();

    // One paint's worth: a black image, then the ticker's step and drawing.
    // Returns what it drew; nothing may land outside the strip.
    Ink step()
    {
        canvas.clear();
        scroller->Draw(canvas.cairo);
        const rt::Pixmap& pixmap = *canvas.surface->Pixmap();
        const Ink all = painttest::inkIn(pixmap, painttest::kTextColour);
        const Ink strip = painttest::inkIn(pixmap, painttest::kTextColour, kStripLeft, kStripTop,
                                           kStripRight, kStripBottom);
        EXPECT_EQ(all.pixels, strip.pixels) << "drawn outside the strip";
        return strip;
    }

    void steps(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            step();
    }

    // Paints while the text rises from baseline 29 to 13, checking that its
    // drawing moves up one pixel row a paint and ends on the baseline (a
    // comma may reach below it). Returns the resting drawing.
    Ink rise()
    {
        std::vector<std::pair<int32_t, Ink>> seen;
        for (int32_t y = TScroller::Y_DEFAULT - 1; y >= 13; --y) {
            seen.emplace_back(y, step());
            EXPECT_EQ(scroller->y, y);
        }
        const Ink rest = seen.back().second;
        EXPECT_FALSE(rest.empty());
        EXPECT_GE(rest.bottom, kStripTop + 13 - 1);
        EXPECT_LE(rest.bottom, kStripTop + 13 + 2);
        for (const auto& [y, ink] : seen) {
            if (!ink.empty()) {
                EXPECT_EQ(ink.bottom, std::min(kStripBottom - 1, rest.bottom + y - 13)) << "y " << y;
            }
        }
        return rest;
    }
};

// A display window whose favourite tooltip is showing, for as long as it lives.
class TooltipShowing {
public:
    TooltipShowing() : saved(player::mainFrame)
    {
        player::mainFrame = rt::make<player::KSMainFrame>();
        player::mainFrame->showingTooltip = 1;
    }
    ~TooltipShowing() { player::mainFrame = saved; }

private:
    rt::Ref<player::KSMainFrame> saved;
};

struct RestCase {
    const char* name;
    const char16_t* text;  // null: the banner
    double width;  // the text's drawn width; 0: not fixed
    bool tooltip;
    int32_t centred;
    int32_t hold;
};

class PaintTickerRest : public testing::TestWithParam<RestCase> {};

TEST_P(PaintTickerRest, RisesOnePixelAPaintThenRestsAtItsPlace)
{
    const RestCase& c = GetParam();
    const rt::String text = c.text ? rt::String(c.text) : TScroller::banner;
    Ticker ticker;
    const double width = ticker.canvas.textWidth(text, 15);
    if (c.width > 0) {
        ASSERT_EQ(width, c.width) << "the font no longer measures this text as the case needs";
    }
    std::optional<TooltipShowing> tooltip;
    if (c.tooltip)
        tooltip.emplace();

    ticker.scroller->Init(text);
    const Ink rest = ticker.rise();
    const int32_t x = c.centred ? static_cast<int32_t>(137 - width / 2) : 0;
    EXPECT_EQ(ticker.scroller->scrollType, TScroller::SCROLL_ACROSS);
    EXPECT_EQ(ticker.scroller->canBeCentered, c.centred);
    EXPECT_EQ(ticker.scroller->x, x);
    EXPECT_EQ(ticker.scroller->startX, x);
    EXPECT_EQ(ticker.scroller->hold, c.hold);
    EXPECT_EQ(ticker.scroller->TextWidth, static_cast<float>(width));
    EXPECT_GT(rest.exact, 0) << "no pixel in the text colour";
    EXPECT_GE(rest.left, kStripLeft + x);
    EXPECT_LE(rest.left, kStripLeft + x + 2);

    // It rests without moving for the hold, then scrolls left two pixels a paint.
    for (int32_t i = 0; i < c.hold; ++i) {
        const Ink ink = ticker.step();
        ASSERT_EQ(ink.left, rest.left) << "moved during the rest, paint " << i;
        ASSERT_EQ(ink.bottom, rest.bottom);
    }
    ticker.step();
    EXPECT_EQ(ticker.scroller->x, x - 2);
    ticker.step();
    EXPECT_EQ(ticker.scroller->x, x - 4);
    EXPECT_EQ(ticker.scroller->y, 13);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintTickerRest,
    testing::Values(RestCase{"ShortTextCentred", u"HELLO", 0, false, 1, 140},
                    RestCase{"Width272Centred", kText272, 272, false, 1, 140},
                    RestCase{"Width273CentredAtZero", kText273, 273, false, 1, 140},
                    RestCase{"Width274NotCentred", kText274, 274, false, 0, 80},
                    RestCase{"BannerScrollsAcross", nullptr, 0, false, 0, 80},
                    RestCase{"ShortRestWhileFavouriteTooltip", u"HELLO", 0, true, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaintTicker, BannerIsWiderThanTheStrip)
{
    painttest::Canvas canvas;
    EXPECT_TRUE(TScroller::banner.starts_with(u"Kestrune - "));
    EXPECT_GT(canvas.textWidth(TScroller::banner, 15), 273);
}

TEST(PaintTicker, ScrollsOutLeftWaitsUnseenAndRisesAgainAtItsRestPlace)
{
    Ticker ticker;
    ticker.scroller->Init(u"HELLO");
    ticker.rise();
    ticker.steps(140);
    const int32_t startX = ticker.scroller->startX;
    const float width = ticker.scroller->TextWidth;

    int32_t scrolled = 0;
    Ink ink;
    while (ticker.scroller->scrollType == TScroller::SCROLL_ACROSS && scrolled < 1000) {
        ink = ticker.step();
        ++scrolled;
    }
    // The last step drew the text wholly left of the strip, then reset it.
    EXPECT_TRUE(ink.empty());
    EXPECT_EQ(startX - 2 * scrolled + width < 0, true);
    EXPECT_EQ(startX - 2 * (scrolled - 1) + width < 0, false);
    EXPECT_EQ(ticker.scroller->scrollType, TScroller::SCROLL_IN);
    EXPECT_EQ(ticker.scroller->x, startX);
    EXPECT_EQ(ticker.scroller->y, TScroller::Y_DEFAULT);
    EXPECT_EQ(ticker.scroller->hold, 20);

    // A second out of sight, then the same text rises where it rested.
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_TRUE(ticker.step().empty());
        EXPECT_EQ(ticker.scroller->y, TScroller::Y_DEFAULT);
    }
    const Ink rest = ticker.rise();
    EXPECT_EQ(ticker.scroller->x, startX);
    EXPECT_EQ(ticker.scroller->TextWidth, width);
    EXPECT_EQ(ticker.scroller->hold, 140);
    EXPECT_GE(rest.left, kStripLeft + startX);
}

TEST(PaintTicker, NewTextFirstLetsTheShownOneRiseOutOfTheTop)
{
    Ticker ticker;
    ticker.scroller->Init(u"HELLO");
    ticker.rise();
    ticker.steps(30);  // resting
    EXPECT_EQ(ticker.scroller->UpdateText(u"WORLD"), u"HELLO");

    for (int32_t y = 12; y >= -9; --y) {
        const Ink ink = ticker.step();
        ASSERT_EQ(ticker.scroller->currentText, y == -9 ? u"WORLD" : u"HELLO") << "y " << y;
        if (y > -9) {
            EXPECT_EQ(ticker.scroller->y, y);
            EXPECT_EQ(ticker.scroller->scrollType, TScroller::SCROLL_OUT);
        }
        if (kStripTop + y - 1 >= kStripTop) {
            EXPECT_EQ(ink.bottom, kStripTop + y - 1) << "y " << y;
        } else {
            EXPECT_TRUE(ink.empty()) << "y " << y;
        }
    }
    EXPECT_EQ(ticker.scroller->scrollType, TScroller::SCROLL_IN);
    EXPECT_EQ(ticker.scroller->y, TScroller::Y_DEFAULT);
    EXPECT_EQ(ticker.scroller->TextWidth, 0);
    EXPECT_EQ(ticker.scroller->nextText, u"");
    EXPECT_EQ(ticker.scroller->update, 0);

    ticker.rise();
    EXPECT_EQ(ticker.scroller->TextWidth, static_cast<float>(ticker.canvas.textWidth(u"WORLD", 15)));
}

TEST(PaintTicker, EmptyTextWhileTheBannerShowsMakesItLeaveAndRiseAgain)
{
    Ticker ticker;
    ticker.scroller->Init(TScroller::banner);
    ticker.rise();
    ticker.scroller->UpdateText(u"");
    ticker.step();
    EXPECT_EQ(ticker.scroller->scrollType, TScroller::SCROLL_OUT);
    EXPECT_EQ(ticker.scroller->hold, 0);
    while (ticker.scroller->scrollType == TScroller::SCROLL_OUT && ticker.scroller->y > -20)
        ticker.step();
    EXPECT_EQ(ticker.scroller->currentText, TScroller::banner);
    EXPECT_EQ(ticker.scroller->y, TScroller::Y_DEFAULT);
    ticker.rise();
    EXPECT_EQ(ticker.scroller->hold, 80);
}

TEST(PaintTicker, RequestsChangeOnlyWhatComesNext)
{
    const rt::String banner = TScroller::banner;
    struct Case {
        const char* name;
        rt::String shown, waiting, asked;
        int32_t update;
        rt::String next;
    };
    const Case cases[] = {
        {"ShownTextChangesNothing", u"A", u"", u"A", 0, u""},
        {"ShownTextKeepsTheWaitingOne", u"A", u"B", u"A", 1, u"B"},
        {"SecondRequestReplacesTheWaitingOne", u"A", u"B", u"C", 1, u"C"},
        {"EmptyAsksForTheBanner", u"A", u"", u"", 1, banner},
        {"EmptyWhileTheBannerShows", banner, u"", u"", 1, banner},
        {"BannerWhileTheBannerShows", banner, u"", banner, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scroller = rt::make<TScroller>();
        scroller->Init(c.shown);
        if (!c.waiting.empty())
            scroller->UpdateText(c.waiting);
        scroller->y = 20;
        scroller->hold = 7;
        EXPECT_EQ(scroller->UpdateText(c.asked), c.shown);
        EXPECT_EQ(scroller->update, c.update);
        EXPECT_EQ(scroller->nextText, c.next);
        EXPECT_EQ(scroller->currentText, c.shown);
        EXPECT_EQ(scroller->y, 20);   // the animation goes on as it was
        EXPECT_EQ(scroller->hold, 7);
    }
}

}  // namespace
