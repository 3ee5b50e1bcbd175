// The application wrappers and the native application object behind them.

#include "gui/core/wxApp.h"

#include "gui/core/CoreFunctions.h"
#include "gui/core/CoreModule.h"
#include "gui/core/Guard.h"
#include "gui/core/TickIdle.h"
#include "gui/core/WxString.h"
#include "runtime/RuntimeError.h"

#include <wx/app.h>
#include <wx/build.h>
#include <wx/dataview.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/htmllbox.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/thread.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <atomic>
#include <cerrno>
#include <exception>
#include <utility>

namespace gui {

namespace {

rt::Ref<wxApp>& globalApp()
{
    static auto* app = new rt::Ref<wxApp>;  // held for the rest of the run
    return *app;
}

bool wrapperMainLoop = false;

// The toolkit's current application object; null outside its run.
::wxApp* toolkitApp()
{
    return dynamic_cast<::wxApp*>(::wxAppConsole::GetInstance());
}

int32_t flag(bool value) { return value ? 1 : 0; }

bool tickWakeDue = false;  // GUI thread only

// Whether the pass after a shown tick would have work, as last found, and
// whether something may have changed that since. Finding it walks every
// window, which costs nearly what the pass does, so it is found again only
// after a change: anything that changes it either wakes the pass itself
// (children added or removed, a window shown or hidden on the screen, posted
// events) or is one of the binding's calls that say so.
bool shownPassWasIdle = false;  // GUI thread only
std::atomic<bool> idleAnswerStale{true};

bool anyWindowOnScreen()
{
    for (auto node = ::wxTopLevelWindows.GetFirst(); node; node = node->GetNext()) {
        auto* window = dynamic_cast<::wxTopLevelWindow*>(node->GetData());
        if (window && window->IsShown() && !window->IsIconized())
            return true;
    }
    return false;
}

class ZelApp : public ::wxApp {
public:
    bool OnInit() override
    {
        return toolkitEntry([this] {
            gui::restoreProgramDiagnostics();
            return ::wxApp::OnInit() && gui::wxApp::_OnInit() != 0;
        });
    }

    int OnExit() override
    {
        return toolkitEntry([this] {
            ::wxApp::OnExit();
            return gui::wxApp::_OnExit();
        });
    }

    int MainLoop() override
    {
        if (!wrapperMainLoop)
            return ::wxApp::MainLoop();
        return toolkitEntry([this] {
            SetExitOnFrameDelete(true);
            // The loop is not run: the wrapper's MainLoop pumps it. The
            // toolkit's clean-up deletes it as its main loop.
            auto* loop = new ::wxGUIEventLoop;
            m_mainLoop = loop;
            ownLoop = loop;
            ::wxEventLoopBase::SetActive(loop);
            return gui::wxAppMain::_MainLoop();
        });
    }

    int FilterEvent(::wxEvent&) override { return -1; }

    // The player's display ticks twenty times a second; the idle pass after
    // each walks every window, the hidden dialogs' too, and costs about as
    // much as a hidden tick itself, mostly for nothing. Every other wake-up
    // may come with a change to what the pass would do.
    void WakeUpIdle() override
    {
        if (!::wxIsMainThread())
            idleWorkMayHaveChanged();
        else if (takeTickWake())
            return;
        ::wxApp::WakeUpIdle();
    }

    // Whether an idle handler is connected on the application, which the
    // toolkit sends the idle event in every pass whatever the mode.
    bool handlesIdle() const
    {
        size_t cookie = 0;
        for (auto* entry = GetFirstDynamicEntry(cookie); entry; entry = GetNextDynamicEntry(cookie))
            if (entry->m_eventType == wxEVT_IDLE)
                return true;
        return false;
    }

    bool OnExceptionInMainLoop() override
    {
        rt::exitOnUncaught(std::current_exception());
    }

    void OnUnhandledException() override
    {
        rt::exitOnUncaught(std::current_exception());
    }

private:
    ::wxEventLoopBase* ownLoop = nullptr;
};

// The toolkit's window kinds whose own part of the idle pass does work that no
// wake-up asks for: a list or tree laid out again after its rows changed, a
// splitter's panes, an HTML page's layout, the active MDI child.
bool hasIdleWorkOfItsOwn(::wxWindow* window)
{
    return dynamic_cast<::wxGenericListCtrl*>(window) || dynamic_cast<::wxGenericTreeCtrl*>(window)
        || dynamic_cast<::wxDataViewCtrl*>(window) || dynamic_cast<::wxSplitterWindow*>(window)
        || dynamic_cast<::wxHtmlWindow*>(window) || dynamic_cast<::wxHtmlListBox*>(window)
        || dynamic_cast<::wxMDIParentFrame*>(window);
}

// Whether the idle pass has more to do for this window or those inside it
// than the generic window's deferred work, whose every cause (children added
// or removed, tab order moved, focus lost, a size allocated) wakes the pass
// itself. Windows of a hidden top-level are sent idle and update-UI events
// too; their own layout work waits for the pass that follows their showing.
bool waitsForIdlePass(::wxWindow* window, bool onScreen)
{
    if (window->HasExtraStyle(wxWS_EX_PROCESS_IDLE | wxWS_EX_PROCESS_UI_UPDATES))
        return true;
    if (onScreen && hasIdleWorkOfItsOwn(window))
        return true;
    for (::wxWindow* child : window->GetChildren())
        if (waitsForIdlePass(child, onScreen))
            return true;
    return false;
}

// The same for a top-level window and, as the pass walks them, a frame's bars.
bool topLevelWaitsForIdlePass(::wxWindow* window)
{
    const bool onScreen = window->IsShown();
    if (waitsForIdlePass(window, onScreen))
        return true;
    auto* frame = dynamic_cast<::wxFrame*>(window);
    if (!frame)
        return false;
    ::wxWindow* bars[] = {frame->GetMenuBar(), frame->GetToolBar(), frame->GetStatusBar()};
    for (::wxWindow* bar : bars)
        if (bar && waitsForIdlePass(bar, onScreen))
            return true;
    return false;
}

// With a window on the screen, whether the pass after a tick would do
// nothing: idle and update-UI events go only to windows that ask for them,
// none does, the application handles no idle event, and no shown top-level
// holds a window with layout work of its own.
bool shownPassIsIdle()
{
    if (::wxIdleEvent::GetMode() != ::wxIDLE_PROCESS_SPECIFIED)
        return false;
    if (::wxUpdateUIEvent::GetMode() != ::wxUPDATE_UI_PROCESS_SPECIFIED
        && ::wxUpdateUIEvent::GetUpdateInterval() != -1)
        return false;
    auto* app = dynamic_cast<ZelApp*>(toolkitApp());
    if (!app || app->handlesIdle())
        return false;
    for (auto node = ::wxTopLevelWindows.GetFirst(); node; node = node->GetNext())
        if (topLevelWaitsForIdlePass(node->GetData()))
            return false;
    return true;
}

::wxAppConsole* createZelApp()
{
    // A toolkit built differently from the headers we compiled against ends
    // the program here, with the toolkit's own message.
    ::wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "your program");
    return new ZelApp;
}

}  // namespace

void installAppInitializer()
{
    ::wxApp::SetInitializerFunction(&createZelApp);
}

wxApp::wxApp()
{
    if (!globalApp())
        globalApp() = rt::Ref<wxApp>(this);
}

void wxApp::Delete()
{
    wxEvtHandler::Delete();
}

int32_t wxApp::_OnInit()
{
    rt::Ref<wxApp> app = globalApp();
    app->wxObjectPtr = static_cast<::wxObject*>(toolkitApp());
    return app->OnInit();
}

int32_t wxApp::OnExit()
{
    return 0;
}

int32_t wxApp::_OnExit()
{
    rt::Ref<wxApp> app = globalApp();
    return app->OnExit();
}

int32_t wxApp::Run()
{
    coreModuleInit();
    rt::Ref<wxApp> keep(this);
    // The toolkit parses the command line: give it the program's name only.
    int argc = 1;
    char* argv[] = {program_invocation_name, nullptr};
    return ::wxEntry(argc, argv);
}

int32_t wxApp::SetAppName(const rt::String& name)
{
    if (::wxApp* app = toolkitApp())
        app->SetAppName(toWxString(name));
    return 0;
}

int32_t wxApp::SetVendorName(const rt::String& name)
{
    if (::wxApp* app = toolkitApp())
        app->SetVendorName(toWxString(name));
    return 0;
}

int32_t wxApp::SetExitOnFrameDelete(int32_t value)
{
    if (::wxApp* app = toolkitApp())
        app->SetExitOnFrameDelete((value & 0xFF) != 0);
    return 0;
}

int32_t wxApp::IsActive()
{
    ::wxApp* app = toolkitApp();
    return app ? flag(app->IsActive()) : 0;
}

int32_t wxApp::Yield(int32_t onlyIfNeeded)
{
    ::wxApp* app = toolkitApp();
    return app ? flag(app->Yield((onlyIfNeeded & 0xFF) != 0)) : 0;
}

int32_t wxAppMain::Dispatch()
{
    ::wxApp* app = toolkitApp();
    return app ? flag(app->Dispatch()) : 0;
}

int32_t wxAppMain::_MainLoop()
{
    rt::Ref<wxAppMain> app = rt::cast<wxAppMain>(globalApp());
    return app->MainLoop();  // the null object raises for a plain wxApp
}

int32_t wxAppMain::Pending()
{
    ::wxApp* app = toolkitApp();
    return app ? flag(app->Pending()) : 0;
}

int32_t wxAppMain::ProcessIdle()
{
    ::wxApp* app = toolkitApp();
    return app ? flag(app->ProcessIdle()) : 0;
}

int32_t wxAppMain::Run()
{
    wrapperMainLoop = true;
    return wxApp::Run();
}

rt::Ref<wxApp> wxGetApp()
{
    return globalApp();
}

int32_t wxSafeYield(const rt::Ref<wxObject>& window, int32_t onlyIfNeeded)
{
    if (!toolkitApp())
        return 0;
    auto* native = window ? dynamic_cast<::wxWindow*>(window->nativeAs<::wxObject>()) : nullptr;
    return flag(::wxSafeYield(native, (onlyIfNeeded & 0xFF) != 0));
}

int32_t wxWakeUpIdle()
{
    if (toolkitApp())
        ::wxWakeUpIdle();
    return 0;
}

namespace {

struct MouseState {
    int x = 0;
    int y = 0;
    bool left = false;
    bool right = false;
    bool middle = false;
};

MouseState lastMouse;
rt::Func<void(const MouseStateEvent&)> mouseQueue;

}  // namespace

void setMouseStateQueue(rt::Func<void(const MouseStateEvent&)> queue)
{
    mouseQueue = std::move(queue);
}

int32_t emitMouseStateEvents()
{
    ::wxMouseState now = ::wxGetMouseState();
    MouseState current{now.GetX(), now.GetY(), now.LeftIsDown(), now.RightIsDown(),
                       now.MiddleIsDown()};
    bool moved = current.x != lastMouse.x || current.y != lastMouse.y;
    bool changes[3] = {current.left != lastMouse.left, current.right != lastMouse.right,
                       current.middle != lastMouse.middle};
    bool down[3] = {current.left, current.right, current.middle};
    if (!moved && !changes[0] && !changes[1] && !changes[2])
        return 0;
    lastMouse = current;
    int32_t modifiers = now.ShiftDown() || now.ControlDown() || now.AltDown() ? 1 : 0;
    auto emit = [&](int32_t event, int32_t data) {
        if (mouseQueue)
            mouseQueue(MouseStateEvent{event, data, modifiers, current.x, current.y});
    };
    if (moved)
        emit(1027, current.left ? 1 : current.right ? 2 : current.middle ? 3 : 0);
    for (int button = 0; button < 3; ++button)
        if (changes[button] && down[button])
            emit(1025, button + 1);
    for (int button = 0; button < 3; ++button)
        if (changes[button] && !down[button])
            emit(1026, button + 1);
    return 0;
}

void tickEnded()
{
    tickWakeDue = true;
}

void idleWorkMayHaveChanged()
{
    idleAnswerStale = true;
}

bool takeTickWake()
{
    const bool due = std::exchange(tickWakeDue, false);
    // The toolkit deletes a destroyed window in the idle pass and asks for no
    // pass of its own when one is destroyed.
    if (!due) {
        idleWorkMayHaveChanged();
        return false;
    }
    if (!::wxPendingDelete.IsEmpty())
        return false;
    if (!anyWindowOnScreen())
        return true;
    if (idleAnswerStale.exchange(false))
        shownPassWasIdle = shownPassIsIdle();
    return shownPassWasIdle;
}

}  // namespace gui
