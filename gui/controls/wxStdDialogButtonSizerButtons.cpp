// The standard dialog button sizer's members that take buttons: they need the
// button type, so they live with the controls, above the sizer's own floor.

#include "gui/windows/wxStdDialogButtonSizer.h"

#include "gui/controls/wxButton.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace gui {

namespace {

::wxStdDialogButtonSizer* sizerOf(const wxStdDialogButtonSizer& wrapper)
{
    // The wrapper hands out a general sizer, so the cast checks that it really is a dialog button
    // sizer and gives null otherwise.
    return dynamic_cast<::wxStdDialogButtonSizer*>(wrapper.nativeSizer());
}

::wxButton* buttonOf(const rt::Ref<wxButton>& button)
{
    // Gives null when there is no native window or when it is not a button.
    return dynamic_cast<::wxButton*>(wxWindow::nativeOf(button));
}

}  // namespace

int32_t wxStdDialogButtonSizer::AddButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    // The toolkit picks the button's role from its id and ignores ids outside its standard set.
    // Positions are settled later, when the sizer is realized.
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->AddButton(native);
    return 0;
}

int32_t wxStdDialogButtonSizer::SetAffirmativeButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    // Unlike AddButton, this fills the affirmative role whatever the button's id, so it suits
    // buttons with custom ids.
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->SetAffirmativeButton(native);
    return 0;
}

int32_t wxStdDialogButtonSizer::SetCancelButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    // Sets the cancel role directly, again without looking at the id.
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->SetCancelButton(native);
    return 0;
}

int32_t wxStdDialogButtonSizer::SetNegativeButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    // Sets the negative role directly; as above, a missing sizer or button makes the call do
    // nothing.
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->SetNegativeButton(native);
    return 0;
}

}  // namespace gui
