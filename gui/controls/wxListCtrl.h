#pragma once
// The list control: rows with texts, images and one application object each.
// A row that holds an object owns one reference to it, given back when the
// row's data is replaced, the row deleted, the control emptied or destroyed.
// SortItems hands the rows' objects to the application's comparator.

#include "gui/controls/ControlEvents.h"
#include "gui/windows/wxControl.h"
#include "runtime/Func.h"

namespace gui {

class wxColour;
class wxFont;
class wxImageList;
class wxListItem;
class wxListItemAttr;
class wxTextCtrl;

// (row object 1, row object 2, the data given to SortItems): negative when the
// first row goes before the second, positive after, 0 equal.
using ListCompareFunction = rt::Func<int32_t(const rt::Ref<rt::Object>&,
                                             const rt::Ref<rt::Object>&,
                                             const rt::Ref<rt::Object>&)>;

class wxListEvent : public wxNotifyEvent {
public:
    static rt::Ref<wxListEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t GetCacheFrom();
    virtual int32_t GetCacheTo();
    virtual int32_t GetKeyCode();
    virtual int32_t GetIndex();
    virtual int32_t GetColumn();
    virtual int32_t GetPoint(int32_t& x, int32_t& y);
    virtual rt::String GetLabel();
    virtual rt::String GetText();
    virtual int32_t GetImage();
    virtual int32_t GetData();  // the data word's low 32 bits, not an object
    virtual int32_t GetMask();
    // A copy of the event's item; its data is the row's object, uncounted.
    virtual rt::Ref<wxListItem> GetItem();
    virtual int32_t IsEditCancelled();
};

class wxListCtrl : public wxControl {
public:
    ListCompareFunction callback;        // the last SortItems comparator
    rt::Ref<rt::Object> callbackData;    // and its third argument

    void Delete() override;

    static rt::Ref<wxListCtrl> _create(void* ptr);
    static rt::Ref<wxListCtrl> _xrcNew(void* ptr);
    static rt::Ref<wxListCtrl> CreateListCtrl(const rt::Ref<wxWindow>& parent, int32_t id,
                                              int32_t x, int32_t y, int32_t width, int32_t height,
                                              int32_t style);
    // Makes and registers the native control, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxListCtrl> Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                       int32_t y, int32_t width, int32_t height, int32_t style);

    virtual int32_t Arrange(int32_t flag);
    // The control owns the list from now on; its wrapper lets go of it.
    virtual int32_t AssignImageList(const rt::Ref<wxImageList>& list, int32_t which);
    virtual int32_t ClearAll();        // rows and columns; 0
    virtual int32_t DeleteAllItems();  // rows only
    virtual int32_t DeleteColumn(int32_t column);
    virtual int32_t DeleteItem(int32_t row);
    virtual int32_t EditLabel(int32_t row);
    virtual int32_t EnsureVisible(int32_t row);
    // Rows after `start` only; -1 none. `partial` 1: the label starts with the text.
    virtual int32_t FindItem(int32_t start, const rt::String& text, int32_t partial);
    virtual int32_t FindItemData(int32_t start, const rt::Ref<rt::Object>& data);
    virtual int32_t FindItemAtPos(int32_t start, int32_t x, int32_t y, int32_t direction);
    virtual int32_t GetColumn(int32_t column, const rt::Ref<wxListItem>& item);
    virtual int32_t GetColumnCount();
    virtual int32_t GetColumnWidth(int32_t column);  // 0 past the last column
    virtual int32_t GetCountPerPage();
    virtual rt::Ref<wxTextCtrl> GetEditControl();  // Null unless a label is being edited
    virtual rt::Ref<wxImageList> GetImageList(int32_t which);
    virtual int32_t GetItem(const rt::Ref<wxListItem>& item);  // fills it; uncounted data
    virtual rt::Ref<wxColour> GetItemBackgroundColour(int32_t row);
    virtual int32_t GetItemCount();
    virtual rt::Ref<rt::Object> GetItemData(int32_t row);  // Null for none or no such row
    virtual rt::Ref<wxFont> GetItemFont(int32_t row);
    virtual int32_t GetItemPosition(int32_t row, int32_t& x, int32_t& y);
    virtual int32_t GetItemRect(int32_t row, int32_t& x, int32_t& y, int32_t& width,
                                int32_t& height, int32_t code);
    virtual int32_t GetSubItemRect(int32_t row, int32_t subItem, int32_t& x, int32_t& y,
                                   int32_t& width, int32_t& height, int32_t code);
    virtual int32_t GetItemSpacing(int32_t& x, int32_t& y);
    virtual int32_t GetItemState(int32_t row, int32_t stateMask);
    virtual rt::String GetItemText(int32_t row);
    virtual rt::Ref<wxColour> GetItemTextColour(int32_t row);
    virtual int32_t GetNextItem(int32_t row, int32_t geometry, int32_t state);
    virtual int32_t GetSelectedItemCount();
    virtual rt::Ref<wxColour> GetTextColour();
    virtual int32_t GetTopItem();
    virtual int32_t GetViewRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    // The hit-test flags are not passed back.
    virtual int32_t HitTest(int32_t x, int32_t y, int32_t flags);
    virtual int32_t HitTestSub(int32_t x, int32_t y, int32_t flags, int32_t& subItem);
    virtual int32_t InsertColumn(int32_t column, const rt::String& heading, int32_t format,
                                 int32_t width);
    virtual int32_t InsertColumnItem(int32_t column, const rt::Ref<wxListItem>& item);
    // The new row takes a reference of its own to the item's object.
    virtual int32_t InsertItem(const rt::Ref<wxListItem>& item);
    virtual int32_t InsertStringItem(int32_t index, const rt::String& label);
    virtual int32_t InsertImageItem(int32_t index, int32_t image);
    virtual int32_t InsertImageStringItem(int32_t index, const rt::String& label, int32_t image);
    virtual int32_t RefreshItem(int32_t row);
    virtual int32_t RefreshItems(int32_t from, int32_t to);
    virtual int32_t ScrollList(int32_t dx, int32_t dy);
    virtual int32_t SetColumn(int32_t column, const rt::Ref<wxListItem>& item);
    virtual int32_t SetColumnWidth(int32_t column, int32_t width);  // nothing past the last
    virtual int32_t SetImageList(const rt::Ref<wxImageList>& list, int32_t which);
    virtual int32_t SetItem(const rt::Ref<wxListItem>& item);
    virtual int32_t SetStringItem(int32_t row, int32_t column, const rt::String& label,
                                  int32_t image);
    virtual int32_t SetItemBackgroundColour(int32_t row, const rt::Ref<wxColour>& colour);
    virtual int32_t SetItemCount(int32_t count);  // virtual lists only
    virtual int32_t SetItemData(int32_t row, const rt::Ref<rt::Object>& data);
    virtual int32_t SetItemFont(int32_t row, const rt::Ref<wxFont>& font);
    virtual int32_t SetItemImage(int32_t row, int32_t image);
    virtual int32_t SetItemColumnImage(int32_t row, int32_t column, int32_t image);
    virtual int32_t SetItemPosition(int32_t row, int32_t x, int32_t y);
    virtual int32_t SetItemState(int32_t row, int32_t state, int32_t stateMask);
    virtual int32_t SetItemText(int32_t row, const rt::String& text);
    virtual int32_t SetItemTextColour(int32_t row, const rt::Ref<wxColour>& colour);
    virtual int32_t SetSingleStyle(int32_t style, int32_t add);
    virtual int32_t SetTextColour(const rt::Ref<wxColour>& colour);
    // Keeps the comparator and a reference to `data` until the next sort or
    // the wrapper's release. An error the comparator raises ends the sort and
    // is raised again here.
    virtual int32_t SortItems(ListCompareFunction comparator, const rt::Ref<rt::Object>& data);
    static int32_t _sortCallback(const rt::Ref<rt::Object>& data1,
                                 const rt::Ref<rt::Object>& data2,
                                 const rt::Ref<rt::Object>& list);

    // A virtual list's rows, asked for while the toolkit draws.
    virtual rt::Ref<wxListItemAttr> OnGetItemAttr(int32_t row);  // kept alive by the caller
    static rt::Ref<wxListItemAttr> _OnGetItemAttr(const rt::Ref<rt::Object>& list, int32_t row);
    virtual rt::String OnGetItemText(int32_t row, int32_t column);
    static rt::String _OnGetItemText(const rt::Ref<rt::Object>& list, int32_t row,
                                     int32_t column);
    virtual int32_t OnGetItemColumnImage(int32_t row, int32_t column);
    static int32_t _OnGetItemColumnImage(const rt::Ref<rt::Object>& list, int32_t row,
                                         int32_t column);
    virtual int32_t OnGetItemImage(int32_t row);
    static int32_t _OnGetItemImage(const rt::Ref<rt::Object>& list, int32_t row);
};

}  // namespace gui
