// The application wrapper's calls reach the toolkit's running application.

#include "gui/core/CoreModule.h"
#include "gui/core/wxApp.h"
#include "gui/windows/wxWindow.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

namespace {

// The smallest application that can be made: OnInit does nothing and reports 1. The test calls the
// wrapper's methods directly and does not start a run.
class QuietApp : public gui::wxApp {
public:
    int32_t OnInit() override { return 1; }
};

TEST(AppObject, ActsOnTheToolkitApplication)
{
    gui::coreModuleInit();
    auto app = rt::make<QuietApp>();
    ::wxAppConsole* toolkit = ::wxAppConsole::GetInstance();

    app->SetAppName(u"Kestrune Радио");
    EXPECT_EQ(toolkit->GetAppName(), ::wxString::FromUTF8("Kestrune Радио"));
    app->SetExitOnFrameDelete(256);  // the low byte is 0
    // The running application is fetched as wxAppConsole, which lacks the frame and top-window
    // calls, hence the cast to wxApp.
    EXPECT_FALSE(dynamic_cast<::wxApp*>(toolkit)->GetExitOnFrameDelete());
    app->SetExitOnFrameDelete(1);
    EXPECT_TRUE(dynamic_cast<::wxApp*>(toolkit)->GetExitOnFrameDelete());

    auto* frame = new ::wxFrame(nullptr, wxID_ANY, "top");
    // Wrappers are looked up by the address of the wxObject part, so the cast to wxObject comes
    // before the one to void; the comparison below relies on the same address.
    void* framePtr = static_cast<::wxObject*>(frame);
    app->SetTopWindow(gui::wxWindow::_find(framePtr));
    EXPECT_EQ(dynamic_cast<::wxApp*>(toolkit)->GetTopWindow(), frame);
    rt::Ref<gui::wxWindow> top = app->GetTopWindow();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->wxObjectPtr, framePtr);
    // Destroy only schedules a top-level window for deletion, so events are pumped to let it go
    // before the test ends.
    frame->Destroy();
    testsupport::pumpFor(std::chrono::milliseconds(20));
}

}  // namespace
