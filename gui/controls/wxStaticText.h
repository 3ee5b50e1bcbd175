#pragma once
// Static texts: the dialogs' labels.

#include "gui/windows/wxControl.h"

namespace gui {

class wxStaticText : public wxControl {
public:
    static rt::Ref<wxStaticText> _create(void* ptr);
    static rt::Ref<wxStaticText> _xrcNew(void* ptr);
    static rt::Ref<wxStaticText> CreateStaticText(const rt::Ref<wxWindow>& parent, int32_t id,
                                                  const rt::String& label, int32_t x, int32_t y,
                                                  int32_t width, int32_t height, int32_t style);
    virtual rt::Ref<wxStaticText> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                         const rt::String& label, int32_t x, int32_t y,
                                         int32_t width, int32_t height, int32_t style);
    rt::String GetLabel() override;
    int32_t SetLabel(const rt::String& label) override;
    // Breaks the label at spaces into lines no wider than `width` pixels; a
    // negative width leaves it on one line.
    virtual int32_t Wrap(int32_t width);
};

}  // namespace gui
