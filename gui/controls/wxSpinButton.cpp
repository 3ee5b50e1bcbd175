// Spin buttons over the toolkit's, with their native button and resource
// handler.

#include "gui/controls/wxSpinButton.h"

#include <wx/spinbutt.h>
#include <wx/xrc/xh_spin.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

// The wrapper is bound as the last step of construction and unbound as the first step of
// destruction, so the tie lasts while the native button is complete.
class ZelSpinButton : public ::wxSpinButton {
public:
    ZelSpinButton() = default;  // for resource files: bound once the handler made the wrapper
    ZelSpinButton(rt::Object* wrapper, ::wxWindow* parent, int32_t id, int32_t x, int32_t y,
                  int32_t width, int32_t height, long style)
    {
        Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), style, "wxSpinButton");
        // Gives buttons made through Create their starting range of 0 to 100. Buttons from
        // resource files use the default constructor and do not pass this line; their range is set
        // by the toolkit's handler.
        SetRange(0, 100);
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelSpinButton() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxSpinButton* spinOf(const wxSpinButton& wrapper)
{
    // The checked cast gives null when the wrapper has no native spin button. Getters then answer
    // 0 and setters do nothing.
    return dynamic_cast<::wxSpinButton*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxSpinButton> wxSpinButton::_create(void* ptr)
{
    return wrapNative<wxSpinButton>(ptr);
}

rt::Ref<wxSpinButton> wxSpinButton::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxSpinButton> wxSpinButton::CreateSpinButton(const rt::Ref<wxWindow>& parent, int32_t id,
                                                     int32_t x, int32_t y, int32_t width,
                                                     int32_t height, int32_t style)
{
    return rt::make<wxSpinButton>()->Create(parent, id, x, y, width, height, style);
}

// Returns the wrapper it was called on, now tied to a new native button. Each call builds another
// native object, so call it once per wrapper.
rt::Ref<wxSpinButton> wxSpinButton::Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                           int32_t y, int32_t width, int32_t height,
                                           int32_t style)
{
    simpleControlsModuleInit();
    rt::Ref<wxSpinButton> self(this);
    auto* native = new ZelSpinButton(this, nativeOf(parent), id, x, y, width, height,
                                     nativeStyle(style));
    // OnInit comes after this line because its code may call the getters and setters, which find
    // the button through this pointer.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxSpinButton::GetMax()
{
    ::wxSpinButton* spin = spinOf(*this);
    // Without a native button the answer is 0, which is also a possible limit, so it does not show
    // that the button is missing.
    return spin ? spin->GetMax() : 0;
}

int32_t wxSpinButton::GetMin()
{
    ::wxSpinButton* spin = spinOf(*this);
    return spin ? spin->GetMin() : 0;
}

int32_t wxSpinButton::GetValue()
{
    ::wxSpinButton* spin = spinOf(*this);
    return spin ? spin->GetValue() : 0;
}

// Both limits are passed on as given, with no ordering or check here. The return value is 0
// whether or not a button was there.
int32_t wxSpinButton::SetRange(int32_t minimum, int32_t maximum)
{
    if (::wxSpinButton* spin = spinOf(*this))
        spin->SetRange(minimum, maximum);
    return 0;
}

// The value is not compared with the range here; set the range first when the new value lies
// outside the old one, such as 150 with the starting 0 to 100.
int32_t wxSpinButton::SetValue(int32_t value)
{
    if (::wxSpinButton* spin = spinOf(*this))
        spin->SetValue(value);
    return 0;
}

// Inserting at the front lets this handler answer for spin buttons ahead of those registered
// earlier; the resource system deletes it.
void addSpinButtonXmlHandler()
{
    using Handler =
        ControlXmlHandler<::wxSpinButtonXmlHandler, ZelSpinButton, &wxSpinButton::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxSpinButton"));
}

}  // namespace gui
