#pragma once
// Progress gauges: a value out of a range, or the indeterminate pulse.

#include "gui/windows/wxControl.h"

namespace gui {

class wxGauge : public wxControl {
public:
    static rt::Ref<wxGauge> _create(void* ptr);
    static rt::Ref<wxGauge> _xrcNew(void* ptr);
    static rt::Ref<wxGauge> CreateGauge(const rt::Ref<wxWindow>& parent, int32_t id, int32_t range,
                                        int32_t x, int32_t y, int32_t width, int32_t height,
                                        int32_t style);
    virtual rt::Ref<wxGauge> Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t range,
                                    int32_t x, int32_t y, int32_t width, int32_t height,
                                    int32_t style);
    virtual int32_t GetBezelFace();   // always 0 on this toolkit
    virtual int32_t GetRange();
    virtual int32_t GetShadowWidth(); // always 0 on this toolkit
    virtual int32_t GetValue();
    virtual int32_t IsVertical();
    virtual int32_t SetBezelFace(int32_t width);   // does nothing on this toolkit
    virtual int32_t SetRange(int32_t range);
    virtual int32_t SetShadowWidth(int32_t width); // does nothing on this toolkit
    virtual int32_t SetValue(int32_t value);       // also leaves the pulsing display
    virtual int32_t Pulse();
};

}  // namespace gui
