// Device contexts: holder lifetimes, point arrays, values handed back, the
// mirror DC, the erase event's lent DC and real paints through the paint DC,
// against the toolkit's paint DC and in a scrolled window.

// Before the toolkit, which spells the stock cursors as macros.
#include "gui/drawing/wxCursor.h"

#include "gui/core/wxColour.h"
#include "gui/core/TEventFactory.h"
#include "gui/core/TEventHandler.h"
#include "gui/drawing/DCHolder.h"
#include "gui/drawing/ServerBitmapCopy.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/drawing/wxBrush.h"
#include "gui/drawing/wxDC.h"
#include "gui/drawing/wxPen.h"
#include "gui/windows/WindowDC.h"
#include "gui/windows/WindowDrawEvents.h"
#include "gui/windows/WindowModule.h"
#include "gui/windows/wxFrame.h"
#include "runtime/Pixmap.h"
#include "tests/support/gui/GuiTest.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

using gui::wxDC;
using namespace std::chrono_literals;

// A white bitmap selected into a memory DC, lent to a wrapper the way the
// toolkit lends an erase event's DC.
class LentCanvas : public testing::Test {
protected:
    void SetUp() override
    {
        bitmap.Create(20, 20, 24);
        memory.SelectObject(bitmap);
        memory.SetBackground(*::wxWHITE_BRUSH);
        memory.Clear();
        base = gui::liveDCHolders();
        dc = wxDC::_create(gui::newLentHolder(&memory));
    }

    ::wxImage picture()
    {
        memory.SelectObject(::wxNullBitmap);
        ::wxImage image = bitmap.ConvertToImage();
        memory.SelectObject(bitmap);
        return image;
    }

    bool black(const ::wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128;
    }

    ::wxBitmap bitmap;
    ::wxMemoryDC memory;
    size_t base = 0;
    rt::Ref<wxDC> dc;
};

TEST_F(LentCanvas, FreeingALentHolderLeavesTheToolkitsDCAlone)
{
    EXPECT_EQ(gui::liveDCHolders(), base + 1);
    EXPECT_EQ(dc->IsOk(), 1);
    dc->Free();
    dc->Free();
    EXPECT_EQ(gui::liveDCHolders(), base);
    EXPECT_EQ(dc->wxObjectPtr, nullptr);
    dc = {};
    EXPECT_EQ(gui::liveDCHolders(), base);
    ASSERT_TRUE(memory.IsOk());
    memory.SetPen(*::wxBLACK_PEN);
    memory.DrawPoint(3, 3);
    EXPECT_TRUE(black(picture(), 3, 3));
}

TEST_F(LentCanvas, PointArraysDropAnOddLastValue)
{
    dc->SetPen(gui::wxPen::_create(static_cast<::wxObject*>(new ::wxPen(*::wxBLACK, 1))));
    dc->DrawLines({2, 5, 17, 5, 11}, 0, 0);
    dc->DrawLines({2, 12, 17, 12}, 0, 3);  // the offset moves the line to y 15
    ::wxImage image = picture();
    EXPECT_TRUE(black(image, 10, 5));
    EXPECT_FALSE(black(image, 10, 12));
    EXPECT_TRUE(black(image, 10, 15));
    EXPECT_FALSE(black(image, 11, 0));  // no point made of the odd value
}

TEST_F(LentCanvas, ValuesHandedBackAreFreshCopies)
{
    dc->SetBrush(gui::wxBrush::_create(static_cast<::wxObject*>(new ::wxBrush(*::wxRED))));
    rt::Ref<gui::wxBrush> first = dc->GetBrush();
    rt::Ref<gui::wxBrush> second = dc->GetBrush();
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first->wxObjectPtr, second->wxObjectPtr);
    first->SetFromRGB(0, 0, 255);
    first = {};
    EXPECT_EQ(second->GetColour()->Red(), 255);
    EXPECT_EQ(dc->GetBrush()->GetColour()->Red(), 255);
    EXPECT_TRUE(dc->GetPartialTextExtents(u"").empty());
    EXPECT_EQ(dc->GetPartialTextExtents(u"abc").size(), 3u);
}

TEST_F(LentCanvas, DrawLabelDrawsTheBitmapOnlyWhenGiven)
{
    auto pixmap = rt::make<rt::Pixmap>(4, 4, rt::kPixmapRgba);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            uint8_t* pixel = pixmap->row(y) + 4 * x;
            pixel[0] = 255;
            pixel[3] = 255;
        }
    dc->DrawLabel(u"", 0, 0, 20, 20, {}, 0, -1);
    EXPECT_EQ(picture().GetGreen(1, 1), 255);
    dc->DrawLabel(u"", 0, 0, 20, 20, gui::wxBitmap::CreateBitmapFromPixmap(pixmap), 0, -1);
    ::wxImage image = picture();
    EXPECT_EQ(image.GetRed(1, 1), 255);
    EXPECT_EQ(image.GetGreen(1, 1), 0);
}

TEST_F(LentCanvas, FreeingAMirrorLeavesTheMirroredDCUsable)
{
    auto mirror = gui::wxMirrorDC::CreateMirrorDC(dc, 1);
    EXPECT_EQ(gui::liveDCHolders(), base + 2);
    mirror->SetPen(gui::wxPen::_create(static_cast<::wxObject*>(new ::wxPen(*::wxBLACK, 1))));
    mirror->DrawLine(2, 15, 2, 17);  // x and y exchanged: drawn at y 2
    mirror = {};
    EXPECT_EQ(gui::liveDCHolders(), base + 1);
    EXPECT_EQ(dc->IsOk(), 1);
    ::wxImage image = picture();
    EXPECT_TRUE(black(image, 15, 2));
    EXPECT_FALSE(black(image, 2, 15));
}

// What the screen shows in a rectangle of it.
::wxImage onScreen(int32_t x, int32_t y, int32_t width, int32_t height)
{
    ::wxScreenDC screen;
    // The drawing library keeps the image it last read of the screen and
    // gives it again until told the screen changed, which windows drawing
    // there do not tell it.
    if (auto* context = static_cast<cairo_t*>(screen.GetImpl()->GetCairoContext()))
        cairo_surface_mark_dirty(cairo_get_target(context));
    ::wxBitmap shot(width, height, 24);
    ::wxMemoryDC memory(shot);
    memory.Blit(0, 0, width, height, &screen, x, y);
    memory.SelectObject(::wxNullBitmap);
    return shot.ConvertToImage();
}

// What the screen shows where the frame is.
::wxImage onScreen(gui::wxFrame& frame)
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    frame.GetScreenPosition(x, y);
    frame.GetSize(width, height);
    return onScreen(x, y, width, height);
}

// A shown borderless frame that paints a bitmap made from a pixmap.
class PaintedFrame : public testing::Test {
protected:
    void SetUp() override { gui::windowModuleInit(); }
    void TearDown() override
    {
        if (frame && frame->wxObjectPtr)
            frame->Destroy();
        testsupport::pumpFor(50ms);
    }

    rt::Ref<gui::wxFrame> frame;
};

TEST_F(PaintedFrame, PaintShowsTheFormatFivePixmapWithRedAndBlueExchanged)
{
    // Blue, green, red, alpha bytes of pure red as the drawing surface means it.
    auto pixmap = rt::make<rt::Pixmap>(294, 119, rt::kPixmapBgra);
    for (int32_t y = 0; y < 119; ++y)
        for (int32_t x = 0; x < 294; ++x) {
            uint8_t* pixel = pixmap->row(y) + 4 * x;
            pixel[0] = 0;
            pixel[1] = 0;
            pixel[2] = 255;
            pixel[3] = 255;
        }
    // The bottom right corner of the display, where no other test puts a
    // window: tests in other processes share the screen, and the one shown
    // last would cover this frame.
    const ::wxSize display = ::wxGetDisplaySize();
    frame = gui::wxFrame::CreateFrame({}, -1, u"paint", display.x - 294, display.y - 119, 294, 119,
                                      ::wxBORDER_NONE);
    size_t holdersBefore = gui::liveDCHolders();
    int painted = 0;
    size_t holdersInside = 0;
    frame->ConnectNoId(
        417,
        [&](const rt::Ref<gui::wxEvent>&) {
            auto paintDC = rt::make<gui::wxPaintDC>()->Create(frame);
            holdersInside = gui::liveDCHolders();
            paintDC->DrawBitmap(gui::wxBitmap::CreateBitmapFromPixmap(pixmap), 0, 0, 1);
            paintDC->Free();
            paintDC->Free();
            ++painted;
            return 0;
        },
        {});
    frame->Show(1);
    frame->Raise();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return painted > 0; }));
    EXPECT_EQ(holdersInside, holdersBefore + 1);
    EXPECT_EQ(gui::liveDCHolders(), holdersBefore);

    // The toolkit puts the painted picture on the screen after the handler
    // returns: the screen is read until the pixmap's pure colour shows there,
    // exchanged or not, and then checked.
    ::wxImage image;
    testsupport::pumpUntil([&] {
        image = onScreen(*frame);
        const int red = image.GetRed(147, 60), blue = image.GetBlue(147, 60);
        return image.GetGreen(147, 60) == 0 && red + blue == 255 && (red == 0 || blue == 0);
    });
    EXPECT_EQ(image.GetRed(147, 60), 0);
    EXPECT_EQ(image.GetGreen(147, 60), 0);
    EXPECT_EQ(image.GetBlue(147, 60), 255);
}

TEST_F(PaintedFrame, ErasersLentDCOutlivesItsWrapper)
{
    frame = gui::wxFrame::CreateFrame({}, -1, u"erase", 60, 60, 120, 80, ::wxBORDER_NONE);
    frame->nativeAs<::wxFrame>()->SetBackgroundStyle(::wxBG_STYLE_ERASE);
    size_t holdersBefore = gui::liveDCHolders();
    int erased = 0;
    bool dcUsableAfter = false;
    frame->ConnectNoId(
        418,
        [&](const rt::Ref<gui::wxEvent>& event) {
            auto erase = rt::cast<gui::wxEraseEvent>(event);
            EXPECT_TRUE(erase);
            if (!erase)
                return 0;
            rt::Ref<wxDC> lent = erase->GetDC();
            if (lent) {
                lent->Clear();
                lent = {};
            }
            auto* native = erase->nativeAs<::wxEraseEvent>();
            dcUsableAfter = native && native->GetDC() && native->GetDC()->IsOk();
            ++erased;
            return 0;
        },
        {});
    frame->Show(1);
    frame->Refresh(1);
    frame->Update();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return erased > 0; }));
    EXPECT_TRUE(dcUsableAfter);
    EXPECT_EQ(gui::liveDCHolders(), holdersBefore);
}

// Pixel (x, y) of the pattern the paints below copy: no two pixels near each
// other share a colour, so a shift by one shows, and none is white.
::wxColour patternAt(int x, int y)
{
    return ::wxColour((x * 5) & 0xFF, (y * 5) & 0xFF, 200);
}

constexpr int kMaskedSide = 16;  // the white square at the top left, masked out

rt::Ref<gui::wxBitmap> patternBitmap(int32_t width, int32_t height, bool masked)
{
    auto pixmap = rt::make<rt::Pixmap>(width, height, rt::kPixmapRgba);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const bool corner = masked && x < kMaskedSide && y < kMaskedSide;
            const ::wxColour colour = corner ? *::wxWHITE : patternAt(x, y);
            uint8_t* pixel = pixmap->row(y) + 4 * x;
            pixel[0] = colour.Red();
            pixel[1] = colour.Green();
            pixel[2] = colour.Blue();
            pixel[3] = 255;
        }
    rt::Ref<gui::wxBitmap> bitmap = gui::wxBitmap::CreateBitmapFromPixmap(pixmap);
    if (masked)
        bitmap->SetMask(gui::wxMask::CreateMask(bitmap, gui::wxColour::CreateColour(255, 255, 255, 255)));
    return bitmap;
}

::wxColour pixelOf(const ::wxImage& image, int x, int y)
{
    return ::wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The pattern a kept bitmap showed before its last hand-over: the same but
// for blue.
::wxColour earlierPatternAt(int x, int y)
{
    return ::wxColour((x * 5) & 0xFF, (y * 5) & 0xFF, 90);
}

// Rows of the handed-over pictures that are half covering, so a paint that
// composited them unlike the toolkit would show.
constexpr int kHalfTop = 30, kHalfBottom = 34;

rt::Ref<rt::Pixmap> handOverPixmap(int32_t width, int32_t height,
                                   ::wxColour (*colourAt)(int, int))
{
    auto pixmap = rt::make<rt::Pixmap>(width, height, rt::kPixmapRgba);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const ::wxColour colour = colourAt(x, y);
            uint8_t* pixel = pixmap->row(y) + 4 * x;
            pixel[0] = colour.Red();
            pixel[1] = colour.Green();
            pixel[2] = colour.Blue();
            pixel[3] = y >= kHalfTop && y < kHalfBottom ? 128 : 255;
        }
    return pixmap;
}

// Paints of a borderless frame through the binding's paint DC, in a spot of
// the screen of their own (the right edge, above the corner of the paint
// test before), read back from the screen.
class PaintDCOnScreen : public testing::Test {
protected:
    static constexpr int32_t kWidth = 96, kHeight = 48;

    void SetUp() override
    {
        gui::windowModuleInit();
        const ::wxSize display = ::wxGetDisplaySize();
        left = display.x - kWidth;
        top = display.y - 119 - 20 - kHeight;
    }

    // A shown frame is read where it was put: under a window manager the
    // toolkit may take a while to learn where the frame went.
    rt::Ref<gui::wxFrame> frameInSpot(const rt::String& title)
    {
        return gui::wxFrame::CreateFrame({}, -1, title, left, top, kWidth, kHeight,
                                         ::wxBORDER_NONE);
    }
    ::wxImage spotOnScreen() { return onScreen(left, top, kWidth, kHeight); }

    int32_t left = 0, top = 0;

    // Shows a new frame whose paints run `paint` on a paint DC made for it,
    // and returns what the screen shows of it once `shown` holds for that.
    ::wxImage painted(const std::function<void(gui::wxFrame&, gui::wxPaintDC&)>& paint,
                      const std::function<bool(const ::wxImage&)>& shown)
    {
        rt::Ref<gui::wxFrame> frame = frameInSpot(u"paint dc");
        const size_t holdersBefore = gui::liveDCHolders();
        size_t holdersInside = 0;
        int paints = 0;
        frame->ConnectNoId(
            417,
            [&](const rt::Ref<gui::wxEvent>&) {
                auto dc = rt::make<gui::wxPaintDC>()->Create(frame);
                holdersInside = gui::liveDCHolders();
                paint(*frame, *dc);
                dc->Free();
                ++paints;
                return 0;
            },
            {});
        // The frame painted before at this spot must have left the screen
        // first, or its pixels would pass for this one's.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !shown(spotOnScreen()); }));
        frame->Show(1);
        frame->Raise();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return paints > 0; }));
        EXPECT_EQ(holdersInside, holdersBefore + 1);
        EXPECT_EQ(gui::liveDCHolders(), holdersBefore);
        ::wxImage image;
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            image = spotOnScreen();
            return shown(image);
        }));
        frame->Destroy();
        testsupport::pumpFor(50ms);
        return image;
    }
};

// Each paint is made twice: as it is, and with the toolkit's paint DC built
// before anything is drawn, so every call goes through it. The screen must
// show the same pixels both times, and the expected ones.
TEST_F(PaintDCOnScreen, BitmapsShowAsThroughTheToolkitsDCWithLaterDrawingOnTop)
{
    const rt::Ref<gui::wxBitmap> plain = patternBitmap(kWidth, kHeight, false);
    const rt::Ref<gui::wxBitmap> masked = patternBitmap(kWidth, kHeight, true);
    const ::wxRect square(40, 8, 16, 16);  // drawn in black after the bitmap
    const ::wxRect inside(41, 9, 14, 14);  // within its outline
    // A kept bitmap is handed the pattern over (with half covering rows)
    // before the paints: whole, or after a paint of the earlier pattern, in
    // a part (the rest still shows the earlier one) or at a new size; or,
    // after that paint, the toolkit draws the opaque pattern over it.
    enum class HandOver { None, Whole, PartAfterAPaint, NewSizeAfterAPaint, DrawnOverAfterAPaint };
    const ::wxRect part(40, 20, 56, 28);
    struct Case {
        const char* name;
        bool maskedBitmap;
        int32_t x, y, useMask;
        bool squareAfter;
        HandOver handOver;
    };
    const Case cases[] = {
        {"Bitmap", false, 0, 0, 1, false, HandOver::None},
        {"BitmapAtAnOffset", false, 7, 3, 1, false, HandOver::None},
        {"ThroughItsMask", true, 0, 4, 1, false, HandOver::None},
        {"MaskNotAskedFor", true, 0, 4, 0, false, HandOver::None},
        {"ThenASquare", false, 0, 0, 1, true, HandOver::None},
        {"HandedOver", false, 0, 0, 1, false, HandOver::Whole},
        {"PartHandedOverAfterAPaint", false, 0, 0, 1, false, HandOver::PartAfterAPaint},
        {"HandedOverAtANewSizeAfterAPaint", false, 3, 2, 1, true, HandOver::NewSizeAfterAPaint},
        {"DrawnOverByTheToolkitAfterAPaint", false, 0, 0, 1, false, HandOver::DrawnOverAfterAPaint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool handedOver = c.handOver != HandOver::None;
        // The colour a pixel must show; none where the picture does not say
        // (an antialiased edge, a half covering row) and the background
        // where nothing is drawn.
        auto expected = [&](const ::wxImage& image, int x, int y) -> std::optional<::wxColour> {
            if (c.squareAfter && square.Contains(x, y)) {
                if (inside.Contains(x, y))
                    return *::wxBLACK;
                return std::nullopt;
            }
            const int bx = x - c.x, by = y - c.y;
            const ::wxColour background = pixelOf(image, 0, 0);
            if (bx < 0 || by < 0)
                return background;
            if (c.maskedBitmap && bx < kMaskedSide && by < kMaskedSide)
                return c.useMask ? background : *::wxWHITE;
            if (handedOver && c.handOver != HandOver::DrawnOverAfterAPaint && by >= kHalfTop &&
                by < kHalfBottom)
                return std::nullopt;
            if (c.handOver == HandOver::PartAfterAPaint && !part.Contains(bx, by))
                return earlierPatternAt(bx, by);
            return patternAt(bx, by);
        };
        auto shown = [&](const ::wxImage& image) {
            return pixelOf(image, kWidth - 4, kHeight - 4) == expected(image, kWidth - 4, kHeight - 4);
        };
        rt::Ref<gui::wxBitmap> kept;
        const size_t copiesBefore = gui::drawing::liveServerCopies();
        auto drawn = [&]() -> const rt::Ref<gui::wxBitmap>& {
            return handedOver ? kept : c.maskedBitmap ? masked : plain;
        };
        if (handedOver) {
            kept = gui::wxBitmap::CreateBitmap();
            if (c.handOver != HandOver::Whole) {
                const bool smaller = c.handOver == HandOver::NewSizeAfterAPaint;
                kept->UpdateFromPixmap(handOverPixmap(smaller ? kWidth / 2 : kWidth,
                                                      smaller ? kHeight / 2 : kHeight,
                                                      earlierPatternAt));
                painted(
                    [&](gui::wxFrame& frame, gui::wxPaintDC& dc) {
                        frame.PrepareDC(rt::Ref<wxDC>(&dc));
                        dc.DrawBitmap(kept, c.x, c.y, c.useMask);
                    },
                    [&](const ::wxImage& image) {
                        return pixelOf(image, c.x + 20, c.y + 10) == earlierPatternAt(20, 10);
                    });
            }
            const rt::Ref<rt::Pixmap> pattern = handOverPixmap(kWidth, kHeight, patternAt);
            if (c.handOver == HandOver::PartAfterAPaint) {
                kept->UpdatePartFromPixmap(pattern, part.x, part.y, part.width, part.height);
            } else if (c.handOver == HandOver::DrawnOverAfterAPaint) {
                ::wxMemoryDC memory(*kept->native());
                memory.DrawBitmap(*plain->native(), 0, 0);
            } else {
                kept->UpdateFromPixmap(pattern);
            }
        }
        bool leftUnbuilt = false;
        auto paint = [&](gui::wxFrame& frame, gui::wxPaintDC& dc) {
            frame.PrepareDC(rt::Ref<wxDC>(&dc));
            dc.DrawBitmap(drawn(), c.x, c.y, c.useMask);
            leftUnbuilt = gui::unbuiltPaintWindow(&dc) != nullptr;
            if (c.squareAfter) {
                dc.SetPen(gui::wxPen::_create(static_cast<::wxObject*>(new ::wxPen(*::wxBLACK, 1))));
                dc.SetBrush(gui::wxBrush::_create(static_cast<::wxObject*>(new ::wxBrush(*::wxBLACK))));
                dc.DrawRectangle(square.x, square.y, square.width, square.height);
            }
        };
        const ::wxImage direct = painted(paint, shown);
        EXPECT_TRUE(leftUnbuilt) << "the bitmap went through the toolkit's paint DC";
        const ::wxImage throughToolkit = painted(
            [&](gui::wxFrame& frame, gui::wxPaintDC& dc) {
                dc.IsOk();
                paint(frame, dc);
            },
            shown);
        EXPECT_FALSE(leftUnbuilt);
        ASSERT_TRUE(direct.IsOk() && throughToolkit.IsOk());
        ASSERT_EQ(direct.GetSize(), throughToolkit.GetSize());
        int wrong = 0, differ = 0;
        for (int y = 0; y < direct.GetHeight(); ++y)
            for (int x = 0; x < direct.GetWidth(); ++x) {
                const std::optional<::wxColour> want = expected(direct, x, y);
                if (want && pixelOf(direct, x, y) != *want && wrong++ == 0)
                    ADD_FAILURE() << "first wrong pixel (" << x << ", " << y << ")";
                if (pixelOf(direct, x, y) != pixelOf(throughToolkit, x, y) && differ++ == 0)
                    ADD_FAILURE() << "first pixel unlike the toolkit's (" << x << ", " << y << ")";
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(differ, 0);
        // A handed-over bitmap keeps one copy on the server, however often it
        // is painted or made anew, until the toolkit writes into it, and takes
        // it along when it goes.
        const bool copyKept = handedOver && c.handOver != HandOver::DrawnOverAfterAPaint;
        EXPECT_EQ(gui::drawing::liveServerCopies(), copiesBefore + (copyKept ? 1 : 0));
        kept = {};
        EXPECT_EQ(gui::drawing::liveServerCopies(), copiesBefore);
    }
}

// A scrolled window moves the DC's origin in PrepareDC: a bitmap drawn at
// (0, 0) is seen scrolled by the window's view start.
TEST_F(PaintDCOnScreen, PreparingForAScrolledWindowShiftsTheBitmap)
{
    const rt::Ref<gui::wxBitmap> bitmap = patternBitmap(kWidth, kHeight, false);
    rt::Ref<gui::wxFrame> frame = frameInSpot(u"scrolled");
    auto* scrolled = new ::wxScrolledWindow(frame->nativeAs<::wxFrame>(), ::wxID_ANY,
                                            ::wxPoint(0, 0), ::wxSize(kWidth, kHeight));
    scrolled->SetScrollbars(1, 1, 4 * kWidth, 4 * kHeight);
    scrolled->Scroll(10, 5);
    rt::Ref<gui::wxWindow> window = gui::wxWindow::_find(static_cast<::wxObject*>(scrolled));
    const size_t holdersBefore = gui::liveDCHolders();
    int paints = 0;
    scrolled->Bind(wxEVT_PAINT, [&](::wxPaintEvent&) {
        auto dc = rt::make<gui::wxPaintDC>()->Create(window);
        window->PrepareDC(dc);
        dc->DrawBitmap(bitmap, 0, 0, 1);
        dc->Free();
        ++paints;
    });
    frame->Show(1);
    frame->Raise();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return paints > 0; }));
    EXPECT_EQ(gui::liveDCHolders(), holdersBefore);
    // The top left, away from the scroll bars.
    ::wxImage image;
    testsupport::pumpUntil([&] {
        image = spotOnScreen();
        return pixelOf(image, 20, 10) == patternAt(30, 15);
    });
    int wrong = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (pixelOf(image, x, y) != patternAt(x + 10, y + 5) && wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel (" << x << ", " << y << ")";
    EXPECT_EQ(wrong, 0);
    frame->Destroy();
    testsupport::pumpFor(50ms);
}

TEST(TWindowEventFactory, BuildsTheEraseAndSetCursorEvents)
{
    gui::windowModuleInit();
    auto record = rt::make<gui::TEventHandler>();
    ::wxEraseEvent erase;
    for (int32_t number : {418, 230}) {
        record->eventType = number;
        rt::Ref<gui::wxEvent> event;
        for (auto factory = gui::TEventFactory::head(); factory && !event; factory = factory->_succ)
            event = factory->CreateEvent(&erase, record);
        if (number == 418)
            EXPECT_TRUE(rt::isA<gui::wxEraseEvent>(event));
        else
            EXPECT_TRUE(rt::isA<gui::wxSetCursorEvent>(event));
        EXPECT_NE(gui::TEventFactory::nativeEventType(number), number);
    }
}

TEST(WindowDC, ClientDCIsFreedOnceAndANullWindowGivesNone)
{
    gui::windowModuleInit();
    auto frame = gui::wxFrame::CreateFrame({}, -1, u"client", 0, 0, 50, 50, 0);
    const size_t base = gui::liveDCHolders();
    auto client = rt::make<gui::wxClientDC>()->Create(frame);
    EXPECT_EQ(client->IsOk(), 1);
    EXPECT_EQ(gui::liveDCHolders(), base + 1);
    client->Free();
    client->Free();
    client = {};
    EXPECT_EQ(gui::liveDCHolders(), base);
    EXPECT_EQ(rt::make<gui::wxPaintDC>()->Create({})->wxObjectPtr, nullptr);
    frame->Destroy();
    testsupport::pumpFor(20ms);
}

}  // namespace

namespace {

TEST(wxSetCursorEvent, HandsOutCopiesAndTakesCursors)
{
    ::wxSetCursorEvent native(7, 9);
    auto record = rt::make<gui::TEventHandler>();
    record->eventType = 230;
    auto event = gui::wxSetCursorEvent::Create(&native, record);
    EXPECT_EQ(event->GetX(), 7);
    EXPECT_EQ(event->GetY(), 9);
    EXPECT_EQ(event->HasCursor(), 0);
    auto cross = rt::make<gui::wxCursor>()->StockCreate(::wxCURSOR_CROSS);
    event->SetCursor(cross);
    EXPECT_EQ(event->HasCursor(), 1);
    rt::Ref<gui::wxCursor> copy = event->GetCursor();
    EXPECT_EQ(copy->IsOk(), 1);
    EXPECT_NE(copy->wxObjectPtr, cross->wxObjectPtr);
    event->SetCursor({});
    EXPECT_EQ(event->HasCursor(), 0);
}

}  // namespace
