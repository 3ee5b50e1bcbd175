#pragma once
// Menus and menu items. A menu made through its wrapper is registered and
// belongs to whoever holds it natively (a menu bar, a parent menu, the tray
// icon); only an explicit Free deletes it, releasing its wrapper never does.

#include "gui/core/CoreEvents.h"
#include "gui/core/TEventFactory.h"
#include "gui/core/wxEvtHandler.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxMenu;
class wxMenuItem;

namespace gui {

class wxAcceleratorEntry;
class wxBitmap;
class wxColour;
class wxFont;
class wxMenu;
class wxMenuItem;

using wxMenuItemArray = std::vector<rt::Ref<wxMenuItem>>;

class wxMenu : public wxEvtHandler {
public:
    // Drops the client data and connection records; the native menu stays
    // with its owner.
    void Delete() override;
    // Deletes the native menu (its items and submenus with it). Returns 0.
    int32_t Free() override;

    static rt::Ref<wxMenu> _create(void* ptr);
    static rt::Ref<wxMenu> _find(void* ptr);
    static rt::Ref<wxMenu> _xrcNew(void* ptr);
    static rt::Ref<wxMenu> CreateMenu(const rt::String& title, int32_t style);
    // Makes and registers the native menu, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxMenu> Create(const rt::String& title, int32_t style);

    // Every appending, inserting and prepending member answers a new item
    // wrapper that does not own its item, or the null object when the menu
    // took none (an insertion position past the end).
    virtual rt::Ref<wxMenuItem> Append(int32_t id, const rt::String& text, const rt::String& help,
                                       int32_t kind);
    // The menu owns the item from then on.
    virtual rt::Ref<wxMenuItem> AppendItem(const rt::Ref<wxMenuItem>& item);
    // The menu owns the submenu from then on.
    virtual rt::Ref<wxMenuItem> AppendMenu(int32_t id, const rt::String& text,
                                           const rt::Ref<wxMenu>& submenu,
                                           const rt::String& help);
    virtual rt::Ref<wxMenuItem> AppendCheckItem(int32_t id, const rt::String& text,
                                                const rt::String& help);
    virtual rt::Ref<wxMenuItem> AppendRadioItem(int32_t id, const rt::String& text,
                                                const rt::String& help);
    virtual rt::Ref<wxMenuItem> AppendSeparator();
    virtual rt::Ref<wxMenuItem> AppendSubMenu(const rt::Ref<wxMenu>& submenu,
                                              const rt::String& text, const rt::String& help);
    virtual int32_t Break();
    // The members by id search this menu and its submenus; an unknown id does
    // nothing (0, or an empty string).
    virtual int32_t Check(int32_t id, int32_t check);
    // These three act on this menu's own items only.
    virtual int32_t DeleteItem(int32_t id);  // a submenu is detached, not deleted
    virtual int32_t Destroy(int32_t id);     // a submenu goes with its item
    virtual int32_t DestroyItem(const rt::Ref<wxMenuItem>& item);
    virtual int32_t Enable(int32_t id, int32_t enable);
    virtual int32_t FindItem(const rt::String& text);  // -1 when there is none
    virtual rt::Ref<wxMenuItem> FindItemByPosition(int32_t position);
    virtual rt::String GetHelpString(int32_t id);
    virtual rt::String GetLabel(int32_t id);
    virtual int32_t GetMenuItemCount();
    virtual wxMenuItemArray GetMenuItems();
    static int32_t _setmenuitem(wxMenuItemArray& array, int32_t index, void* native);
    virtual rt::String GetTitle();
    virtual rt::Ref<wxMenuItem> Insert(int32_t position, int32_t id, const rt::String& text,
                                       const rt::String& help, int32_t kind);
    virtual rt::Ref<wxMenuItem> InsertItem(int32_t position, const rt::Ref<wxMenuItem>& item);
    virtual rt::Ref<wxMenuItem> InsertCheckItem(int32_t position, int32_t id,
                                                const rt::String& text, const rt::String& help);
    virtual rt::Ref<wxMenuItem> InsertRadioItem(int32_t position, int32_t id,
                                                const rt::String& text, const rt::String& help);
    virtual rt::Ref<wxMenuItem> InsertSeparator(int32_t position);
    virtual int32_t IsChecked(int32_t id);
    virtual int32_t IsEnabled(int32_t id);
    virtual rt::Ref<wxMenuItem> Prepend(int32_t id, const rt::String& text,
                                        const rt::String& help, int32_t kind);
    virtual rt::Ref<wxMenuItem> PrependCheckItem(int32_t id, const rt::String& text,
                                                 const rt::String& help);
    virtual rt::Ref<wxMenuItem> PrependRadioItem(int32_t id, const rt::String& text,
                                                 const rt::String& help);
    virtual rt::Ref<wxMenuItem> PrependSeparator();
    // Takes this menu's own item out and deletes it: nothing else can reach it.
    virtual int32_t Remove(int32_t id);
    virtual int32_t SetHelpString(int32_t id, const rt::String& help);
    virtual int32_t SetLabel(int32_t id, const rt::String& label);
    virtual int32_t SetTitle(const rt::String& title);
    virtual int32_t UpdateUI(const rt::Ref<wxEvtHandler>& source);  // Null: no source

    // The native menu; null before creation and after its death.
    ::wxMenu* nativeMenu() const;
    static ::wxMenu* nativeOf(const rt::Ref<wxMenu>& menu);

private:
    rt::Ref<wxMenuItem> insertNative(int32_t position, ::wxMenuItem* item);
};

class wxMenuItem : public wxObject {
public:
    // 1 while this wrapper owns its native item (made by Create, not yet
    // given to a menu); releasing the wrapper then deletes the item.
    int32_t owner = 0;

    void Delete() override;

    static rt::Ref<wxMenuItem> CreateMenuItem(const rt::Ref<wxMenu>& parentMenu, int32_t id,
                                              const rt::String& text, const rt::String& help,
                                              int32_t kind, const rt::Ref<wxMenu>& submenu);
    // Makes an item of the parent menu (Null: none) without putting it into
    // that menu. Returns this wrapper.
    virtual rt::Ref<wxMenuItem> Create(const rt::Ref<wxMenu>& parentMenu, int32_t id,
                                       const rt::String& text, const rt::String& help,
                                       int32_t kind, const rt::Ref<wxMenu>& submenu);
    static rt::Ref<wxMenuItem> _create(void* ptr);  // owner 0
    virtual int32_t Check(int32_t check);
    virtual int32_t Enable(int32_t enable);
    // A new entry wrapper owning the toolkit's entry for the item's
    // accelerator; its entry is null when the item has none.
    virtual rt::Ref<wxAcceleratorEntry> GetAccel();
    // Items here have one bitmap for both states: a new wrapper over a copy.
    virtual rt::Ref<wxBitmap> GetBitmap(int32_t checked);
    // Menu items here are drawn by the system, never with fonts and colours
    // of their own: these give the null object and the setters do nothing.
    virtual rt::Ref<wxColour> GetBackgroundColour();
    virtual rt::Ref<wxFont> GetFont();
    virtual rt::Ref<wxColour> GetTextColour();
    virtual int32_t SetBackgroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetFont(const rt::Ref<wxFont>& font);
    virtual int32_t SetTextColour(const rt::Ref<wxColour>& colour);
    // Null or a bitmap never created: the toolkit's null bitmap.
    virtual int32_t SetBitmap(const rt::Ref<wxBitmap>& bitmap);
    // The one bitmap the item can show is the checked one.
    virtual int32_t SetBitmaps(const rt::Ref<wxBitmap>& checked,
                               const rt::Ref<wxBitmap>& unchecked);
    virtual rt::String GetHelp();
    virtual int32_t GetId();
    virtual int32_t GetKind();
    virtual rt::String GetLabel();  // without mnemonics and accelerator
    static rt::String GetLabelFromText(const rt::String& text);
    virtual int32_t GetMarginWidth();  // no owner-drawn items here: 0
    virtual rt::Ref<wxMenu> GetMenu();
    virtual rt::String GetText();  // as set
    virtual rt::Ref<wxMenu> GetSubMenu();
    virtual int32_t IsCheckable();
    virtual int32_t IsChecked();
    virtual int32_t IsEnabled();
    virtual int32_t IsSeparator();
    virtual int32_t IsSubMenu();
    virtual int32_t SetHelp(const rt::String& help);
    virtual int32_t SetMarginWidth(int32_t width);  // no owner-drawn items here: 0
    virtual int32_t SetMenu(const rt::Ref<wxMenu>& menu);
    virtual int32_t SetSubMenu(const rt::Ref<wxMenu>& menu);
    virtual int32_t SetText(const rt::String& text);
    virtual int32_t Toggle();

    ::wxMenuItem* nativeItem() const;
};

class wxMenuEvent : public wxEvent {
public:
    static rt::Ref<wxMenuEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual rt::Ref<wxMenu> GetMenu();
    virtual int32_t GetMenuId();
    virtual int32_t IsPopup();  // the menu id is -1
};

// Answers for the menu open, close and highlight numbers.
class TMenuEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;
};

}  // namespace gui
