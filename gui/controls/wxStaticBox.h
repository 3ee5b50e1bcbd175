#pragma once
// Static boxes: the frames drawn around groups of a dialog's controls.

#include "gui/controls/wxControl.h"

namespace gui {

class wxStaticBox : public wxControl {
public:
    static rt::Ref<wxStaticBox> _create(void* ptr);
    static rt::Ref<wxStaticBox> _find(void* ptr);
    static rt::Ref<wxStaticBox> _xrcNew(void* ptr);
    static rt::Ref<wxStaticBox> CreateStaticBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                                const rt::String& label, int32_t x, int32_t y,
                                                int32_t width, int32_t height, int32_t style);
    virtual rt::Ref<wxStaticBox> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                        const rt::String& label, int32_t x, int32_t y,
                                        int32_t width, int32_t height, int32_t style);
};

}  // namespace gui
