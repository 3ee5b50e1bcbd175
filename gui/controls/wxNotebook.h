#pragma once
// Book controls: one page window shown at a time, the tabbed notebook among
// them. Page getters hand back each page's registered wrapper.

#include "gui/windows/wxControl.h"

namespace gui {

class wxColour;
class wxImageList;

class wxBookCtrlBase : public wxControl {
public:
    static rt::Ref<wxBookCtrlBase> _create(void* ptr);

    // The page must be a child of this control; image -1 for none. 1 or 0.
    virtual int32_t AddPage(const rt::Ref<wxWindow>& page, const rt::String& text, int32_t select,
                            int32_t image);
    virtual int32_t InsertPage(int32_t index, const rt::Ref<wxWindow>& page,
                               const rt::String& text, int32_t select, int32_t image);
    virtual int32_t AdvanceSelection(int32_t forward);  // wraps around
    // The control owns the list from now on; its wrapper lets go of it first.
    virtual int32_t AssignImageList(const rt::Ref<wxImageList>& list);
    virtual int32_t DeleteAllPages();
    virtual int32_t DeletePage(int32_t index);  // destroys the page window
    virtual rt::Ref<wxWindow> GetCurrentPage();  // Null without a selection
    virtual rt::Ref<wxWindow> GetPage(int32_t index);  // Null for a missing index
    virtual int32_t GetPageCount();
    virtual int32_t GetPageImage(int32_t index);
    virtual rt::String GetPageText(int32_t index);
    virtual int32_t GetSelection();  // -1 none
    virtual int32_t HitTest(int32_t x, int32_t y, int32_t& flags);  // -1 over no tab
    virtual int32_t RemovePage(int32_t index);  // leaves the page window alive
    virtual int32_t SetImageList(const rt::Ref<wxImageList>& list);  // not owned
    virtual int32_t SetPageSize(int32_t width, int32_t height);
    virtual int32_t SetPageImage(int32_t index, int32_t image);
    virtual int32_t SetPageText(int32_t index, const rt::String& text);
    // Both answer the page selected before; only SetSelection sends the
    // changing and changed events.
    virtual int32_t SetSelection(int32_t index);
    virtual int32_t ChangeSelection(int32_t index);
};

class wxNotebook : public wxBookCtrlBase {
public:
    static rt::Ref<wxNotebook> _create(void* ptr);
    static rt::Ref<wxNotebook> _xrcNew(void* ptr);
    static rt::Ref<wxNotebook> CreateNotebook(const rt::Ref<wxWindow>& parent, int32_t id,
                                              int32_t x, int32_t y, int32_t width, int32_t height,
                                              int32_t style);
    // Makes and registers the native notebook, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxNotebook> Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                       int32_t y, int32_t width, int32_t height, int32_t style);
    virtual int32_t GetRowCount();
    virtual rt::Ref<wxColour> GetThemeBackgroundColour();  // a copy
    virtual int32_t SetPadding(int32_t width, int32_t height);
};

}  // namespace gui
