// Buttons, check boxes, gauges, spin buttons, static texts, static boxes and
// their sizers, and panels, driven through the real toolkit.

#include "gui/controls/ControlEvents.h"
#include "gui/controls/StringObject.h"
#include "gui/controls/wxButton.h"
#include "gui/controls/wxCheckBox.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxSpinButton.h"
#include "gui/controls/wxStaticBox.h"
#include "gui/controls/wxStaticText.h"
#include "gui/drawing/wxBitmap.h"
#include "tests/gui/ControlProbes.h"

#include <wx/checkbox.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace {

using controltests::Probe;

// Creates real controls in a test frame through their wrappers and checks the values, labels and
// events that come back. Where a test needs a user's action, it changes the GTK widget behind the
// control, since setting a value through the wrapper is not the same path. Events arrive through
// the loop, so tests connect a recording handler first, act, and then pump until it has heard
// enough. Tests that destroy the frame check afterwards that the wrappers have lost their native
// pointers.
constexpr int32_t kCheckBoxClicked = 2;
constexpr int32_t kSpinUp = -302;
constexpr int32_t kSpin = -306;
constexpr int32_t kThreeState = 4096;
constexpr int32_t kVertical = 8;    // wxVERTICAL
constexpr int32_t kHorizontal = 4;  // wxHORIZONTAL

class SimpleControls : public controltests::ControlFrame {};

// The label may be an object of whatever kind, or null; shown is the text the button must end up
// with.
struct LabelCase {
    const char* name;
    rt::Ref<rt::Object> label;
    rt::String shown;
};

class ButtonLabel : public SimpleControls, public testing::WithParamInterface<LabelCase> {};

TEST_P(ButtonLabel, ComesOnlyFromAString)
{
    auto button = rt::make<gui::wxButton>();
    // Create returns the wrapper it was called on, not a new one.
    EXPECT_EQ(button->Create(frame, -1, GetParam().label, 0, 0, -1, -1, 0).get(), button.get());
    EXPECT_EQ(button->GetLabel(), GetParam().shown);
}

// The values are made before a fixture's SetUp has run, so they must not need the frame. The names
// become part of the test names and have to be unique.
INSTANTIATE_TEST_SUITE_P(Objects, ButtonLabel, testing::Values(
    LabelCase{"String", rt::make<gui::StringObject>(u"Play"), u"Play"},
    LabelCase{"OtherObject", rt::make<Probe>(), u""},
    LabelCase{"Null", {}, u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimpleControls, BitmapButtonKeepsItsOwnCopy)
{
    rt::Ref<gui::wxBitmap> bitmap = gui::wxBitmap::CreateBitmap()->CreateEmpty(16, 12, 24);
    rt::Ref<gui::wxButton> button =
        gui::wxBitmapButton::CreateBitmapButton(frame, -1, bitmap, 0, 0, -1, -1, 4);
    // Drops the test's own wrapper, so the label read below cannot depend on it.
    bitmap.reset();
    // The factory function returns a plain button reference; the cast is needed to reach the
    // bitmap label.
    auto bitmapButton = rt::cast<gui::wxBitmapButton>(button);
    ASSERT_TRUE(bitmapButton);
    rt::Ref<gui::wxBitmap> label = bitmapButton->GetBitmapLabel();
    EXPECT_EQ(label->IsOk(), 1);
    EXPECT_EQ(label->GetWidth(), 16);
    EXPECT_EQ(label->GetHeight(), 12);
}

TEST_F(SimpleControls, ThirdStateOnlyWithTheThreeStateStyle)
{
    rt::Ref<gui::wxCheckBox> two =
        gui::wxCheckBox::CreateCheckBox(frame, -1, u"two", 0, 0, -1, -1, 0);
    // Starts out checked, so that falling back to unchecked is visible: from an unchecked box, a
    // call that did nothing would look the same.
    two->SetValue(1);
    two->Set3StateValue(2);  // the toolkit would assert; it is unchecked instead
    EXPECT_EQ(two->Get3StateValue(), 0);
    EXPECT_EQ(two->IsChecked(), 0);
    EXPECT_EQ(two->Is3State(), 0);

    rt::Ref<gui::wxCheckBox> three =
        gui::wxCheckBox::CreateCheckBox(frame, -1, u"three", 0, 30, -1, -1, kThreeState);
    three->Set3StateValue(2);
    EXPECT_EQ(three->Get3StateValue(), 2);
    EXPECT_EQ(three->Is3State(), 1);
}

TEST_F(SimpleControls, ClickingACheckBoxSendsItsEvent)
{
    rt::Ref<gui::wxCheckBox> box =
        gui::wxCheckBox::CreateCheckBox(frame, -1, u"stay on top", 0, 0, -1, -1, 0);
    // Neither 0 nor 1, so it stands for no event heard yet.
    int32_t heard = -1;
    box->ConnectAny(kCheckBoxClicked, [&](const rt::Ref<gui::wxEvent>& event) {
        heard = rt::cast<gui::wxCommandEvent>(event)->IsChecked();
        return 0;
    }, {}, {});
    box->SetValue(1);  // setting it from the program sends nothing
    testsupport::pumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(heard, -1);

    using SetActive = void(void*, int);
    auto* setActive = controltests::gtkFunction<SetActive>("gtk_toggle_button_set_active");
    ASSERT_TRUE(setActive);
    // The box is checked at this point, so 0 is a real change; GTK sends no toggle signal when the
    // state stays the same.
    setActive(box->GetHandle(), 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return heard != -1; }));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(box->GetValue(), 0);
}

TEST_F(SimpleControls, SpinEventsCarryTheButtonsValue)
{
    rt::Ref<gui::wxSpinButton> spin = gui::wxSpinButton::CreateSpinButton(
        frame, -1, 0, 0, -1, -1, wxSP_VERTICAL | wxSP_ARROW_KEYS | wxSP_WRAP);
    EXPECT_EQ(spin->GetMin(), 0);
    EXPECT_EQ(spin->GetMax(), 100);
    // The range has to be widened before the value is set: 400 lies outside the initial 0 to 100.
    spin->SetRange(100, 5000);
    spin->SetValue(400);
    EXPECT_EQ(spin->GetValue(), 400);

    std::vector<std::pair<int32_t, int32_t>> heard;  // (number, position)
    std::vector<int32_t> valueSeen;
    auto record = [&](const rt::Ref<gui::wxEvent>& event) {
        auto spinEvent = rt::cast<gui::wxSpinEvent>(event);
        heard.emplace_back(event->GetEventType(), spinEvent ? spinEvent->GetPosition() : -1);
        // Read inside the handler, to show that the button already has the new value while its
        // event is being handled.
        valueSeen.push_back(spin->GetValue());
        return 0;
    };
    spin->ConnectAny(kSpin, record, {}, {});
    spin->ConnectAny(kSpinUp, record, {}, {});

    // As the arrow would: through the GTK button's own value.
    using SetValue = void(void*, double);
    auto* setValue = controltests::gtkFunction<SetValue>("gtk_spin_button_set_value");
    ASSERT_TRUE(setValue);
    // One step above 400, so an upward event is expected next to the general one.
    setValue(spin->GetHandle(), 401.0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return heard.size() >= 2; }));
    // Both events must be there with position 401, but their order is left open, hence the search
    // instead of a comparison of the whole list.
    ASSERT_TRUE(std::find(heard.begin(), heard.end(), std::make_pair(kSpin, 401)) != heard.end());
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), std::make_pair(kSpinUp, 401)) != heard.end());
    EXPECT_EQ(valueSeen.back(), 401);
}

TEST_F(SimpleControls, GaugeShowsAValueAgainAfterPulsing)
{
    rt::Ref<gui::wxGauge> gauge = gui::wxGauge::CreateGauge(frame, -1, 50, 0, 0, 100, 20, 0);
    EXPECT_EQ(gauge->GetRange(), 50);
    gauge->Pulse();
    // Pulsing puts the gauge into its indeterminate mode; setting a value has to bring it back to
    // showing one.
    gauge->SetValue(20);
    EXPECT_EQ(gauge->GetValue(), 20);
    // The range is 50, so 80 is refused and the earlier 20 stays; it is not cut down to 50.
    gauge->SetValue(80);  // past the range: refused without the toolkit's assert
    EXPECT_EQ(gauge->GetValue(), 20);
    EXPECT_EQ(gauge->IsVertical(), 0);
}

TEST_F(SimpleControls, WrapBreaksTheLabelAtSpaces)
{
    const rt::String text = u"Playback buffer length in milliseconds for every station";
    rt::Ref<gui::wxStaticText> label =
        gui::wxStaticText::CreateStaticText(frame, -1, text, 0, 0, -1, -1, 0);
    // A negative width means no wrapping, so the text must come back unchanged.
    label->Wrap(-1);
    EXPECT_EQ(label->GetLabel(), text);
    label->Wrap(60);
    const rt::String wrapped = label->GetLabel();
    // Two breaks mean at least three lines, which a width of 60 pixels forces on a text this long.
    EXPECT_GE(std::count(wrapped.begin(), wrapped.end(), u'\n'), 2);
    rt::String joined = wrapped;
    // Turning the breaks back into spaces must restore the text exactly. That holds only if each
    // break replaced one space and no word was split or lost.
    std::replace(joined.begin(), joined.end(), u'\n', u' ');
    EXPECT_EQ(joined, text);
}

TEST_F(SimpleControls, SizerAroundABoxHandsBackThatBoxsWrapper)
{
    rt::Ref<gui::wxStaticBox> box =
        gui::wxStaticBox::CreateStaticBox(frame, -1, u"Buffers", 0, 0, 200, 100, 0);
    rt::Ref<gui::wxStaticBoxSizer> sizer =
        gui::wxStaticBoxSizer::CreateStaticBoxSizerWithBox(box, kVertical);
    // The frame takes the sizer over, which is why destroying the frame below ends the sizer as
    // well as the box.
    frame->SetSizer(sizer, 1);
    EXPECT_EQ(sizer->GetStaticBox().get(), box.get());
    EXPECT_EQ(gui::wxStaticBox::_find(box->wxObjectPtr).get(), box.get());
    EXPECT_EQ(sizer->GetOrientation(), kVertical);
    destroyFrame();
    EXPECT_EQ(box->wxObjectPtr, nullptr);
    // A sizer's wrapper keeps its native pointer in wxSizerPtr, so that is the field to check
    // here.
    EXPECT_EQ(sizer->wxSizerPtr, nullptr);
}

TEST_F(SimpleControls, SizerWithALabelMakesItsBoxInTheParent)
{
    rt::Ref<gui::wxStaticBoxSizer> sizer =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(kHorizontal, frame, u"Network");
    frame->SetSizer(sizer, 1);
    // The test never made this box: the sizer created it from the label, and this call is how its
    // wrapper is obtained.
    rt::Ref<gui::wxStaticBox> box = sizer->GetStaticBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetLabel(), u"Network");
    // The box is a child window of the frame; a sizer only lays windows out and is never their
    // parent.
    EXPECT_EQ(box->GetParent().get(), frame.get());
}

TEST_F(SimpleControls, PanelIsFoundAsItsOwnWrapper)
{
    rt::Ref<gui::wxPanel> panel = gui::wxPanel::CreatePanel(frame, -1, 0, 0, 100, 100, 0);
    EXPECT_EQ(gui::wxPanel::_find(panel->wxObjectPtr).get(), panel.get());
    // Asking through the base class must find the same panel wrapper, not make a plain window
    // wrapper for it.
    EXPECT_EQ(gui::wxWindow::_find(panel->wxObjectPtr).get(), panel.get());
    destroyFrame();
    EXPECT_EQ(panel->wxObjectPtr, nullptr);
}

}  // namespace
