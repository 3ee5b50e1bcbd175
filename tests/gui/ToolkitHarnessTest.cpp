// The toolkit test main itself: a real window, a timer, asserts and modal
// dialogs behave as the other GUI tests rely on.

#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

using namespace std::chrono_literals;

// Checks the pumping and modal helpers against real toolkit objects. Timers and painting need a
// running event loop, so tests pump until a condition holds instead of sleeping. A modal call
// blocks its caller, so the answerer or closer must exist before the dialog opens.
TEST(ToolkitHarness, WindowAppearsAndTimerFiresWhilePumping)
{
    auto* frame = new ::wxFrame(nullptr, wxID_ANY, "harness");
    frame->Show();
    EXPECT_TRUE(testsupport::pumpUntil([&] { return frame->IsShownOnScreen(); }));

    ::wxTimer timer;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](::wxTimerEvent&) { ++ticks; });
    timer.StartOnce(20);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return ticks == 1; }));

    frame->Destroy();
    testsupport::pumpFor(20ms);
}

TEST(ToolkitHarness, ToolkitAssertBecomesTestFailure)
{
    // The macro swallows the expected failure, so this test passes only if the assert was reported
    // with that text.
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("harness assert"), "harness assert");
}

TEST(ToolkitHarness, MessageBoxIsAnsweredWithoutShowing)
{
    testsupport::ModalAnswerer answerer([](const testsupport::ModalInfo&) { return wxID_NO; });
    int answer = ::wxMessageBox("Play it again?", "Kestrune", wxYES_NO);
    // The answerer gives a button id, wxID_NO, but wxMessageBox returns the matching style flag,
    // wxNO.
    EXPECT_EQ(answer, wxNO);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last().message, "Play it again?");
    EXPECT_EQ(answerer.last().title, "Kestrune");
}

TEST(ToolkitHarness, ShownDialogIsClosedFromTimerInsideItsLoop)
{
    ::wxDialog dialog(nullptr, wxID_ANY, "ask");
    auto* text = new ::wxTextCtrl(&dialog, wxID_ANY);
    bool sawItShown = false;
    // Runs inside ShowModal's nested loop, before the dialog is closed with wxID_OK.
    testsupport::ModalCloser closer(wxID_OK, [&](const testsupport::ModalInfo& info) {
        sawItShown = dialog.IsShown() && info.dialog == static_cast<::wxObject*>(&dialog);
        text->ChangeValue("typed");
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(closer.closed());
    EXPECT_TRUE(sawItShown);
    EXPECT_EQ(text->GetValue(), "typed");
}
