// Panels over the toolkit's, with their native panel and resource handler.

#include "gui/controls/wxPanel.h"

#include <wx/panel.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

// A panel made by Create binds its wrapper in the second constructor; one from a resource file
// starts with the default constructor. Both unbind in the destructor.
class ZelPanel : public ::wxPanel {
public:
    ZelPanel() = default;  // for resource files: bound once the handler made the wrapper
    ZelPanel(rt::Object* wrapper, ::wxWindow* parent, int32_t id, int32_t x, int32_t y,
             int32_t width, int32_t height, long style)
    {
        Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), style, "panel");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelPanel() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxPanel* panelOf(const wxPanel& wrapper)
{
    // Gives null for a wrapper without a native panel, which turns the methods below into calls
    // that do nothing and return 0.
    return dynamic_cast<::wxPanel*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxPanel> wxPanel::_create(void* ptr)
{
    return wrapNative<wxPanel>(ptr);
}

// Looks for the wrapper that belongs to a native panel, where _create wraps the pointer it is
// given. The pointer should have been a ::wxObject*, as that is the type used for binding.
rt::Ref<wxPanel> wxPanel::_find(void* ptr)
{
    return findAs<wxPanel>(ptr);
}

rt::Ref<wxPanel> wxPanel::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxPanel> wxPanel::CreatePanel(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                      int32_t y, int32_t width, int32_t height, int32_t style)
{
    return rt::make<wxPanel>()->Create(parent, id, x, y, width, height, style);
}

// The order matters: module set-up, then a reference that keeps this wrapper alive while the
// native panel binds to it, then the stored pointer, and OnInit last so that it finds a finished
// panel.
rt::Ref<wxPanel> wxPanel::Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                 int32_t y, int32_t width, int32_t height, int32_t style)
{
    simpleControlsModuleInit();
    rt::Ref<wxPanel> self(this);
    auto* native = new ZelPanel(this, nativeOf(parent), id, x, y, width, height,
                                nativeStyle(style));
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxPanel::InitDialog()
{
    if (::wxPanel* panel = panelOf(*this)) {
        rt::Ref<wxPanel> keep(this);  // the event's handlers run inside
        panel->InitDialog();
    }
    return 0;
}

int32_t wxPanel::SetFocus()
{
    if (::wxPanel* panel = panelOf(*this))
        panel->SetFocus();
    return 0;
}

// Puts the focus on the panel itself, even when a child could take it, which SetFocus would
// prefer.
int32_t wxPanel::SetFocusIgnoringChildren()
{
    if (::wxPanel* panel = panelOf(*this))
        panel->SetFocusIgnoringChildren();
    return 0;
}

// The resource system takes ownership of the handler, so nothing here deletes it.
void addPanelXmlHandler()
{
    using Handler = ControlXmlHandler<::wxPanelXmlHandler, ZelPanel, &wxPanel::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxPanel"));
}

}  // namespace gui
