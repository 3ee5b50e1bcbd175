// A window that holds the mouse while a popup menu takes it away: the toolkit
// asks the window to answer the loss, and an unanswered one is an assert
// (which fails the test).

#include "gui/controls/wxPanel.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxMenu.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <chrono>

namespace {

class EscapeTimer : public gui::wxTimer {
public:
    int32_t Notify() override
    {
        ::wxUIActionSimulator().Char(WXK_ESCAPE);
        return 0;
    }
};

TEST(MouseCapture, APopupTakingTheMouseFromItsHolderIsAnswered)
{
    gui::timerModuleInit();
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"capture", 0, 0, 200, 150, 0);
    auto panel = rt::make<gui::wxPanel>();
    panel->Create(frame, -1, 0, 0, 200, 150, 0);
    frame->Show(1);
    ASSERT_TRUE(testsupport::pumpUntilPainted(frame->wxObjectPtr));

    rt::Ref<gui::wxMenu> menu = gui::wxMenu::CreateMenu(u"", 0);
    menu->Append(5006, u"Item", {}, 0);
    auto escape = rt::make<EscapeTimer>();
    escape->Create({}, -1);
    // Another test's grab on the shared display can stop the popup from
    // opening; it is tried again until it took the capture once.
    bool lost = false;
    for (int attempt = 0; attempt < 20 && !lost; ++attempt) {
        panel->CaptureMouse();
        ASSERT_TRUE(panel->nativeAs<::wxWindow>()->HasCapture());
        escape->Start(150, 0);
        panel->PopupMenu(menu, 10, 10);
        escape->Stop();
        lost = !panel->nativeAs<::wxWindow>()->HasCapture();
        panel->ReleaseMouse();
        testsupport::pumpFor(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(lost);
    menu->Free();
    frame->Destroy();
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
}

}  // namespace
