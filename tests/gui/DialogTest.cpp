// Dialogs, choice dialogs and prompts, and the standard button sizer, on real
// dialogs answered from a timer inside their modal loops.

#include "gui/controls/wxButton.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/Registry.h"
#include "gui/core/wxEvent.h"
#include "gui/windows/wxChoiceDialogs.h"
#include "gui/windows/wxDialog.h"
#include "gui/windows/wxStdDialogButtonSizer.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <functional>

namespace {

// Takes dialog wrappers through creation, modal loops and destruction, and compares what they
// report with the native dialogs behind them. ShowModal blocks, so a ModalCloser or ModalAnswerer
// is set up before each modal call and does its work from inside the loop. The callbacks get at
// the native dialog through shownDialog and confirm it through pressOk. The counters in the two
// subclasses show how often OnInit ran and, through liveDialogs, whether a dialog wrapper was
// really released.
int liveDialogs = 0;

// Raises liveDialogs in the constructor and lowers it in the destructor, so a wrapper kept alive
// by a reference cycle shows up as a count above zero.
class CountingDialog : public gui::wxDialog {
public:
    CountingDialog() { ++liveDialogs; }
    ~CountingDialog() override { --liveDialogs; }
    int32_t OnInit() override { return ++inits; }
    int32_t inits = 0;
};

// Its count is expected to stay at zero, since creating a choice dialog does not call OnInit,
// unlike Create_ on a plain dialog.
class CountingChoice : public gui::wxSingleChoiceDialog {
public:
    int32_t OnInit() override { return ++inits; }
    int32_t inits = 0;
};

::wxDialog* shownDialog(const testsupport::ModalInfo& info)
{
    // Going through wxObject* lets dynamic_cast check the real type; an object that is not a
    // wxDialog gives null.
    return dynamic_cast<::wxDialog*>(static_cast<::wxObject*>(info.dialog));
}

// What the user does: the OK button, so the dialog records its choice.
void pressOk(::wxDialog* dialog)
{
    ::wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    // The event goes through the dialog's own handlers, which store the choice and then end the
    // loop. Calling EndModal with wxID_OK would skip the storing.
    ok.SetEventObject(dialog);
    dialog->ProcessWindowEvent(ok);
}

// Builds the callback for a closer: select the entry, then confirm. The index is captured by value
// because the callback runs after this function has returned.
std::function<void(const testsupport::ModalInfo&)> chooseAndConfirm(int index)
{
    return [index](const testsupport::ModalInfo& info) {
        auto* dialog = dynamic_cast<::wxSingleChoiceDialog*>(shownDialog(info));
        // A failed ASSERT leaves just this lambda, not the test that is waiting in the modal call.
        ASSERT_NE(dialog, nullptr);
        // Must come before pressOk, because the OK handler reads the selection that is current at
        // that moment.
        dialog->SetSelection(index);
        pressOk(dialog);
    };
}

// The inner scope holds the sole named reference to the wrapper, so the counts after it show
// whether anything else still kept the wrapper alive.
TEST(Dialogs, CreateRegistersAndTheDestroyedDialogLetsItsWrapperGo)
{
    size_t before = gui::boundCount();
    {
        auto dialog = rt::make<CountingDialog>();
        dialog->Create_({}, -1, u"Settings", 10, 10, 200, 120, 0);
        EXPECT_EQ(dialog->inits, 1);
        EXPECT_EQ(gui::boundCount(), before + 1);
        // Looking up the native pointer gives back the same wrapper rather than a second one.
        EXPECT_EQ(gui::wxDialog::_find(dialog->wxObjectPtr).get(), dialog.get());
        EXPECT_EQ(dialog->GetName(), u"dialog");
        // A connection's record refers back to the dialog.
        dialog->ConnectAny(gui::wxEVT_SIZE, [](const rt::Ref<gui::wxEvent>&) { return 0; }, {},
                           {});
        dialog->Destroy();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !dialog->wxObjectPtr; }));
        // The connection record forms a cycle with the dialog. It has to be dropped when the
        // native dialog goes, or the wrapper would outlive the scope and liveDialogs would stay at
        // 1.
        EXPECT_TRUE(dialog->events.empty());
    }
    EXPECT_EQ(gui::boundCount(), before);
    EXPECT_EQ(liveDialogs, 0);
}

// The weak references empty themselves when the native dialog is destroyed, so they can be tested
// without touching freed memory.
TEST(Dialogs, ReleasingACreatedWrapperDestroysTheLiveDialogAFoundOneDoesNot)
{
    ::wxWeakRef<::wxDialog> created(new ::wxDialog(nullptr, -1, "created"));
    // The returned reference is discarded, so the wrapper is released at the end of this statement
    // and takes the native dialog with it.
    gui::wxDialog::_create(static_cast<::wxObject*>(created.get()));
    EXPECT_FALSE(created);

    ::wxWeakRef<::wxDialog> found(new ::wxDialog(nullptr, -1, "found"));
    gui::wxDialog::_find(static_cast<::wxObject*>(found.get()));
    EXPECT_TRUE(found);
    // The found wrapper left the dialog alone, so the test still has to delete it.
    delete found.get();

    EXPECT_FALSE(gui::wxDialog::_create(nullptr));
    EXPECT_FALSE(gui::wxDialog::_find(nullptr));
}

// Unlike Destroy, Free needs no event pumping: the native dialog is gone when the call returns.
// The weak reference and the registry count confirm it.
TEST(Dialogs, FreeDestroysAtOnceAndOnlyOnce)
{
    rt::Ref<gui::wxDialog> dialog = gui::wxDialog::CreateDialog({}, -1, u"free", 0, 0, 100, 80, 0);
    ::wxWeakRef<::wxDialog> native(dynamic_cast<::wxDialog*>(dialog->nativeAs<::wxObject>()));
    size_t bound = gui::boundCount();
    EXPECT_EQ(dialog->Free(), 0);
    EXPECT_FALSE(native);
    EXPECT_EQ(dialog->wxObjectPtr, nullptr);
    EXPECT_EQ(gui::boundCount(), bound - 1);
    // With the native pointer already cleared, a second call finds nothing to destroy and returns
    // 0 again.
    EXPECT_EQ(dialog->Free(), 0);
}

TEST(Dialogs, ShowModalReturnsTheEndCodeAndSetModalChangesNothing)
{
    rt::Ref<gui::wxDialog> dialog = gui::wxDialog::CreateDialog({}, -1, u"modal", 0, 0, 120, 80, 0);
    // Modality comes from ShowModal alone; this call leaves IsModal at 0.
    dialog->SetModal(1);
    EXPECT_EQ(dialog->IsModal(), 0);
    // Starts at a value IsModal is not expected to give, so a callback that never ran fails the
    // check for 1 below.
    int32_t modalInside = -1;
    // The callback ends the loop itself with 5107, so ShowModal returns that code and not the
    // closer's 0.
    testsupport::ModalCloser closer(0, [&](const testsupport::ModalInfo&) {
        modalInside = dialog->IsModal();
        dialog->EndModal(5107);
    });
    EXPECT_EQ(dialog->ShowModal(), 5107);
    EXPECT_TRUE(closer.closed());
    EXPECT_EQ(modalInside, 1);
    EXPECT_EQ(dialog->GetReturnCode(), 5107);
    EXPECT_EQ(dialog->IsModal(), 0);

    dialog->SetAffirmativeId(wxID_YES);
    dialog->SetEscapeId(wxID_NO);
    EXPECT_EQ(dialog->GetAffirmativeId(), wxID_YES);
    EXPECT_EQ(dialog->GetEscapeId(), wxID_NO);
    rt::Ref<gui::wxSizer> buttons = dialog->CreateButtonSizer(wxOK | wxCANCEL);
    ASSERT_TRUE(buttons);
    EXPECT_NE(buttons->wxSizerPtr, nullptr);
    rt::Ref<gui::wxStdDialogButtonSizer> standard = dialog->CreateStdDialogButtonSizer(wxOK);
    ASSERT_TRUE(standard);
    // This wrapper holds its native sizer without being registered for it, whereas a sizer from
    // the static CreateStdDialogButtonSizer is found in the registry.
    EXPECT_FALSE(gui::findWrapper(static_cast<::wxObject*>(standard->wxSizerPtr)));
    // Neither sizer was given to the dialog with SetSizer, so the dialog will not delete them. The
    // casts go back through wxObject* before stepping down to wxSizer.
    delete static_cast<::wxSizer*>(static_cast<::wxObject*>(buttons->wxSizerPtr));
    delete static_cast<::wxSizer*>(static_cast<::wxObject*>(standard->wxSizerPtr));
    dialog->Free();
}

TEST(ChoiceDialogs, SingleChoiceRecordsTheConfirmedEntryWithoutOnInit)
{
    struct Case {
        bool confirm;
        int32_t result;
        int32_t selection;
        std::u16string text;
    };
    // Both cases preselect entry 1. Confirming also yields its text, while cancelling leaves the
    // index at 1 and the text empty.
    for (const Case& c : {Case{true, wxID_OK, 1, u"Español"}, Case{false, wxID_CANCEL, 1, u""}}) {
        SCOPED_TRACE(c.confirm);
        auto dialog = rt::make<CountingChoice>();
        EXPECT_EQ(dialog->Create({}, u"Select a language:", u"Language",
                                 {u"English", u"Español", u"Italiano"}, wxCHOICEDLG_STYLE, -1, -1)
                      .get(),
                  dialog.get());
        EXPECT_EQ(dialog->inits, 0);
        dialog->SetSelection(1);
        // The dialog has entries 0 to 2, so 7 is ignored and the earlier selection stays.
        dialog->SetSelection(7);  // no such entry
        EXPECT_EQ(dialog->GetSelection(), 1);
        // The text is filled in by the OK handler, so a selection made in code does not show up
        // here yet.
        EXPECT_EQ(dialog->GetStringSelection(), u"");
        // When the case does not confirm, the callback does nothing and the closer ends the dialog
        // with wxID_CANCEL.
        testsupport::ModalCloser closer(wxID_CANCEL, [&](const testsupport::ModalInfo& info) {
            if (c.confirm)
                pressOk(shownDialog(info));
        });
        EXPECT_EQ(dialog->ShowModal(), c.result);
        EXPECT_EQ(dialog->GetSelection(), c.selection);
        EXPECT_EQ(dialog->GetStringSelection(), c.text);
        dialog->Free();
    }
}

TEST(ChoiceDialogs, MultiChoiceGivesTheCheckedEntries)
{
    rt::Ref<gui::wxMultiChoiceDialog> dialog = gui::wxMultiChoiceDialog::CreateSingleChoiceDialog(
        {}, u"Pick", u"Genres", {u"Jazz", u"Rock", u"Pop"}, wxCHOICEDLG_STYLE, -1, -1);
    // Checks Jazz and Pop. GetSelections must return these two indexes after OK has collected the
    // checked entries from the list.
    dialog->SetSelections({0, 2});
    testsupport::ModalCloser closer(wxID_CANCEL, [](const testsupport::ModalInfo& info) {
        pressOk(shownDialog(info));
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_EQ(dialog->GetSelections(), (std::vector<int32_t>{0, 2}));
    dialog->Free();
}

// Runs both prompt functions three ways: confirmed, cancelled, and with no entries to choose from.
// The index form answers -1 and the text form an empty string when nothing was chosen.
TEST(ChoicePrompts, AnsweredAndCancelled)
{
    const std::vector<rt::String> languages{u"English", u"Spanish", u"Italian"};
    {
        testsupport::ModalCloser closer(wxID_CANCEL, chooseAndConfirm(1));
        EXPECT_EQ(gui::wxGetSingleChoiceIndex(u"Select a language:", u"Language", languages, {},
                                              -1, -1, 1, 150, 200),
                  1);
    }
    {
        testsupport::ModalCloser closer(wxID_CANCEL, chooseAndConfirm(2));
        EXPECT_EQ(gui::wxGetSingleChoice(u"Select a language:", u"Language", languages, {}, -1, -1,
                                         1, 150, 200),
                  u"Italian");
    }
    {
        testsupport::ModalCloser closer(wxID_CANCEL);
        EXPECT_EQ(gui::wxGetSingleChoiceIndex(u"m", u"c", languages, {}, -1, -1, 1, 150, 200), -1);
        // Tells a real cancel from a prompt that returned -1 without opening a dialog.
        EXPECT_TRUE(closer.closed());
    }
    {
        testsupport::ModalCloser closer(wxID_CANCEL);
        EXPECT_EQ(gui::wxGetSingleChoice(u"m", u"c", languages, {}, -1, -1, 1, 150, 200), u"");
    }
    // Would confirm a dialog if one appeared. The count of 0 at the end shows that an empty list
    // returns without showing anything.
    testsupport::ModalAnswerer none([](const testsupport::ModalInfo&) { return wxID_OK; });
    EXPECT_EQ(gui::wxGetSingleChoiceIndex(u"m", u"c", {}, {}, -1, -1, 1, 150, 200), -1);
    EXPECT_EQ(gui::wxGetSingleChoice(u"m", u"c", {}, {}, -1, -1, 1, 150, 200), u"");
    EXPECT_EQ(none.count(), 0);
}

TEST(StdDialogButtonSizers, ButtonsTakeTheirRolesFromTheirIds)
{
    rt::Ref<gui::wxDialog> dialog = gui::wxDialog::CreateDialog({}, -1, u"buttons", 0, 0, 200, 100, 0);
    rt::Ref<gui::wxButton> ok = gui::wxButton::CreateButton(dialog, wxID_OK, u"OK", -1, -1, -1, -1, 0);
    rt::Ref<gui::wxButton> cancel =
        gui::wxButton::CreateButton(dialog, wxID_CANCEL, u"Cancel", -1, -1, -1, -1, 0);
    rt::Ref<gui::wxButton> no = gui::wxButton::CreateButton(dialog, wxID_NO, u"No", -1, -1, -1, -1, 0);
    rt::Ref<gui::wxStdDialogButtonSizer> sizer =
        gui::wxStdDialogButtonSizer::CreateStdDialogButtonSizer();
    EXPECT_EQ(gui::findWrapper(static_cast<::wxObject*>(sizer->wxSizerPtr)).get(), sizer.get());
    sizer->AddButton(ok);
    sizer->AddButton(cancel);
    // An empty reference is accepted and leaves the roles set so far as they were.
    sizer->AddButton({});
    // Names the role directly instead of leaving it to AddButton and the id.
    sizer->SetNegativeButton(no);
    // Arranges the buttons in the platform's order, so it comes after the buttons have been handed
    // over.
    sizer->Realize();
    auto* native = dynamic_cast<::wxStdDialogButtonSizer*>(sizer->nativeSizer());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->GetAffirmativeButton(), ok->nativeAs<::wxButton>());
    EXPECT_EQ(native->GetCancelButton(), cancel->nativeAs<::wxButton>());
    EXPECT_EQ(native->GetNegativeButton(), no->nativeAs<::wxButton>());
    // From here the dialog owns the native sizer, so Free deletes it too and the wrapper's pointer
    // must be cleared.
    dialog->SetSizer(sizer, 1);
    dialog->Free();
    EXPECT_EQ(sizer->wxSizerPtr, nullptr);  // went with its dialog
}

}  // namespace
