// The list control over the toolkit's, its native control that gives back the
// rows' references when it dies, the sort trampoline and the list events.

#include "gui/controls/wxListCtrl.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xh_listc.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/controls/ItemData.h"
#include "gui/controls/wxListItem.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/Guard.h"
#include "gui/core/WxString.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"
#include "gui/drawing/wxImageList.h"
#include "gui/windows/NativeStyle.h"

#include <exception>
#include <vector>

namespace gui {

namespace {

// Drives the toolkit's list control for the application: rows that carry counted objects, sorting
// by an application comparator, virtual lists and list events. A row's data word stands for one
// reference, so code that deletes or replaces a row reads the word before the native call and lets
// it go afterwards. Calls the other way, for virtual rows and comparisons, reach the application
// through the wrapper recorded in the native control. Methods that take an existing row or column
// mostly check it first and return a neutral value for a missing one.
int32_t flag(bool value) { return value ? 1 : 0; }

// The toolkit stores row data as an integer; here it is read back as the pointer that was put in.
// A row without data has the word 0, so it comes out as null.
void* wordOf(const ::wxListCtrl& list, long row)
{
    return reinterpret_cast<void*>(list.GetItemData(row));
}

// The rows' data words, read while the rows still exist. A virtual list keeps
// no data of its own.
std::vector<void*> rowWords(const ::wxListCtrl& list)
{
    std::vector<void*> words;
    if (list.IsVirtual())
        return words;
    const long count = list.GetItemCount();
    words.reserve(count);
    // One entry per row, repeats included: an object set on three rows is listed three times and
    // released three times, matching its three holds.
    for (long row = 0; row < count; ++row)
        words.push_back(wordOf(list, row));
    return words;
}

// Gives up one reference per entry. The words must have been read while the rows existed, and must
// not be released a second time.
void releaseWords(const std::vector<void*>& words)
{
    for (void* word : words)
        releaseItemData(word);
}

// The native control behind a wrapper. It has two duties beyond the toolkit's: to give back the
// rows' references when it is destroyed, and to turn the toolkit's questions about virtual rows
// into calls on the wrapper.
class ZelListCtrl : public ::wxListCtrl {
public:
    ZelListCtrl() = default;  // for resource files: bound once the handler made the wrapper
    // The owner is set before the window is made, so recorded() finds the wrapper even for a
    // question asked during Create, when the binding does not exist yet.
    ZelListCtrl(rt::Object* wrapper, ::wxWindow* parent, int32_t id, int32_t x, int32_t y,
                int32_t width, int32_t height, long style)
        : owner(wrapper)
    {
        Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), style, ::wxDefaultValidator,
               "listCtrl");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }

    // The rows' objects go while the wrapper is still bound, then the wrapper.
    ~ZelListCtrl() override
    {
        // This has to happen in the derived destructor: once the base destructor has run, the rows
        // and their data words can no longer be read.
        toolkitEntry([this] {
            releaseWords(rowWords(*this));
            unbindWrapper(static_cast<::wxObject*>(this));
        });
    }

    // The wrapper the control was made for: its comparator sorts, whichever
    // wrapper asked. A control from a resource file has only its registered one.
    rt::Ref<rt::Object> recorded() const
    {
        // Makes a counted reference from the bare pointer, so the wrapper stays alive for the
        // length of the caller's call.
        if (owner)
            return rt::Ref<rt::Object>(owner);
        // May be null when no wrapper is registered; the overrides below then give the toolkit an
        // empty text, -1 or no attributes.
        return findWrapper(static_cast<const ::wxObject*>(this));
    }

    ::wxString OnGetItemText(long row, long column) const override
    {
        return toolkitEntry([&]() -> ::wxString {
            if (rt::Ref<rt::Object> list = recorded())
                return toWxString(gui::wxListCtrl::_OnGetItemText(list, row, column));
            return {};
        });
    }

    // The toolkit takes -1 as no image, so that is also the answer when there is no wrapper to
    // ask.
    int OnGetItemImage(long row) const override
    {
        return toolkitEntry([&]() -> int {
            if (rt::Ref<rt::Object> list = recorded())
                return gui::wxListCtrl::_OnGetItemImage(list, row);
            return -1;
        });
    }

    int OnGetItemColumnImage(long row, long column) const override
    {
        return toolkitEntry([&]() -> int {
            if (rt::Ref<rt::Object> list = recorded())
                return gui::wxListCtrl::_OnGetItemColumnImage(list, row, column);
            return -1;
        });
    }

    // The application keeps the record alive while the row is drawn.
    ::wxItemAttr* OnGetItemAttr(long row) const override
    {
        return toolkitEntry([&]() -> ::wxItemAttr* {
            if (rt::Ref<rt::Object> list = recorded()) {
                // This local reference ends at the return, so the native pointer handed to the
                // toolkit is good only while something else holds the record. An empty result
                // becomes null, and the row is drawn in the list's own look.
                rt::Ref<wxListItemAttr> attr = gui::wxListCtrl::_OnGetItemAttr(list, row);
                return attr ? static_cast<::wxItemAttr*>(attr->wxItemAttrPtr) : nullptr;
            }
            return nullptr;
        });
    }

    rt::Object* owner = nullptr;  // no reference: the registry's keeps it alive
};

::wxListCtrl* listOf(const wxListCtrl& wrapper)
{
    // Gives null when the native object is not a list control. Callers test for that before
    // anything else, and then return their neutral value.
    return dynamic_cast<::wxListCtrl*>(wrapper.nativeAs<::wxObject>());
}

// In a list of three rows, 0 to 2 pass while -1 and 3 fail; in an empty list no row passes.
// Methods that give -1 a meaning of its own must let it through before asking here.
bool validRow(const ::wxListCtrl& list, int32_t row)
{
    return row >= 0 && row < list.GetItemCount();
}

// The toolkit asserts on a column past the last in report view.
bool validColumn(const ::wxListCtrl& list, int32_t column)
{
    // Outside report view any column passes, since the column count does not limit the call there.
    // In report view with two columns, 0 and 1 pass and 2 fails.
    return !list.InReportView() || (column >= 0 && column < list.GetColumnCount());
}

::wxListItem* itemOf(const rt::Ref<wxListItem>& item)
{
    // An empty reference gives null, so callers need one test for both a missing record and a
    // missing native item.
    return item ? item->native() : nullptr;
}

::wxImageList* imageListOf(const rt::Ref<wxImageList>& list)
{
    return list ? list->nativeAs<::wxImageList>() : nullptr;
}

// Returns a reference, not a copy: either to the wrapper's own native colour, good as long as the
// wrapper keeps it, or to the toolkit's global null colour. The null colour stands for no colour
// of its own.
const ::wxColour& colourOf(const rt::Ref<wxColour>& colour)
{
    ::wxColour* native = colour ? colour->native() : nullptr;
    return native ? *native : ::wxNullColour;
}

// Makes a new native colour at each call, so changing the result does not recolour the list. An
// unset colour is copied as an unset one.
rt::Ref<wxColour> colourCopy(const ::wxColour& colour)
{
    return wxColour::_create(static_cast<::wxObject*>(new ::wxColour(colour)));
}

// What one sort needs in its comparisons. The toolkit passes a single integer through to the
// compare function, so the address of this record travels in it.
struct SortCall {
    rt::Ref<rt::Object> list;  // the recorded wrapper
    std::exception_ptr error;  // the comparator's, raised again after the sort
};

int wxCALLBACK listCtrlSortCompare(wxIntPtr word1, wxIntPtr word2, wxIntPtr sortData)
{
    auto& call = *reinterpret_cast<SortCall*>(sortData);  // lives on SortItems' stack
    // An exception must not travel through the toolkit's sorting code. It is kept in call.error
    // instead, and the comparison answers 0, meaning equal.
    return deferredEntry(call.error, 0, [&] {
        return wxListCtrl::_sortCallback(itemDataOf(reinterpret_cast<void*>(word1)),
                                         itemDataOf(reinterpret_cast<void*>(word2)), call.list);
    });
}

}  // namespace

// --- wxListCtrl: creation ---------------------------------------------------------

void wxListCtrl::Delete()
{
    // The comparator or its data may refer back to this wrapper. Dropping both here breaks such a
    // circle, which would otherwise keep the wrapper's count above zero.
    callback = {};
    callbackData.reset();
    wxControl::Delete();
}

rt::Ref<wxListCtrl> wxListCtrl::_create(void* ptr)
{
    return wrapNative<wxListCtrl>(ptr);
}

rt::Ref<wxListCtrl> wxListCtrl::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxListCtrl> wxListCtrl::CreateListCtrl(const rt::Ref<wxWindow>& parent, int32_t id,
                                               int32_t x, int32_t y, int32_t width,
                                               int32_t height, int32_t style)
{
    return rt::make<wxListCtrl>()->Create(parent, id, x, y, width, height, style);
}

rt::Ref<wxListCtrl> wxListCtrl::Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                       int32_t y, int32_t width, int32_t height, int32_t style)
{
    wxListCtrlModuleInit();
    // Holds the wrapper while the native control is built and OnInit runs, since application code
    // may run there and drop its references.
    rt::Ref<wxListCtrl> self(this);
    // There is no matching delete: the parent window owns its child controls and destroys them
    // with itself.
    auto* native = new ZelListCtrl(this, nativeOf(parent), id, x, y, width, height,
                                   nativeStyle(style));
    // Comes before OnInit, so that an override can add columns and rows through this wrapper at
    // once.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

// --- item data --------------------------------------------------------------------

int32_t wxListCtrl::ClearAll()
{
    if (::wxListCtrl* list = listOf(*this)) {
        rt::Ref<wxListCtrl> keep(this);  // the deletion events' handlers run inside
        // Read out first, because after the call neither the rows nor their words exist.
        const std::vector<void*> words = rowWords(*list);
        list->ClearAll();
        // Released last, so an event handler that asks for a row's object during the clearing
        // still gets a live one.
        releaseWords(words);
    }
    return 0;
}

// Removes the rows but leaves the columns in place, unlike ClearAll.
int32_t wxListCtrl::DeleteAllItems()
{
    ::wxListCtrl* list = listOf(*this);
    if (!list)
        return 0;
    rt::Ref<wxListCtrl> keep(this);
    const std::vector<void*> words = rowWords(*list);
    const bool done = list->DeleteAllItems();
    releaseWords(words);
    return flag(done);
}

int32_t wxListCtrl::DeleteItem(int32_t row)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list || !validRow(*list, row))
        return 0;
    rt::Ref<wxListCtrl> keep(this);
    // A virtual list stores no word to give back, so null stands in for it. The word has to be
    // read now, as after the deletion the same index names the following row.
    void* word = list->IsVirtual() ? nullptr : wordOf(*list, row);
    const bool done = list->DeleteItem(row);
    // When the toolkit refuses, the row is still there and still needs its reference.
    if (done)
        releaseItemData(word);
    return flag(done);
}

// The row keeps its own reference; the caller gets another. A missing row and a virtual list both
// give an empty one.
rt::Ref<rt::Object> wxListCtrl::GetItemData(int32_t row)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list || !validRow(*list, row) || list->IsVirtual())
        return {};
    return itemDataOf(wordOf(*list, row));
}

int32_t wxListCtrl::SetItemData(int32_t row, const rt::Ref<rt::Object>& data)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list || !validRow(*list, row) || list->IsVirtual())
        return 0;
    // The new hold is taken before the old one is given up. If the same object is set again and
    // the row has the only reference, the count goes 1, 2, 1; in the other order it would reach 0
    // and the object would be destroyed.
    void* word = holdItemData(data);
    void* previous = wordOf(*list, row);
    // On refusal the row still has its previous word, so only the new hold is undone.
    if (!list->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(word))) {
        releaseItemData(word);
        return 0;
    }
    releaseItemData(previous);
    return 1;
}

// Looks for the very same object by address, so an equal but separate one is not found. An empty
// reference matches the first searched row whose word is null.
int32_t wxListCtrl::FindItemData(int32_t start, const rt::Ref<rt::Object>& data)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list || list->IsVirtual())
        return -1;
    const long count = list->GetItemCount();
    // The search begins after start: -1 begins at row 0, and 2 begins at row 3. Passing the last
    // result back in therefore finds the next match.
    for (long row = start < 0 ? 0 : start + 1L; row < count; ++row)
        if (wordOf(*list, row) == static_cast<void*>(data.get()))
            return static_cast<int32_t>(row);
    return -1;
}

int32_t wxListCtrl::InsertItem(const rt::Ref<wxListItem>& item)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxListItem* native = itemOf(item);
    // A new item's id is -1, on which the toolkit asserts: that is its refusal.
    if (!list || !native || native->GetId() < 0)
        return -1;
    void* word = nullptr;
    // The data field counts only when the mask names it. The row then takes a hold of its own, so
    // that releasing the row later does not use up a reference belonging to the item record.
    if (native->GetMask() & wxLIST_MASK_DATA)
        word = holdItemData(itemDataOf(reinterpret_cast<void*>(native->GetData())));
    const long row = list->InsertItem(*native);
    // No row was made, so nothing would ever give this hold back.
    if (row < 0)
        releaseItemData(word);
    return static_cast<int32_t>(row);
}

int32_t wxListCtrl::SetItem(const rt::Ref<wxListItem>& item)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxListItem* native = itemOf(item);
    // The row and column to change come from the item record itself, so the caller must have set
    // its id and column first.
    if (!list || !native || !validRow(*list, native->GetId()) ||
        !validColumn(*list, native->GetColumn()))
        return 0;
    // Without the data bit the row keeps its present object, and a virtual list has no word to
    // replace. In both cases the two words below stay null.
    const bool setsData = (native->GetMask() & wxLIST_MASK_DATA) && !list->IsVirtual();
    void* word = nullptr;
    void* previous = nullptr;
    if (setsData) {
        word = holdItemData(itemDataOf(reinterpret_cast<void*>(native->GetData())));
        previous = wordOf(*list, native->GetId());
    }
    const bool done = list->SetItem(*native);
    // Exactly one of the two words is now surplus: the replaced one after success, the new one
    // after a refusal.
    releaseItemData(done ? previous : word);
    return flag(done);
}

// --- sorting ----------------------------------------------------------------------

int32_t wxListCtrl::SortItems(ListCompareFunction comparator, const rt::Ref<rt::Object>& data)
{
    // Kept in the wrapper rather than passed along, because _sortCallback reads the comparator and
    // its data from the wrapper it is given.
    callback = std::move(comparator);
    callbackData = data;
    ::wxListCtrl* list = listOf(*this);
    if (!list)
        return 0;
    rt::Ref<wxListCtrl> keep(this);  // the comparator may drop the application's references
    auto* ours = dynamic_cast<ZelListCtrl*>(list);
    // A control made by this code names its recorded wrapper. For any other native list there is
    // none to ask, and this wrapper takes its place below.
    SortCall call{ours ? ours->recorded() : rt::Ref<rt::Object>(), nullptr};
    if (!call.list)
        call.list = rt::Ref<rt::Object>(this);
    // The toolkit finishes all comparisons before it returns, which is why the address of a local
    // record may be handed over.
    const bool done = list->SortItems(listCtrlSortCompare, reinterpret_cast<wxIntPtr>(&call));
    // Raised only now, when the toolkit's sorting code has left the stack. The sort's own result
    // is then not returned.
    if (call.error)
        std::rethrow_exception(call.error);
    return flag(done);
}

// The comparator sees the rows' objects, not their indexes. Its sign gives the order: if it
// returns -1 for objects holding 3 and 7, the row with 3 comes first; 0 makes them equal.
int32_t wxListCtrl::_sortCallback(const rt::Ref<rt::Object>& data1,
                                  const rt::Ref<rt::Object>& data2,
                                  const rt::Ref<rt::Object>& list)
{
    rt::Ref<wxListCtrl> control = rt::cast<wxListCtrl>(list);
    return control->callback(data1, data2, control->callbackData);
}

// --- virtual lists ----------------------------------------------------------------

rt::Ref<wxListItemAttr> wxListCtrl::OnGetItemAttr(int32_t)
{
    // The default for lists that do not override this: no attributes, so each row has the ordinary
    // look.
    return {};
}

// Static entry for the native control. It casts the recorded wrapper to its list type and makes a
// virtual call, so an application subclass's override runs. The other underscored item functions
// work the same way.
rt::Ref<wxListItemAttr> wxListCtrl::_OnGetItemAttr(const rt::Ref<rt::Object>& list, int32_t row)
{
    return rt::cast<wxListCtrl>(list)->OnGetItemAttr(row);
}

rt::String wxListCtrl::OnGetItemText(int32_t, int32_t)
{
    // Virtual rows stay blank until a subclass supplies their text.
    return {};
}

rt::String wxListCtrl::_OnGetItemText(const rt::Ref<rt::Object>& list, int32_t row,
                                      int32_t column)
{
    return rt::cast<wxListCtrl>(list)->OnGetItemText(row, column);
}

int32_t wxListCtrl::OnGetItemColumnImage(int32_t, int32_t)
{
    // -1 means no image for the cell.
    return -1;
}

int32_t wxListCtrl::_OnGetItemColumnImage(const rt::Ref<rt::Object>& list, int32_t row,
                                          int32_t column)
{
    return rt::cast<wxListCtrl>(list)->OnGetItemColumnImage(row, column);
}

int32_t wxListCtrl::OnGetItemImage(int32_t)
{
    return -1;
}

int32_t wxListCtrl::_OnGetItemImage(const rt::Ref<rt::Object>& list, int32_t row)
{
    return rt::cast<wxListCtrl>(list)->OnGetItemImage(row);
}

// --- image lists and label editing ------------------------------------------------

int32_t wxListCtrl::AssignImageList(const rt::Ref<wxImageList>& images, int32_t which)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxImageList* native = imageListOf(images);
    if (!list || !native)
        return 0;
    // From here on the native list owns the images and deletes them when it is destroyed.
    list->AssignImageList(native, which);
    // The images now belong to the list, so their wrapper's tie to them is cut. Application code
    // should not go on using that wrapper for them.
    unbindWrapper(static_cast<::wxObject*>(native));
    return 0;
}

// Unlike AssignImageList, this leaves ownership with the application, which must keep the images
// alive as long as the list uses them. An empty reference passes null and takes the present images
// off the list.
int32_t wxListCtrl::SetImageList(const rt::Ref<wxImageList>& images, int32_t which)
{
    if (::wxListCtrl* list = listOf(*this))
        list->SetImageList(imageListOf(images), which);
    return 0;
}

rt::Ref<wxImageList> wxListCtrl::GetImageList(int32_t which)
{
    ::wxListCtrl* list = listOf(*this);
    // The toolkit knows three image lists: normal is 0, small is 1 and state is 2.
    if (!list || which < 0 || which > 2)
        return {};
    return wxImageList::_create(static_cast<::wxObject*>(list->GetImageList(which)));
}

int32_t wxListCtrl::EditLabel(int32_t row)
{
    if (::wxListCtrl* list = listOf(*this); list && validRow(*list, row))
        list->EditLabel(row);
    return 0;
}

rt::Ref<wxTextCtrl> wxListCtrl::GetEditControl()
{
    ::wxListCtrl* list = listOf(*this);
    ::wxTextCtrl* editor = list ? list->GetEditControl() : nullptr;
    // The toolkit has an editor only while a label is being edited; otherwise null is passed on.
    return wxTextCtrl::_create(editor ? static_cast<::wxObject*>(editor) : nullptr);
}

// --- columns ----------------------------------------------------------------------

int32_t wxListCtrl::DeleteColumn(int32_t column)
{
    ::wxListCtrl* list = listOf(*this);
    // Compared with the count directly, because validColumn lets any number pass outside report
    // view. GetColumn and SetColumn below do the same.
    if (!list || column < 0 || column >= list->GetColumnCount())
        return 0;
    return flag(list->DeleteColumn(column));
}

int32_t wxListCtrl::GetColumn(int32_t column, const rt::Ref<wxListItem>& item)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxListItem* native = itemOf(item);
    if (!list || !native || column < 0 || column >= list->GetColumnCount())
        return 0;
    // The item's mask tells the toolkit which fields to fill in, so the caller sets it beforehand.
    return flag(list->GetColumn(column, *native));
}

int32_t wxListCtrl::GetColumnCount()
{
    ::wxListCtrl* list = listOf(*this);
    return list ? list->GetColumnCount() : 0;
}

int32_t wxListCtrl::GetColumnWidth(int32_t column)
{
    ::wxListCtrl* list = listOf(*this);
    // Uses validColumn rather than the bare count, so the call also works in list view, where no
    // columns are defined.
    if (!list || !validColumn(*list, column))
        return 0;
    return list->GetColumnWidth(column);
}

// Returns the index the toolkit gave the new column, or -1 when there is no list or the toolkit
// refuses.
int32_t wxListCtrl::InsertColumn(int32_t column, const rt::String& heading, int32_t format,
                                 int32_t width)
{
    ::wxListCtrl* list = listOf(*this);
    return list ? static_cast<int32_t>(list->InsertColumn(column, toWxString(heading), format,
                                                          width))
                : -1;
}

int32_t wxListCtrl::InsertColumnItem(int32_t column, const rt::Ref<wxListItem>& item)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxListItem* native = itemOf(item);
    return list && native ? static_cast<int32_t>(list->InsertColumn(column, *native)) : -1;
}

int32_t wxListCtrl::SetColumn(int32_t column, const rt::Ref<wxListItem>& item)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxListItem* native = itemOf(item);
    if (!list || !native || column < 0 || column >= list->GetColumnCount())
        return 0;
    return flag(list->SetColumn(column, *native));
}

int32_t wxListCtrl::SetColumnWidth(int32_t column, int32_t width)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list || !validColumn(*list, column))
        return 0;
    // The width goes through unchecked, since negative values have a meaning: -1 fits the column
    // to its contents and -2 to its heading.
    return flag(list->SetColumnWidth(column, width));
}

// --- rows -------------------------------------------------------------------------

int32_t wxListCtrl::Arrange(int32_t how)
{
    ::wxListCtrl* list = listOf(*this);
    // The test for a list comes first and short-circuits, so no list and a refusal both end as 0.
    return flag(list && list->Arrange(how));
}

int32_t wxListCtrl::EnsureVisible(int32_t row)
{
    ::wxListCtrl* list = listOf(*this);
    return flag(list && validRow(*list, row) && list->EnsureVisible(row));
}

int32_t wxListCtrl::FindItem(int32_t start, const rt::String& text, int32_t partial)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list)
        return -1;
    const long count = list->GetItemCount();
    // As in FindItemData, the search starts one row after start, and a negative start covers the
    // whole list.
    for (long row = start < 0 ? 0 : start + 1L; row < count; ++row) {
        const rt::String label = fromWxString(list->GetItemText(row));
        // Only exactly 1 asks for a prefix match; any other value compares the whole label.
        // Searching for "Mon" finds "Monday" with partial 1 but not with 0.
        if (partial == 1 ? rt::startsWith(label, text) : label == text)
            return static_cast<int32_t>(row);
    }
    return -1;
}

int32_t wxListCtrl::FindItemAtPos(int32_t start, int32_t x, int32_t y, int32_t direction)
{
    ::wxListCtrl* list = listOf(*this);
    return list ? static_cast<int32_t>(list->FindItem(start, ::wxPoint(x, y), direction)) : -1;
}

int32_t wxListCtrl::GetCountPerPage()
{
    ::wxListCtrl* list = listOf(*this);
    return list ? list->GetCountPerPage() : 0;
}

int32_t wxListCtrl::GetItem(const rt::Ref<wxListItem>& item)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxListItem* native = itemOf(item);
    // The record's id and column choose the cell and its mask chooses the fields, so all three
    // must be set before the call.
    if (!list || !native || !validRow(*list, native->GetId()) ||
        !validColumn(*list, native->GetColumn()))
        return 0;
    return flag(list->GetItem(*native));
}

// A missing row gives a wrapper around an unset colour, the same as a row for which the toolkit
// reports none.
rt::Ref<wxColour> wxListCtrl::GetItemBackgroundColour(int32_t row)
{
    ::wxListCtrl* list = listOf(*this);
    return colourCopy(list && validRow(*list, row) ? list->GetItemBackgroundColour(row)
                                                   : ::wxNullColour);
}

int32_t wxListCtrl::GetItemCount()
{
    ::wxListCtrl* list = listOf(*this);
    return list ? list->GetItemCount() : 0;
}

rt::Ref<wxFont> wxListCtrl::GetItemFont(int32_t row)
{
    ::wxListCtrl* list = listOf(*this);
    // Falls back to the null font for a missing row, and the result wraps a separate copy, so
    // changing it leaves the row alone.
    const ::wxFont font = list && validRow(*list, row) ? list->GetItemFont(row) : ::wxNullFont;
    return wxFont::_create(static_cast<::wxObject*>(new ::wxFont(font)));
}

int32_t wxListCtrl::GetItemPosition(int32_t row, int32_t& x, int32_t& y)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxPoint point;
    // The toolkit fills a local point, so x and y keep the caller's values whenever the result is
    // 0.
    if (!list || !validRow(*list, row) || !list->GetItemPosition(row, point))
        return 0;
    x = point.x;
    y = point.y;
    return 1;
}

// The code picks which part of the row is measured: 0 is the whole row, 1 the icon and 2 the
// label. The four outputs are written only on success.
int32_t wxListCtrl::GetItemRect(int32_t row, int32_t& x, int32_t& y, int32_t& width,
                                int32_t& height, int32_t code)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxRect rect;
    if (!list || !validRow(*list, row) || !list->GetItemRect(row, rect, code))
        return 0;
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
    return 1;
}

int32_t wxListCtrl::GetSubItemRect(int32_t row, int32_t subItem, int32_t& x, int32_t& y,
                                   int32_t& width, int32_t& height, int32_t code)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxRect rect;
    // Report view is required first, since validColumn would accept any column elsewhere. A
    // subItem of -1 asks for the whole row: with three columns, -1 to 2 pass and 3 is refused.
    if (!list || !validRow(*list, row) || !list->InReportView() ||
        (subItem != -1 && !validColumn(*list, subItem)) ||
        !list->GetSubItemRect(row, subItem, rect, code))
        return 0;
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
    return 1;
}

int32_t wxListCtrl::GetItemSpacing(int32_t& x, int32_t& y)
{
    // The result is 0 in either case; only the outputs show whether there was a list, as they are
    // left untouched without one.
    if (::wxListCtrl* list = listOf(*this)) {
        const ::wxSize spacing = list->GetItemSpacing();
        x = spacing.x;
        y = spacing.y;
    }
    return 0;
}

// The mask limits which state bits are reported. A missing row gives 0, the same as a row with
// none of those bits set.
int32_t wxListCtrl::GetItemState(int32_t row, int32_t stateMask)
{
    ::wxListCtrl* list = listOf(*this);
    return list && validRow(*list, row) ? list->GetItemState(row, stateMask) : 0;
}

rt::String wxListCtrl::GetItemText(int32_t row)
{
    ::wxListCtrl* list = listOf(*this);
    return list && validRow(*list, row) ? fromWxString(list->GetItemText(row)) : rt::String();
}

rt::Ref<wxColour> wxListCtrl::GetItemTextColour(int32_t row)
{
    ::wxListCtrl* list = listOf(*this);
    return colourCopy(list && validRow(*list, row) ? list->GetItemTextColour(row)
                                                   : ::wxNullColour);
}

// Searches after the given row, with -1 starting before the first. To walk the selected rows, pass
// each result back in until -1 returns.
int32_t wxListCtrl::GetNextItem(int32_t row, int32_t geometry, int32_t state)
{
    ::wxListCtrl* list = listOf(*this);
    return list ? static_cast<int32_t>(list->GetNextItem(row, geometry, state)) : -1;
}

int32_t wxListCtrl::GetSelectedItemCount()
{
    ::wxListCtrl* list = listOf(*this);
    return list ? list->GetSelectedItemCount() : 0;
}

rt::Ref<wxColour> wxListCtrl::GetTextColour()
{
    ::wxListCtrl* list = listOf(*this);
    return colourCopy(list ? list->GetTextColour() : ::wxNullColour);
}

// Without a list the answer is 0, which is also the index of the first row.
int32_t wxListCtrl::GetTopItem()
{
    ::wxListCtrl* list = listOf(*this);
    return list ? static_cast<int32_t>(list->GetTopItem()) : 0;
}

int32_t wxListCtrl::GetViewRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    // The toolkit has no view rectangle in list view and asserts there.
    if (::wxListCtrl* list = listOf(*this); list && !list->HasFlag(wxLC_LIST)) {
        const ::wxRect rect = list->GetViewRect();
        x = rect.x;
        y = rect.y;
        width = rect.width;
        height = rect.height;
    }
    return 0;
}

int32_t wxListCtrl::HitTest(int32_t x, int32_t y, int32_t flags)
{
    // Takes the column that HitTestSub reports, which this shorter form does not pass on.
    int32_t subItem = 0;
    return HitTestSub(x, y, flags, subItem);
}

int32_t wxListCtrl::HitTestSub(int32_t x, int32_t y, int32_t flags, int32_t& subItem)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list)
        return -1;
    // The toolkit writes its own flags into this variable, so it gets a local copy. The caller
    // learns the row and, through subItem, the column.
    int nativeFlags = flags;
    // Starts at -1, so a point over no column leaves subItem at -1. Without a list subItem is not
    // written at all.
    long column = -1;
    const long row = list->HitTest(::wxPoint(x, y), nativeFlags, &column);
    subItem = static_cast<int32_t>(column);
    return static_cast<int32_t>(row);
}

// The new row has no data word, so there is no reference to take here; SetItemData can attach an
// object later. The result is the row's real index, which may differ from the one asked for in a
// sorted list.
int32_t wxListCtrl::InsertStringItem(int32_t index, const rt::String& label)
{
    ::wxListCtrl* list = listOf(*this);
    return list ? static_cast<int32_t>(list->InsertItem(index, toWxString(label))) : -1;
}

int32_t wxListCtrl::InsertImageItem(int32_t index, int32_t image)
{
    ::wxListCtrl* list = listOf(*this);
    return list ? static_cast<int32_t>(list->InsertItem(index, image)) : -1;
}

int32_t wxListCtrl::InsertImageStringItem(int32_t index, const rt::String& label, int32_t image)
{
    ::wxListCtrl* list = listOf(*this);
    return list ? static_cast<int32_t>(list->InsertItem(index, toWxString(label), image)) : -1;
}

// Redraws one row. A virtual list asks for its texts when it draws, so this is how a change in the
// application's data becomes visible.
int32_t wxListCtrl::RefreshItem(int32_t row)
{
    if (::wxListCtrl* list = listOf(*this); list && validRow(*list, row))
        list->RefreshItem(row);
    return 0;
}

int32_t wxListCtrl::RefreshItems(int32_t from, int32_t to)
{
    ::wxListCtrl* list = listOf(*this);
    // Both ends are included and must exist in rising order. With five rows, 1 to 3 is redrawn,
    // while 3 to 1 and 2 to 5 do nothing.
    if (list && validRow(*list, from) && validRow(*list, to) && from <= to)
        list->RefreshItems(from, to);
    return 0;
}

int32_t wxListCtrl::ScrollList(int32_t dx, int32_t dy)
{
    ::wxListCtrl* list = listOf(*this);
    return flag(list && list->ScrollList(dx, dy));
}

int32_t wxListCtrl::SetStringItem(int32_t row, int32_t column, const rt::String& label,
                                  int32_t image)
{
    ::wxListCtrl* list = listOf(*this);
    if (!list || !validRow(*list, row) || !validColumn(*list, column))
        return 0;
    // An image of -1 changes only the text and leaves the cell's image as it is.
    return static_cast<int32_t>(list->SetItem(row, column, toWxString(label), image));
}

int32_t wxListCtrl::SetItemBackgroundColour(int32_t row, const rt::Ref<wxColour>& colour)
{
    // An empty colour reference arrives at the toolkit as the null colour, through colourOf.
    if (::wxListCtrl* list = listOf(*this); list && validRow(*list, row))
        list->SetItemBackgroundColour(row, colourOf(colour));
    return 0;
}

// No references have to be released when the count shrinks, because a virtual list's rows carry no
// data words.
int32_t wxListCtrl::SetItemCount(int32_t count)
{
    // Only a virtual list has a row count of its own; the toolkit asserts otherwise.
    if (::wxListCtrl* list = listOf(*this); list && list->IsVirtual())
        list->SetItemCount(count);
    return 0;
}

int32_t wxListCtrl::SetItemFont(int32_t row, const rt::Ref<wxFont>& font)
{
    ::wxListCtrl* list = listOf(*this);
    ::wxFont* native = font ? font->native() : nullptr;
    if (list && validRow(*list, row))
        list->SetItemFont(row, native ? *native : ::wxNullFont);
    return 0;
}

int32_t wxListCtrl::SetItemImage(int32_t row, int32_t image)
{
    ::wxListCtrl* list = listOf(*this);
    return flag(list && validRow(*list, row) && list->SetItemImage(row, image));
}

int32_t wxListCtrl::SetItemColumnImage(int32_t row, int32_t column, int32_t image)
{
    ::wxListCtrl* list = listOf(*this);
    // Checks run from left to right, so the toolkit is called only with a row and a column that
    // passed.
    return flag(list && validRow(*list, row) && validColumn(*list, column) &&
                list->SetItemColumnImage(row, column, image));
}

int32_t wxListCtrl::SetItemPosition(int32_t row, int32_t x, int32_t y)
{
    ::wxListCtrl* list = listOf(*this);
    return flag(list && validRow(*list, row) && list->SetItemPosition(row, ::wxPoint(x, y)));
}

// The mask names the bits to change and state gives their new values. wxLIST_STATE_SELECTED in
// both selects a row; with state 0 and the same mask it is deselected.
int32_t wxListCtrl::SetItemState(int32_t row, int32_t state, int32_t stateMask)
{
    ::wxListCtrl* list = listOf(*this);
    // -1 is every row.
    if (!list || (row != -1 && !validRow(*list, row)))
        return 0;
    rt::Ref<wxListCtrl> keep(this);  // the selection events' handlers run inside
    return flag(list->SetItemState(row, state, stateMask));
}

int32_t wxListCtrl::SetItemText(int32_t row, const rt::String& text)
{
    if (::wxListCtrl* list = listOf(*this); list && validRow(*list, row))
        list->SetItemText(row, toWxString(text));
    return 0;
}

int32_t wxListCtrl::SetItemTextColour(int32_t row, const rt::Ref<wxColour>& colour)
{
    if (::wxListCtrl* list = listOf(*this); list && validRow(*list, row))
        list->SetItemTextColour(row, colourOf(colour));
    return 0;
}

int32_t wxListCtrl::SetSingleStyle(int32_t style, int32_t add)
{
    // Only the low byte of add decides: 1 and 0x101 add the style, while 0 and 0x100 remove it.
    // The style is translated as it is at creation.
    if (::wxListCtrl* list = listOf(*this))
        list->SetSingleStyle(nativeStyle(style), (add & 0xFF) != 0);
    return 0;
}

int32_t wxListCtrl::SetTextColour(const rt::Ref<wxColour>& colour)
{
    if (::wxListCtrl* list = listOf(*this))
        list->SetTextColour(colourOf(colour));
    return 0;
}

// --- wxListEvent ------------------------------------------------------------------

rt::Ref<wxListEvent> wxListEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxListEvent>(nativeEvent, record);
}

// With GetCacheTo this gives the rows a virtual list is about to show, both ends included, so the
// application can load them in one go. Like the other getters, it returns a neutral value when
// there is no native list event.
int32_t wxListEvent::GetCacheFrom()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? static_cast<int32_t>(event->GetCacheFrom()) : 0;
}

int32_t wxListEvent::GetCacheTo()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? static_cast<int32_t>(event->GetCacheTo()) : 0;
}

int32_t wxListEvent::GetKeyCode()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? event->GetKeyCode() : 0;
}

// -1 rather than 0 without an event, since 0 is a real row.
int32_t wxListEvent::GetIndex()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? static_cast<int32_t>(event->GetIndex()) : -1;
}

int32_t wxListEvent::GetColumn()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? event->GetColumn() : -1;
}

int32_t wxListEvent::GetPoint(int32_t& x, int32_t& y)
{
    // The outputs are written only when there is a native event, so callers should set them
    // beforehand.
    if (auto* event = nativeAs<::wxListEvent>()) {
        x = event->GetPoint().x;
        y = event->GetPoint().y;
    }
    return 0;
}

rt::String wxListEvent::GetLabel()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? fromWxString(event->GetLabel()) : rt::String();
}

// In the toolkit this and GetLabel both read the text of the event's item.
rt::String wxListEvent::GetText()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? fromWxString(event->GetText()) : rt::String();
}

int32_t wxListEvent::GetImage()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? event->GetImage() : -1;
}

int32_t wxListEvent::GetData()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? static_cast<int32_t>(event->GetData()) : 0;
}

int32_t wxListEvent::GetMask()
{
    auto* event = nativeAs<::wxListEvent>();
    return event ? static_cast<int32_t>(event->GetMask()) : 0;
}

rt::Ref<wxListItem> wxListEvent::GetItem()
{
    auto* event = nativeAs<::wxListEvent>();
    if (!event)
        return {};
    // A copy on the heap, because the native event and the item inside it end when the event has
    // been handled. Changing the copy does not change the row.
    return wxListItem::_create(static_cast<::wxObject*>(new ::wxListItem(event->GetItem())));
}

int32_t wxListEvent::IsEditCancelled()
{
    auto* event = nativeAs<::wxListEvent>();
    // Tells an abandoned label edit from a finished one; 0 also when there is no event.
    return flag(event && event->IsEditCancelled());
}

// --- resource files ---------------------------------------------------------------

namespace {

// Records the new wrapper in the control as the wrapper-made constructor does.
class ZelListCtrlXmlHandler
    : public ControlXmlHandler<::wxListCtrlXmlHandler, ZelListCtrl, &wxListCtrl::_xrcNew> {
public:
    ZelListCtrlXmlHandler() : ControlXmlHandler("wxListCtrl") {}
    ::wxObject* DoCreateResource() override
    {
        ::wxObject* made = ControlXmlHandler::DoCreateResource();
        // The control was default-constructed, so its owner is null until the handler has made and
        // registered the wrapper. The reference from findWrapper ends with this statement, leaving
        // a bare pointer that relies on the registry's reference. An owner already set is left
        // alone.
        if (auto* list = dynamic_cast<ZelListCtrl*>(made); list && !list->owner)
            list->owner = findWrapper(made).get();
        return made;
    }
};

}  // namespace

// The resource system takes ownership of the handler and, as it is inserted at the front, asks it
// before those registered earlier.
void addListCtrlXmlHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelListCtrlXmlHandler);
}

}  // namespace gui
