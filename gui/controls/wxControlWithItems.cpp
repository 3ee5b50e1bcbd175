// Choices and list boxes over the toolkit's, their native controls that give
// back their items' references when they die, and their resource handlers.

#include "gui/controls/wxControlWithItems.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/xrc/xh_choic.h>
#include <wx/xrc/xh_listb.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/controls/ItemData.h"
#include "gui/core/Guard.h"
#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

// Runs choices and list boxes through one set of item methods that reach either control as a
// ::wxItemContainer. An item's untyped slot may own a reference to an application object: it is
// taken before the slot is written and given back when the item is deleted, cleared, given other
// data or destroyed with its control. Indexes from callers are checked before the toolkit sees
// them, so a bad one gets an empty answer or changes nothing. Controls are built by Create or by a
// resource handler, which binds the wrapper afterwards.
int32_t flag(bool value) { return value ? 1 : 0; }

bool validIndex(const ::wxItemContainer& items, int32_t index)
{
    // The sign is tested first because -1 cast to unsigned becomes a huge number. With three
    // items, 0 to 2 pass while 3 and -1 fail; an empty container refuses each index.
    return index >= 0 && static_cast<unsigned>(index) < items.GetCount();
}

// Reads the slot of each item; the toolkit keeps the items themselves.
void releaseAll(::wxItemContainer& items)
{
    // A container whose items were added as plain strings has no untyped data. There is nothing to
    // give back then, and the toolkit would object to the question.
    if (!items.HasClientUntypedData())
        return;
    const unsigned count = items.GetCount();
    // The slots still hold their old pointers after this loop, so a caller must drop the items
    // next or be destroying the control. Running it twice over the same items would release each
    // object twice.
    for (unsigned i = 0; i < count; ++i)
        releaseItemData(items.GetClientData(i));
}

// The unbinding comes first so the wrapper reads null before any object goes.
template <class Control>
void dieWithItems(Control* control)
{
    toolkitEntry([&] {  // inside the toolkit's destruction
        unbindWrapper(static_cast<::wxObject*>(control));
        releaseAll(*control);
    });
}

class ZelChoice : public ::wxChoice {
public:
    ZelChoice() = default;  // for resource files: bound once the handler made the wrapper
    ZelChoice(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxArrayString& items,
              int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), items, style,
               ::wxDefaultValidator, "choice");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    // The slots have to be read in this destructor, because the items are gone once the toolkit's
    // own one has run.
    ~ZelChoice() override { dieWithItems(this); }
};

class ZelListBox : public ::wxListBox {
public:
    ZelListBox() = default;
    ZelListBox(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxArrayString& items,
               int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), items, style,
               ::wxDefaultValidator, "listBox");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    // As for ZelChoice, the objects are given back while the list still has its items.
    ~ZelListBox() override { dieWithItems(this); }
};

::wxItemContainer* itemsOf(const wxControlWithItems& wrapper)
{
    // ::wxObject and ::wxItemContainer are unrelated bases of the control, so the cast goes
    // sideways through the complete object. Only a dynamic cast can do that; it also gives null
    // when there is no native control.
    return dynamic_cast<::wxItemContainer*>(wrapper.nativeAs<::wxObject>());
}

::wxListBox* listBoxOf(const wxListBox& wrapper)
{
    return dynamic_cast<::wxListBox*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

// --- wxControlWithItems -----------------------------------------------------------

int32_t wxControlWithItems::Append(const rt::String& item, const rt::Ref<rt::Object>& clientData)
{
    ::wxItemContainer* items = itemsOf(*this);
    if (!items)
        return -1;
    // The slot's reference exists before the toolkit stores the pointer. If Append refuses the
    // item, the reference is given back below: an object with one reference goes to two and
    // returns to one. A null object makes both steps do nothing.
    void* slot = holdItemData(clientData);
    // In a sorted control the index tells where the item landed, which need not be the end.
    const int index = items->Append(toWxString(item), slot);
    if (index < 0)
        releaseItemData(slot);
    return index;
}

int32_t wxControlWithItems::AppendItems(const std::vector<rt::String>& strings)
{
    // These items come without objects, so no references are taken. An empty list never reaches
    // the toolkit.
    if (::wxItemContainer* items = itemsOf(*this); items && !strings.empty())
        items->Append(toWxArrayString(strings));
    return 0;
}

int32_t wxControlWithItems::Clear()
{
    if (::wxItemContainer* items = itemsOf(*this)) {
        // Must come before Clear, which forgets the slots and with them the only pointers to the
        // objects.
        releaseAll(*items);
        items->Clear();
    }
    return 0;
}

int32_t wxControlWithItems::DeleteItem(int32_t index)
{
    ::wxItemContainer* items = itemsOf(*this);
    if (!items || !validIndex(*items, index))
        return 0;
    // The slot is read before Delete, because afterwards the index names another item: once item 1
    // of three is deleted, the former item 2 answers to 1.
    if (items->HasClientUntypedData())
        releaseItemData(items->GetClientData(index));
    items->Delete(index);
    return 0;
}

int32_t wxControlWithItems::FindString(const rt::String& text, int32_t caseSensitive)
{
    ::wxItemContainer* items = itemsOf(*this);
    // Any non-zero caseSensitive asks for an exact match of case. -1 stands for no match as well
    // as for no native control.
    return items ? items->FindString(toWxString(text), caseSensitive != 0) : -1;
}

rt::Ref<rt::Object> wxControlWithItems::GetItemClientData(int32_t index)
{
    ::wxItemContainer* items = itemsOf(*this);
    // The last test keeps a container without untyped data from being asked for a slot; the caller
    // gets a null object instead.
    if (!items || !validIndex(*items, index) || !items->HasClientUntypedData())
        return {};
    // The Ref adds a reference for the caller, so the object outlives the item if the item is
    // deleted meanwhile.
    return itemDataOf(items->GetClientData(index));
}

int32_t wxControlWithItems::GetCount()
{
    ::wxItemContainer* items = itemsOf(*this);
    return items ? static_cast<int32_t>(items->GetCount()) : 0;
}

namespace {

// A list box with several selections answers with its first; the toolkit
// asserts when asked for the one selection of such a list.
int32_t firstSelection(::wxItemContainer& items)
{
    auto* list = dynamic_cast<::wxListBox*>(&items);
    // A choice fails the cast above and is asked directly, as is a list box with single selection.
    if (!list || !list->HasMultipleSelection())
        return items.GetSelection();
    ::wxArrayInt selections;
    // Selections of items 2 and 5 give 2, and an empty selection gives -1, the same as in the
    // single case.
    return list->GetSelections(selections) > 0 ? selections[0] : -1;
}

}  // namespace

int32_t wxControlWithItems::GetSelection()
{
    ::wxItemContainer* items = itemsOf(*this);
    return items ? firstSelection(*items) : -1;
}

rt::String wxControlWithItems::GetString(int32_t index)
{
    ::wxItemContainer* items = itemsOf(*this);
    if (!items || !validIndex(*items, index))
        return {};
    return fromWxString(items->GetString(index));
}

std::vector<rt::String> wxControlWithItems::GetStrings()
{
    ::wxItemContainer* items = itemsOf(*this);
    return items ? fromWxArrayString(items->GetStrings()) : std::vector<rt::String>();
}

rt::String wxControlWithItems::GetStringSelection()
{
    ::wxItemContainer* items = itemsOf(*this);
    // The -1 covers a missing control and a missing selection alike, and both give an empty string
    // below.
    const int32_t index = items ? firstSelection(*items) : -1;
    return index >= 0 ? fromWxString(items->GetString(index)) : rt::String();
}

int32_t wxControlWithItems::Insert(const rt::String& item, int32_t position,
                                   const rt::Ref<rt::Object>& clientData)
{
    ::wxItemContainer* items = itemsOf(*this);
    // The toolkit asserts on a position past the end; that is its refusal.
    if (!items || position < 0 || static_cast<unsigned>(position) > items->GetCount())
        return -1;
    // A position equal to the count gets this far and means the end: with three items, 0 to 3 are
    // accepted. The reference is handled as in Append, taken first and given back if the toolkit
    // refuses.
    void* slot = holdItemData(clientData);
    const int index = items->Insert(toWxString(item), position, slot);
    if (index < 0)
        releaseItemData(slot);
    return index;
}

int32_t wxControlWithItems::IsEmpty()
{
    ::wxItemContainer* items = itemsOf(*this);
    // A wrapper without a native control counts as empty, which agrees with the 0 from GetCount.
    return flag(!items || items->IsEmpty());
}

int32_t wxControlWithItems::SelectItem(int32_t index)
{
    // Follows the rules of SetSelection, so -1 clears the selection here too.
    return SetSelection(index);
}

int32_t wxControlWithItems::SetItemClientData(int32_t index, const rt::Ref<rt::Object>& clientData)
{
    ::wxItemContainer* items = itemsOf(*this);
    if (!items || !validIndex(*items, index))
        return 0;
    // The old pointer has to be fetched before the slot is overwritten, or its reference could
    // never be given back. Without untyped data there is no old object, and the release below does
    // nothing.
    void* previous = items->HasClientUntypedData() ? items->GetClientData(index) : nullptr;
    items->SetClientData(index, holdItemData(clientData));
    // Comes last, so that if the old object is freed here, the slot already holds the new one.
    releaseItemData(previous);
    return 0;
}

int32_t wxControlWithItems::SetSelection(int32_t index)
{
    ::wxItemContainer* items = itemsOf(*this);
    // -1 is let through because the toolkit takes it as no selection; other negative numbers and
    // indexes past the end are ignored.
    if (items && (index == -1 || validIndex(*items, index)))
        items->SetSelection(index);
    return 0;
}

int32_t wxControlWithItems::SetString(int32_t index, const rt::String& text)
{
    // Changes the text only, so the item's slot and its reference stay as they are.
    if (::wxItemContainer* items = itemsOf(*this); items && validIndex(*items, index))
        items->SetString(index, toWxString(text));
    return 0;
}

int32_t wxControlWithItems::SetStringSelection(const rt::String& text)
{
    // The toolkit's answer is dropped, so a caller cannot tell from the 0 whether an item matched.
    if (::wxItemContainer* items = itemsOf(*this))
        items->SetStringSelection(toWxString(text));
    return 0;
}

// --- wxChoice ---------------------------------------------------------------------

rt::Ref<wxChoice> wxChoice::_create(void* ptr)
{
    return wrapNative<wxChoice>(ptr);
}

rt::Ref<wxChoice> wxChoice::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxChoice> wxChoice::CreateChoice(const rt::Ref<wxWindow>& parent, int32_t id,
                                         const std::vector<rt::String>& items, int32_t x,
                                         int32_t y, int32_t width, int32_t height, int32_t style)
{
    return rt::make<wxChoice>()->Create(parent, id, items, x, y, width, height, style);
}

rt::Ref<wxChoice> wxChoice::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                   const std::vector<rt::String>& items, int32_t x, int32_t y,
                                   int32_t width, int32_t height, int32_t style)
{
    itemControlsModuleInit();
    // Holds the wrapper through the native constructor and OnInit, and becomes the result.
    rt::Ref<wxChoice> self(this);
    auto* native = new ZelChoice(this, nativeOf(parent), id, toWxArrayString(items), x, y, width,
                                 height, nativeStyle(style));
    // Stored as ::wxObject, the type itemsOf starts its cast from, and before OnInit so that items
    // can be added there.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxChoice::GetCurrentSelection()
{
    auto* choice = dynamic_cast<::wxChoice*>(nativeAs<::wxObject>());
    // While the list is dropped down, this can differ from GetSelection, which waits for the
    // choice to be accepted.
    return choice ? choice->GetCurrentSelection() : -1;
}

// --- wxListBox --------------------------------------------------------------------

rt::Ref<wxListBox> wxListBox::_create(void* ptr)
{
    return wrapNative<wxListBox>(ptr);
}

rt::Ref<wxListBox> wxListBox::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxListBox> wxListBox::CreateListBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                            const std::vector<rt::String>& items, int32_t x,
                                            int32_t y, int32_t width, int32_t height,
                                            int32_t style)
{
    return rt::make<wxListBox>()->Create(parent, id, items, x, y, width, height, style);
}

rt::Ref<wxListBox> wxListBox::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                     const std::vector<rt::String>& items, int32_t x, int32_t y,
                                     int32_t width, int32_t height, int32_t style)
{
    itemControlsModuleInit();
    // Same order as for wxChoice: hold the wrapper, build and bind the list, store the pointer,
    // then call OnInit.
    rt::Ref<wxListBox> self(this);
    auto* native = new ZelListBox(this, nativeOf(parent), id, toWxArrayString(items), x, y, width,
                                  height, nativeStyle(style));
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxListBox::Deselect(int32_t index)
{
    if (::wxListBox* list = listBoxOf(*this); list && validIndex(*list, index))
        list->Deselect(index);
    return 0;
}

std::vector<int32_t> wxListBox::GetSelections()
{
    ::wxListBox* list = listBoxOf(*this);
    if (!list)
        return {};
    ::wxArrayInt selections;
    // The returned count is not needed, since the array has the same length and stays empty when
    // nothing is selected.
    list->GetSelections(selections);
    return fromWxArrayInt(selections);
}

int32_t wxListBox::InsertItems(const std::vector<rt::String>& items, int32_t position)
{
    ::wxListBox* list = listBoxOf(*this);
    // A position equal to the count is allowed and adds at the end. An empty list or a position
    // outside that range changes nothing, and no objects are attached to the new items.
    if (list && !items.empty() && position >= 0 &&
        static_cast<unsigned>(position) <= list->GetCount())
        list->InsertItems(toWxArrayString(items), position);
    return 0;
}

int32_t wxListBox::HitTest(int32_t x, int32_t y)
{
    ::wxListBox* list = listBoxOf(*this);
    return list ? list->HitTest(::wxPoint(x, y)) : -1;
}

int32_t wxListBox::IsSelected(int32_t index)
{
    ::wxListBox* list = listBoxOf(*this);
    // The tests run from left to right, so the toolkit is asked only about an index that exists.
    return flag(list && validIndex(*list, index) && list->IsSelected(index));
}

int32_t wxListBox::SetFirstItem(int32_t index)
{
    if (::wxListBox* list = listBoxOf(*this); list && validIndex(*list, index))
        list->SetFirstItem(index);
    return 0;
}

int32_t wxListBox::SetFirstItemString(const rt::String& text)
{
    // The toolkit asserts on a missing text; here it only changes nothing.
    if (::wxListBox* list = listBoxOf(*this)) {
        // The search ignores case, so "apple" finds an item "Apple".
        const int index = list->FindString(toWxString(text), false);
        if (index != wxNOT_FOUND)
            list->SetFirstItem(index);
    }
    return 0;
}

// --- resource files ---------------------------------------------------------------

void addChoiceXmlHandler()
{
    using Handler = ControlXmlHandler<::wxChoiceXmlHandler, ZelChoice, &wxChoice::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxChoice"));
}

// The handler goes to the front of the resource system's list, which then owns it.
// ControlXmlHandler builds a ZelListBox for nodes of this class name, so lists from resource files
// also give back their items' references when they die.
void addListBoxXmlHandler()
{
    using Handler = ControlXmlHandler<::wxListBoxXmlHandler, ZelListBox, &wxListBox::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxListBox"));
}

}  // namespace gui
