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
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/thread.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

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

    // Hidden, the player's only wake-ups are its display's ticks, and the
    // idle pass after each would cost about as much as the tick itself.
    void WakeUpIdle() override
    {
        if (::wxIsMainThread() && takeTickWake())
            return;
        ::wxApp::WakeUpIdle();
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

bool takeTickWake()
{
    const bool due = std::exchange(tickWakeDue, false);
    // The toolkit deletes a destroyed window in the idle pass and asks for no
    // pass of its own when one is destroyed.
    return due && ::wxPendingDelete.IsEmpty() && !anyWindowOnScreen();
}

}  // namespace gui
