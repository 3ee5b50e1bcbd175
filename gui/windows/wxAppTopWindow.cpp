// The application's top window. These members of the core's application
// object speak of windows, so they live on the windows floor.

#include "gui/core/wxApp.h"

#include "gui/windows/wxWindow.h"

#include <wx/app.h>
#include <wx/window.h>

namespace gui {

namespace {

::wxApp* toolkitApp()
{
    return dynamic_cast<::wxApp*>(::wxAppConsole::GetInstance());
}

}  // namespace

int32_t wxApp::SetTopWindow(const rt::Ref<wxWindow>& window)
{
    if (::wxApp* app = toolkitApp())
        app->SetTopWindow(window ? dynamic_cast<::wxWindow*>(window->nativeAs<::wxObject>())
                                 : nullptr);
    return 0;
}

rt::Ref<wxWindow> wxApp::GetTopWindow()
{
    ::wxApp* app = toolkitApp();
    ::wxWindow* top = app ? app->GetTopWindow() : nullptr;
    return wxWindow::_find(top ? static_cast<::wxObject*>(top) : nullptr);
}

}  // namespace gui
