#pragma once
// The status bar wrapper. Calls that name a missing field, pop a field with
// nothing pushed, or give a width or style array whose length is not the
// number of fields do nothing.

#include "gui/windows/wxWindow.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxStatusBar;

namespace gui {

class wxRect;

class wxStatusBar : public wxWindow {
public:
    static rt::Ref<wxStatusBar> CreateStatusBar(const rt::Ref<wxWindow>& parent, int32_t id,
                                                int32_t style);
    // Makes and registers the native status bar, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxStatusBar> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                        int32_t style);
    static rt::Ref<wxStatusBar> _create(void* ptr);  // the null object for null
    static rt::Ref<wxStatusBar> _xrcNew(void* ptr);
    // Binds this wrapper to the native status bar it holds (one the frame made).
    int32_t injectSelf() override;

    // 1 when the field exists; the rectangle is all 0 when not.
    virtual int32_t GetFieldRect(int32_t field, int32_t& x, int32_t& y, int32_t& width,
                                 int32_t& height);
    virtual rt::Ref<wxRect> GetFieldRectRect(int32_t field);  // Null when missing
    virtual int32_t GetFieldsCount();
    virtual rt::String GetStatusText(int32_t field);
    // Shows the text saved by the field's last push again.
    virtual int32_t PopStatusText(int32_t field);
    virtual int32_t PushStatusText(const rt::String& text, int32_t field);
    virtual int32_t SetFieldsCount(int32_t count);  // equal widths
    virtual int32_t SetMinHeight(int32_t height);
    virtual int32_t SetStatusText(const rt::String& text, int32_t field);
    virtual int32_t SetStatusWidths(const std::vector<int32_t>& widths);
    virtual int32_t SetStatusStyles(const std::vector<int32_t>& styles);

    ::wxStatusBar* nativeStatusBar() const;
};

}  // namespace gui
