// A walk over every live window, from the top-level ones down.

#include "gui/windows/NativeWindowWalk.h"

#include <wx/toplevel.h>
#include <wx/window.h>

namespace gui {

namespace {

bool walk(::wxWindow* window, const std::function<bool(::wxWindow*)>& test)
{
    if (test(window))
        return true;
    for (::wxWindow* child : window->GetChildren())
        if (walk(child, test))
            return true;
    return false;
}

}  // namespace

bool anyLiveWindow(const std::function<bool(::wxWindow*)>& test)
{
    for (::wxWindow* top : ::wxTopLevelWindows)
        if (walk(top, test))
            return true;
    return false;
}

}  // namespace gui
