#pragma once
// Row and column descriptions of the list control, and per-row display
// attributes: owning wrappers of heap toolkit records.
//
// An item given an object with SetData keeps its own reference to it until the
// data is replaced, the item cleared or released; a row that receives the
// item's data takes a reference of its own. So one item can fill many rows.
// Items the control or an event filled carry the row's object uncounted.

#include "gui/core/wxObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class wxListItem;  // the toolkit's list item

namespace gui {

class wxColour;
class wxFont;
class wxListItemAttr;

class wxListItem : public wxObject {
public:
    void Delete() override;  // destroys the native item

    static rt::Ref<wxListItem> _create(void* ptr);  // takes ownership; Null for null
    static rt::Ref<wxListItem> CreateListItem();
    rt::Ref<wxListItem> Create();  // image -1, data 0, no attributes

    virtual int32_t Clear();
    virtual int32_t GetAlign();
    virtual rt::Ref<wxListItemAttr> GetAttributes();  // a copy; Null without
    virtual rt::Ref<wxColour> GetBackgroundColour();
    virtual int32_t GetColumn();
    virtual rt::Ref<rt::Object> GetData();  // Null for data word 0
    virtual rt::Ref<wxFont> GetFont();
    virtual int32_t GetId();
    virtual int32_t GetImage();
    virtual int32_t GetMask();
    virtual int32_t GetState();  // masked with the state mask
    virtual rt::String GetText();
    virtual rt::Ref<wxColour> GetTextColour();
    virtual int32_t GetWidth();
    virtual int32_t HasAttributes();
    virtual int32_t SetAlign(int32_t format);
    virtual int32_t SetBackgroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetColumn(int32_t column);
    virtual int32_t SetData(const rt::Ref<rt::Object>& data);
    virtual int32_t SetFont(const rt::Ref<wxFont>& font);
    virtual int32_t SetId(int32_t id);
    virtual int32_t SetImage(int32_t image);
    virtual int32_t SetMask(int32_t mask);
    virtual int32_t SetState(int32_t state);  // adds the bits to the state mask
    virtual int32_t SetStateMask(int32_t mask);
    virtual int32_t SetText(const rt::String& text);
    virtual int32_t SetTextColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetWidth(int32_t width);

    // The native item as the toolkit's list item; null before Create.
    ::wxListItem* native() const;

private:
    rt::Ref<rt::Object> heldData;  // what SetData gave, however the word changed since
};

class wxListItemAttr : public rt::Object {
public:
    void* wxItemAttrPtr = nullptr;  // the native record, owned
    void Delete() override;

    static rt::Ref<wxListItemAttr> _create(void* ptr);  // takes ownership; Null for null
    static rt::Ref<wxListItemAttr> CreateItemAttr(const rt::Ref<wxColour>& text,
                                                  const rt::Ref<wxColour>& background,
                                                  const rt::Ref<wxFont>& font);
    // A Null value stays unset.
    rt::Ref<wxListItemAttr> Create(const rt::Ref<wxColour>& text,
                                   const rt::Ref<wxColour>& background,
                                   const rt::Ref<wxFont>& font);
    virtual rt::Ref<wxColour> GetBackgroundColour();
    virtual rt::Ref<wxFont> GetFont();
    virtual rt::Ref<wxColour> GetTextColour();
    virtual int32_t HasBackgroundColour();
    virtual int32_t HasFont();
    virtual int32_t HasTextColour();
    virtual int32_t SetBackgroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetFont(const rt::Ref<wxFont>& font);
    virtual int32_t SetTextColour(const rt::Ref<wxColour>& colour);
};

}  // namespace gui
