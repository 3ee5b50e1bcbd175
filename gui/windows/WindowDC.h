#pragma once
// The device contexts tied to a window. A paint DC may only be made while the
// window's paint event is handled, and must be freed before that handler
// returns; a client DC may be made at any time while the window exists.

#include "gui/drawing/wxDC.h"

namespace gui {

class wxWindow;

class wxWindowDC : public wxDC {};

class wxPaintDC : public wxWindowDC {
public:
    // A Null window, or one without a native window, gives no DC.
    rt::Ref<wxPaintDC> Create(const rt::Ref<wxWindow>& window);
    // Destroys the paint DC once; later calls do nothing. Returns 0.
    int32_t Free() override;
};

class wxClientDC : public wxWindowDC {
public:
    rt::Ref<wxClientDC> Create(const rt::Ref<wxWindow>& window);
    int32_t Free() override;
};

}  // namespace gui
