#pragma once
// Push buttons and bitmap buttons; both send event 1 when clicked.

#include "gui/windows/wxControl.h"

namespace gui {

class wxBitmap;

class wxButton : public wxControl {
public:
    static rt::Ref<wxButton> _create(void* ptr);
    static rt::Ref<wxButton> _xrcNew(void* ptr);
    static rt::Ref<wxButton> CreateButton(const rt::Ref<wxWindow>& parent, int32_t id,
                                          const rt::String& label, int32_t x, int32_t y,
                                          int32_t width, int32_t height, int32_t style);
    // The label is the text of a StringObject; any other object, or Null, gives
    // an empty label. Makes and registers the native button, then OnInit().
    virtual rt::Ref<wxButton> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                     const rt::Ref<rt::Object>& label, int32_t x, int32_t y,
                                     int32_t width, int32_t height, int32_t style);
    virtual int32_t GetDefaultSize(int32_t& width, int32_t& height);
    virtual int32_t SetDefault();  // the default button of its top-level window
    rt::String GetLabel() override;
    int32_t SetLabel(const rt::String& label) override;
};

class wxBitmapButton : public wxButton {
public:
    static rt::Ref<wxBitmapButton> _create(void* ptr);
    static rt::Ref<wxBitmapButton> _xrcNew(void* ptr);
    static rt::Ref<wxButton> CreateBitmapButton(const rt::Ref<wxWindow>& parent, int32_t id,
                                                const rt::Ref<wxBitmap>& bitmap, int32_t x,
                                                int32_t y, int32_t width, int32_t height,
                                                int32_t style);
    // The third argument must be a wxBitmap; the button keeps its own copy.
    // Anything else gives a button without a bitmap.
    rt::Ref<wxButton> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                             const rt::Ref<rt::Object>& bitmap, int32_t x, int32_t y,
                             int32_t width, int32_t height, int32_t style) override;
    // Each getter answers a new bitmap wrapper over its own copy.
    virtual rt::Ref<wxBitmap> GetBitmapDisabled();
    virtual rt::Ref<wxBitmap> GetBitmapFocus();
    virtual rt::Ref<wxBitmap> GetBitmapHover();
    virtual rt::Ref<wxBitmap> GetBitmapLabel();
    virtual rt::Ref<wxBitmap> GetBitmapSelected();
    virtual int32_t SetBitmapDisabled(const rt::Ref<wxBitmap>& bitmap);
    virtual int32_t SetBitmapFocus(const rt::Ref<wxBitmap>& bitmap);
    virtual int32_t SetBitmapHover(const rt::Ref<wxBitmap>& bitmap);
    virtual int32_t SetBitmapLabel(const rt::Ref<wxBitmap>& bitmap);
    virtual int32_t SetBitmapSelected(const rt::Ref<wxBitmap>& bitmap);
};

}  // namespace gui
