#pragma once
// The base of every control wrapper, and the message box the player asks its
// yes/no questions with. Tool and status bars are controls too, and frames
// make them, so the base sits with the windows rather than the controls.

#include "gui/windows/wxWindow.h"

namespace gui {

class wxControl : public wxWindow {
public:
    // The null object for a null pointer; else a new, unregistered wrapper.
    static rt::Ref<wxControl> _create(void* ptr);
    rt::String GetLabel() override;  // mnemonic markers kept
    virtual rt::String GetLabelText();  // mnemonic markers removed
    int32_t SetLabel(const rt::String& label) override;
};

// Modal; answers 2 yes, 4 OK, 8 no, 16 cancel or closed without a button. The
// toolkit ignores the position; a Null parent gives none.
int32_t wxMessageBox(const rt::String& message, const rt::String& caption, int32_t style,
                     const rt::Ref<wxWindow>& parent, int32_t x, int32_t y);

}  // namespace gui
