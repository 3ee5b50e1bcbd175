// Paints that would show the picture the panel already has: the paint still
// steps the animations but draws nothing, and the tick asks for no paint for
// them, taking their step itself; a paint that shows anything new draws it,
// only the ticker's strip where nothing else moved.

#include "tests/player/display/DisplayFixture.h"

#include "gui/controls/wxPanel.h"
#include "player/display/TScroller.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoSurface.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/window.h>

#include <chrono>
#include <vector>

namespace {

class UnchangedPaint : public displaytest::DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        frame->timer->Stop();  // ticks come from the tests
        frame->Move(-2000, -2000);
        testsupport::pumpFor(std::chrono::milliseconds(50));
        panel()->Bind(wxEVT_PAINT, &UnchangedPaint::countPaint, this);
        frame->MouseX = 150;  // over no button or knob
        frame->MouseY = 20;
        // The banner resting where it rose, with no station name moving.
        ticker().hold = 1000;
        paint();
        // That paint was not the tick's: the next tick shows the whole again.
        const int before = paints;
        frame->RefreshDisplay();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return paints > before; }));
        ticker().hold = 1000;
    }

    void TearDown() override
    {
        if (frame && frame->pnlMain && frame->pnlMain->wxObjectPtr)
            panel()->Unbind(wxEVT_PAINT, &UnchangedPaint::countPaint, this);
        DisplayFixture::TearDown();
    }

    ::wxWindow* panel() const { return frame->pnlMain->nativeWindow(); }
    player::TScroller& ticker() const { return *frame->scroller; }
    void countPaint(::wxPaintEvent& event)
    {
        ++paints;
        event.Skip();
    }

    void paint()
    {
        const int before = paints;
        panel()->Refresh(false);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return paints > before; }));
    }

    // A pixel of the off-screen image that no drawing leaves as it is.
    uint8_t* marker() const
    {
        return rt::cast<drawing::TCairoImageSurface>(frame->cairo->GetTarget())->Pixmap()->row(0);
    }

    int paints = 0;
};

TEST_F(UnchangedPaint, StepsWithoutDrawingUntilThePictureChanges)
{
    marker()[0] ^= 0xFF;
    const uint8_t scribbled = marker()[0];
    const int32_t hold = ticker().hold;
    paint();
    EXPECT_EQ(ticker().hold, hold - 1) << "the paint took no step";
    EXPECT_EQ(marker()[0], scribbled) << "a paint that changes nothing drew";

    frame->levelLeft = 32768;
    paint();
    EXPECT_NE(marker()[0], scribbled) << "a paint with lit meters did not draw";
}

TEST_F(UnchangedPaint, TickAsksForAPaintOnlyForAChangeAndStepsOnceEitherWay)
{
    const int32_t hold = ticker().hold;
    const int before = paints;
    frame->RefreshDisplay();
    testsupport::pumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(paints, before) << "a paint was asked for that shows nothing new";
    EXPECT_EQ(ticker().hold, hold - 1) << "the tick's step was not taken";

    frame->volume = 1.0f;
    frame->RefreshDisplay();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return paints > before; }));
    EXPECT_EQ(ticker().hold, hold - 2) << "the tick and its paint stepped twice";

    // The ticker moving on is a change too.
    ticker().hold = 0;
    const int moving = paints;
    frame->RefreshDisplay();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return paints > moving; }));
}

TEST_F(UnchangedPaint, TheTickerMovingAloneRedrawsItsStripOnly)
{
    const rt::Pixmap& image = *rt::cast<drawing::TCairoImageSurface>(frame->cairo->GetTarget())->Pixmap();
    // The banner resting in the strip starts to scroll across, two pixels a step.
    ticker().scrollType = player::TScroller::SCROLL_ACROSS;
    ticker().TextWidth = 1000;
    ticker().x = 0;
    ticker().y = 13;
    paint();
    marker()[0] ^= 0xFF;
    const uint8_t scribbled = marker()[0];
    const std::vector<uint8_t> stripRow(image.row(20), image.row(20) + 4 * 294);
    ticker().hold = 0;
    const int before = paints;
    frame->RefreshDisplay();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return paints > before; }));
    EXPECT_EQ(marker()[0], scribbled) << "drawn outside the ticker's strip";  // its corner
    EXPECT_NE(std::vector<uint8_t>(image.row(20), image.row(20) + 4 * 294), stripRow)
        << "the ticker's strip was not drawn";

    ticker().hold = 1000;
    frame->muted = 1;
    paint();
    EXPECT_NE(marker()[0], scribbled) << "the mute line did not draw the whole picture";
}

}  // namespace
