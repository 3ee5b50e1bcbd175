// The display window's real paints under the test display, read back from
// the off-screen image they draw into (blue, green, red, alpha bytes) and
// from the screen: meters, the volume wedge and pointer, the status lines,
// the station-name marquee and the favourite tooltip.

#include "tests/player/display/DisplayFixture.h"
#include "tests/player/paint/PaintCanvas.h"

#include "gui/controls/wxPanel.h"
#include "gui/system/Translation.h"
#include "player/display/TFloat.h"
#include "player/display/TScroller.h"
#include "player/store/TFavourite.h"
#include "wrappers/audio/TBassStream.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

using painttest::kTextColour;

// A shown display window whose animations advance only when the test paints.
class PaintDisplay : public displaytest::DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        frame->timer->Stop();
        // Off the screen no other test's window can cover and uncover it, so
        // the toolkit paints it only when a test asks.
        frame->Move(-2000, -2000);
        testsupport::pumpFor(std::chrono::milliseconds(50));
        panel()->Bind(wxEVT_PAINT, &PaintDisplay::countPaint, this);
        // No button or knob under the pointer unless a test puts it there.
        pointAt(150, 20);
    }

    void TearDown() override
    {
        if (frame && frame->pnlMain && frame->pnlMain->wxObjectPtr)
            panel()->Unbind(wxEVT_PAINT, &PaintDisplay::countPaint, this);
        DisplayFixture::TearDown();
    }

    ::wxWindow* panel() const { return frame->pnlMain->nativeWindow(); }

    void countPaint(::wxPaintEvent& event)
    {
        ++paints;
        event.Skip();  // on to the window's own handler
    }

    void pointAt(int32_t x, int32_t y)
    {
        frame->MouseX = x;
        frame->MouseY = y;
    }

    // One real paint of the panel.
    void paint()
    {
        const int before = paints;
        panel()->Refresh(false);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return paints > before; }));
        ASSERT_EQ(paints, before + 1) << "the toolkit painted more than once";
    }

    const rt::Pixmap& image() const
    {
        return *rt::cast<drawing::TCairoImageSurface>(frame->cairo->GetTarget())->Pixmap();
    }
    // The skin with the fixed labels, as every paint starts.
    const rt::Pixmap& skin() const { return *frame->cachedSurface->Pixmap(); }

    static bool isColour(const rt::Pixmap& pixmap, int32_t x, int32_t y, painttest::Colour colour)
    {
        const uint8_t* p = pixmap.row(y) + 4 * x;
        return p[0] == colour.blue && p[1] == colour.green && p[2] == colour.red;
    }
    bool unchanged(int32_t x, int32_t y) const
    {
        return std::equal(image().row(y) + 4 * x, image().row(y) + 4 * x + 4, skin().row(y) + 4 * x);
    }

    int paints = 0;
};

// The pixels of a rectangle that a paint changed from the skin.
painttest::Ink changedIn(const rt::Pixmap& image, const rt::Pixmap& skin, int32_t left,
                         int32_t top, int32_t right, int32_t bottom)
{
    painttest::Ink ink;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) {
            if (std::equal(image.row(y) + 4 * x, image.row(y) + 4 * x + 4, skin.row(y) + 4 * x))
                continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// The volume after steps of the knob, as the window takes them.
float volumeStepped(float volume, int32_t steps)
{
    for (; steps > 0; --steps)
        volume = std::min(volume + 0.025f, 1.0f);
    for (; steps < 0; ++steps)
        volume = std::max(volume - 0.025f, 0.0f);
    return volume;
}

struct MeterCase {
    const char* name;
    int32_t levelLeft, levelRight;
    float volume;
    int32_t litLeft, litRight, litWedge;  // bars lit, the lowest included
};

class PaintDisplayMeters : public PaintDisplay,
                           public testing::WithParamInterface<MeterCase> {};

TEST_P(PaintDisplayMeters, LightTheirBarsFromTheBottom)
{
    const MeterCase& c = GetParam();
    frame->levelLeft = c.levelLeft;
    frame->levelRight = c.levelRight;
    frame->volume = c.volume;
    paint();
    for (int32_t i = 0; i < 10; ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        const int32_t top = 76 - 3 * i;
        for (int32_t row = top; row < top + 2; ++row) {
            for (int32_t x = 193; x < 199; ++x)
                ASSERT_EQ(isColour(image(), x, row, kTextColour), i < c.litLeft) << x << "," << row;
            for (int32_t x = 201; x < 207; ++x)
                ASSERT_EQ(isColour(image(), x, row, kTextColour), i < c.litRight) << x << "," << row;
            // The wedge's bar i is i + 1 pixels wide.
            for (int32_t x = 86; x < 86 + i + 1; ++x)
                ASSERT_EQ(isColour(image(), x, row, kTextColour), i < c.litWedge) << x << "," << row;
            ASSERT_TRUE(unchanged(86 + i + 1, row)) << "the wedge bar is too wide";
        }
        // Nothing between the bars.
        EXPECT_TRUE(unchanged(195, top + 2));
        EXPECT_TRUE(unchanged(203, top + 2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintDisplayMeters,
    testing::Values(MeterCase{"LeftFullRightSilentVolumeZero", 32768, 0, 0.0f, 10, 1, 1},
                    MeterCase{"LeftSilentRightFullVolumeFull", 0, 32768, 1.0f, 1, 10, 10},
                    MeterCase{"HalfLevelsHalfVolume", 16384, 3277, 0.5f, 6, 2, 6},
                    MeterCase{"JustUnderABar", 3276, 29490, 0.19f, 1, 9, 2},
                    // 70 % as the window reads it from the store.
                    MeterCase{"SeventyPercentFromTheStore", 0, 0, static_cast<float>(70 / 100.0),
                              1, 1, 8},
                    MeterCase{"FourStepsDownFromHalf", 0, 0, volumeStepped(0.5f, -4), 1, 1, 5},
                    MeterCase{"FourStepsUpFromHalf", 0, 0, volumeStepped(0.5f, 4), 1, 1, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintDisplay, VolumePointerTurnsFromDownLeftOverTheTopToDownRight)
{
    struct Case {
        float volume;
        double dx, dy;  // the pointer's direction from the knob's centre
    };
    const Case cases[] = {
        {0.0f, -std::sin(std::numbers::pi / 6), std::cos(std::numbers::pi / 6)},
        {0.5f, 0, -1},
        {1.0f, std::sin(std::numbers::pi / 6), std::cos(std::numbers::pi / 6)},
        {0.25f, -std::sin(std::numbers::pi / 6 + std::numbers::pi * 5 / 12),
         std::cos(std::numbers::pi / 6 + std::numbers::pi * 5 / 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume));
        frame->volume = c.volume;
        paint();
        // The pointer is all that changes around the knob when nothing hovers it.
        double sumX = 0, sumY = 0;
        int32_t changed = 0;
        for (int32_t y = 40; y < 82; ++y)
            for (int32_t x = 6; x < 49; ++x) {
                const double r = std::hypot(x + 0.5 - 27, y + 0.5 - 60.5);
                if (r < 11 || r > 19 || unchanged(x, y))
                    continue;
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++changed;
            }
        ASSERT_GT(changed, 2);
        const double cx = sumX / changed - 27, cy = sumY / changed - 60.5;
        const double length = std::hypot(cx, cy);
        EXPECT_NEAR(length, 14.75, 1.5);
        EXPECT_NEAR(cx / length, c.dx, 0.1);
        EXPECT_NEAR(cy / length, c.dy, 0.1);
    }
}

struct HoverCase {
    const char* name;
    int32_t x, y;         // the pointer on the panel
    int32_t clickButton;  // a button held down, or -1
    int32_t atX, atY;     // a pixel on the frame or ring drawn for it
    int32_t most, least;  // the byte (0 blue, 1 green, 2 red) that grows most / least
};

class PaintDisplayHover : public PaintDisplay,
                          public testing::WithParamInterface<HoverCase> {};

TEST_P(PaintDisplayHover, FramesTheButtonOrRingsTheKnobInItsColour)
{
    const HoverCase& c = GetParam();
    pointAt(c.x, c.y);
    frame->clickButton = c.clickButton;
    paint();
    frame->clickButton = -1;
    const uint8_t* shown = image().row(c.atY) + 4 * c.atX;
    const uint8_t* under = skin().row(c.atY) + 4 * c.atX;
    int32_t growth[3];
    for (int32_t i = 0; i < 3; ++i) {
        growth[i] = shown[i] - under[i];
        EXPECT_GT(growth[i], 0) << "byte " << i;
    }
    EXPECT_GT(growth[c.most], growth[3 - c.most - c.least]);
    EXPECT_LT(growth[c.least], growth[3 - c.most - c.least]);

    // Nothing of it shows for a pointer on empty skin.
    pointAt(150, 20);
    paint();
    EXPECT_TRUE(unchanged(c.atX, c.atY));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintDisplayHover,
    testing::Values(
        // Colours as the drawing calls give them, seen in blue, green, red bytes.
        HoverCase{"PressedButtonFrame", 60, 40, 0, 60, 31, 0, 2},
        HoverCase{"VolumeKnobRing", 28, 60, -1, 27, 77, 1, 0},
        HoverCase{"PowerKnobRing", 265, 60, -1, 266, 77, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintDisplay, PlainHoverFrameLightensTheButtonEdgeEvenly)
{
    pointAt(60, 40);
    paint();
    const uint8_t* shown = image().row(31) + 4 * 60;
    const uint8_t* under = skin().row(31) + 4 * 60;
    for (int32_t i = 0; i < 3; ++i) {
        // White at 0.35 over half the pixel: about a sixth of the way to white.
        const double expected = under[i] + (255 - under[i]) * 0.35 * 0.5;
        EXPECT_NEAR(shown[i], expected, 6) << "byte " << i;
    }
}

struct LabelCase {
    const char16_t* text;
    double x, y;
};

TEST_F(PaintDisplay, FixedLabelsAreCentredOnTheirButtonsWithLettersApart)
{
    const LabelCase labels[] = {{u"MUTE", 28, 38.5},   {u"VOLUME", 28, 88},  {u"FIND", 67, 44},
                                {u"SETUP", 226, 44},   {u"ABOUT", 226, 63},  {u"HIDE", 226, 84},
                                {u"PAUSE", 264, 38.5}, {u"POWER", 264, 88}};
    const rt::Pixmap& bare = *frame->defaultSurface->Pixmap();
    painttest::Canvas canvas;
    for (const LabelCase& label : labels) {
        const rt::String text = gui::wxGetTranslation(label.text, {});
        SCOPED_TRACE(rt::toUtf8(text));
        const double width = canvas.textWidth(text, 7);
        // Its half-width is kept for the run, spaces between letters included.
        ASSERT_TRUE(frame->labelWidths.count(text));
        EXPECT_FLOAT_EQ(frame->labelWidths.at(text)->value,
                        static_cast<float>((width + static_cast<double>(text.size()) - 1) / 2));
        const int32_t half = static_cast<int32_t>(width / 2) + 8;
        const painttest::Ink ink =
            changedIn(skin(), bare, static_cast<int32_t>(label.x) - half,
                      static_cast<int32_t>(label.y) - 8, static_cast<int32_t>(label.x) + half,
                      static_cast<int32_t>(label.y) + 2);
        ASSERT_FALSE(ink.empty());
        EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, label.x, 1.5);
        // One pixel between letters makes it wider than the text set close.
        EXPECT_NEAR(ink.right + 1 - ink.left, width + static_cast<double>(text.size()) - 1, 2);
        EXPECT_EQ(ink.bottom, static_cast<int32_t>(std::ceil(label.y)) - 1);
    }
}

TEST_F(PaintDisplay, UrlLabelShowsOnlyForAStationWithAHomePage)
{
    constexpr int32_t kLeft = 52, kTop = 76, kRight = 83, kBottom = 86;
    paint();
    EXPECT_TRUE(changedIn(image(), skin(), kLeft, kTop, kRight, kBottom).empty());
    frame->chanUrl = u"http://127.0.0.1/home";
    paint();
    const painttest::Ink ink = changedIn(image(), skin(), kLeft, kTop, kRight, kBottom);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, 67, 1.5);
    EXPECT_EQ(ink.bottom, 83);
}

TEST_F(PaintDisplay, StationNameEntersFromTheRightRestsAtTheLeftAndLeavesBeforeAgain)
{
    // A name much narrower than its 121-pixel window, as a new station starts.
    frame->chanName = u"FM";
    frame->nameWidth = 0;
    frame->nameX = 121;
    frame->nameHold = 0;

    int32_t atLeftEdge = 0;  // paints that ended with the name at x 0
    bool left = false;       // it has moved past the left edge
    for (int32_t i = 0; i < 400 && !(left && frame->nameX == 121); ++i) {
        const int32_t drawnAt = frame->nameX;
        paint();
        SCOPED_TRACE("paint " + std::to_string(i) + " at " + std::to_string(drawnAt));
        const painttest::Ink ink = changedIn(image(), skin(), 60, 33, 240, 46);
        // Only its window ever shows it (the knobs lie either side).
        if (!ink.empty()) {
            ASSERT_GE(ink.left, 86);
            ASSERT_LE(ink.right, 86 + 121 - 1);
            ASSERT_GE(ink.top, 33);
            ASSERT_LE(ink.bottom, 33 + 12 - 1);
        }
        if (drawnAt >= 0 && drawnAt < 100) {
            ASSERT_FALSE(ink.empty());
            ASSERT_GE(ink.left, 86 + drawnAt);
            ASSERT_LE(ink.left, 86 + drawnAt + 2);
        }
        if (drawnAt == 121) {
            ASSERT_TRUE(ink.empty()) << "it enters from beyond the right edge";
        }
        if (frame->nameX == 0)
            ++atLeftEdge;
        if (frame->nameX < 0)
            left = true;
        if (left && frame->nameX == 121) {
            // The drawing before the restart showed nothing of the name
            // but the edge of its first letter's side bearing.
            EXPECT_LE(ink.pixels == 0 ? 0 : ink.right - 86 + 1, 2);
        }
        if (drawnAt > 0 && drawnAt <= 121 && !left) {
            ASSERT_EQ(frame->nameX, drawnAt - 1) << "one pixel a paint";
        }
    }
    EXPECT_TRUE(left);
    EXPECT_EQ(frame->nameX, 121);
    EXPECT_EQ(atLeftEdge, 61) << "it arrives at x 0 and stays there 60 paints";
    EXPECT_EQ(frame->nameWidth, static_cast<float>(painttest::Canvas().textWidth(u"FM", 9)));
}

rt::Ref<player::TFavourite> favourite(const char16_t* name)
{
    auto made = rt::make<player::TFavourite>();
    made->name = name;
    made->url = u"http://127.0.0.1:1/stream";
    return made;
}

TEST_F(PaintDisplay, FavouriteNameShowsInTheTickerWhileItsButtonIsHovered)
{
    // Favourite buttons 6, 7 and 8 are slots 0, 1 and 2; slot 2 stays empty.
    constexpr int32_t kSlot0X = 50, kSlot1X = 80, kSlot2X = 110, kFavouriteY = 100;
    frame->favourites[0] = favourite(u"Jazz Hour");
    frame->favourites[1] = favourite(u"Rock Night");
    frame->currentTrack = u"Some Title";
    const rt::String prefix = gui::wxGetTranslation(u"Favourite", {}) + u" - ";
    player::TScroller& ticker = *frame->scroller;

    pointAt(kSlot0X, kFavouriteY);
    paint();
    EXPECT_EQ(frame->tooltipNo, 0);
    EXPECT_EQ(frame->showingTooltip, 199);
    EXPECT_EQ(ticker.nextText, prefix + u"Jazz Hour");
    for (int32_t i = 0; i < 60; ++i)
        paint();
    EXPECT_EQ(ticker.currentText, prefix + u"Jazz Hour");

    // Another used slot starts the 200 paints again; an empty one changes nothing.
    pointAt(kSlot1X, kFavouriteY);
    paint();
    EXPECT_EQ(frame->tooltipNo, 1);
    EXPECT_EQ(frame->showingTooltip, 199);
    EXPECT_EQ(ticker.nextText, prefix + u"Rock Night");
    pointAt(kSlot2X, kFavouriteY);
    paint();
    EXPECT_EQ(frame->tooltipNo, 1);
    EXPECT_EQ(frame->showingTooltip, 199);
    pointAt(kSlot1X, kFavouriteY);
    for (int32_t i = 0; i < 198; ++i)
        paint();
    EXPECT_EQ(frame->showingTooltip, 1);
    EXPECT_EQ(ticker.currentText, prefix + u"Rock Night");
    EXPECT_EQ(ticker.update, 0);
    // The 200th paint on the slot asks for the title again, once.
    paint();
    EXPECT_EQ(frame->showingTooltip, 0);
    EXPECT_EQ(ticker.nextText, u"Some Title");
    paint();
    EXPECT_EQ(ticker.nextText, u"Some Title");
    EXPECT_EQ(frame->tooltipNo, 1);

    // Leaving the favourite buttons while the name shows brings the title at once.
    pointAt(kSlot0X, kFavouriteY);
    paint();
    EXPECT_EQ(ticker.nextText, prefix + u"Jazz Hour");
    pointAt(150, 20);
    paint();
    EXPECT_EQ(ticker.nextText, u"Some Title");
    EXPECT_EQ(ticker.update, 1);
    EXPECT_EQ(frame->tooltipNo, -1);
    EXPECT_EQ(frame->showingTooltip, 0);
}

// How much of each pixel of `reference` (text drawn alone on black) and of
// `image` (drawn over `skin`) the text covers must agree; returns the pixels
// that disagree and adds up the reference's coverage.
int32_t coverageMismatches(const rt::Pixmap& reference, const rt::Pixmap& image,
                           const rt::Pixmap& skin, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, double& covered)
{
    const int32_t text[3] = {kTextColour.blue, kTextColour.green, kTextColour.red};
    int32_t mismatches = 0;
    covered = 0;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) {
            const uint8_t* r = reference.row(y) + 4 * x;
            const uint8_t* i = image.row(y) + 4 * x;
            const uint8_t* k = skin.row(y) + 4 * x;
            const double expected = r[2] / 254.0;
            covered += expected;
            int32_t channel = 0;
            for (int32_t c = 1; c < 3; ++c)
                if (std::abs(text[c] - k[c]) > std::abs(text[channel] - k[channel]))
                    channel = c;
            const int32_t span = text[channel] - k[channel];
            if (std::abs(span) < 40)
                continue;  // the skin is too close to the text colour to tell
            const double shown = (i[channel] - k[channel]) / static_cast<double>(span);
            if (std::abs(shown - expected) > 0.08)
                ++mismatches;
        }
    return mismatches;
}

enum class Align { Centred, EndsAt145, StartsAt150 };

struct StatusCase {
    const char* name;
    int32_t paused, muted;
    bool buffering;        // stalled, on a stream the library refused
    const char16_t* kbps;  // the bit-rate text
    rt::String text;       // what must show, untranslated; the buffering line's word
    double size, y;
    Align align;
    int32_t left, right;   // the columns it may use
};

class PaintDisplayStatus : public PaintDisplay,
                           public testing::WithParamInterface<StatusCase> {};

TEST_P(PaintDisplayStatus, LineShowsInTheTextColourWhereItBelongs)
{
    const StatusCase& c = GetParam();
    frame->volume = 0;  // the wedge and meters stay at their lowest bars
    frame->makePaused = c.paused;
    frame->muted = c.muted;
    frame->chanKbps = c.kbps;
    if (c.buffering) {
        frame->audioStream = rt::make<audio::TBassStream>();
        frame->streamStatus = 2;
    }
    paint();
    paint();  // widths measured on the first use are kept for the next

    // The same text drawn alone, where the line's rule puts it.
    const rt::String text =
        c.buffering ? u">>  " + gui::wxGetTranslation(c.text, {}) + u"... 0%  <<"
                    : gui::wxGetTranslation(c.text, {});
    painttest::Canvas reference;
    reference.clear();
    reference.cairo->SetSourceRGB(254.0 / 255, 215.0 / 255, 99.0 / 255);
    reference.cairo->SetFontSize(c.size);
    const double width = reference.cairo->TextExtents(text)->width;
    const double x = c.align == Align::Centred     ? 145 - static_cast<float>(width) / 2
                     : c.align == Align::EndsAt145 ? 145 - frame->chanKbpsLength
                                                   : 150;
    if (c.align == Align::EndsAt145) {
        // The whole pixels of its width (a measure may land a hair under them).
        EXPECT_NEAR(frame->chanKbpsLength, width, 1);
    }
    reference.cairo->MoveTo(x, c.y);
    reference.cairo->ShowText(text);

    const int32_t top = static_cast<int32_t>(c.y) - 12, bottom = static_cast<int32_t>(c.y) + 3;
    double covered = 0;
    EXPECT_EQ(coverageMismatches(*reference.surface->Pixmap(), image(), skin(), c.left, top,
                                 c.right, bottom, covered),
              0);
    EXPECT_GT(covered, 10) << "the reference drew next to nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintDisplayStatus,
    testing::Values(
        StatusCase{"Paused", 1, 0, false, u"", u">>  PAUSED  <<", 8, 58, Align::Centred, 60, 240},
        StatusCase{"Muted", 0, 1, false, u"", u">>  MUTE  <<", 8, 65, Align::Centred, 60, 240},
        // A buffer the library cannot size reads as empty.
        StatusCase{"BufferingWithoutABufferSize", 0, 0, true, u"", u"BUFFERING", 8.5, 50,
                   Align::Centred, 60, 240},
        StatusCase{"BitRateEndsLeftOfItsUnit", 0, 0, false, u"128", u"128", 12, 78,
                   Align::EndsAt145, 100, 148},
        StatusCase{"Unit", 0, 0, false, u"", u"kbps", 8, 78, Align::StartsAt150, 140, 190}),
    [](const auto& info) { return std::string(info.param.name); });

// What the screen shows over the window's panel, as red, green, blue bytes.
::wxImage onScreen(::wxWindow* window)
{
    const ::wxPoint at = window->GetScreenPosition();
    const ::wxSize size = window->GetSize();
    ::wxScreenDC screen;
    ::wxBitmap shot(size.x, size.y, 24);
    ::wxMemoryDC memory(shot);
    memory.Blit(0, 0, size.x, size.y, &screen, at.x, at.y);
    memory.SelectObject(::wxNullBitmap);
    return shot.ConvertToImage();
}

TEST_F(PaintDisplay, PanelShowsThePictureWithRedAndBlueExchanged)
{
    // Back on the screen, in its bottom left corner, where no other window of
    // the test run sits on top of it.
    frame->Move(0, ::wxGetDisplaySize().y - painttest::kDisplayHeight);
    frame->Raise();
    frame->levelLeft = 32768;
    ASSERT_TRUE(testsupport::pumpUntilPainted(frame->pnlMain->wxObjectPtr));

    // The picture reaches the screen after the handler returns: read it until
    // every opaque pixel of the image is there, bytes 0, 1, 2 as red, green, blue.
    int32_t opaque = 0, shown = 0;
    ::wxImage screen;
    testsupport::pumpUntil([&] {
        screen = onScreen(panel());
        if (screen.GetWidth() < painttest::kDisplayWidth ||
            screen.GetHeight() < painttest::kDisplayHeight)
            return false;
        opaque = shown = 0;
        for (int32_t y = 0; y < painttest::kDisplayHeight; ++y)
            for (int32_t x = 0; x < painttest::kDisplayWidth; ++x) {
                const uint8_t* p = image().row(y) + 4 * x;
                if (p[3] != 255)
                    continue;
                ++opaque;
                shown += screen.GetRed(x, y) == p[0] && screen.GetGreen(x, y) == p[1] &&
                         screen.GetBlue(x, y) == p[2];
            }
        return shown == opaque;
    });
    EXPECT_GT(opaque, painttest::kDisplayWidth * painttest::kDisplayHeight * 9 / 10);
    EXPECT_EQ(shown, opaque);
    // The top bar of the full left meter: the text colour shows light blue.
    EXPECT_EQ(screen.GetRed(195, 49), 99);
    EXPECT_EQ(screen.GetGreen(195, 49), 215);
    EXPECT_EQ(screen.GetBlue(195, 49), 254);
}

}  // namespace
