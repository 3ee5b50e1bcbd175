// Check boxes over the toolkit's, with their native box and resource handler.

#include "gui/controls/wxCheckBox.h"

#include <wx/checkbox.h>
#include <wx/xrc/xh_chckb.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

// Drives a native check box through plain numbers, with flag turning the toolkit's booleans into 1
// and 0. Create builds and binds a ZelCheckBox, while resource files make one unbound and attach
// the wrapper from _xrcNew later. The methods look up the native box on each call; without one,
// the getters answer 0 and the setters do nothing. The third state is filtered in both directions,
// so a two-state box neither receives nor reports it.
int32_t flag(bool value) { return value ? 1 : 0; }

class ZelCheckBox : public ::wxCheckBox {
public:
    ZelCheckBox() = default;  // for resource files: bound once the handler made the wrapper
    ZelCheckBox(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& label,
                int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, label, ::wxPoint(x, y), ::wxSize(width, height), style,
               ::wxDefaultValidator, "check");
        // The box is bound only after Create has made its window; the destructor takes the binding
        // back before the toolkit's part goes.
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelCheckBox() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxCheckBox* boxOf(const wxCheckBox& wrapper)
{
    return dynamic_cast<::wxCheckBox*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxCheckBox> wxCheckBox::_create(void* ptr)
{
    return wrapNative<wxCheckBox>(ptr);
}

rt::Ref<wxCheckBox> wxCheckBox::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxCheckBox> wxCheckBox::CreateCheckBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                               const rt::String& label, int32_t x, int32_t y,
                                               int32_t width, int32_t height, int32_t style)
{
    return rt::make<wxCheckBox>()->Create(parent, id, label, x, y, width, height, style);
}

rt::Ref<wxCheckBox> wxCheckBox::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                       const rt::String& label, int32_t x, int32_t y,
                                       int32_t width, int32_t height, int32_t style)
{
    simpleControlsModuleInit();
    // Keeps the wrapper alive until the return, also while the native constructor and OnInit run.
    rt::Ref<wxCheckBox> self(this);
    auto* native = new ZelCheckBox(this, nativeOf(parent), id, toWxString(label), x, y, width,
                                   height, nativeStyle(style));
    // Set before OnInit, so that code running there can already read and tick the box.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxCheckBox::GetValue()
{
    ::wxCheckBox* box = boxOf(*this);
    return flag(box && box->GetValue());
}

int32_t wxCheckBox::Get3StateValue()
{
    ::wxCheckBox* box = boxOf(*this);
    if (!box)
        return 0;
    const ::wxCheckBoxState state = box->Get3StateValue();
    // On a box without the three-state style, an undetermined answer is reported as 0, unchecked.
    if (state == ::wxCHK_UNDETERMINED && !box->Is3State())
        return 0;
    // The cast relies on the toolkit numbering its states 0, 1 and 2 in the order unchecked,
    // checked, undetermined.
    return static_cast<int32_t>(state);
}

int32_t wxCheckBox::Set3StateValue(int32_t state)
{
    ::wxCheckBox* box = boxOf(*this);
    // Has to come first, because the test below already asks the box for its style.
    if (!box)
        return 0;
    // The toolkit asserts on the third state for a two-state box.
    if (state == 2 && !box->Is3State())
        state = 0;
    // By now a 2 meant for a two-state box has become 0, while a three-state box still gets its 2.
    box->Set3StateValue(static_cast<::wxCheckBoxState>(state));
    return 0;
}

int32_t wxCheckBox::Is3rdStateAllowedForUser()
{
    ::wxCheckBox* box = boxOf(*this);
    return flag(box && box->Is3rdStateAllowedForUser());
}

int32_t wxCheckBox::Is3State()
{
    ::wxCheckBox* box = boxOf(*this);
    return flag(box && box->Is3State());
}

int32_t wxCheckBox::IsChecked()
{
    // Asks GetValue, which is virtual, so a subclass that overrides it changes this answer too.
    return GetValue();
}

// Only the low byte of the number counts: 1 and 255 tick the box, while 256 (0x100) is masked to 0
// and unticks it.
int32_t wxCheckBox::SetValue(int32_t checked)
{
    if (::wxCheckBox* box = boxOf(*this))
        box->SetValue((checked & 0xFF) != 0);
    return 0;
}

void addCheckBoxXmlHandler()
{
    using Handler = ControlXmlHandler<::wxCheckBoxXmlHandler, ZelCheckBox, &wxCheckBox::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxCheckBox"));
}

}  // namespace gui
