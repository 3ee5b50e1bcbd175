// A display that draws only the parts that moved (the ticker, the station
// name) shows, tick after tick, exactly the picture of a display drawn whole
// on every tick with the same inputs.

#include "tests/player/display/DisplayFixture.h"

#include "gui/controls/wxPanel.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

class PartPaint : public displaytest::DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        whole = rt::make<player::KSMainFrame>();
        whole->Create({}, -1, u"Kestrune", -1, -1, -1, -1, kNoTaskBarButton);
        whole->settings = rt::make<player::TSettings>();
        whole->Show(1);
        ASSERT_TRUE(testsupport::pumpUntilPainted(whole->pnlMain->wxObjectPtr));
        // Off the screen and apart, so no window covers and uncovers either
        // and every paint is a tick's.
        frame->Move(-2000, -2000);
        whole->Move(-2000, -1000);
        for (player::KSMainFrame* display : both()) {
            display->timer->Stop();
            display->MouseX = 150;  // over no button or knob
            display->MouseY = 20;
        }
        testsupport::pumpFor(std::chrono::milliseconds(50));
    }

    void TearDown() override
    {
        if (whole) {
            if (whole->tbIcon && whole->tbIcon->wxObjectPtr)
                whole->tbIcon->Free();
            if (whole->wxObjectPtr)
                whole->Destroy();
            testsupport::pumpUntil([&] { return !whole->wxObjectPtr; });
            whole = {};
        }
        DisplayFixture::TearDown();
    }

    std::vector<player::KSMainFrame*> both() const { return {frame.get(), whole.get()}; }

    // The same change on both displays, then a tick of each with its paint.
    void tick(const std::function<void(player::KSMainFrame&)>& change)
    {
        for (player::KSMainFrame* display : both()) {
            change(*display);
            if (display == whole.get())
                display->drawnLook.reset();  // nothing kept: the whole is drawn
            display->RefreshDisplay();
            if (display == frame.get() &&
                display->paintAsked == player::KSMainFrame::PaintAsked::Parts)
                ++partsAlone;
            display->pnlMain->Update();
        }
    }

    static const rt::Pixmap& image(player::KSMainFrame& display)
    {
        return *rt::cast<drawing::TCairoImageSurface>(display.cairo->GetTarget())->Pixmap();
    }

    rt::Ref<player::KSMainFrame> whole;
    int32_t partsAlone = 0;  // ticks that asked for parts only
};

TEST_F(PartPaint, MovingPartsShowTheWholePictureOfEveryTick)
{
    for (int32_t i = 0; i < 400; ++i) {
        tick([i](player::KSMainFrame& display) {
            if (i == 0) {
                display.chanName = u"Ŵéłcömé fj «Jazz» gjpqy AVAWAY — all night";
                display.chanKbps = u"128";
                display.chanUrl = u"http://127.0.0.1/";
                display.nameWidth = 0;
                display.nameX = 121;
                display.scroller->UpdateText(u"Artist - A Title Wider Than The Ticker's Strip Ever Is");
            }
            // Levels as a playing stream gives them, held now and then.
            const bool held = i % 40 >= 20;
            display.levelLeft = held ? 16384 : (i / 2 * 7919) % 32769;
            display.levelRight = held ? 8192 : (i / 3 * 104729) % 32769;
            display.makePaused = i >= 100 && i < 150;
            display.muted = i >= 120 && i < 200;
            if (i == 230)
                display.MouseX = 226, display.MouseY = 60;  // on ABOUT
            if (i == 300)
                display.volume = 0.8f;
        });
        ASSERT_TRUE(frame->drawnLook && whole->drawnLook);
        ASSERT_TRUE(*frame->drawnLook == *whole->drawnLook) << "tick " << i << ": the displays parted";
        const rt::Pixmap& parts = image(*frame);
        const rt::Pixmap& drawnWhole = image(*whole);
        for (int32_t y = 0; y < parts.height(); ++y)
            ASSERT_TRUE(std::equal(parts.row(y), parts.row(y) + 4 * parts.width(), drawnWhole.row(y)))
                << "tick " << i << ": row " << y << " differs";
    }
    EXPECT_GT(partsAlone, 100) << "the moving parts were hardly ever drawn alone";
}

}  // namespace
