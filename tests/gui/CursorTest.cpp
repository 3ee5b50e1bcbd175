// Cursors: each one that leaves the binding is a copy of its own.

#include "gui/drawing/wxCursor.h"  // before the toolkit: it names the toolkit's macros

#include "gui/drawing/wxImage.h"
#include "gui/windows/wxFrame.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/cursor.h>

// The toolkit spells the stock cursors as macros; here we mean ours.
#undef wxCROSS_CURSOR
#undef wxHOURGLASS_CURSOR
#undef wxSTANDARD_CURSOR

namespace {

TEST(Cursors, StockCursorsAreSeparateCopies)
{
    rt::Ref<gui::wxCursor> one = gui::wxSTANDARD_CURSOR();
    rt::Ref<gui::wxCursor> two = gui::wxSTANDARD_CURSOR();
    ASSERT_TRUE(one && two);
    EXPECT_NE(one->wxObjectPtr, two->wxObjectPtr);
    EXPECT_EQ(one->IsOk(), 1);
    one.reset();
    EXPECT_EQ(two->IsOk(), 1);
    EXPECT_EQ(gui::wxCROSS_CURSOR()->IsOk(), 1);
    EXPECT_EQ(gui::wxHOURGLASS_CURSOR()->IsOk(), 1);
    EXPECT_EQ(rt::make<gui::wxCursor>()->StockCreate(wxCURSOR_HAND)->IsOk(), 1);
}

TEST(Cursors, WindowCopiesWhatGoesInAndWhatComesOut)
{
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"cursor", 0, 0, 100, 80, 0);
    rt::Ref<gui::wxCursor> cross = gui::wxCROSS_CURSOR();
    frame->SetCursor(cross);
    rt::Ref<gui::wxCursor> back = frame->GetCursor();
    ASSERT_TRUE(back);
    EXPECT_NE(back->wxObjectPtr, cross->wxObjectPtr);
    EXPECT_TRUE(back->nativeCursor()->IsSameAs(*cross->nativeCursor()));
    cross.reset();
    EXPECT_EQ(back->IsOk(), 1);
    frame->SetCursor({});  // back to the default, no assert
    frame->Destroy();
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
}

TEST(Cursors, UnusableCursorIsRefusedQuietly)
{
    rt::Ref<gui::wxCursor> none = rt::make<gui::wxCursor>()->CreateWithImage({});
    EXPECT_EQ(none->IsOk(), 0);
    EXPECT_EQ(none->GetWidth(), 0);  // a cursor is no bitmap
    rt::Ref<gui::wxImage> image = gui::wxImage::CreateEmptyImage(16, 16);
    EXPECT_EQ(rt::make<gui::wxCursor>()->CreateWithImage(image)->IsOk(), 1);
    gui::wxSetCursor(none);
    gui::wxSetCursor(gui::wxHOURGLASS_CURSOR());
    gui::wxSetCursor({});  // clears the global cursor again
}

}  // namespace
