#pragma once
// The notification-area icon, its event and the factory of the wxEVT_TASKBAR_
// numbers. The icon's popup menu is asked of the wrapper each time it opens, and
// the toolkit destroys that menu once it closes, so each request must return
// a new menu that nothing else holds. On GTK the menu opens on the right
// button's press (1553), and of the mouse numbers only 1551 and 1553 arrive.

#include "gui/core/TEventFactory.h"
#include "gui/core/wxEvent.h"
#include "gui/core/wxEvtHandler.h"
#include "runtime/String.h"

#include <cstdint>

namespace gui {

class wxIcon;
class wxMenu;

class wxTaskBarIcon : public wxEvtHandler {
public:
    // Releasing a wrapper never destroys a native icon (only Free does).
    void Delete() override;
    static rt::Ref<wxTaskBarIcon> _create(void* ptr);
    static rt::Ref<wxTaskBarIcon> _find(void* ptr);
    static rt::Ref<wxTaskBarIcon> CreateTaskBarIcon();
    // 1 when the desktop has a notification area to show an icon in (asked
    // anew each time: a tray can come and go while the program runs).
    static int32_t IsAvailable();
    // Makes and registers the native icon, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxTaskBarIcon> Create();
    // The menu to show; the null object (here) shows none.
    virtual rt::Ref<wxMenu> CreatePopupMenu();
    // The native side's question: `icon`'s menu as its native menu, or null.
    static void* _CreatePopupMenu(const rt::Ref<wxTaskBarIcon>& icon);
    virtual int32_t IsIconInstalled();
    virtual int32_t IsOk();  // always 1
    virtual int32_t RemoveIcon();
    // A Null icon changes nothing and answers 0.
    virtual int32_t SetIcon(const rt::Ref<wxIcon>& icon, const rt::String& tooltip);
    // Takes the icon out of the notification area and lets go of the native
    // icon at once; the native object itself goes when the toolkit next idles,
    // since this may run inside a command of the icon's own open menu.
    int32_t Free() override;
};

class wxTaskBarIconEvent : public wxEvent {
public:
    static rt::Ref<wxEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
};

class TTaskBarIconEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;
};

// The core and menu modules, then the tray-icon factory; once.
void taskBarIconModuleInit();

}  // namespace gui
