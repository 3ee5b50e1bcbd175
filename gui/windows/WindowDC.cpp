// Paint and client DCs, each built inside its holder.

#include "gui/windows/WindowDC.h"

#include "gui/drawing/DCHolder.h"
#include "gui/windows/wxWindow.h"

#include <wx/dcclient.h>
#include <wx/window.h>

#include <memory>

namespace gui {

// The toolkit has no public default window DC to build beside the paint DC,
// so the paint holder keeps the paint DC alone, built when first needed.
rt::Ref<wxPaintDC> wxPaintDC::Create(const rt::Ref<wxWindow>& window)
{
    Free();
    if (::wxWindow* native = wxWindow::nativeOf(window))
        wxObjectPtr = newPaintHolder(native);
    return rt::Ref<wxPaintDC>(this);
}

int32_t wxPaintDC::Free()
{
    return wxDC::Free();
}

rt::Ref<wxClientDC> wxClientDC::Create(const rt::Ref<wxWindow>& window)
{
    Free();
    if (::wxWindow* native = wxWindow::nativeOf(window))
        wxObjectPtr = newInsideHolder(std::make_unique<::wxClientDC>(native));
    return rt::Ref<wxClientDC>(this);
}

int32_t wxClientDC::Free()
{
    return wxDC::Free();
}

}  // namespace gui
