#pragma once
// Spin buttons: a value in a range (0 to 100 until SetRange), moved by the
// arrows; events -302 (up), -303 (down) and -306 (any change) as wxSpinEvent.

#include "gui/windows/wxControl.h"

namespace gui {

class wxSpinButton : public wxControl {
public:
    static rt::Ref<wxSpinButton> _create(void* ptr);
    static rt::Ref<wxSpinButton> _xrcNew(void* ptr);
    static rt::Ref<wxSpinButton> CreateSpinButton(const rt::Ref<wxWindow>& parent, int32_t id,
                                                  int32_t x, int32_t y, int32_t width,
                                                  int32_t height, int32_t style);
    virtual rt::Ref<wxSpinButton> Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                         int32_t y, int32_t width, int32_t height, int32_t style);
    virtual int32_t GetMax();
    virtual int32_t GetMin();
    virtual int32_t GetValue();
    virtual int32_t SetRange(int32_t minimum, int32_t maximum);
    virtual int32_t SetValue(int32_t value);
};

}  // namespace gui
