#pragma once
// Sizers: the layouts of every dialog and frame. A sizer made through its
// wrapper is registered, so the window it is set on (and a sizer it is nested
// in) hands back that same wrapper; the native sizer belongs to that window or
// sizer, never to the wrapper.

#include "gui/windows/wxSizerItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

class wxSizer;  // the toolkit's sizer class

namespace gui {

class wxWindow;

using wxSizerItemArray = std::vector<rt::Ref<wxSizerItem>>;

class wxSizer : public rt::Object {
public:
    // The native sizer as its ::wxObject* address; null before creation and
    // after the native sizer died.
    void* wxSizerPtr = nullptr;

    // Told by the registry that the native sizer died: only the pointer goes.
    static int32_t _Free(rt::Object* wrapper);

    static rt::Ref<wxSizer> _create(void* ptr);  // the null object for null
    static rt::Ref<wxSizer> _find(void* ptr);

    // Every adding member answers a new item wrapper, even without an item.
    virtual rt::Ref<wxSizerItem> Add(const rt::Ref<wxWindow>& window, int32_t proportion,
                                     int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> AddSizer(const rt::Ref<wxSizer>& sizer, int32_t proportion,
                                          int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> AddCustomSpacer(int32_t width, int32_t height, int32_t proportion,
                                                 int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> AddSpacer(int32_t size);  // size by size
    virtual rt::Ref<wxSizerItem> AddStretchSpacer(int32_t proportion);  // 0 by 0
    virtual int32_t CalcMin(int32_t& width, int32_t& height);  // does nothing
    virtual int32_t Clear(int32_t deleteWindows);
    virtual int32_t Detach(const rt::Ref<wxWindow>& window);
    virtual int32_t DetachSizer(const rt::Ref<wxSizer>& sizer);
    virtual int32_t Fit(const rt::Ref<wxWindow>& window);
    virtual int32_t FitSize(const rt::Ref<wxWindow>& window, int32_t& width, int32_t& height);
    virtual int32_t FitInside(const rt::Ref<wxWindow>& window);
    virtual wxSizerItemArray GetChildren();  // new item wrappers on every call
    static wxSizerItemArray _newsizeritemsarray(int32_t length);
    static int32_t _setsizeritem(wxSizerItemArray& array, int32_t index, void* native);
    virtual rt::Ref<wxWindow> GetContainingWindow();
    virtual int32_t GetSize(int32_t& width, int32_t& height);
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
    virtual int32_t GetMinSize(int32_t& width, int32_t& height);
    virtual rt::Ref<wxSizerItem> Insert(int32_t index, const rt::Ref<wxWindow>& window,
                                        int32_t proportion, int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> InsertSizer(int32_t index, const rt::Ref<wxSizer>& sizer,
                                             int32_t proportion, int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> InsertSpacer(int32_t index, int32_t size);
    virtual rt::Ref<wxSizerItem> InsertStretchSpacer(int32_t index, int32_t proportion);
    virtual int32_t IsWindowShown(const rt::Ref<wxWindow>& window);
    virtual int32_t IsSizerShown(const rt::Ref<wxSizer>& sizer);
    virtual int32_t IsShown(int32_t index);
    virtual int32_t Layout();
    virtual rt::Ref<wxSizerItem> Prepend(const rt::Ref<wxWindow>& window, int32_t proportion,
                                         int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> PrependSizer(const rt::Ref<wxSizer>& sizer, int32_t proportion,
                                              int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> PrependSpacer(int32_t size);
    virtual rt::Ref<wxSizerItem> PrependStretchSpacer(int32_t proportion);
    virtual int32_t RecalcSizes();  // lays the items out again
    virtual int32_t RemoveWindow(const rt::Ref<wxWindow>& window);  // through Detach
    virtual int32_t RemoveSizer(const rt::Ref<wxSizer>& sizer);  // deletes the nested sizer
    virtual int32_t Remove(int32_t index);
    virtual int32_t ReplaceWindow(const rt::Ref<wxWindow>& oldWindow,
                                  const rt::Ref<wxWindow>& newWindow, int32_t recursive);
    virtual int32_t ReplaceSizer(const rt::Ref<wxSizer>& oldSizer, const rt::Ref<wxSizer>& newSizer,
                                 int32_t recursive);
    // The sizer takes the native item over and deletes the one it replaces.
    virtual int32_t Replace(int32_t index, const rt::Ref<wxSizerItem>& item);
    virtual int32_t SetDimension(int32_t x, int32_t y, int32_t width, int32_t height);
    virtual int32_t SetMinSize(int32_t width, int32_t height);
    virtual int32_t SetItemMinSize(int32_t index, int32_t width, int32_t height);
    virtual int32_t SetItemMinSizeWindow(const rt::Ref<wxWindow>& window, int32_t width,
                                         int32_t height);
    virtual int32_t SetItemMinSizeSizer(const rt::Ref<wxSizer>& sizer, int32_t width,
                                        int32_t height);
    virtual int32_t SetSizeHints(const rt::Ref<wxWindow>& window);
    virtual int32_t SetVirtualSizeHints(const rt::Ref<wxWindow>& window);
    virtual int32_t Show(const rt::Ref<wxWindow>& window, int32_t show, int32_t recursive);
    virtual int32_t ShowSizer(const rt::Ref<wxSizer>& sizer, int32_t show, int32_t recursive);
    virtual int32_t ShowItem(int32_t index, int32_t show);

    // The native sizer; null before creation, after its death and for the
    // null object, and then no toolkit code runs.
    ::wxSizer* nativeSizer() const;
    static ::wxSizer* nativeOf(const rt::Ref<wxSizer>& sizer);
};

class wxBoxSizer : public wxSizer {
public:
    static rt::Ref<wxBoxSizer> _create(void* ptr);
    static rt::Ref<wxBoxSizer> _xrcNew(void* ptr);
    static rt::Ref<wxBoxSizer> CreateBoxSizer(int32_t orientation);
    // Makes and registers the native sizer (no OnInit). Returns this wrapper.
    virtual rt::Ref<wxBoxSizer> Create(int32_t orientation);
    virtual int32_t GetOrientation();
};

class wxGridSizer : public wxSizer {
public:
    static rt::Ref<wxGridSizer> _create(void* ptr);
    static rt::Ref<wxGridSizer> _xrcNew(void* ptr);
    // Make and register the native sizer (no OnInit). Return this wrapper.
    rt::Ref<wxGridSizer> CreateRC(int32_t rows, int32_t cols, int32_t vgap, int32_t hgap);
    rt::Ref<wxGridSizer> Create(int32_t cols, int32_t vgap, int32_t hgap);
    virtual int32_t GetCols();
    virtual int32_t GetHGap();
    virtual int32_t GetRows();
    virtual int32_t GetVGap();
    // Take effect at the next layout. A count that is negative, or that would
    // leave both counts 0 (no grid shape at all), is refused.
    virtual int32_t SetCols(int32_t cols);
    virtual int32_t SetHGap(int32_t gap);
    virtual int32_t SetRows(int32_t rows);
    virtual int32_t SetVGap(int32_t gap);
};

class wxFlexGridSizer : public wxGridSizer {
public:
    static rt::Ref<wxFlexGridSizer> _create(void* ptr);
    static rt::Ref<wxFlexGridSizer> _xrcNew(void* ptr);
    rt::Ref<wxFlexGridSizer> Create(int32_t cols, int32_t vgap, int32_t hgap);
    rt::Ref<wxFlexGridSizer> CreateRC(int32_t rows, int32_t cols, int32_t vgap, int32_t hgap);
    virtual int32_t AddGrowableCol(int32_t index, int32_t proportion);
    virtual int32_t AddGrowableRow(int32_t index, int32_t proportion);
    virtual int32_t GetFlexibleDirection();
    virtual int32_t GetNonFlexibleGrowMode();
    virtual int32_t RemoveGrowableCol(int32_t index);
    virtual int32_t RemoveGrowableRow(int32_t index);
    virtual int32_t SetFlexibleDirection(int32_t direction);
    virtual int32_t SetNonFlexibleGrowMode(int32_t mode);
};

class wxGridBagSizer : public wxFlexGridSizer {
public:
    static rt::Ref<wxGridBagSizer> _create(void* ptr);
    static rt::Ref<wxGridBagSizer> _xrcNew(void* ptr);
    static rt::Ref<wxGridBagSizer> CreateGridBagSizer(int32_t vgap, int32_t hgap);
    rt::Ref<wxGridBagSizer> CreateGB(int32_t vgap, int32_t hgap);
    // An item whose cells are taken already is not added: the answer then
    // holds no native item.
    virtual rt::Ref<wxSizerItem> AddGB(const rt::Ref<wxWindow>& window, int32_t row, int32_t col,
                                       int32_t rowspan, int32_t colspan, int32_t flag,
                                       int32_t border);
    virtual rt::Ref<wxSizerItem> AddGBSizer(const rt::Ref<wxSizer>& sizer, int32_t row,
                                            int32_t col, int32_t rowspan, int32_t colspan,
                                            int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> AddGBSpacer(int32_t width, int32_t height, int32_t row,
                                             int32_t col, int32_t rowspan, int32_t colspan,
                                             int32_t flag, int32_t border);
    virtual rt::Ref<wxSizerItem> AddGBSizerItem(const rt::Ref<wxGBSizerItem>& item);
    virtual int32_t CheckForIntersection(const rt::Ref<wxGBSizerItem>& item,
                                         const rt::Ref<wxGBSizerItem>& exclude);
    virtual int32_t CheckForIntersectionPos(int32_t row, int32_t col, int32_t rowspan,
                                            int32_t colspan, const rt::Ref<wxGBSizerItem>& exclude);
    // Found or not, a new item wrapper.
    virtual rt::Ref<wxGBSizerItem> FindItemWindow(const rt::Ref<wxWindow>& window);
    virtual rt::Ref<wxGBSizerItem> FindItemSizer(const rt::Ref<wxSizer>& sizer);
    virtual rt::Ref<wxGBSizerItem> FindItemAtPoint(int32_t x, int32_t y);
    virtual rt::Ref<wxGBSizerItem> FindItemAtPosition(int32_t row, int32_t col);
    // Column first, then row.
    virtual int32_t GetCellSize(int32_t col, int32_t row, int32_t& width, int32_t& height);
    virtual int32_t GetEmptyCellSize(int32_t& width, int32_t& height);
    virtual int32_t GetItemPositionWindow(const rt::Ref<wxWindow>& window, int32_t& row,
                                          int32_t& col);
    virtual int32_t GetItemPositionSizer(const rt::Ref<wxSizer>& sizer, int32_t& row, int32_t& col);
    virtual int32_t GetItemPosition(int32_t index, int32_t& row, int32_t& col);
    virtual int32_t GetItemSpanWindow(const rt::Ref<wxWindow>& window, int32_t& rowspan,
                                      int32_t& colspan);
    virtual int32_t GetItemSpanSizer(const rt::Ref<wxSizer>& sizer, int32_t& rowspan,
                                     int32_t& colspan);
    virtual int32_t GetItemSpan(int32_t index, int32_t& rowspan, int32_t& colspan);
    int32_t RecalcSizes() override;  // does nothing
    virtual int32_t SetEmptyCellSize(int32_t width, int32_t height);
    virtual int32_t SetItemPositionWindow(const rt::Ref<wxWindow>& window, int32_t row,
                                          int32_t col);
    virtual int32_t SetItemPositionSizer(const rt::Ref<wxSizer>& sizer, int32_t row, int32_t col);
    virtual int32_t SetItemPosition(int32_t index, int32_t row, int32_t col);
    virtual int32_t SetItemSpanWindow(const rt::Ref<wxWindow>& window, int32_t rowspan,
                                      int32_t colspan);
    virtual int32_t SetItemSpanSizer(const rt::Ref<wxSizer>& sizer, int32_t rowspan,
                                     int32_t colspan);
    virtual int32_t SetItemSpan(int32_t index, int32_t rowspan, int32_t colspan);
};

}  // namespace gui
