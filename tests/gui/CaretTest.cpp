// Carets and tooltips: windows hand out their own, never copies; and a caret
// or tooltip whose window is gone reaches no toolkit code.

#include "gui/windows/wxCaret.h"
#include "gui/windows/wxDropTarget.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxToolTip.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a frame with one child window. The wrappers are references that outlive the
// toolkit's windows, so a test can destroy the frame early and then question what is left.
class WindowAids : public testing::Test {
protected:
    void SetUp() override
    {
        frame = gui::wxFrame::CreateFrame({}, -1, u"aids", 0, 0, 200, 100, 0);
        window = gui::wxWindow::CreateWindow(frame, -1, 0, 0, 100, 50, 0);
    }
    void TearDown() override { destroyFrame(); }
    void destroyFrame()
    {
        // A test may already have destroyed the frame; TearDown then finds the pointer cleared and
        // does nothing.
        if (!frame->wxObjectPtr)
            return;
        frame->Destroy();
        // Deletion happens later, from the event loop. The cleared pointer shows that the frame is
        // gone, and its child window with it.
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    }

    rt::Ref<gui::wxFrame> frame;
    rt::Ref<gui::wxWindow> window;
};

TEST_F(WindowAids, WindowWithoutCaretOrTooltipGivesNull)
{
    EXPECT_FALSE(window->GetCaret());
    EXPECT_FALSE(window->GetToolTip());
    EXPECT_FALSE(window->GetDropTarget());
    // A null toolkit pointer gives a null reference, not a wrapper around nothing; that is how the
    // getters above can report "none".
    EXPECT_FALSE(gui::wxCaret::_create(nullptr));
    EXPECT_FALSE(gui::wxToolTip::_create(nullptr));
}

TEST_F(WindowAids, CaretIsOkOnlyWithBothSides)
{
    struct Case {
        int32_t width, height, ok;
    };
    for (Case c : {Case{2, 10, 1}, Case{0, 10, 0}, Case{2, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        rt::Ref<gui::wxCaret> caret = gui::wxCaret::CreateCaret(window, c.width, c.height);
        EXPECT_EQ(caret->IsOk(), c.ok);
        // Handing each caret over also gives it an owner, so none is left behind by the loop.
        window->SetCaret(caret);  // the window deletes the one before
    }
}

TEST_F(WindowAids, CaretBelongsToTheWindowOnceGiven)
{
    rt::Ref<gui::wxCaret> caret = gui::wxCaret::CreateCaret(window, 2, 12);
    // The window's existing wrapper is found again, so identity can be compared.
    EXPECT_EQ(caret->GetWindow().get(), window.get());
    // A new caret starts hidden until it is shown.
    EXPECT_EQ(caret->IsVisible(), 0);
    caret->Move(5, 6);
    int32_t x = 0, y = 0;
    caret->GetPosition(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);

    window->SetCaret(caret);
    window->SetCaret(caret);  // the same one again must not delete it
    rt::Ref<gui::wxCaret> own = window->GetCaret();
    ASSERT_TRUE(own);
    // GetCaret makes a second wrapper, but both point at the one toolkit caret.
    EXPECT_NE(own.get(), caret.get());
    EXPECT_EQ(own->wxObjectPtr, caret->wxObjectPtr);
    EXPECT_EQ(own->IsOk(), 1);

    destroyFrame();
    EXPECT_NE(caret->wxObjectPtr, nullptr);  // not cleared, but no longer used
    // The pointer now dangles, so IsOk and GetWindow must notice that the window is gone without
    // following it; testing the pointer for null would not be enough.
    EXPECT_EQ(caret->IsOk(), 0);
    EXPECT_FALSE(caret->GetWindow());
}

TEST_F(WindowAids, TooltipIsTheWindowsOwnUntilTheWindowGoes)
{
    window->SetToolTip(u"Поиск");
    rt::Ref<gui::wxToolTip> tip = window->GetToolTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetTip(), u"Поиск");
    EXPECT_EQ(tip->GetWindow().get(), window.get());
    tip->SetTip(u"search");
    // The text set through the first wrapper is seen through a newly fetched one, as both reach
    // the window's own tooltip.
    EXPECT_EQ(window->GetToolTip()->GetTip(), u"search");
    gui::wxToolTip::SetDelay(500);  // no effect here, and no assert
    gui::wxToolTip::Enable(1);

    destroyFrame();
    // The toolkit's tooltip went with the window, yet the wrapper held here must still answer.
    EXPECT_EQ(tip->GetTip(), u"");
    EXPECT_FALSE(tip->GetWindow());
}

}  // namespace
