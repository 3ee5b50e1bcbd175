// The control base's labels and the message box's answers.

#include "gui/windows/wxControl.h"

#include "gui/core/wxTimer.h"
#include "gui/windows/wxFrame.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/defs.h>

namespace {

TEST(Controls, LabelKeepsTheMnemonicAndLabelTextDropsIt)
{
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"labels", 0, 0, 100, 80, 0);
    auto* button = new ::wxButton(frame->nativeAs<::wxWindow>(), wxID_ANY, "&Play");
    rt::Ref<gui::wxControl> control = gui::wxControl::_create(static_cast<::wxObject*>(button));
    EXPECT_EQ(control->GetLabel(), u"&Play");
    EXPECT_EQ(control->GetLabelText(), u"Play");
    control->SetLabel(u"S&top");
    EXPECT_EQ(control->GetLabel(), u"S&top");
    EXPECT_EQ(control->GetLabelText(), u"Stop");
    EXPECT_FALSE(gui::wxControl::_create(nullptr));
    frame->Destroy();
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
}

// Asks the player's yes/no question when its first tick comes.
class AskingTimer : public gui::wxTimer {
public:
    int32_t Notify() override
    {
        // Stopped before the box opens, so no further tick can open a second one while the first
        // waits.
        Stop();
        answer = gui::wxMessageBox(u"Delete the channel?", u"Kestrune", 1034, {}, -1, -1);
        return 0;
    }
    // 0 means not answered yet; the test waits for it to change, which works because no expected
    // code is 0.
    int32_t answer = 0;
};

struct AnswerCase {
    const char* name;
    int button;  // what the user picks: wxID_YES ...
    int32_t answer;
};

class MessageBox : public testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBox, AnswersWithTheCodeOfTheButton)
{
    // Has to exist before the timer starts, or nobody would answer the box.
    testsupport::ModalAnswerer user(
        [&](const testsupport::ModalInfo&) { return GetParam().button; });
    auto timer = rt::make<AskingTimer>();
    timer->Create({}, -1);
    timer->Start(10, 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return timer->answer != 0; }));
    EXPECT_EQ(timer->answer, GetParam().answer);
    EXPECT_EQ(user.count(), 1);
    EXPECT_EQ(user.last().message, "Delete the channel?");
}

// The toolkit's button id goes in and another number comes out: closing the box arrives as
// wxID_CANCEL and is answered with 16.
INSTANTIATE_TEST_SUITE_P(Buttons, MessageBox, testing::Values(
    AnswerCase{"Yes", wxID_YES, 2},
    AnswerCase{"No", wxID_NO, 8},
    AnswerCase{"Closed", wxID_CANCEL, 16}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
