// Text controls: which calls send the text-updated and Enter events, the
// validator a control is created with, and text attributes.

#include "gui/controls/wxTextCtrl.h"
#include "gui/controls/wxTextValidator.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"
#include "tests/gui/ControlProbes.h"

#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

// Drives text controls through their wrappers and checks what they report back. The fixture's
// makeText builds a control on the shared frame, count attaches a listener that tallies one event
// number, and pressEnter feeds a key straight into the native window. Tests attach the counter
// first, then act, then pump the event loop before they read the tally. The last test works on
// text attributes alone and needs no window.
constexpr int32_t kTextUpdated = -7;
constexpr int32_t kTextEnter = -8;
constexpr int32_t kProcessEnter = 1024;
constexpr int32_t kMultiLine = 32;

class TextControls : public controltests::ControlFrame {
protected:
    rt::Ref<gui::wxTextCtrl> makeText(int32_t style,
                                      const rt::Ref<gui::wxValidator>& validator = {})
    {
        return gui::wxTextCtrl::CreateTextCtrl(frame, -1, u"", 0, 0, 200, -1, style, validator);
    }

    // Counts the events of `number` the control sends.
    std::shared_ptr<int> count(const rt::Ref<gui::wxTextCtrl>& text, int32_t number)
    {
        // The handler shares ownership of the counter, so an event that arrives after the test's
        // own pointer has gone, such as during teardown, still has a valid int to increment.
        auto heard = std::make_shared<int>(0);
        text->ConnectAny(number, [heard](const rt::Ref<gui::wxEvent>&) { ++*heard; return 0; },
                         {}, {});
        return heard;
    }

    // The character the Enter key gives, into the toolkit's own key handling.
    static void pressEnter(const rt::Ref<gui::wxTextCtrl>& text)
    {
        ::wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = WXK_RETURN;
        key.SetEventObject(text->nativeWindow());
        text->nativeWindow()->HandleWindowEvent(key);
    }
};

TEST_F(TextControls, ChangeValueIsSilentWriteTextIsNot)
{
    rt::Ref<gui::wxTextCtrl> text = makeText(0);
    auto updates = count(text, kTextUpdated);
    text->ChangeValue(u"Jazz");
    // Gives a late event time to arrive, since a count of 0 read at once would prove little.
    testsupport::pumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(*updates, 0);
    EXPECT_EQ(text->GetValue(), u"Jazz");
    // WriteText inserts at the insertion point, so it is moved behind "Jazz" first.
    text->SetInsertionPointEnd();
    text->WriteText(u" FM");
    testsupport::pumpUntil([&] { return *updates > 0; });
    EXPECT_EQ(*updates, 1);
    EXPECT_EQ(text->GetValue(), u"Jazz FM");
}

TEST_F(TextControls, EnterIsReportedOnlyWithTheEnterStyle)
{
    rt::Ref<gui::wxTextCtrl> plain = makeText(0);
    rt::Ref<gui::wxTextCtrl> search = makeText(kProcessEnter);
    auto plainEnters = count(plain, kTextEnter);
    auto searchEnters = count(search, kTextEnter);
    // The control that should stay silent is pressed first. By the time the other one has been
    // heard, an event from this one would have had its chance too.
    pressEnter(plain);
    pressEnter(search);
    testsupport::pumpUntil([&] { return *searchEnters > 0; });
    EXPECT_EQ(*searchEnters, 1);
    EXPECT_EQ(*plainEnters, 0);
}

TEST_F(TextControls, ValidatorIsCopiedAndItsWrapperKept)
{
    rt::Ref<gui::wxTextValidator> digits =
        gui::wxTextValidator::CreateTextValidator(wxFILTER_DIGITS);
    rt::Ref<gui::wxTextCtrl> text = makeText(0, digits);
    EXPECT_EQ(text->_validator.get(), digits.get());
    auto* native = dynamic_cast<::wxTextValidator*>(text->nativeWindow()->GetValidator());
    ASSERT_TRUE(native);
    // The toolkit clones a validator it is given, and the control owns the clone. The native
    // addresses therefore differ, although the wrapper kept on the control is the one passed in.
    EXPECT_NE(static_cast<::wxObject*>(native), digits->nativeAs<::wxObject>());
    EXPECT_EQ(native->GetStyle(), static_cast<long>(wxFILTER_DIGITS));
    EXPECT_EQ(digits->GetWindow().get(), nullptr);  // the copy is the control's, not ours

    auto second = rt::make<gui::wxTextCtrl>();
    // Sets the wrapper's field alone and passes no validator to Create. The field survives
    // creation, but the native control gets no text validator from it.
    second->_validator = digits;
    second->Create(frame, -1, u"", 0, 40, 100, -1, 0, {});
    EXPECT_EQ(second->_validator.get(), digits.get());
    EXPECT_FALSE(dynamic_cast<::wxTextValidator*>(second->nativeWindow()->GetValidator()));
}

TEST_F(TextControls, SelectionAndLinePositions)
{
    rt::Ref<gui::wxTextCtrl> text = makeText(kMultiLine);
    text->ChangeValue(u"Radio\nTwo");
    EXPECT_EQ(text->IsMultiLine(), 1);
    EXPECT_EQ(text->GetNumberOfLines(), 2);
    EXPECT_EQ(text->XYToPosition(0, 1), 6);
    int32_t x = -1;
    int32_t y = -1;
    EXPECT_EQ(text->PositionToXY(7, x, y), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // The pair -1, -1 selects everything, which reads back as 0 to 9. The end of a selection is
    // exclusive, so 0 to 5 below gives exactly "Radio".
    text->SetSelection(-1, -1);
    int32_t from = -1;
    int32_t to = -1;
    text->GetSelection(from, to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 9);
    text->SetSelection(0, 5);
    EXPECT_EQ(text->GetStringSelection(), u"Radio");
}

TEST(TextAttr, NullValuesStayUnsetAndCopiesAreIndependent)
{
    rt::Ref<gui::wxTextAttr> attr = gui::wxTextAttr::CreateTextAttr({}, {}, {}, 0);
    EXPECT_EQ(attr->HasTextColour(), 0);
    EXPECT_EQ(attr->HasBackgroundColour(), 0);
    EXPECT_EQ(attr->HasFont(), 0);
    EXPECT_EQ(attr->IsDefault(), 1);

    rt::Ref<gui::wxTextAttr> red =
        gui::wxTextAttr::CreateTextAttr(gui::wxColour::CreateColour(255, 0, 0, 255), {}, {}, 0);
    EXPECT_EQ(red->HasTextColour(), 1);
    EXPECT_EQ(red->GetTextColour()->Red(), 255);
    attr->Merge(red);
    EXPECT_EQ(attr->HasTextColour(), 1);
    // Dropping the source wrapper shows that the merged attribute does not depend on it for its
    // colour.
    red.reset();
    EXPECT_EQ(attr->GetTextColour()->Red(), 255);
    attr->SetTabs({40, 80});
    EXPECT_EQ(attr->GetTabs(), (std::vector<int32_t>{40, 80}));
}

}  // namespace
