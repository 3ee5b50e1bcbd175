// Tooltip wrappers over the windows' tooltips.

#include "gui/windows/wxToolTip.h"

#include "gui/core/WxString.h"
#include "gui/windows/NativeWindowWalk.h"
#include "gui/windows/wxWindow.h"

#include <wx/window.h>
#include <wx/tooltip.h>

namespace gui {

::wxToolTip* wxToolTip::liveToolTip() const
{
    // Compared as addresses only: a dead tooltip must not even be cast.
    auto* address = static_cast<::wxObject*>(wxObjectPtr);
    if (!address)
        return nullptr;
    ::wxToolTip* found = nullptr;
    // Each live window is asked for its own tooltip, so the stored address is only looked for and
    // never followed. No match leaves found null.
    anyLiveWindow([address, &found](::wxWindow* window) {
        ::wxToolTip* tip = window->GetToolTip();
        // The upcast is made on the live tooltip, so both sides are wxObject addresses and compare
        // alike.
        if (tip && static_cast<::wxObject*>(tip) == address)
            found = tip;
        return found != nullptr;
    });
    return found;
}

rt::Ref<wxToolTip> wxToolTip::_create(void* ptr)
{
    return wrapNative<wxToolTip>(ptr);
}

// Only the low byte counts: 256 disables, 257 enables.
int32_t wxToolTip::Enable(int32_t enable)
{
    ::wxToolTip::Enable((enable & 0xFF) != 0);
    return 0;
}

int32_t wxToolTip::SetDelay(int32_t milliseconds)
{
    ::wxToolTip::SetDelay(milliseconds);
    return 0;
}

int32_t wxToolTip::SetTip(const rt::String& tip)
{
    // The lookup runs again on each call. With no live tooltip the text is dropped and the answer
    // is still 0.
    if (::wxToolTip* native = liveToolTip())
        native->SetTip(toWxString(tip));
    return 0;
}

rt::String wxToolTip::GetTip()
{
    ::wxToolTip* native = liveToolTip();
    // An empty answer can mean a dead tooltip or one without text.
    return native ? fromWxString(native->GetTip()) : rt::String();
}

rt::Ref<wxWindow> wxToolTip::GetWindow()
{
    ::wxToolTip* native = liveToolTip();
    return native ? wxWindow::_find(static_cast<::wxObject*>(native->GetWindow()))
                  : rt::Ref<wxWindow>();
}

}  // namespace gui
