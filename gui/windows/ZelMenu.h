#pragma once
// The native menu that registers itself with its wrapper (native side only:
// includes the toolkit).

#include "gui/core/Registry.h"

#include <wx/menu.h>

namespace gui {

class ZelMenu : public ::wxMenu {
public:
    ZelMenu(rt::Object* wrapper, const ::wxString& title, long style) : ::wxMenu(title, style)
    {
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    // For resource files: bound once the handler has made its wrapper.
    explicit ZelMenu(long style) : ::wxMenu(style) {}
    ~ZelMenu() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

}  // namespace gui
