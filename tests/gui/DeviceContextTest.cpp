// Device contexts: holder lifetimes, point arrays, values handed back, the
// mirror DC, the erase event's lent DC and a real paint of a pixmap bitmap.

// Before the toolkit, which spells the stock cursors as macros.
#include "gui/drawing/wxCursor.h"

#include "gui/core/wxColour.h"
#include "gui/core/TEventFactory.h"
#include "gui/core/TEventHandler.h"
#include "gui/drawing/DCHolder.h"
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

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <chrono>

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

// What the screen shows where the frame is.
::wxImage onScreen(gui::wxFrame& frame)
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    frame.GetScreenPosition(x, y);
    frame.GetSize(width, height);
    ::wxScreenDC screen;
    ::wxBitmap shot(width, height, 24);
    ::wxMemoryDC memory(shot);
    memory.Blit(0, 0, width, height, &screen, x, y);
    memory.SelectObject(::wxNullBitmap);
    return shot.ConvertToImage();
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
