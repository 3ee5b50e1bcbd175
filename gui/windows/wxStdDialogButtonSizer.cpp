// The standard dialog button sizer over the toolkit's.

#include "gui/windows/wxStdDialogButtonSizer.h"

#include "gui/windows/DialogModule.h"
#include "gui/windows/ZelDialog.h"

#include <wx/sizer.h>

namespace gui {

namespace {

::wxStdDialogButtonSizer* sizerOf(const wxStdDialogButtonSizer& wrapper)
{
    // Null when the wrapper holds no sizer or one of another class, in which case Realize does
    // nothing.
    return dynamic_cast<::wxStdDialogButtonSizer*>(wrapper.nativeSizer());
}

}  // namespace

rt::Ref<wxStdDialogButtonSizer> wxStdDialogButtonSizer::_create(void* ptr)
{
    if (!ptr)
        return {};
    // There is no registry lookup: asking twice for one address gives two wrappers.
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
    // Holds a reference to this wrapper while the native sizer is made from the raw pointer.
    rt::Ref<wxStdDialogButtonSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelStdDialogButtonSizer(this));
    return self;
}

// Answers 0 whether or not there was a sizer to realize.
int32_t wxStdDialogButtonSizer::Realize()
{
    if (::wxStdDialogButtonSizer* sizer = sizerOf(*this))
        sizer->Realize();
    return 0;
}

}  // namespace gui
