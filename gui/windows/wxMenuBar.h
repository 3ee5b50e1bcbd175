#pragma once
// The menu bar wrapper. A frame takes it over with wxFrame.SetMenuBar and
// destroys its native menu bar with itself. Calls that name a missing item or
// menu do nothing (0, an empty text or the null object).

#include "gui/windows/wxWindow.h"
#include "runtime/String.h"

#include <cstdint>

class wxMenuBar;

namespace gui {

class wxMenu;
class wxMenuItem;

class wxMenuBar : public wxWindow {
public:
    static rt::Ref<wxMenuBar> _create(void* ptr);  // the null object for null
    static rt::Ref<wxMenuBar> _find(void* ptr);
    static rt::Ref<wxMenuBar> _xrcNew(void* ptr);
    static rt::Ref<wxMenuBar> CreateMenuBar(int32_t style);
    // Makes and registers the native menu bar (no OnInit). Returns this wrapper.
    virtual rt::Ref<wxMenuBar> Create(int32_t style);
    // The bar owns the menu from then on. 1 on success; a Null menu or an
    // empty title adds nothing.
    virtual int32_t Append(const rt::Ref<wxMenu>& menu, const rt::String& title);
    virtual int32_t Check(int32_t id, int32_t check);  // checkable items only
    virtual int32_t EnableItem(int32_t id, int32_t enable);
    virtual int32_t EnableTop(int32_t position, int32_t enable);
    virtual int32_t FindMenu(const rt::String& title);  // -1 when none
    virtual int32_t FindMenuItem(const rt::String& menuTitle, const rt::String& itemLabel);
    virtual rt::Ref<wxMenuItem> FindItem(int32_t id);  // a new, unbound wrapper
    virtual rt::String GetHelpString(int32_t id);
    virtual rt::String GetItemLabel(int32_t id);
    virtual rt::String GetLabelTop(int32_t position);
    virtual rt::Ref<wxMenu> GetMenu(int32_t position);
    virtual int32_t GetMenuCount();
    virtual int32_t insert(int32_t position, const rt::Ref<wxMenu>& menu,
                           const rt::String& title);  // before the position
    virtual int32_t IsChecked(int32_t id);
    virtual int32_t IsItemEnabled(int32_t id);
    virtual int32_t RefreshMenuBar();
    // The menu is the caller's again.
    virtual rt::Ref<wxMenu> Remove(int32_t position);
    // Answers the menu that was at the position.
    virtual rt::Ref<wxMenu> Replace(int32_t position, const rt::Ref<wxMenu>& menu,
                                    const rt::String& title);
    virtual int32_t SetHelpString(int32_t id, const rt::String& help);
    virtual int32_t SetItemLabel(int32_t id, const rt::String& label);
    virtual int32_t SetLabelTop(int32_t position, const rt::String& label);

    ::wxMenuBar* nativeMenuBar() const;
};

}  // namespace gui
