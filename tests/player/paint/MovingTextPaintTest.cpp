// The ticker and the station-name marquee, tick after tick of a real display
// window: the whole picture has exactly the pixels of their glyphs laid out
// and rendered at each position, for texts whose glyphs overlap, reach below
// the baseline or are missing from the font, and for texts far wider than
// any image the drawing library makes.

#include "tests/player/display/DisplayFixture.h"

#include "gui/controls/wxPanel.h"
#include "player/display/TScroller.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A text's glyphs at (x, y) of a window of the display, over the skin there,
// as the display drew them before its moving texts went through masks.
struct Glyphs {
    double left, top, width, height, size;
    const rt::String& text;
    int32_t x, y;
};

void drawGlyphs(drawing::TCairo& cairo, const rt::Ref<drawing::TCairoImageSurface>& skin,
                const Glyphs& glyphs)
{
    cairo.Save();
    cairo.Rectangle(glyphs.left, glyphs.top, glyphs.width, glyphs.height);
    cairo.Clip();
    cairo.SetSourceSurface(skin, 0, 0);
    cairo.Paint();
    cairo.Translate(glyphs.left, glyphs.top);
    cairo.SetSourceRGB(254.0 / 255, 215.0 / 255, 99.0 / 255);
    cairo.SetFontSize(glyphs.size);
    cairo.MoveTo(glyphs.x, glyphs.y);
    cairo.ShowText(glyphs.text);
    cairo.NewPath();
    cairo.Restore();
}

struct MovingCase {
    const char* name;
    std::u16string station;
    std::u16string title;
    int32_t ticks;
};

class PaintMovingText : public displaytest::DisplayFixture,
                        public testing::WithParamInterface<MovingCase> {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        frame->timer->Stop();  // ticks come from the test
        frame->MouseX = 150;   // over no button or knob
        frame->MouseY = 20;
    }

    // One tick of a shown window, with the paint it asks for done at once.
    void tick()
    {
        frame->RefreshDisplay();
        frame->pnlMain->Update();
    }

    // The off-screen image with the ticker and the station name drawn again
    // as glyphs where the last paint put them.
    rt::Ref<rt::Pixmap> expected() const
    {
        const rt::Pixmap& image =
            *rt::cast<drawing::TCairoImageSurface>(frame->cairo->GetTarget())->Pixmap();
        rt::Ref<drawing::TCairoImageSurface> copy =
            drawing::TCairoImageSurface::CreateFromPixmap(image.copy());
        rt::Ref<drawing::TCairo> cairo = drawing::TCairo::Create(copy);
        cairo->SetFontFace(player::fontFace);
        cairo->SetFontOptions(player::fontOptions);
        const player::DisplayLook& look = *frame->drawnLook;
        drawGlyphs(*cairo, frame->cachedSurface,
                   {10, 10, 273, 16, 15, look.ticker.text, look.ticker.x, look.ticker.y});
        if (!look.name.empty())
            drawGlyphs(*cairo, frame->cachedSurface, {86, 33, 121, 12, 9, look.name, look.nameX, 8});
        copy->Flush();
        return copy->Pixmap();
    }
};

TEST_P(PaintMovingText, ShowsTheSamePixelsAsItsGlyphsAtEveryTick)
{
    const MovingCase& c = GetParam();
    frame->chanName = c.station;
    frame->nameWidth = 0;
    frame->nameX = 121;
    frame->nameHold = 0;
    if (!c.title.empty())
        frame->scroller->UpdateText(c.title);

    int32_t differing = 0;
    for (int32_t i = 0; i < c.ticks; ++i) {
        // Now and then a meter moves too, so the whole picture is drawn
        // again, not only the moving texts' parts.
        frame->levelLeft = i % 7 == 0 ? 32768 : 0;
        tick();
        ASSERT_TRUE(frame->drawnLook);
        const rt::Pixmap& image =
            *rt::cast<drawing::TCairoImageSurface>(frame->cairo->GetTarget())->Pixmap();
        const rt::Ref<rt::Pixmap> glyphs = expected();
        for (int32_t y = 0; y < image.height(); ++y) {
            if (!std::equal(image.row(y), image.row(y) + 4 * image.width(), glyphs->row(y))) {
                ADD_FAILURE() << "tick " << i << ": row " << y << " differs, name at "
                              << frame->drawnLook->nameX << ", ticker at "
                              << frame->drawnLook->ticker.x << ", " << frame->drawnLook->ticker.y;
                break;
            }
        }
        if (HasFailure() && ++differing > 3)
            return;
    }
    EXPECT_EQ(frame->cairo->Status(), 0) << "the display's drawing context failed";
}

// Glyphs that overlap their neighbours, reach below the baseline, carry
// accents or are missing from the font (drawn as boxes).
const std::u16string kMixed = u"Ŵéłcömé fj ff «Jazz» ¿Qué? ÅVAWAY gjpqy Ωμέγα ∞ ☃ 123";

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintMovingText,
    testing::Values(
        // A whole cycle of the marquee: in from the right, the rest at the
        // left, out to the left and in again; the banner rising and resting.
        MovingCase{"NarrowNameAndTheBanner", u"FM", u"", 260},
        // Wider than the window, every glyph through it; the title rising,
        // resting and scrolling across.
        MovingCase{"WideNameAndTitle", kMixed, kMixed, 700},
        // Thousands of pixels wide: more than the library makes an image of.
        MovingCase{"TextsWiderThanAnyImage", std::u16string(3000, u'W'), std::u16string(3000, u'W'),
                   200}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
