#pragma once
// The native tray icon that registers itself with its wrapper and asks it for
// the popup menu (native side only: includes the toolkit).

#include <wx/taskbar.h>

namespace gui {

class wxTaskBarIcon;

class ZelTaskBarIcon : public ::wxTaskBarIcon {
public:
    explicit ZelTaskBarIcon(gui::wxTaskBarIcon* wrapper);
    ~ZelTaskBarIcon() override;

    // Asked by the toolkit when the menu is to open; the toolkit deletes the
    // menu after it closed.
    ::wxMenu* CreatePopupMenu() override;

private:
    gui::wxTaskBarIcon* wrapper;  // the registry's reference keeps it alive
};

}  // namespace gui
