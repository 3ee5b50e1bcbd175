#pragma once
// Sizer items as the sizers hand them out. An item wrapper is only a view:
// several may name one native item, none is registered, and the native item
// may die while its wrappers live, so none of its members reaches the toolkit.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace gui {

class wxRect;
class wxSizer;
class wxWindow;

class wxSizerItem : public rt::Object {
public:
    void* wxSizerItemPtr = nullptr;  // the ::wxSizerItem*; never owned

    // Always a new wrapper, also for a null pointer.
    static rt::Ref<wxSizerItem> _create(void* ptr);

    // These answer 0 (0.0, the null object) and leave out-arguments as they are.
    virtual int32_t CalcMin(int32_t& width, int32_t& height);
    virtual int32_t DeleteWindows();
    virtual int32_t DetachSizer();
    virtual int32_t GetBorder();
    virtual int32_t GetFlag();
    virtual int32_t GetMinSize(int32_t& width, int32_t& height);
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
    virtual int32_t GetProportion();
    virtual float GetRatio();
    virtual int32_t GetRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    virtual rt::Ref<wxRect> GetRectRect();
    virtual int32_t GetSize(int32_t& width, int32_t& height);
    virtual rt::Ref<wxSizer> GetSizer();
    virtual int32_t GetSpacer(int32_t& width, int32_t& height);
    virtual rt::Ref<rt::Object> GetUserData();
    virtual rt::Ref<wxWindow> GetWindow();
    virtual int32_t IsSizer();
    virtual int32_t IsShown();
    virtual int32_t IsSpacer();
    virtual int32_t IsWindow();
    virtual int32_t SetBorder(int32_t border);
    virtual int32_t SetDimension(int32_t x, int32_t y, int32_t width, int32_t height);
    virtual int32_t SetFlag(int32_t flag);
    virtual int32_t SetInitSize(int32_t width, int32_t height);
    virtual int32_t SetProportion(int32_t proportion);
    virtual int32_t SetRatioSize(int32_t width, int32_t height);
    virtual int32_t SetRatio(float ratio);
    virtual int32_t SetSizer(const rt::Ref<wxSizer>& sizer);
    virtual int32_t SetSpacer(int32_t width, int32_t height);
    virtual int32_t SetWindow(const rt::Ref<wxWindow>& window);
    virtual int32_t Show(int32_t show);
};

class wxGBSizerItem : public wxSizerItem {
public:
    static rt::Ref<wxGBSizerItem> _create(void* ptr);  // as wxSizerItem's
};

}  // namespace gui
