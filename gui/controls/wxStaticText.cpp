// Static texts over the toolkit's, with their native text and resource handler.

#include "gui/controls/wxStaticText.h"

#include <wx/stattext.h>
#include <wx/xrc/xh_sttxt.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

// Native label tied to its script-side wrapper. The constructor with arguments creates the window
// and binds the wrapper at once; one built from a resource file starts unbound. The destructor
// unbinds in both cases.
class ZelStaticText : public ::wxStaticText {
public:
    ZelStaticText() = default;  // for resource files: bound once the handler made the wrapper
    ZelStaticText(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& label,
                  int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, label, ::wxPoint(x, y), ::wxSize(width, height), style, "staticText");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelStaticText() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxStaticText* textOf(const wxStaticText& wrapper)
{
    // wxObjectPtr is held as a wxObject pointer, so the cast down is checked at run time. It gives
    // null for a missing native or one of another type, which is why the methods below test the
    // result.
    return dynamic_cast<::wxStaticText*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxStaticText> wxStaticText::_create(void* ptr)
{
    return wrapNative<wxStaticText>(ptr);
}

rt::Ref<wxStaticText> wxStaticText::_xrcNew(void* ptr)
{
    // Has the plain pointer signature that addStaticTextXmlHandler passes to the handler template
    // as its wrapping function.
    return _create(ptr);
}

rt::Ref<wxStaticText> wxStaticText::CreateStaticText(const rt::Ref<wxWindow>& parent, int32_t id,
                                                     const rt::String& label, int32_t x,
                                                     int32_t y, int32_t width, int32_t height,
                                                     int32_t style)
{
    return rt::make<wxStaticText>()->Create(parent, id, label, x, y, width, height, style);
}

rt::Ref<wxStaticText> wxStaticText::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                           const rt::String& label, int32_t x, int32_t y,
                                           int32_t width, int32_t height, int32_t style)
{
    simpleControlsModuleInit();
    // Holds a reference while the native constructor and OnInit run, and serves as the result.
    rt::Ref<wxStaticText> self(this);
    auto* native = new ZelStaticText(this, nativeOf(parent), id, toWxString(label), x, y, width,
                                     height, nativeStyle(style));
    // Must be set before OnInit, so that an override can already reach the control through textOf.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

rt::String wxStaticText::GetLabel()
{
    ::wxStaticText* text = textOf(*this);
    // An empty string can mean an empty label or no native control.
    return text ? fromWxString(text->GetLabel()) : rt::String();
}

int32_t wxStaticText::SetLabel(const rt::String& label)
{
    if (::wxStaticText* text = textOf(*this))
        text->SetLabel(toWxString(label));
    return 0;
}

int32_t wxStaticText::Wrap(int32_t width)
{
    // Without a native control nothing happens; the result is 0 either way.
    if (::wxStaticText* text = textOf(*this))
        text->Wrap(width);
    return 0;
}

void addStaticTextXmlHandler()
{
    using Handler =
        ControlXmlHandler<::wxStaticTextXmlHandler, ZelStaticText, &wxStaticText::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxStaticText"));
}

}  // namespace gui
