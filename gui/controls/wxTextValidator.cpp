// The text validator over the toolkit's.

#include "gui/controls/wxTextValidator.h"

#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/wxWindow.h"

#include <wx/valtext.h>
#include <wx/window.h>

namespace gui {

namespace {

::wxTextValidator* validatorOf(const wxTextValidator& wrapper)
{
    // Null when the native is missing or is some other kind of validator; the methods below then
    // do nothing or return an empty value.
    return dynamic_cast<::wxTextValidator*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxTextValidator> wxTextValidator::CreateTextValidator(int32_t style)
{
    return rt::make<wxTextValidator>()->Create(style);
}

rt::Ref<wxTextValidator> wxTextValidator::Create(int32_t style)
{
    // Only a native that this wrapper owns is deleted before being replaced; one owned elsewhere
    // is just let go.
    if (owner != 0)
        delete nativeValidator();
    // Marks the new validator as owned, so that another Create frees it.
    owner = 1;
    wxObjectPtr = static_cast<::wxObject*>(new ::wxTextValidator(nativeStyle(style)));
    return rt::Ref<wxTextValidator>(this);
}

rt::Ref<wxWindow> wxTextValidator::GetWindow()
{
    ::wxTextValidator* validator = validatorOf(*this);
    ::wxWindow* window = validator ? validator->GetWindow() : nullptr;
    // The validator has no window until one is set, and then null is looked up.
    return wxWindow::_find(window ? static_cast<::wxObject*>(window) : nullptr);
}

int32_t wxTextValidator::SetWindow(const rt::Ref<wxWindow>& window)
{
    if (::wxTextValidator* validator = validatorOf(*this))
        validator->SetWindow(wxWindow::nativeOf(window));
    return 0;
}

std::vector<rt::String> wxTextValidator::GetExcludes()
{
    ::wxTextValidator* validator = validatorOf(*this);
    // An empty list can also mean that there is no native validator.
    return validator ? fromWxArrayString(validator->GetExcludes()) : std::vector<rt::String>();
}

std::vector<rt::String> wxTextValidator::GetIncludes()
{
    ::wxTextValidator* validator = validatorOf(*this);
    return validator ? fromWxArrayString(validator->GetIncludes()) : std::vector<rt::String>();
}

int32_t wxTextValidator::GetStyle()
{
    ::wxTextValidator* validator = validatorOf(*this);
    // Returns the style as the toolkit holds it; the nativeStyle conversion used by SetStyle is
    // not reversed.
    return validator ? static_cast<int32_t>(validator->GetStyle()) : 0;
}

int32_t wxTextValidator::SetExcludes(const std::vector<rt::String>& excludes)
{
    // Replaces the whole list. A text control created earlier with this validator works on its own
    // copy and does not see the change.
    if (::wxTextValidator* validator = validatorOf(*this))
        validator->SetExcludes(toWxArrayString(excludes));
    return 0;
}

int32_t wxTextValidator::SetIncludes(const std::vector<rt::String>& includes)
{
    // Also replaces the whole list, which the toolkit consults only when the style includes its
    // include-list flag.
    if (::wxTextValidator* validator = validatorOf(*this))
        validator->SetIncludes(toWxArrayString(includes));
    return 0;
}

int32_t wxTextValidator::SetStyle(int32_t style)
{
    // Overwrites all style flags at once, so flags to be kept must be passed again.
    if (::wxTextValidator* validator = validatorOf(*this))
        validator->SetStyle(nativeStyle(style));
    return 0;
}

}  // namespace gui
