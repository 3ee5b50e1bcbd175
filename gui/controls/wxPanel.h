#pragma once
// Panels: notebook pages and the display window's one child.

#include "gui/windows/wxWindow.h"

namespace gui {

class wxPanel : public wxWindow {
public:
    static rt::Ref<wxPanel> _create(void* ptr);
    static rt::Ref<wxPanel> _find(void* ptr);
    static rt::Ref<wxPanel> _xrcNew(void* ptr);
    static rt::Ref<wxPanel> CreatePanel(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                        int32_t y, int32_t width, int32_t height, int32_t style);
    virtual rt::Ref<wxPanel> Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                    int32_t y, int32_t width, int32_t height, int32_t style);
    int32_t InitDialog() override;
    int32_t SetFocus() override;  // to a child that takes it, else the panel
    virtual int32_t SetFocusIgnoringChildren();
};

}  // namespace gui
