// One resource file builds a dialog with a notebook, every control and every
// sizer; each comes back as its registered wrapper of its own type.

#include "gui/controls/ControlsModule.h"
#include "gui/controls/wxButton.h"
#include "gui/controls/wxCheckBox.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxNotebook.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxSpinButton.h"
#include "gui/controls/wxStaticBox.h"
#include "gui/controls/wxStaticText.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/Registry.h"
#include "gui/resources/TXMLResourceFactory.h"
#include "gui/windows/DialogModule.h"
#include "gui/windows/wxDialog.h"
#include "gui/windows/wxSizer.h"
#include "gui/windows/wxStdDialogButtonSizer.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Feeds XRC text held in memory to the toolkit's resource system and checks the objects that come
// out. Modules and handlers are set up first, then the document is loaded, then the dialog is
// built from it by name. Windows are looked up by their resource names, sizers by their position
// in the parent sizer, and isRegisteredAs asks the registry for the wrapper of each. A second
// resource with faulty button entries is built while CapturedLog stands in as the log target, so
// the error messages can be compared.
const char kSettings[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="settings">
    <title>Settings</title>
    <object class="wxBoxSizer" name="outer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxNotebook" name="book">
          <object class="notebookpage">
            <label>General</label>
            <object class="wxPanel" name="general">
              <object class="wxFlexGridSizer" name="fields">
                <cols>2</cols>
                <vgap>3</vgap>
                <growablecols>1</growablecols>
                <object class="sizeritem"><object class="wxStaticText" name="caption"><label>Buffer</label></object></object>
                <object class="sizeritem"><object class="wxSpinButton" name="spin"/></object>
                <object class="sizeritem"><object class="wxTextCtrl" name="text"><value>rock</value></object></object>
                <object class="sizeritem"><object class="wxChoice" name="choice"><content><item>English</item></content></object></object>
                <object class="sizeritem"><object class="wxListBox" name="list"><content><item>Jazz</item></content></object></object>
                <object class="sizeritem"><object class="wxCheckBox" name="check"><label>Tray</label></object></object>
              </object>
            </object>
          </object>
          <object class="notebookpage">
            <label>More</label>
            <object class="wxPanel" name="more">
              <object class="wxGridBagSizer" name="bag">
                <object class="sizeritem"><cellpos>0,0</cellpos><object class="wxGauge" name="gauge"><range>10</range></object></object>
                <object class="sizeritem"><cellpos>1,1</cellpos><object class="wxListCtrl" name="rows"><style>wxLC_REPORT</style></object></object>
                <object class="sizeritem"><cellpos>2,0</cellpos>
                  <object class="wxStaticBoxSizer" name="boxed">
                    <label>Group</label>
                    <orient>wxVERTICAL</orient>
                    <object class="sizeritem"><object class="wxBitmapButton" name="picture"><bitmap stock_id="wxART_INFORMATION"/></object></object>
                  </object>
                </object>
                <object class="sizeritem"><cellpos>3,0</cellpos>
                  <object class="wxGridSizer" name="grid">
                    <cols>1</cols>
                    <object class="sizeritem"><object class="wxStaticBox" name="frame"><label>Box</label></object></object>
                  </object>
                </object>
              </object>
            </object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxStdDialogButtonSizer" name="buttons">
          <object class="button"><object class="wxButton" name="wxID_OK"><label>OK</label></object></object>
          <object class="button"><object class="wxButton" name="wxID_CANCEL"><label>Cancel</label></object></object>
        </object>
      </object>
    </object>
  </object>
</resource>)";

// The cast from void* adjusts nothing, so the pointer must hold the address of the object's
// wxObject part. That is why the window and sizer checks below convert to wxObject* before the
// call.
template <class W>
bool isRegisteredAs(void* native)
{
    // An object without a registered wrapper gives an empty reference, which makes the answer
    // false before the type is looked at.
    rt::Ref<rt::Object> bound = gui::findWrapper(static_cast<::wxObject*>(native));
    return bound && rt::cast<W>(bound);
}

// Looks at the windows first, then at the sizers, and last destroys the dialog to see the registry
// shrink. Sizers are not windows, so FindWindow cannot reach them and they are fetched through
// GetSizer and GetItem.
TEST(DialogResources, EveryClassComesBackAsItsRegisteredWrapper)
{
    // Setup has to come before LoadDialog, because the handlers create the objects while the
    // resource is being read; a node whose class has no handler cannot be built.
    gui::dialogModuleInit();
    gui::simpleControlsModuleInit();
    gui::itemControlsModuleInit();
    gui::textCtrlModuleInit();
    gui::wxListCtrlModuleInit();
    gui::wxNotebookModuleInit();
    ::wxXmlResource::Get()->InitAllHandlers();
    gui::TXMLResourceFactory::InitHandlers();
    ::wxMemoryInputStream input(kSettings, std::strlen(kSettings));
    // LoadDocument takes ownership of the document, so there is no delete here. The stream is
    // needed just while the wxXmlDocument constructor parses it.
    ASSERT_TRUE(::wxXmlResource::Get()->LoadDocument(new ::wxXmlDocument(input), "settings.xrc"));

    ::wxDialog* native = ::wxXmlResource::Get()->LoadDialog(nullptr, "settings");
    // A failed load gives null, and the rest of the test dereferences this pointer, so it stops
    // here.
    ASSERT_NE(native, nullptr);
    // This reference keeps the wrapper alive after the native dialog has gone, so its wxObjectPtr
    // can still be read at the end of the test.
    rt::Ref<gui::wxDialog> dialog = gui::wxDialog::_find(static_cast<::wxObject*>(native));
    ASSERT_TRUE(isRegisteredAs<gui::wxDialog>(native));
    EXPECT_EQ(dialog->GetTitle(), u"Settings");

    using Check = std::function<bool(void*)>;
    // Pairs a resource name with the wrapper type expected for it. The names are unique within the
    // dialog, since the search by name returns a single match.
    const std::pair<const char*, Check> windows[] = {
        {"book", isRegisteredAs<gui::wxNotebook>},    {"general", isRegisteredAs<gui::wxPanel>},
        {"more", isRegisteredAs<gui::wxPanel>},       {"caption", isRegisteredAs<gui::wxStaticText>},
        {"spin", isRegisteredAs<gui::wxSpinButton>},  {"text", isRegisteredAs<gui::wxTextCtrl>},
        {"choice", isRegisteredAs<gui::wxChoice>},    {"list", isRegisteredAs<gui::wxListBox>},
        {"check", isRegisteredAs<gui::wxCheckBox>},   {"gauge", isRegisteredAs<gui::wxGauge>},
        {"rows", isRegisteredAs<gui::wxListCtrl>},    {"picture", isRegisteredAs<gui::wxBitmapButton>},
        {"frame", isRegisteredAs<gui::wxStaticBox>},  {"wxID_OK", isRegisteredAs<gui::wxButton>},
        {"wxID_CANCEL", isRegisteredAs<gui::wxButton>},
    };
    for (const auto& [name, registered] : windows) {
        // Adds the resource name to a failure message, which would otherwise not tell which row
        // failed.
        SCOPED_TRACE(name);
        ::wxWindow* window = native->FindWindow(name);
        // FindWindow descends through the children, so controls on the notebook page that is not
        // showing are found as well.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(registered(static_cast<::wxObject*>(window)));
    }

    ::wxSizer* outer = native->GetSizer();
    // The outer sizer holds two items in resource order: index 0 is the notebook and index 1 the
    // button sizer fetched below.
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(isRegisteredAs<gui::wxBoxSizer>(static_cast<::wxObject*>(outer)));
    ::wxSizer* buttons = outer->GetItem(1)->GetSizer();
    EXPECT_TRUE(isRegisteredAs<gui::wxStdDialogButtonSizer>(static_cast<::wxObject*>(buttons)));
    // The registry check speaks for the wrapper; this cast reaches the toolkit's own type, whose
    // role getters are needed next.
    auto* standard = dynamic_cast<::wxStdDialogButtonSizer*>(buttons);
    ASSERT_NE(standard, nullptr);
    // The resource gives no roles. The sizer derives them from the button ids, so wxID_OK becomes
    // the affirmative button and wxID_CANCEL the cancel button.
    EXPECT_EQ(static_cast<::wxWindow*>(standard->GetAffirmativeButton()),
              native->FindWindow("wxID_OK"));
    EXPECT_EQ(static_cast<::wxWindow*>(standard->GetCancelButton()),
              native->FindWindow("wxID_CANCEL"));

    ::wxSizer* fields = native->FindWindow("general")->GetSizer();
    EXPECT_TRUE(isRegisteredAs<gui::wxFlexGridSizer>(static_cast<::wxObject*>(fields)));
    // What the toolkit reads besides the class stays its work.
    auto* flexible = dynamic_cast<::wxFlexGridSizer*>(fields);
    ASSERT_NE(flexible, nullptr);
    EXPECT_EQ(flexible->GetCols(), 2);
    EXPECT_EQ(flexible->GetVGap(), 3);
    // Column indexes start at zero, so growablecols 1 in the resource means the second of the two
    // columns.
    EXPECT_TRUE(flexible->IsColGrowable(1));
    ::wxSizer* bag = native->FindWindow("more")->GetSizer();
    // GetItem counts in order of insertion and ignores cellpos: 0 is the gauge, 1 the list, 2 the
    // static box sizer and 3 the grid sizer.
    EXPECT_TRUE(isRegisteredAs<gui::wxGridBagSizer>(static_cast<::wxObject*>(bag)));
    ::wxSizer* boxed = bag->GetItem(2)->GetSizer();
    EXPECT_TRUE(isRegisteredAs<gui::wxStaticBoxSizer>(static_cast<::wxObject*>(boxed)));
    auto* labelled = dynamic_cast<::wxStaticBoxSizer*>(boxed);
    ASSERT_NE(labelled, nullptr);
    // A static box sizer makes its own box, so the label is read from that box and not from a
    // separate control in the resource.
    EXPECT_EQ(labelled->GetStaticBox()->GetLabel(), "Group");
    EXPECT_EQ(labelled->GetOrientation(), wxVERTICAL);
    ::wxSizer* grid = bag->GetItem(3)->GetSizer();
    EXPECT_TRUE(isRegisteredAs<gui::wxGridSizer>(static_cast<::wxObject*>(grid)));

    // Taken while the whole dialog is still bound, as the base for the comparison after its
    // destruction.
    size_t bound = gui::boundCount();
    // Destroy on a top-level window is deferred until the event loop gets to it, so events are
    // pumped until the wrapper's native pointer is cleared.
    dialog->Destroy();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !dialog->wxObjectPtr; }));
    // The table lists 15 windows, and with 6 sizers and the dialog itself that makes 22 bound
    // objects. The strict comparison asks for at least 21 fewer, so letting go of the dialog alone
    // would not pass.
    EXPECT_LT(gui::boundCount(), bound - 20);
}

// The toolkit's error log, kept for the test to read.
class CapturedLog : public ::wxLog {
public:
    // Members are initialised in declaration order, so text already exists when previous is
    // initialised and this object becomes the active target.
    CapturedLog() : previous(::wxLog::SetActiveTarget(this)) {}
    // The object lives on the stack, so the former target must be put back before it disappears;
    // otherwise the toolkit would log through a dangling pointer.
    ~CapturedLog() override { ::wxLog::SetActiveTarget(previous); }
    std::string text;

protected:
    // Receives the finished message text whatever its level. The tests search for a part of it,
    // because the toolkit may put a prefix such as a time in front.
    void DoLogTextAtLevel(::wxLogLevel, const ::wxString& message) override
    {
        text += message.utf8_string() + "\n";
    }

private:
    ::wxLog* previous;
};

// Holds three button entries: one with nothing inside, one with a control that is not a button,
// and a proper OK button. The good one comes last, which shows that the faulty ones do not end the
// reading.
const char kBadButtons[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="bad">
    <object class="wxBoxSizer">
      <object class="sizeritem">
        <object class="wxStdDialogButtonSizer" name="buttons">
          <object class="button"/>
          <object class="button"><object class="wxStaticText" name="text"><label>x</label></object></object>
          <object class="button"><object class="wxButton" name="wxID_OK"><label>OK</label></object></object>
        </object>
      </object>
    </object>
  </object>
</resource>)";

// Expects one message for each kind of faulty entry and still a usable dialog with its OK button
// in place.
TEST(DialogResources, ButtonSizerEntriesWithoutAButtonAreReported)
{
    gui::dialogModuleInit();
    ::wxXmlResource::Get()->InitAllHandlers();
    gui::TXMLResourceFactory::InitHandlers();
    ::wxMemoryInputStream input(kBadButtons, std::strlen(kBadButtons));
    ASSERT_TRUE(::wxXmlResource::Get()->LoadDocument(new ::wxXmlDocument(input), "bad.xrc"));
    // Installed after the document is loaded and before the dialog is built, so the text holds
    // what is logged while the objects are created.
    CapturedLog log;
    ::wxDialog* native = ::wxXmlResource::Get()->LoadDialog(nullptr, "bad");
    ASSERT_NE(native, nullptr);
    // This message belongs to the entry with no child object.
    EXPECT_NE(log.text.find("Error in resource: no button within wxStdDialogButtonSizer."),
              std::string::npos)
        << log.text;
    // This one belongs to the entry holding the wxStaticText, where an object was created but is
    // not a button.
    EXPECT_NE(log.text.find("Error in resource - expected button."), std::string::npos)
        << log.text;
    ::wxSizer* buttons = native->GetSizer()->GetItem(size_t(0))->GetSizer();
    // The size_t(0) above selects the overload that takes an index; a plain 0 could also convert
    // to a window or sizer pointer and be ambiguous.
    auto* standard = dynamic_cast<::wxStdDialogButtonSizer*>(buttons);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(static_cast<::wxWindow*>(standard->GetAffirmativeButton()),
              native->FindWindow("wxID_OK"));
    // The dialog was never shown, so it is deleted directly without waiting for the event loop.
    delete native;
}

}  // namespace
