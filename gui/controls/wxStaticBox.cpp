// Static boxes over the toolkit's, with their native box and resource handler.

#include "gui/controls/wxStaticBox.h"

#include <wx/statbox.h>
#include <wx/xrc/xh_stbox.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlResourceFactories.h"
#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlsModule.h"
#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

class ZelStaticBox : public ::wxStaticBox {
public:
    ZelStaticBox() = default;  // for resource files: bound once the handler made the wrapper
    ZelStaticBox(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& label,
                 int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, label, ::wxPoint(x, y), ::wxSize(width, height), style, "groupBox");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelStaticBox() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

}  // namespace

rt::Ref<wxStaticBox> wxStaticBox::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<wxStaticBox>();
    wrapper->wxObjectPtr = ptr;
    return wrapper;
}

rt::Ref<wxStaticBox> wxStaticBox::_find(void* ptr)
{
    return findAs<wxStaticBox>(ptr);
}

rt::Ref<wxStaticBox> wxStaticBox::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxStaticBox> wxStaticBox::CreateStaticBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                                  const rt::String& label, int32_t x, int32_t y,
                                                  int32_t width, int32_t height, int32_t style)
{
    return rt::make<wxStaticBox>()->Create(parent, id, label, x, y, width, height, style);
}

rt::Ref<wxStaticBox> wxStaticBox::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                         const rt::String& label, int32_t x, int32_t y,
                                         int32_t width, int32_t height, int32_t style)
{
    simpleControlsModuleInit();
    rt::Ref<wxStaticBox> self(this);
    auto* native = new ZelStaticBox(this, nativeOf(parent), id, toWxString(label), x, y, width,
                                    height, nativeStyle(style));
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t TStaticBoxResourceFactory::AddHandler()
{
    using Handler = ControlXmlHandler<::wxStaticBoxXmlHandler, ZelStaticBox, &wxStaticBox::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxStaticBox"));
    return 0;
}

}  // namespace gui
