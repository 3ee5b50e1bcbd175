// The tray icon wrapper, its native subclass and its event.

#include "gui/windows/wxTaskBarIcon.h"

#include "gui/core/CoreModule.h"
#include "gui/core/Guard.h"
#include "gui/core/Registry.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/WxString.h"
#include "gui/drawing/wxIcon.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/ZelTaskBarIcon.h"
#include "gui/windows/wxMenu.h"

#include <wx/icon.h>
#include <wx/menu.h>

#include <mutex>

namespace gui {

// Ties a tray icon wrapper to a native subclass that asks it for the popup menu. When the toolkit
// wants a menu, the native icon looks up its wrapper in the registry and calls the static
// _CreatePopupMenu, which asks the overridable CreatePopupMenu and passes back a native menu or
// null. Create sets up both the registry entry and wxObjectPtr; Free undoes both before it
// schedules the native icon's destruction, so a later menu request finds no wrapper.
ZelTaskBarIcon::ZelTaskBarIcon(gui::wxTaskBarIcon* wrapper) : wrapper(wrapper)
{
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

ZelTaskBarIcon::~ZelTaskBarIcon()
{
    unbindWrapper(static_cast<::wxObject*>(this));
}

::wxMenu* ZelTaskBarIcon::CreatePopupMenu()
{
    return toolkitEntry([this] {
        // Through the registry: once Free has let go, there is no wrapper to ask.
        auto icon = rt::cast<gui::wxTaskBarIcon>(findWrapper(static_cast<::wxObject*>(this)));
        return static_cast<::wxMenu*>(gui::wxTaskBarIcon::_CreatePopupMenu(icon));
    });
}

namespace {

// Null after Free, or when the wrapper holds something other than a ZelTaskBarIcon.
// IsIconInstalled, RemoveIcon and SetIcon then answer 0.
ZelTaskBarIcon* zelOf(const gui::wxTaskBarIcon& icon)
{
    return dynamic_cast<ZelTaskBarIcon*>(icon.nativeAs<::wxObject>());
}

}  // namespace

void wxTaskBarIcon::Delete()
{
    // An unregistered wrapper from _create may still name a live icon.
    wxObjectPtr = nullptr;
    wxEvtHandler::Delete();
}

rt::Ref<wxTaskBarIcon> wxTaskBarIcon::_create(void* ptr)
{
    return wrapNative<wxTaskBarIcon>(ptr);
}

rt::Ref<wxTaskBarIcon> wxTaskBarIcon::_find(void* ptr)
{
    return findAs<wxTaskBarIcon>(ptr);
}

rt::Ref<wxTaskBarIcon> wxTaskBarIcon::CreateTaskBarIcon()
{
    return rt::make<wxTaskBarIcon>()->Create();
}

int32_t wxTaskBarIcon::IsAvailable()
{
    return ::wxTaskBarIcon::IsAvailable() ? 1 : 0;
}

rt::Ref<wxTaskBarIcon> wxTaskBarIcon::Create()
{
    taskBarIconModuleInit();
    // Comes after the module set-up and before OnInit, whose override may already want to set an
    // icon.
    wxObjectPtr = static_cast<::wxObject*>(new ZelTaskBarIcon(this));
    OnInit();
    return rt::Ref<wxTaskBarIcon>(this);
}

rt::Ref<wxMenu> wxTaskBarIcon::CreatePopupMenu()
{
    return {};
}

void* wxTaskBarIcon::_CreatePopupMenu(const rt::Ref<wxTaskBarIcon>& icon)
{
    // A menu request for an icon that Free has unbound arrives here as null, and no menu opens.
    if (!icon)
        return nullptr;
    rt::Ref<wxMenu> menu = icon->CreatePopupMenu();
    return menu ? menu->nativeMenu() : nullptr;
}

int32_t wxTaskBarIcon::IsIconInstalled()
{
    ZelTaskBarIcon* icon = zelOf(*this);
    return icon && icon->IsIconInstalled() ? 1 : 0;
}

int32_t wxTaskBarIcon::IsOk()
{
    return 1;
}

int32_t wxTaskBarIcon::RemoveIcon()
{
    ZelTaskBarIcon* icon = zelOf(*this);
    return icon && icon->RemoveIcon() ? 1 : 0;
}

int32_t wxTaskBarIcon::SetIcon(const rt::Ref<wxIcon>& icon, const rt::String& tooltip)
{
    ZelTaskBarIcon* native = zelOf(*this);
    ::wxIcon* image = icon ? icon->nativeIcon() : nullptr;
    // A wrapper without a native image and an image that is not valid are both refused before the
    // toolkit sees them.
    if (!native || !image || !image->IsOk())
        return 0;
    return native->SetIcon(*image, toWxString(tooltip)) ? 1 : 0;
}

int32_t wxTaskBarIcon::Free()
{
    if (ZelTaskBarIcon* icon = zelOf(*this)) {
        rt::Ref<wxTaskBarIcon> keep(this);  // the registry's reference goes below
        if (icon->IsIconInstalled())
            icon->RemoveIcon();
        // Cleared before the base class's Free runs below, so that it cannot reach the icon that
        // is now waiting to be destroyed.
        wxObjectPtr = nullptr;
        unbindWrapper(static_cast<::wxObject*>(icon));
        // Deleting it now would pull the icon from under its own popup-menu
        // call when this runs from one of the menu's commands.
        icon->Destroy();
    }
    return wxEvtHandler::Free();
}

rt::Ref<wxEvent> wxTaskBarIconEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxTaskBarIconEvent>(nativeEvent, record);
}

void taskBarIconModuleInit()
{
    static std::once_flag once;
    // Create calls this for each icon, but the body runs once; a thread that arrives meanwhile
    // waits until it is done.
    std::call_once(once, [] {
        coreModuleInit();
        menuModuleInit();
        rt::make<TTaskBarIconEventFactory>();
    });
}

}  // namespace gui
