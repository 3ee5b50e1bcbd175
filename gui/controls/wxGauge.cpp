// Gauges over the toolkit's, with their native gauge and resource handler.

#include "gui/controls/wxGauge.h"

#include <wx/gauge.h>
#include <wx/xrc/xh_gauge.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

// Lets application code work a progress gauge through a wrapper over the toolkit's native one.
// Create makes the native control, whose constructor binds the wrapper, while a resource file
// default-constructs it and gets its wrapper through _xrcNew. The methods that read or change the
// bar look the native control up through gaugeOf at each call, and answer 0 or do nothing when it
// gives none. The native destructor takes the binding away again.
class ZelGauge : public ::wxGauge {
public:
    ZelGauge() = default;  // for resource files: bound once the handler made the wrapper
    ZelGauge(rt::Object* wrapper, ::wxWindow* parent, int32_t id, int32_t range, int32_t x,
             int32_t y, int32_t width, int32_t height, long style)
    {
        // The base was default-constructed, so this call is what makes the actual window.
        Create(parent, id, range, ::wxPoint(x, y), ::wxSize(width, height), style,
               ::wxDefaultValidator, "gauge");
        // Binding and unbinding both pass the wxObject base pointer, so they name the control by
        // the same address.
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelGauge() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxGauge* gaugeOf(const wxGauge& wrapper)
{
    // Null when the native object is not a gauge, which callers test before use.
    return dynamic_cast<::wxGauge*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxGauge> wxGauge::_create(void* ptr)
{
    return wrapNative<wxGauge>(ptr);
}

rt::Ref<wxGauge> wxGauge::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxGauge> wxGauge::CreateGauge(const rt::Ref<wxWindow>& parent, int32_t id, int32_t range,
                                      int32_t x, int32_t y, int32_t width, int32_t height,
                                      int32_t style)
{
    return rt::make<wxGauge>()->Create(parent, id, range, x, y, width, height, style);
}

rt::Ref<wxGauge> wxGauge::Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t range,
                                 int32_t x, int32_t y, int32_t width, int32_t height,
                                 int32_t style)
{
    simpleControlsModuleInit();
    // Keeps the wrapper alive through OnInit, even if code run there drops other references to it.
    rt::Ref<wxGauge> self(this);
    auto* native = new ZelGauge(this, nativeOf(parent), id, range, x, y, width, height,
                                nativeStyle(style));
    // Set before OnInit, so that an override can already reach the native gauge.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxGauge::GetBezelFace()
{
    return 0;
}

int32_t wxGauge::GetRange()
{
    ::wxGauge* gauge = gaugeOf(*this);
    return gauge ? gauge->GetRange() : 0;
}

int32_t wxGauge::GetShadowWidth()
{
    return 0;
}

int32_t wxGauge::GetValue()
{
    ::wxGauge* gauge = gaugeOf(*this);
    return gauge ? gauge->GetValue() : 0;
}

int32_t wxGauge::IsVertical()
{
    ::wxGauge* gauge = gaugeOf(*this);
    return gauge && gauge->IsVertical() ? 1 : 0;
}

int32_t wxGauge::SetBezelFace(int32_t)
{
    return 0;
}

int32_t wxGauge::SetRange(int32_t range)
{
    if (::wxGauge* gauge = gaugeOf(*this))
        gauge->SetRange(range);
    return 0;
}

int32_t wxGauge::SetShadowWidth(int32_t)
{
    return 0;
}

// Both ends count: with a range of 100, 0 and 100 are set, while -1 and 101 leave the bar as it
// was. The result is 0 either way.
int32_t wxGauge::SetValue(int32_t value)
{
    // The toolkit asserts on a value outside the range.
    if (::wxGauge* gauge = gaugeOf(*this); gauge && value >= 0 && value <= gauge->GetRange())
        gauge->SetValue(value);
    return 0;
}

int32_t wxGauge::Pulse()
{
    if (::wxGauge* gauge = gaugeOf(*this))
        gauge->Pulse();
    return 0;
}

// The handler joins the toolkit's gauge parser with ZelGauge as the class to make and _xrcNew as
// the maker of its wrapper. InsertHandler puts it ahead of handlers already registered, so it is
// asked first.
void addGaugeXmlHandler()
{
    using Handler = ControlXmlHandler<::wxGaugeXmlHandler, ZelGauge, &wxGauge::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxGauge"));
}

}  // namespace gui
