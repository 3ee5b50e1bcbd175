#pragma once
// Controls with a list of string items, choices and list boxes. An item may
// carry an application object as its client data: the item holds one counted
// reference to it until the data is replaced, the item deleted, the control
// cleared or destroyed. Selection events carry the selected item's object.

#include "gui/windows/wxControl.h"

#include <vector>

namespace gui {

class wxControlWithItems : public wxControl {
public:
    // Index of the new item; a Null object is stored without a reference.
    virtual int32_t Append(const rt::String& item, const rt::Ref<rt::Object>& clientData);
    virtual int32_t AppendItems(const std::vector<rt::String>& items);  // no client data
    virtual int32_t Clear();
    virtual int32_t DeleteItem(int32_t index);
    virtual int32_t FindString(const rt::String& text, int32_t caseSensitive);  // -1 none
    // The null object for an item without data or a missing index.
    virtual rt::Ref<rt::Object> GetItemClientData(int32_t index);
    virtual int32_t GetCount();
    virtual int32_t GetSelection();
    virtual rt::String GetString(int32_t index);  // empty for a missing index
    virtual std::vector<rt::String> GetStrings();
    virtual rt::String GetStringSelection();
    // -1 when the position is past the end: nothing is stored, no reference kept.
    virtual int32_t Insert(const rt::String& item, int32_t position,
                           const rt::Ref<rt::Object>& clientData);
    virtual int32_t IsEmpty();
    virtual int32_t SelectItem(int32_t index);
    virtual int32_t SetItemClientData(int32_t index, const rt::Ref<rt::Object>& clientData);
    virtual int32_t SetSelection(int32_t index);  // -1 clears a single selection
    virtual int32_t SetString(int32_t index, const rt::String& text);
    virtual int32_t SetStringSelection(const rt::String& text);  // ignoring case
};

class wxChoice : public wxControlWithItems {
public:
    static rt::Ref<wxChoice> _create(void* ptr);
    static rt::Ref<wxChoice> _xrcNew(void* ptr);
    static rt::Ref<wxChoice> CreateChoice(const rt::Ref<wxWindow>& parent, int32_t id,
                                          const std::vector<rt::String>& items, int32_t x,
                                          int32_t y, int32_t width, int32_t height, int32_t style);
    // Makes and registers the native choice, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxChoice> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                     const std::vector<rt::String>& items, int32_t x, int32_t y,
                                     int32_t width, int32_t height, int32_t style);
    // While the list is open, the item under the highlight.
    virtual int32_t GetCurrentSelection();
};

class wxListBox : public wxControlWithItems {
public:
    static rt::Ref<wxListBox> _create(void* ptr);
    static rt::Ref<wxListBox> _xrcNew(void* ptr);
    static rt::Ref<wxListBox> CreateListBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                            const std::vector<rt::String>& items, int32_t x,
                                            int32_t y, int32_t width, int32_t height,
                                            int32_t style);
    virtual rt::Ref<wxListBox> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                      const std::vector<rt::String>& items, int32_t x, int32_t y,
                                      int32_t width, int32_t height, int32_t style);
    virtual int32_t Deselect(int32_t index);
    virtual std::vector<int32_t> GetSelections();
    virtual int32_t InsertItems(const std::vector<rt::String>& items, int32_t position);
    virtual int32_t HitTest(int32_t x, int32_t y);  // -1 over no item
    virtual int32_t IsSelected(int32_t index);
    virtual int32_t SetFirstItem(int32_t index);
    virtual int32_t SetFirstItemString(const rt::String& text);  // ignoring case
};

}  // namespace gui
