// Polling the real pointer (moved by the X test extension) into the runtime's
// mouse events.

#include "gui/core/wxApp.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <tuple>
#include <vector>

namespace {

using Emitted = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // event, data, x, y

class MouseState : public testing::Test {
protected:
    void SetUp() override
    {
        // The simulator scales by a window of ours; it needs one on screen.
        frame = new ::wxFrame(nullptr, wxID_ANY, "pointer", ::wxPoint(0, 0), ::wxSize(400, 300));
        frame->Show();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->IsShownOnScreen(); }));
        gui::setMouseStateQueue([this](const gui::MouseStateEvent& e) {
            emitted.emplace_back(e.event, e.data, e.x, e.y);
        });
    }
    void TearDown() override
    {
        gui::setMouseStateQueue({});
        frame->Destroy();
        testsupport::pumpFor(std::chrono::milliseconds(20));
    }

    // Waits until the toolkit reports the pointer where the simulator put it.
    void settle(int x, int y, bool left)
    {
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            ::wxMouseState state = ::wxGetMouseState();
            return state.GetX() == x && state.GetY() == y && state.LeftIsDown() == left;
        }));
    }

    ::wxFrame* frame = nullptr;
    ::wxUIActionSimulator simulator;
    std::vector<Emitted> emitted;
};

TEST_F(MouseState, EmitsEachChangeOnceMoveBeforeButtons)
{
    simulator.MouseMove(200, 150);
    settle(200, 150, false);
    gui::emitMouseStateEvents();
    emitted.clear();
    gui::emitMouseStateEvents();
    EXPECT_TRUE(emitted.empty());

    simulator.MouseDown();
    simulator.MouseMove(230, 170);
    settle(230, 170, true);
    gui::emitMouseStateEvents();
    EXPECT_EQ(emitted, (std::vector<Emitted>{{1027, 1, 230, 170}, {1025, 1, 230, 170}}));

    emitted.clear();
    simulator.MouseUp();
    settle(230, 170, false);
    gui::emitMouseStateEvents();
    EXPECT_EQ(emitted, (std::vector<Emitted>{{1026, 1, 230, 170}}));
}

}  // namespace
