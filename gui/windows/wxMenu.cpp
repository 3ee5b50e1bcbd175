// Menus and menu items over the toolkit's, and the native menu that registers
// itself. The toolkit asserts on unknown ids and positions; here they do nothing.

#include "gui/windows/wxMenu.h"

#include "gui/core/Registry.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/WxString.h"
#include "gui/core/wxAccelerator.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelMenu.h"

#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/menu.h>

#include <utility>

namespace gui {

namespace {

// Wraps the toolkit's menus, menu items and menu events in reference-counted objects. A wrapper
// gets its native object by calling Create or through a _create call; later calls fetch it again
// with nativeMenu() or nativeItem(), convert strings and integer flags, and forward. While there
// is no native object, queries fall back to a neutral result and actions have no effect. Ownership
// of an item moves one way: wxMenuItem::Create takes it, and AppendItem or InsertItem passes it to
// the menu by clearing owner. Native menus have no such flag, so they die by wxMenu::Free or with
// their native owner, not with the wrapper.
int32_t flag(bool value) { return value ? 1 : 0; }
// Only the low eight bits count as the boolean: 1 and -1 are true, but 256 (0x100) is false
// because its low byte is zero.
bool lowByte(int32_t value) { return (value & 0xFF) != 0; }

::wxItemKind itemKind(int32_t kind)
{
    // The integer kinds are the toolkit's own enum values, which is why AppendCheckItem can pass
    // ::wxITEM_CHECK straight through; a plain cast is enough and no table is needed.
    return static_cast<::wxItemKind>(kind);
}

rt::Ref<wxMenuItem> itemWrapper(::wxMenuItem* item)
{
    // The pointer goes on as void*, so it is first converted to ::wxObject*, the same base that
    // wxMenuItem::Create stores. Casting the derived pointer directly to void* could give another
    // address under multiple inheritance.
    return wxMenuItem::_create(static_cast<::wxObject*>(item));
}

}  // namespace

// --- wxMenu -------------------------------------------------------------------

::wxMenu* wxMenu::nativeMenu() const
{
    return nativeAs<::wxMenu>();
}

::wxMenu* wxMenu::nativeOf(const rt::Ref<wxMenu>& menu)
{
    return menu ? menu->nativeMenu() : nullptr;
}

// The qualified call to wxEvtHandler::Free bypasses virtual dispatch. A plain Free() would land in
// this class's override and delete the native menu.
void wxMenu::Delete()
{
    // Not through Free(): a menu bar, parent menu or tray icon may still own
    // the native menu this wrapper names.
    wxEvtHandler::Free();
    wxObject::Delete();
}

int32_t wxMenu::Free()
{
    // A second call finds no native menu and does nothing. The extra reference lives until the end
    // of this block, so the wrapper still exists when its pointer is cleared after the deletion;
    // that write must stay inside the block.
    if (::wxMenu* menu = nativeMenu()) {
        rt::Ref<wxMenu> keep(this);  // the registry's reference goes inside
        delete menu;                 // unbinding clears wxObjectPtr
        wxObjectPtr = nullptr;
    }
    return 0;
}

rt::Ref<wxMenu> wxMenu::_create(void* ptr)
{
    return wrapNative<wxMenu>(ptr);
}

// Takes the address as a ::wxObject*, the form in which Create stores it. Callers holding a
// ::wxMenu* must convert before the pointer becomes void*, as GetMenu and GetSubMenu do.
rt::Ref<wxMenu> wxMenu::_find(void* ptr)
{
    return findAs<wxMenu>(ptr);
}

rt::Ref<wxMenu> wxMenu::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxMenu> wxMenu::CreateMenu(const rt::String& title, int32_t style)
{
    // Create is virtual, but the object made here is a plain wxMenu, so a derived class's Create
    // or OnInit never runs through this factory.
    return rt::make<wxMenu>()->Create(title, style);
}

rt::Ref<wxMenu> wxMenu::Create(const rt::String& title, int32_t style)
{
    menuModuleInit();
    // Taken before the wrapper is handed to the native menu, so references that come and go during
    // construction or OnInit cannot drop the last one and destroy this object midway.
    rt::Ref<wxMenu> self(this);
    auto* native = new ZelMenu(this, toWxString(title), nativeStyle(style));
    // Must be set before OnInit(), so that an override can already append items; until then
    // nativeMenu() does not give the new menu.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

rt::Ref<wxMenuItem> wxMenu::Append(int32_t id, const rt::String& text, const rt::String& help,
                                   int32_t kind)
{
    ::wxMenu* menu = nativeMenu();
    if (!menu)
        return {};
    return itemWrapper(menu->Append(id, toWxString(text), toWxString(help), itemKind(kind)));
}

rt::Ref<wxMenuItem> wxMenu::AppendItem(const rt::Ref<wxMenuItem>& item)
{
    ::wxMenu* menu = nativeMenu();
    ::wxMenuItem* native = item ? item->nativeItem() : nullptr;
    // Both checks come before owner is cleared. A refused append therefore leaves the item with
    // its wrapper, which still deletes it.
    if (!menu || !native)
        return {};
    // The menu will delete the item from now on. If owner stayed 1, releasing this wrapper would
    // delete the item a second time.
    item->owner = 0;
    return itemWrapper(menu->Append(native));
}

rt::Ref<wxMenuItem> wxMenu::AppendMenu(int32_t id, const rt::String& text,
                                       const rt::Ref<wxMenu>& submenu, const rt::String& help)
{
    ::wxMenu* menu = nativeMenu();
    if (!menu)
        return {};
    // The item is built by hand because it has to carry the submenu. A null submenu gives
    // nativeOf() a null result, and the entry becomes an ordinary item.
    return itemWrapper(menu->Append(::wxMenuItem::New(menu, id, toWxString(text),
                                                      toWxString(help), ::wxITEM_NORMAL,
                                                      nativeOf(submenu))));
}

rt::Ref<wxMenuItem> wxMenu::AppendCheckItem(int32_t id, const rt::String& text,
                                            const rt::String& help)
{
    return Append(id, text, help, ::wxITEM_CHECK);
}

rt::Ref<wxMenuItem> wxMenu::AppendRadioItem(int32_t id, const rt::String& text,
                                            const rt::String& help)
{
    // The toolkit groups adjacent radio items, so the order of the append calls decides which
    // items exclude one another.
    return Append(id, text, help, ::wxITEM_RADIO);
}

rt::Ref<wxMenuItem> wxMenu::AppendSeparator()
{
    // The toolkit turns an item with the separator id into a separator.
    return Append(::wxID_SEPARATOR, {}, {}, ::wxITEM_NORMAL);
}

rt::Ref<wxMenuItem> wxMenu::AppendSubMenu(const rt::Ref<wxMenu>& submenu, const rt::String& text,
                                          const rt::String& help)
{
    // With wxID_ANY the toolkit picks the id. A caller that needs it later can read it with
    // GetId() on the returned wrapper.
    return AppendMenu(::wxID_ANY, text, submenu, help);
}

int32_t wxMenu::Break()
{
    if (::wxMenu* menu = nativeMenu())
        menu->Break();
    return 0;
}

int32_t wxMenu::Check(int32_t id, int32_t check)
{
    if (::wxMenu* menu = nativeMenu(); menu && menu->FindItem(id))
        menu->Check(id, lowByte(check));
    return 0;
}

int32_t wxMenu::DeleteItem(int32_t id)
{
    // FindChildItem looks at direct children only, unlike the FindItem used by Check or Enable. An
    // id that exists only in a submenu is left alone here.
    if (::wxMenu* menu = nativeMenu())
        if (::wxMenuItem* item = menu->FindChildItem(id))
            menu->Delete(item);
    return 0;
}

int32_t wxMenu::Destroy(int32_t id)
{
    if (::wxMenu* menu = nativeMenu())
        if (::wxMenuItem* item = menu->FindChildItem(id))
            menu->Destroy(item);
    return 0;
}

int32_t wxMenu::DestroyItem(const rt::Ref<wxMenuItem>& item)
{
    ::wxMenu* menu = nativeMenu();
    ::wxMenuItem* native = item ? item->nativeItem() : nullptr;
    // The item is looked up by pointer in this menu's own list, because the toolkit expects
    // Destroy to be given one of the menu's own items. An item never added, or one belonging to
    // another menu or a submenu, is ignored.
    if (menu && native && menu->GetMenuItems().Find(native))
        menu->Destroy(native);
    return 0;
}

int32_t wxMenu::Enable(int32_t id, int32_t enable)
{
    if (::wxMenu* menu = nativeMenu(); menu && menu->FindItem(id))
        menu->Enable(id, lowByte(enable));
    return 0;
}

int32_t wxMenu::FindItem(const rt::String& text)
{
    ::wxMenu* menu = nativeMenu();
    // The toolkit compares labels without mnemonics and also searches submenus. A wrapper without
    // a native menu gives the same wxNOT_FOUND as an unmatched text.
    return menu ? menu->FindItem(toWxString(text)) : wxNOT_FOUND;
}

rt::Ref<wxMenuItem> wxMenu::FindItemByPosition(int32_t position)
{
    ::wxMenu* menu = nativeMenu();
    // Valid positions run from 0 to count - 1: with three items, 2 is the last one and 3 gives the
    // null object. The sign is tested before the cast because a negative number would turn into a
    // huge size_t.
    if (!menu || position < 0 || static_cast<size_t>(position) >= menu->GetMenuItemCount())
        return {};
    return itemWrapper(menu->FindItemByPosition(static_cast<size_t>(position)));
}

rt::String wxMenu::GetHelpString(int32_t id)
{
    ::wxMenu* menu = nativeMenu();
    return menu && menu->FindItem(id) ? fromWxString(menu->GetHelpString(id)) : rt::String();
}

rt::String wxMenu::GetLabel(int32_t id)
{
    ::wxMenu* menu = nativeMenu();
    return menu && menu->FindItem(id) ? fromWxString(menu->GetLabel(id)) : rt::String();
}

int32_t wxMenu::GetMenuItemCount()
{
    ::wxMenu* menu = nativeMenu();
    return menu ? static_cast<int32_t>(menu->GetMenuItemCount()) : 0;
}

wxMenuItemArray wxMenu::GetMenuItems()
{
    int32_t count = GetMenuItemCount();
    // Sized up front because _setmenuitem only fills existing slots and never grows the array.
    // Without a native menu the count is 0 and the result is empty.
    wxMenuItemArray array(count > 0 ? static_cast<size_t>(count) : 0);
    ::wxMenu* menu = nativeMenu();
    if (!menu)
        return array;
    int32_t index = 0;
    for (::wxMenuItem* item : menu->GetMenuItems())
        _setmenuitem(array, index++, static_cast<::wxObject*>(item));
    return array;
}

int32_t wxMenu::_setmenuitem(wxMenuItemArray& array, int32_t index, void* native)
{
    // An index outside the array is silently ignored, so the array must already have its final
    // size. The stored wrapper does not own its item.
    if (index >= 0 && static_cast<size_t>(index) < array.size())
        array[static_cast<size_t>(index)] = wxMenuItem::_create(native);
    return 0;
}

rt::String wxMenu::GetTitle()
{
    ::wxMenu* menu = nativeMenu();
    return menu ? fromWxString(menu->GetTitle()) : rt::String();
}

rt::Ref<wxMenuItem> wxMenu::insertNative(int32_t position, ::wxMenuItem* item)
{
    // The caller checked the position; the menu owns the item from here.
    return itemWrapper(nativeMenu()->Insert(static_cast<size_t>(position), item));
}

namespace {

bool validInsertion(::wxMenu* menu, int32_t position)
{
    // Unlike a lookup, an insertion may use the position equal to the count, which means the end:
    // with three items, 0 to 3 are accepted and 4 is refused.
    return menu && position >= 0 && static_cast<size_t>(position) <= menu->GetMenuItemCount();
}

}  // namespace

rt::Ref<wxMenuItem> wxMenu::Insert(int32_t position, int32_t id, const rt::String& text,
                                   const rt::String& help, int32_t kind)
{
    ::wxMenu* menu = nativeMenu();
    // Checked before the native item is made, since insertNative does not check again and a
    // refused item would have no owner to delete it.
    if (!validInsertion(menu, position))
        return {};
    return insertNative(position, ::wxMenuItem::New(menu, id, toWxString(text), toWxString(help),
                                                    itemKind(kind)));
}

rt::Ref<wxMenuItem> wxMenu::InsertItem(int32_t position, const rt::Ref<wxMenuItem>& item)
{
    ::wxMenuItem* native = item ? item->nativeItem() : nullptr;
    if (!native || !validInsertion(nativeMenu(), position))
        return {};
    // Cleared only once the position is known to be good, so a refused insertion leaves ownership
    // with the wrapper.
    item->owner = 0;
    return insertNative(position, native);
}

rt::Ref<wxMenuItem> wxMenu::InsertCheckItem(int32_t position, int32_t id, const rt::String& text,
                                            const rt::String& help)
{
    return Insert(position, id, text, help, ::wxITEM_CHECK);
}

rt::Ref<wxMenuItem> wxMenu::InsertRadioItem(int32_t position, int32_t id, const rt::String& text,
                                            const rt::String& help)
{
    return Insert(position, id, text, help, ::wxITEM_RADIO);
}

rt::Ref<wxMenuItem> wxMenu::InsertSeparator(int32_t position)
{
    return Insert(position, ::wxID_SEPARATOR, {}, {}, ::wxITEM_NORMAL);
}

int32_t wxMenu::IsChecked(int32_t id)
{
    ::wxMenu* menu = nativeMenu();
    return menu && menu->FindItem(id) ? flag(menu->IsChecked(id)) : 0;
}

int32_t wxMenu::IsEnabled(int32_t id)
{
    ::wxMenu* menu = nativeMenu();
    // The conditional covers the whole && expression. An unknown id gives 0, which a caller cannot
    // tell from a disabled item.
    return menu && menu->FindItem(id) ? flag(menu->IsEnabled(id)) : 0;
}

rt::Ref<wxMenuItem> wxMenu::Prepend(int32_t id, const rt::String& text, const rt::String& help,
                                    int32_t kind)
{
    // Position 0 passes the range check even for an empty menu. The call goes through the virtual
    // Insert, so an override of Insert also sees prepended items.
    return Insert(0, id, text, help, kind);
}

rt::Ref<wxMenuItem> wxMenu::PrependCheckItem(int32_t id, const rt::String& text,
                                             const rt::String& help)
{
    return InsertCheckItem(0, id, text, help);
}

rt::Ref<wxMenuItem> wxMenu::PrependRadioItem(int32_t id, const rt::String& text,
                                             const rt::String& help)
{
    return InsertRadioItem(0, id, text, help);
}

rt::Ref<wxMenuItem> wxMenu::PrependSeparator()
{
    return InsertSeparator(0);
}

int32_t wxMenu::Remove(int32_t id)
{
    if (::wxMenu* menu = nativeMenu())
        if (::wxMenuItem* item = menu->FindChildItem(id))
            delete menu->Remove(item);
    return 0;
}

int32_t wxMenu::SetHelpString(int32_t id, const rt::String& help)
{
    if (::wxMenu* menu = nativeMenu(); menu && menu->FindItem(id))
        menu->SetHelpString(id, toWxString(help));
    return 0;
}

int32_t wxMenu::SetLabel(int32_t id, const rt::String& label)
{
    if (::wxMenu* menu = nativeMenu(); menu && menu->FindItem(id))
        menu->SetLabel(id, toWxString(label));
    return 0;
}

int32_t wxMenu::SetTitle(const rt::String& title)
{
    if (::wxMenu* menu = nativeMenu())
        menu->SetTitle(toWxString(title));
    return 0;
}

int32_t wxMenu::UpdateUI(const rt::Ref<wxEvtHandler>& source)
{
    ::wxMenu* menu = nativeMenu();
    if (!menu)
        return 0;
    ::wxObject* handler = source ? source->nativeAs<::wxObject>() : nullptr;
    // The source is known only as a ::wxObject, so the cast is checked at run time. A null source,
    // or an object that is not an event handler, reaches the toolkit as null.
    menu->UpdateUI(dynamic_cast<::wxEvtHandler*>(handler));
    return 0;
}

// --- wxMenuItem ---------------------------------------------------------------

::wxMenuItem* wxMenuItem::nativeItem() const
{
    return nativeAs<::wxMenuItem>();
}

void wxMenuItem::Delete()
{
    // An item that was given to a menu, or wrapped by _create, has owner 0 and outlives this
    // wrapper. When an owned item is deleted, the toolkit deletes its submenu with it.
    if (owner && wxObjectPtr) {
        delete nativeItem();
        wxObjectPtr = nullptr;
    }
    wxObject::Delete();
}

rt::Ref<wxMenuItem> wxMenuItem::CreateMenuItem(const rt::Ref<wxMenu>& parentMenu, int32_t id,
                                               const rt::String& text, const rt::String& help,
                                               int32_t kind, const rt::Ref<wxMenu>& submenu)
{
    return rt::make<wxMenuItem>()->Create(parentMenu, id, text, help, kind, submenu);
}

rt::Ref<wxMenuItem> wxMenuItem::Create(const rt::Ref<wxMenu>& parentMenu, int32_t id,
                                       const rt::String& text, const rt::String& help,
                                       int32_t kind, const rt::Ref<wxMenu>& submenu)
{
    menuModuleInit();
    // Create may be called again on the same wrapper. A previous item already handed to a menu has
    // owner 0 and stays there; the wrapper just moves on to the new item.
    if (owner && wxObjectPtr)
        delete nativeItem();  // an item this wrapper made before and still owns
    ::wxMenuItem* item = ::wxMenuItem::New(wxMenu::nativeOf(parentMenu), id, toWxString(text),
                                           toWxString(help), itemKind(kind),
                                           wxMenu::nativeOf(submenu));
    wxObjectPtr = static_cast<::wxObject*>(item);
    // Naming a parent menu does not insert the item, so the wrapper owns it until AppendItem or
    // InsertItem takes it over.
    owner = 1;
    return rt::Ref<wxMenuItem>(this);
}

rt::Ref<wxMenuItem> wxMenuItem::_create(void* ptr)
{
    return wrapNative<wxMenuItem>(ptr);
}

int32_t wxMenuItem::Check(int32_t check)
{
    if (::wxMenuItem* item = nativeItem())
        item->Check(lowByte(check));
    return 0;
}

int32_t wxMenuItem::Enable(int32_t enable)
{
    if (::wxMenuItem* item = nativeItem())
        item->Enable(lowByte(enable));
    return 0;
}

rt::Ref<wxAcceleratorEntry> wxMenuItem::GetAccel()
{
    ::wxMenuItem* item = nativeItem();
    return item ? wxAcceleratorEntry::_create(item->GetAccel()) : rt::Ref<wxAcceleratorEntry>();
}

rt::Ref<wxBitmap> wxMenuItem::GetBitmap(int32_t)
{
    ::wxMenuItem* item = nativeItem();
    // The copy is allocated separately, so the returned wrapper does not depend on the menu item
    // staying alive.
    return item ? wxBitmap::_create(static_cast<::wxObject*>(new ::wxBitmap(item->GetBitmap())))
                : rt::Ref<wxBitmap>();
}

rt::Ref<wxColour> wxMenuItem::GetBackgroundColour()
{
    return {};
}

rt::Ref<wxFont> wxMenuItem::GetFont()
{
    return {};
}

rt::Ref<wxColour> wxMenuItem::GetTextColour()
{
    return {};
}

int32_t wxMenuItem::SetBackgroundColour(const rt::Ref<wxColour>&)
{
    return 0;
}

int32_t wxMenuItem::SetFont(const rt::Ref<wxFont>&)
{
    return 0;
}

int32_t wxMenuItem::SetTextColour(const rt::Ref<wxColour>&)
{
    return 0;
}

int32_t wxMenuItem::SetBitmap(const rt::Ref<wxBitmap>& bitmap)
{
    ::wxMenuItem* item = nativeItem();
    if (!item)
        return 0;
    ::wxBitmap* native = bitmap ? bitmap->native() : nullptr;
    // The toolkit takes a reference, so a missing bitmap is replaced by wxNullBitmap, which leaves
    // the item without a picture.
    item->SetBitmap(native ? *native : ::wxNullBitmap);
    return 0;
}

int32_t wxMenuItem::SetBitmaps(const rt::Ref<wxBitmap>& checked, const rt::Ref<wxBitmap>&)
{
    return SetBitmap(checked);
}

rt::String wxMenuItem::GetHelp()
{
    ::wxMenuItem* item = nativeItem();
    return item ? fromWxString(item->GetHelp()) : rt::String();
}

int32_t wxMenuItem::GetId()
{
    ::wxMenuItem* item = nativeItem();
    return item ? item->GetId() : 0;
}

int32_t wxMenuItem::GetKind()
{
    ::wxMenuItem* item = nativeItem();
    // The 0 given without a native item is also the value of wxITEM_NORMAL, so this result alone
    // does not show that an item exists.
    return item ? static_cast<int32_t>(item->GetKind()) : 0;
}

rt::String wxMenuItem::GetLabel()
{
    ::wxMenuItem* item = nativeItem();
    // For an item set to "&Open\tCtrl+O" this gives "Open", while GetText() gives the whole string
    // back.
    return item ? fromWxString(item->GetItemLabelText()) : rt::String();
}

rt::String wxMenuItem::GetLabelFromText(const rt::String& text)
{
    // Applies the same stripping as GetLabel() to any string and needs no item.
    return fromWxString(::wxMenuItem::GetLabelText(toWxString(text)));
}

int32_t wxMenuItem::GetMarginWidth()
{
    return 0;
}

rt::Ref<wxMenu> wxMenuItem::GetMenu()
{
    ::wxMenuItem* item = nativeItem();
    return item ? wxMenu::_find(static_cast<::wxObject*>(item->GetMenu())) : rt::Ref<wxMenu>();
}

rt::String wxMenuItem::GetText()
{
    ::wxMenuItem* item = nativeItem();
    return item ? fromWxString(item->GetItemLabel()) : rt::String();
}

rt::Ref<wxMenu> wxMenuItem::GetSubMenu()
{
    ::wxMenuItem* item = nativeItem();
    return item ? wxMenu::_find(static_cast<::wxObject*>(item->GetSubMenu())) : rt::Ref<wxMenu>();
}

int32_t wxMenuItem::IsCheckable()
{
    ::wxMenuItem* item = nativeItem();
    // Derived from the kind, not from the current state: an unchecked check item still gives 1.
    return item ? flag(item->GetKind() == ::wxITEM_CHECK || item->GetKind() == ::wxITEM_RADIO) : 0;
}

int32_t wxMenuItem::IsChecked()
{
    ::wxMenuItem* item = nativeItem();
    return item ? flag(item->IsChecked()) : 0;
}

int32_t wxMenuItem::IsEnabled()
{
    ::wxMenuItem* item = nativeItem();
    return item ? flag(item->IsEnabled()) : 0;
}

int32_t wxMenuItem::IsSeparator()
{
    ::wxMenuItem* item = nativeItem();
    // Decided by the id, which matches how AppendSeparator and InsertSeparator make separators.
    return item ? flag(item->GetId() == ::wxID_SEPARATOR) : 0;
}

int32_t wxMenuItem::IsSubMenu()
{
    ::wxMenuItem* item = nativeItem();
    return item ? flag(item->IsSubMenu()) : 0;
}

int32_t wxMenuItem::SetHelp(const rt::String& help)
{
    if (::wxMenuItem* item = nativeItem())
        item->SetHelp(toWxString(help));
    return 0;
}

int32_t wxMenuItem::SetMarginWidth(int32_t)
{
    return 0;
}

int32_t wxMenuItem::SetMenu(const rt::Ref<wxMenu>& menu)
{
    if (::wxMenuItem* item = nativeItem())
        item->SetMenu(wxMenu::nativeOf(menu));
    return 0;
}

int32_t wxMenuItem::SetSubMenu(const rt::Ref<wxMenu>& menu)
{
    if (::wxMenuItem* item = nativeItem())
        item->SetSubMenu(wxMenu::nativeOf(menu));
    return 0;
}

int32_t wxMenuItem::SetText(const rt::String& text)
{
    // Takes the full form with mnemonic and accelerator, so text from GetText() can be set again
    // without loss, while text from GetLabel() would drop both.
    if (::wxMenuItem* item = nativeItem())
        item->SetItemLabel(toWxString(text));
    return 0;
}

int32_t wxMenuItem::Toggle()
{
    if (::wxMenuItem* item = nativeItem())
        item->Toggle();
    return 0;
}

// --- wxMenuEvent and its factory ----------------------------------------------

rt::Ref<wxMenuEvent> wxMenuEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxMenuEvent>(nativeEvent, record);
}

rt::Ref<wxMenu> wxMenuEvent::GetMenu()
{
    auto* event = nativeAs<::wxMenuEvent>();
    return event ? wxMenu::_find(static_cast<::wxObject*>(event->GetMenu())) : rt::Ref<wxMenu>();
}

int32_t wxMenuEvent::GetMenuId()
{
    auto* event = nativeAs<::wxMenuEvent>();
    return event ? event->GetMenuId() : 0;
}

int32_t wxMenuEvent::IsPopup()
{
    // The toolkit reports -1 as the menu id for popup menus. A highlight event for item 5 gives 0,
    // and so does a wrapper without a native event, because GetMenuId() then answers 0.
    return flag(GetMenuId() == -1);
}

}  // namespace gui
