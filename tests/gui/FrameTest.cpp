// Frames and top-level windows: registration, the keep-running answer the
// toolkit asks for, centring on the screen and default items.

#include "gui/core/Registry.h"
#include "gui/windows/wxFrame.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/toplevel.h>

namespace {

// Gives a fixed answer from the wrapper's side, to see how it arrives at the toolkit's own virtual
// method.
class AnsweringFrame : public gui::wxFrame {
public:
    explicit AnsweringFrame(int32_t answer) : answer(answer) {}
    int32_t ShouldPreventAppExit() override { return answer; }
    int32_t answer;
};

void destroy(const rt::Ref<gui::wxFrame>& frame)
{
    frame->Destroy();
    // The toolkit puts off deleting a top-level window until events are handled, so this runs the
    // event loop until the wrapper has lost its native pointer. Without the wait, the count of
    // bound objects could still include the frame.
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
}

TEST(Frames, CreateRegistersTheWrapperUnderItsOwnType)
{
    size_t before = gui::boundCount();
    rt::Ref<gui::wxFrame> frame =
        gui::wxFrame::CreateFrame({}, -1, u"Радио 电台", 0, 0, 200, 100, 0);
    EXPECT_EQ(gui::boundCount(), before + 1);
    EXPECT_FALSE(frame->GetParent());
    EXPECT_EQ(frame->IsTopLevel(), 1);
    EXPECT_EQ(frame->GetTitle(), u"Радио 电台");
    // Pointers are compared: both lookups must return the very wrapper made above, not a new one
    // around the same window.
    EXPECT_EQ(gui::wxFrame::_find(frame->wxObjectPtr).get(), frame.get());
    EXPECT_EQ(gui::wxWindow::_find(frame->wxObjectPtr).get(), frame.get());
    EXPECT_FALSE(gui::wxFrame::_find(nullptr));
    destroy(frame);
    EXPECT_EQ(gui::boundCount(), before);
}

TEST(Frames, KeepRunningAnswerIsTheLowByteOfTheWrappers)
{
    struct Case {
        int32_t answer;
        bool keeps;
    };
    // 256 is 0x100, whose low byte is 0, so the toolkit sees false; 257 is 0x101 and gives true.
    // The wrapper's own answer keeps its full value.
    for (Case c : {Case{1, true}, Case{0, false}, Case{256, false}, Case{257, true}}) {
        SCOPED_TRACE(c.answer);
        auto frame = rt::make<AnsweringFrame>(c.answer);
        // Made and created in two steps, because `CreateFrame` would build a plain `gui::wxFrame`
        // without the override.
        frame->Create({}, -1, u"answer", 0, 0, 100, 80, 0);
        EXPECT_EQ(gui::wxTopLevelWindow::_myShouldPreventAppExit(frame), c.answer);
        EXPECT_EQ(frame->nativeAs<::wxTopLevelWindow>()->ShouldPreventAppExit(), c.keeps);
        destroy(frame);
    }
    // An empty reference, or a window that isn't top-level, has no answer of its own and gets 1.
    EXPECT_EQ(gui::wxTopLevelWindow::_myShouldPreventAppExit({}), 1);
    EXPECT_EQ(gui::wxTopLevelWindow::_myShouldPreventAppExit(rt::make<gui::wxWindow>()), 1);
}

TEST(Frames, CentreOnScreenCentresAlongTheDirectionOnly)
{
    // The frame starts at x 0 and y 40, so a move along the wrong axis would show.
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"centre", 0, 40, 200, 100, 0);
    frame->CentreOnScreen(4);  // horizontally
    int32_t x = 0, y = 0;
    frame->GetPosition(x, y);
    ::wxRect screen = ::wxDisplay(0u).GetClientArea();
    // On a client area 1000 wide starting at 0, x would be (1000 - 200) / 2 = 400.
    EXPECT_EQ(x, screen.x + (screen.width - 200) / 2);
    EXPECT_EQ(y, 40);
    destroy(frame);
}

TEST(Frames, DefaultItemComesBackAsItsWrapper)
{
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"default", 0, 0, 100, 80, 0);
    rt::Ref<gui::wxWindow> item = gui::wxWindow::CreateWindow(frame, -1, 0, 0, 10, 10, 0);
    EXPECT_FALSE(frame->GetDefaultItem());
    frame->SetDefaultItem(item);
    EXPECT_EQ(frame->GetDefaultItem().get(), item.get());
    // An empty reference clears the default item.
    frame->SetDefaultItem({});
    EXPECT_FALSE(frame->GetDefaultItem());
    destroy(frame);
}

}  // namespace
