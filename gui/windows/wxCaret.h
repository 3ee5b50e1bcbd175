#pragma once
// Text carets. A caret made here belongs to nobody until a window takes it
// (wxWindow.SetCaret); the window then deletes it. The wrapper never does, and
// once its caret is gone it reaches no toolkit code.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

class wxCaret;

namespace gui {

class wxWindow;

class wxCaret : public rt::Object {
public:
    void* wxObjectPtr = nullptr;  // the ::wxCaret*; never owned

    static rt::Ref<wxCaret> _create(void* ptr);  // the null object for null
    static rt::Ref<wxCaret> CreateCaret(const rt::Ref<wxWindow>& window, int32_t width,
                                        int32_t height);
    virtual rt::Ref<wxCaret> Create(const rt::Ref<wxWindow>& window, int32_t width,
                                    int32_t height);
    static int32_t GetBlinkTime();  // the system's, in milliseconds
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
    virtual int32_t GetSize(int32_t& width, int32_t& height);
    virtual rt::Ref<wxWindow> GetWindow();
    virtual int32_t Hide();
    virtual int32_t IsOk();       // width and height both non-zero
    virtual int32_t IsVisible();  // shown more often than hidden
    virtual int32_t Move(int32_t x, int32_t y);
    static int32_t SetBlinkTime(int32_t milliseconds);
    virtual int32_t SetSize(int32_t width, int32_t height);
    virtual int32_t Show(int32_t show);  // shows and hides nest

    // The caret while it lives (made here and not yet deleted, or a live
    // window's own), else null.
    ::wxCaret* liveCaret() const;
    static ::wxCaret* nativeOf(const rt::Ref<wxCaret>& caret);
};

}  // namespace gui
