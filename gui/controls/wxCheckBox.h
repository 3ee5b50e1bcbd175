/*
 * Declares the wrapper through which a native check box is made, read and changed. A box comes
 * from CreateCheckBox, which runs Create on a new wrapper, or from a resource file through
 * _xrcNew. The remaining methods work on the native box and use numbers for yes and no.
 */
#pragma once
// Check boxes, two-state or (style 4096) three-state; event 2 when clicked.

#include "gui/windows/wxControl.h"

namespace gui {

class wxCheckBox : public wxControl {
public:
    static rt::Ref<wxCheckBox> _create(void* ptr);
    static rt::Ref<wxCheckBox> _xrcNew(void* ptr);
    static rt::Ref<wxCheckBox> CreateCheckBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                              const rt::String& label, int32_t x, int32_t y,
                                              int32_t width, int32_t height, int32_t style);
    virtual rt::Ref<wxCheckBox> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                       const rt::String& label, int32_t x, int32_t y,
                                       int32_t width, int32_t height, int32_t style);
    virtual int32_t GetValue();
    // 0 unchecked, 1 checked, 2 undetermined; a two-state box takes and gives 2 as 0.
    virtual int32_t Get3StateValue();
    // Returns 0 whether or not the state was changed.
    virtual int32_t Set3StateValue(int32_t state);
    virtual int32_t Is3rdStateAllowedForUser();
    virtual int32_t Is3State();
    virtual int32_t IsChecked();
    // Looks at the low byte of checked only, so pass 0 or 1.
    virtual int32_t SetValue(int32_t checked);
};

}  // namespace gui
