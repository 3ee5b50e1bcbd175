// Menu bar wrappers over the toolkit's menu bar, and the native menu bar.

#include "gui/windows/wxMenuBar.h"

#include "gui/core/WxString.h"
#include "gui/windows/BarModules.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelBars.h"
#include "gui/windows/wxMenu.h"

namespace gui {

namespace {

// Lets callers drive a native menu bar through a wrapper; a name with a leading :: is the
// toolkit's class, one without it the wrapper's. Create builds a ZelMenuBar, which binds the
// wrapper on construction and unbinds it on destruction. Methods that act on the bar fetch it anew
// through nativeMenuBar, test it, and convert positions, flags and texts for the toolkit.
// Top-level menus go by position from 0 and items by id, so the two kinds of number must not be
// mixed. Setters answer 0 whether or not they changed something.
int32_t flag(bool value) { return value ? 1 : 0; }

// Only the low byte counts: 1 and -1 (low byte 0xFF) are true, while 256 (0x100) is false just
// like 0.
bool truth(int32_t value) { return (value & 0xFF) != 0; }

// Valid positions run from 0 to the count less one: with three menus 0 to 2 pass and 3 fails, and
// an empty bar has none.
bool hasMenuAt(const ::wxMenuBar* bar, int32_t position)
{
    return position >= 0 && static_cast<size_t>(position) < bar->GetMenuCount();
}

}  // namespace

ZelMenuBar::ZelMenuBar(rt::Object* wrapper, long style) : ::wxMenuBar(style)
{
    // Bound under the ::wxObject address, the same one Create stores in wxObjectPtr and the
    // destructor hands to unbindWrapper; the three must agree.
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

ZelMenuBar::~ZelMenuBar()
{
    // A derived destructor body runs before the base destructor, so the wrapper is unbound while
    // the native bar is still whole.
    unbindWrapper(static_cast<::wxObject*>(this));
}

::wxMenuBar* wxMenuBar::nativeMenuBar() const
{
    // The dynamic cast gives null both for a missing native object and for one that is no menu
    // bar, so a single null test in the callers covers both.
    return dynamic_cast<::wxMenuBar*>(nativeAs<::wxObject>());
}

rt::Ref<wxMenuBar> wxMenuBar::_create(void* ptr)
{
    return wrapNative<wxMenuBar>(ptr);
}

rt::Ref<wxMenuBar> wxMenuBar::_find(void* ptr)
{
    return findAs<wxMenuBar>(ptr);
}

rt::Ref<wxMenuBar> wxMenuBar::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxMenuBar> wxMenuBar::CreateMenuBar(int32_t style)
{
    return rt::make<wxMenuBar>()->Create(style);
}

rt::Ref<wxMenuBar> wxMenuBar::Create(int32_t style)
{
    menuBarModuleInit();
    // Keeps the wrapper referenced across construction, since the ZelMenuBar constructor puts the
    // raw pointer into a temporary Ref of its own.
    rt::Ref<wxMenuBar> self(this);
    wxObjectPtr = static_cast<::wxObject*>(new ZelMenuBar(this, nativeStyle(style)));
    return self;
}

int32_t wxMenuBar::Append(const rt::Ref<wxMenu>& menu, const rt::String& title)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenu* native = wxMenu::nativeOf(menu);
    // Tested before the toolkit sees the menu, so after this 0 the bar has not taken it and it
    // still belongs to the caller.
    if (!bar || !native || title.empty())
        return 0;
    return flag(bar->Append(native, toWxString(title)));
}

int32_t wxMenuBar::Check(int32_t id, int32_t check)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    // The toolkit allows Check on checkable items only, so a plain item or a separator is left
    // alone.
    if (item && item->IsCheckable())
        item->Check(truth(check));
    return 0;
}

int32_t wxMenuBar::EnableItem(int32_t id, int32_t enable)
{
    ::wxMenuBar* bar = nativeMenuBar();
    if (::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr)
        item->Enable(truth(enable));
    return 0;
}

int32_t wxMenuBar::EnableTop(int32_t position, int32_t enable)
{
    ::wxMenuBar* bar = nativeMenuBar();
    if (bar && hasMenuAt(bar, position))
        bar->EnableTop(static_cast<size_t>(position), truth(enable));
    return 0;
}

// The answer is a position that GetMenu or EnableTop can take. 0 is the first menu, so callers
// must compare with -1.
int32_t wxMenuBar::FindMenu(const rt::String& title)
{
    ::wxMenuBar* bar = nativeMenuBar();
    return bar ? bar->FindMenu(toWxString(title)) : -1;
}

// The answer is an item id, not a position; -1 for a missing bar equals the toolkit's own
// wxNOT_FOUND.
int32_t wxMenuBar::FindMenuItem(const rt::String& menuTitle, const rt::String& itemLabel)
{
    ::wxMenuBar* bar = nativeMenuBar();
    return bar ? bar->FindMenuItem(toWxString(menuTitle), toWxString(itemLabel)) : -1;
}

rt::Ref<wxMenuItem> wxMenuBar::FindItem(int32_t id)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    return wxMenuItem::_create(item ? static_cast<::wxObject*>(item) : nullptr);
}

rt::String wxMenuBar::GetHelpString(int32_t id)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    return item ? fromWxString(item->GetHelp()) : rt::String();
}

// The toolkit's label keeps the mnemonic mark and the accelerator, as in "&Open\tCtrl+O", so it
// may need stripping before display.
rt::String wxMenuBar::GetItemLabel(int32_t id)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    return item ? fromWxString(item->GetItemLabel()) : rt::String();
}

rt::String wxMenuBar::GetLabelTop(int32_t position)
{
    ::wxMenuBar* bar = nativeMenuBar();
    return bar && hasMenuAt(bar, position)
               ? fromWxString(bar->GetMenuLabel(static_cast<size_t>(position)))
               : rt::String();
}

rt::Ref<wxMenu> wxMenuBar::GetMenu(int32_t position)
{
    ::wxMenuBar* bar = nativeMenuBar();
    if (!bar || !hasMenuAt(bar, position))
        return {};
    return wxMenu::_find(static_cast<::wxObject*>(bar->GetMenu(static_cast<size_t>(position))));
}

int32_t wxMenuBar::GetMenuCount()
{
    ::wxMenuBar* bar = nativeMenuBar();
    return bar ? static_cast<int32_t>(bar->GetMenuCount()) : 0;
}

int32_t wxMenuBar::insert(int32_t position, const rt::Ref<wxMenu>& menu, const rt::String& title)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenu* native = wxMenu::nativeOf(menu);
    // The position may equal the count here, unlike in hasMenuAt: with three menus 0 to 3 are
    // accepted, and 3 adds at the end.
    if (!bar || !native || title.empty() || position < 0 ||
        static_cast<size_t>(position) > bar->GetMenuCount())
        return 0;
    return flag(bar->Insert(static_cast<size_t>(position), native, toWxString(title)));
}

int32_t wxMenuBar::IsChecked(int32_t id)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    return item && item->IsCheckable() ? flag(item->IsChecked()) : 0;
}

// 0 stands for a disabled item as well as a missing one.
int32_t wxMenuBar::IsItemEnabled(int32_t id)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    return item ? flag(item->IsEnabled()) : 0;
}

int32_t wxMenuBar::RefreshMenuBar()
{
    if (::wxMenuBar* bar = nativeMenuBar())
        bar->Refresh();
    return 0;
}

// Later menus move down by one: taking out position 1 of 0, 1 and 2 leaves the old 2 at 1, so
// positions that callers have kept go stale.
rt::Ref<wxMenu> wxMenuBar::Remove(int32_t position)
{
    ::wxMenuBar* bar = nativeMenuBar();
    if (!bar || !hasMenuAt(bar, position))
        return {};
    return wxMenu::_find(static_cast<::wxObject*>(bar->Remove(static_cast<size_t>(position))));
}

rt::Ref<wxMenu> wxMenuBar::Replace(int32_t position, const rt::Ref<wxMenu>& menu,
                                   const rt::String& title)
{
    ::wxMenuBar* bar = nativeMenuBar();
    ::wxMenu* native = wxMenu::nativeOf(menu);
    if (!bar || !native || !hasMenuAt(bar, position))
        return {};
    ::wxMenu* old = bar->Replace(static_cast<size_t>(position), native, toWxString(title));
    // The toolkit answers null when the exchange fails.
    return wxMenu::_find(old ? static_cast<::wxObject*>(old) : nullptr);
}

int32_t wxMenuBar::SetHelpString(int32_t id, const rt::String& help)
{
    ::wxMenuBar* bar = nativeMenuBar();
    if (::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr)
        item->SetHelp(toWxString(help));
    return 0;
}

int32_t wxMenuBar::SetItemLabel(int32_t id, const rt::String& label)
{
    ::wxMenuBar* bar = nativeMenuBar();
    if (::wxMenuItem* item = bar ? bar->FindItem(id) : nullptr)
        item->SetItemLabel(toWxString(label));
    return 0;
}

int32_t wxMenuBar::SetLabelTop(int32_t position, const rt::String& label)
{
    ::wxMenuBar* bar = nativeMenuBar();
    if (bar && hasMenuAt(bar, position))
        bar->SetMenuLabel(static_cast<size_t>(position), toWxString(label));
    return 0;
}

}  // namespace gui
