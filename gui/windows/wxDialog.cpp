// Dialogs over the toolkit's, and the native dialog behind them.

#include "gui/windows/wxDialog.h"

#include "gui/core/WxString.h"
#include "gui/windows/DialogModule.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelDialog.h"
#include "gui/windows/wxSizer.h"
#include "gui/windows/wxStdDialogButtonSizer.h"

namespace gui {

// Builds native dialogs that register their wrapper, and forwards the wrapper's calls to them.
// Create_ makes the native dialog, stores its pointer and then calls OnInit; the other methods
// fetch the dialog afresh through nativeDialog and fall back to 0 or the null object without one.
// Tear-down can start from the wrapper or from the native side, and Free and the native destructor
// meet in the middle, so the order of steps in Free matters.
ZelDialog::ZelDialog(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& title,
                     int32_t x, int32_t y, int32_t width, int32_t height, long style)
{
    Create(parent, id, title, ::wxPoint(x, y), ::wxSize(width, height), style, "dialog");
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

ZelDialog::~ZelDialog()
{
    unbindWrapper(static_cast<::wxObject*>(this));
}

void wxDialog::Delete()
{
    // Set for wrappers from _create and CreateDialog, cleared by _find for a dialog it only
    // borrows.
    if (releaseDestroys)
        Free();
    else
        wxObjectPtr = nullptr;  // the dialog is its owner's
    wxTopLevelWindow::Delete();
}

rt::Ref<wxDialog> wxDialog::_create(void* ptr)
{
    return wrapNative<wxDialog>(ptr);
}

rt::Ref<wxDialog> wxDialog::_find(void* ptr)
{
    rt::Ref<wxDialog> found = findAs<wxDialog>(ptr);
    // If the registry doesn't hold this very wrapper for the pointer, findAs made a new one, which
    // must not destroy the dialog on release. Testing found first keeps a null result out of the
    // lookup.
    if (found && findWrapper(static_cast<::wxObject*>(ptr)).get() != found.get())
        found->releaseDestroys = false;
    return found;
}

rt::Ref<wxDialog> wxDialog::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxDialog> wxDialog::CreateDialog(const rt::Ref<wxWindow>& parent, int32_t id,
                                         const rt::String& title, int32_t x, int32_t y,
                                         int32_t width, int32_t height, int32_t style)
{
    return rt::make<wxDialog>()->Create_(parent, id, title, x, y, width, height, style);
}

rt::Ref<wxDialog> wxDialog::Create_(const rt::Ref<wxWindow>& parent, int32_t id,
                                    const rt::String& title, int32_t x, int32_t y, int32_t width,
                                    int32_t height, int32_t style)
{
    dialogModuleInit();
    // Keeps the wrapper alive through the native constructor and OnInit, both of which work from
    // the raw pointer.
    rt::Ref<wxDialog> self(this);
    auto* native = new ZelDialog(this, nativeOf(parent), id, toWxString(title), x, y, width,
                                 height, nativeStyle(style));
    wxObjectPtr = static_cast<::wxObject*>(native);
    // Comes after the pointer is stored, so an override can already reach the native dialog.
    OnInit();
    return self;
}

::wxDialog* wxDialog::nativeDialog() const
{
    // Checked cast, so a wrapper whose native window is gone or isn't a dialog yields null.
    return dynamic_cast<::wxDialog*>(nativeWindow());
}

rt::Ref<wxSizer> wxDialog::CreateButtonSizer(int32_t flags)
{
    ::wxDialog* dialog = nativeDialog();
    ::wxSizer* sizer = dialog ? dialog->CreateButtonSizer(nativeStyle(flags)) : nullptr;
    return wxSizer::_find(sizer ? static_cast<::wxObject*>(sizer) : nullptr);
}

rt::Ref<wxSizer> wxDialog::CreateSeparatedButtonSizer(int32_t flags)
{
    ::wxDialog* dialog = nativeDialog();
    ::wxSizer* sizer = dialog ? dialog->CreateSeparatedButtonSizer(nativeStyle(flags)) : nullptr;
    return wxSizer::_find(sizer ? static_cast<::wxObject*>(sizer) : nullptr);
}

rt::Ref<wxStdDialogButtonSizer> wxDialog::CreateStdDialogButtonSizer(int32_t flags)
{
    ::wxDialog* dialog = nativeDialog();
    ::wxStdDialogButtonSizer* sizer =
        dialog ? dialog->CreateStdDialogButtonSizer(nativeStyle(flags)) : nullptr;
    return wxStdDialogButtonSizer::_create(sizer ? static_cast<::wxObject*>(sizer) : nullptr);
}

// Ends the loop ShowModal is waiting in; the code given here becomes that call's result.
int32_t wxDialog::EndModal(int32_t returnCode)
{
    if (::wxDialog* dialog = nativeDialog())
        dialog->EndModal(returnCode);
    return 0;
}

int32_t wxDialog::GetAffirmativeId()
{
    ::wxDialog* dialog = nativeDialog();
    return dialog ? dialog->GetAffirmativeId() : 0;
}

int32_t wxDialog::GetEscapeId()
{
    ::wxDialog* dialog = nativeDialog();
    return dialog ? dialog->GetEscapeId() : 0;
}

int32_t wxDialog::GetReturnCode()
{
    ::wxDialog* dialog = nativeDialog();
    return dialog ? dialog->GetReturnCode() : 0;
}

int32_t wxDialog::IsModal()
{
    ::wxDialog* dialog = nativeDialog();
    // Reads as (dialog && modal) ? 1 : 0, so a missing dialog counts as not modal.
    return dialog && dialog->IsModal() ? 1 : 0;
}

int32_t wxDialog::SetAffirmativeId(int32_t id)
{
    if (::wxDialog* dialog = nativeDialog())
        dialog->SetAffirmativeId(id);
    return 0;
}

int32_t wxDialog::SetEscapeId(int32_t id)
{
    if (::wxDialog* dialog = nativeDialog())
        dialog->SetEscapeId(id);
    return 0;
}

int32_t wxDialog::SetModal(int32_t)
{
    return 0;
}

int32_t wxDialog::SetReturnCode(int32_t returnCode)
{
    if (::wxDialog* dialog = nativeDialog())
        dialog->SetReturnCode(returnCode);
    return 0;
}

int32_t wxDialog::ShowModal()
{
    ::wxDialog* dialog = nativeDialog();
    // The 0 differs from wxID_OK and wxID_CANCEL, so it can't pass for a button's answer.
    if (!dialog)
        return 0;
    rt::Ref<wxDialog> keep(this);  // handlers inside the loop may drop the caller's
    return dialog->ShowModal();
}

int32_t wxDialog::Free()
{
    if (::wxDialog* dialog = nativeDialog()) {
        rt::Ref<wxDialog> keep(this);  // the registry's reference goes inside
        // Must come before the delete: the nested call then finds no native dialog and takes the
        // path below instead of deleting a second time.
        wxObjectPtr = nullptr;
        delete dialog;  // a registered dialog unbinds, which comes back here
        return 0;
    }
    // Reached when no native dialog is left, including the nested call from the delete above. The
    // base then drops the handler's own records.
    wxObjectPtr = nullptr;
    return wxEvtHandler::Free();
}

}  // namespace gui
