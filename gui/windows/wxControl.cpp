// The control base over the toolkit's control, and the message box.

#include "gui/windows/wxControl.h"

#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"

#include <wx/control.h>
#include <wx/msgdlg.h>

namespace gui {

namespace {

::wxControl* controlOf(const wxControl& wrapper)
{
    // Null when there is no native object or it isn't a control; the methods below then answer ""
    // or do nothing.
    return dynamic_cast<::wxControl*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxControl> wxControl::_create(void* ptr)
{
    return wrapNative<wxControl>(ptr);
}

rt::String wxControl::GetLabel()
{
    ::wxControl* control = controlOf(*this);
    return control ? fromWxString(control->GetLabel()) : rt::String();
}

rt::String wxControl::GetLabelText()
{
    ::wxControl* control = controlOf(*this);
    // Uses the toolkit's static helper on the raw label, so "&Open" comes back as "Open" while
    // GetLabel keeps the marker.
    return control ? fromWxString(::wxControl::GetLabelText(control->GetLabel())) : rt::String();
}

int32_t wxControl::SetLabel(const rt::String& label)
{
    if (::wxControl* control = controlOf(*this))
        control->SetLabel(toWxString(label));
    return 0;
}

int32_t wxMessageBox(const rt::String& message, const rt::String& caption, int32_t style,
                     const rt::Ref<wxWindow>& parent, int32_t x, int32_t y)
{
    // The leading :: picks the toolkit's function over this one of the same name. Its answer is
    // passed on unchanged.
    return ::wxMessageBox(toWxString(message), toWxString(caption), nativeStyle(style),
                          wxWindow::nativeOf(parent), x, y);
}

}  // namespace gui
