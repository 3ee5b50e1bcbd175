// The frame wrapper's bars, and the native frame's factories that make its
// own status and tool bars ours.

#include "gui/windows/wxFrame.h"

#include "gui/windows/BarModules.h"
#include "gui/windows/ZelBars.h"
#include "gui/windows/ZelFrame.h"
#include "gui/windows/wxStatusBar.h"
#include "gui/windows/wxToolBar.h"

namespace gui {

::wxStatusBar* ZelFrame::OnCreateStatusBar(int number, long style, ::wxWindowID id,
                                           const ::wxString& name)
{
    // The toolkit calls this from its CreateStatusBar, so a bar asked for through the wrapper
    // below also ends up as this class. The frame is its parent and so destroys it.
    auto* bar = new ZelStatusBar(this, style, id, name);
    // The pane count has to be set here, as the bar's constructor isn't given it.
    bar->SetFieldsCount(number);
    return bar;
}

::wxToolBar* ZelFrame::OnCreateToolBar(long style, ::wxWindowID id, const ::wxString& name)
{
    return new ZelToolBar(this, style, id, name);
}

namespace {

::wxFrame* frameOf(const wxFrame& wrapper)
{
    return dynamic_cast<::wxFrame*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

void wxFrame::Delete()
{
    // Drops the frame's hold on the menu bar wrapper before the base tears down the rest.
    menuBar.reset();
    wxTopLevelWindow::Delete();
}

int32_t wxFrame::SetMenuBar(const rt::Ref<wxMenuBar>& bar)
{
    // Once a bar is held, later calls stop here, even one with null. A null first call holds
    // nothing, so a real bar can still follow.
    if (menuBar)
        return 0;
    // The reference is kept even without a native frame, so that call uses up the single chance
    // too.
    menuBar = bar;
    if (::wxFrame* frame = frameOf(*this))
        frame->SetMenuBar(bar ? bar->nativeMenuBar() : nullptr);
    return 0;
}

rt::Ref<wxMenuBar> wxFrame::GetMenuBar()
{
    ::wxFrame* frame = frameOf(*this);
    ::wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    // Asks the registry only and makes no new wrapper, unlike the status bar and tool bar getters.
    return bar ? rt::cast<wxMenuBar>(findWrapper(bar)) : rt::Ref<wxMenuBar>();
}

rt::Ref<wxStatusBar> wxFrame::CreateStatusBar(int32_t fields, int32_t style, int32_t id)
{
    // Runs before the native bar is made, as that call goes straight into the factory above.
    statusBarModuleInit();
    ::wxFrame* frame = frameOf(*this);
    // The toolkit makes no second bar, and asserts.
    if (!frame || frame->GetStatusBar())
        return {};
    ::wxStatusBar* bar = frame->CreateStatusBar(fields, style, id, "status_line");
    rt::Ref<wxStatusBar> wrapper = wxStatusBar::_create(bar ? static_cast<::wxObject*>(bar) : nullptr);
    // A new wrapper isn't tied to its bar yet; injectSelf does that, and is skipped when the
    // toolkit made no bar.
    if (wrapper)
        wrapper->injectSelf();
    return wrapper;
}

rt::Ref<wxToolBar> wxFrame::CreateToolBar(int32_t style, int32_t id)
{
    toolBarModuleInit();  // its events come through the tool bar's factory
    ::wxFrame* frame = frameOf(*this);
    // As with the status bar, a frame that already has a tool bar gets no second one, and the
    // caller gets the null object.
    if (!frame || frame->GetToolBar())
        return {};
    ::wxToolBar* bar = frame->CreateToolBar(style, id, "toolbar");
    rt::Ref<wxToolBar> wrapper = wxToolBar::_create(bar ? static_cast<::wxObject*>(bar) : nullptr);
    if (wrapper)
        wrapper->injectSelf();
    return wrapper;
}

int32_t wxFrame::SetStatusBar(const rt::Ref<wxStatusBar>& bar)
{
    // The toolkit only swaps its pointer to the bar here, so a replaced bar isn't destroyed by
    // this call.
    if (::wxFrame* frame = frameOf(*this))
        frame->SetStatusBar(bar ? bar->nativeStatusBar() : nullptr);
    return 0;
}

rt::Ref<wxStatusBar> wxFrame::GetStatusBar()
{
    ::wxFrame* frame = frameOf(*this);
    ::wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    // The cast to ::wxObject* gives the address wrappers are registered under.
    return findAs<wxStatusBar>(bar ? static_cast<::wxObject*>(bar) : nullptr);
}

int32_t wxFrame::SetToolBar(const rt::Ref<wxToolBar>& bar)
{
    if (::wxFrame* frame = frameOf(*this))
        frame->SetToolBar(bar ? bar->nativeToolBar() : nullptr);
    return 0;
}

rt::Ref<wxToolBar> wxFrame::GetToolBar()
{
    ::wxFrame* frame = frameOf(*this);
    ::wxToolBar* bar = frame ? frame->GetToolBar() : nullptr;
    return findAs<wxToolBar>(bar ? static_cast<::wxObject*>(bar) : nullptr);
}

}  // namespace gui
