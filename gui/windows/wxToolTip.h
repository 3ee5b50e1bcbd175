#pragma once
// Tooltips: made by wxWindow.SetToolTip and owned by their window. A tooltip
// wrapper whose window is gone reaches no toolkit code.

#include "gui/core/wxObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class wxToolTip;

namespace gui {

class wxWindow;

class wxToolTip : public wxObject {
public:
    static rt::Ref<wxToolTip> _create(void* ptr);  // the null object for null
    // Settings shared by every tooltip of the program. The delay has no
    // effect where the toolkit's tooltips follow the desktop's settings.
    static int32_t Enable(int32_t enable);
    static int32_t SetDelay(int32_t milliseconds);
    virtual int32_t SetTip(const rt::String& tip);
    virtual rt::String GetTip();
    virtual rt::Ref<wxWindow> GetWindow();

    // The tooltip while a live window still has it, else null.
    ::wxToolTip* liveToolTip() const;
};

}  // namespace gui
