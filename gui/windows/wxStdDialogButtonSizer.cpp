// The standard dialog button sizer over the toolkit's.

#include "gui/windows/wxStdDialogButtonSizer.h"

#include "gui/controls/wxButton.h"
#include "gui/windows/DialogModule.h"
#include "gui/windows/ZelDialog.h"

#include <wx/button.h>

namespace gui {

namespace {

::wxStdDialogButtonSizer* sizerOf(const wxStdDialogButtonSizer& wrapper)
{
    return dynamic_cast<::wxStdDialogButtonSizer*>(wrapper.nativeSizer());
}

::wxButton* buttonOf(const rt::Ref<wxButton>& button)
{
    return dynamic_cast<::wxButton*>(wxWindow::nativeOf(button));
}

}  // namespace

rt::Ref<wxStdDialogButtonSizer> wxStdDialogButtonSizer::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<wxStdDialogButtonSizer>();
    wrapper->wxSizerPtr = ptr;
    return wrapper;
}

rt::Ref<wxStdDialogButtonSizer> wxStdDialogButtonSizer::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxStdDialogButtonSizer> wxStdDialogButtonSizer::CreateStdDialogButtonSizer()
{
    return rt::make<wxStdDialogButtonSizer>()->CreateSizer();
}

rt::Ref<wxStdDialogButtonSizer> wxStdDialogButtonSizer::CreateSizer()
{
    stdDialogButtonSizerModuleInit();
    rt::Ref<wxStdDialogButtonSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelStdDialogButtonSizer(this));
    return self;
}

int32_t wxStdDialogButtonSizer::AddButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->AddButton(native);
    return 0;
}

int32_t wxStdDialogButtonSizer::Realize()
{
    if (::wxStdDialogButtonSizer* sizer = sizerOf(*this))
        sizer->Realize();
    return 0;
}

int32_t wxStdDialogButtonSizer::SetAffirmativeButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->SetAffirmativeButton(native);
    return 0;
}

int32_t wxStdDialogButtonSizer::SetCancelButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->SetCancelButton(native);
    return 0;
}

int32_t wxStdDialogButtonSizer::SetNegativeButton(const rt::Ref<wxButton>& button)
{
    ::wxStdDialogButtonSizer* sizer = sizerOf(*this);
    if (::wxButton* native = buttonOf(button); sizer && native)
        sizer->SetNegativeButton(native);
    return 0;
}

}  // namespace gui
