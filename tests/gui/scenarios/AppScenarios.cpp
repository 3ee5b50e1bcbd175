// Application runs, one per process (the toolkit starts once per process):
// `kestrune_gui_app_scenarios NAME` runs one and prints what was called.

#include "gui/core/CoreModule.h"
#include "gui/core/wxApp.h"
#include "gui/core/wxEvtHandler.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/WindowModule.h"
#include "gui/windows/wxFrame.h"
#include "runtime/RuntimeError.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/log.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

void say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Ends the toolkit's main loop once it runs.
void endLoopSoon()
{
    ::wxAppConsole::GetInstance()->CallAfter([] { ::wxAppConsole::GetInstance()->ExitMainLoop(); });
}

class App : public gui::wxApp {
public:
    App(const char* name, std::function<int32_t()> init) : name(name), init(std::move(init)) {}
    int32_t OnInit() override
    {
        std::printf("%s init\n", name);
        return init();
    }
    int32_t OnExit() override
    {
        std::printf("%s exit\n", name);
        return 0;
    }
    const char* name;
    std::function<int32_t()> init;
};

// Pumps the toolkit itself until asked to stop, then returns 7.
class OwnLoopApp : public gui::wxAppMain {
public:
    int32_t OnInit() override
    {
        ::wxAppConsole::GetInstance()->CallAfter([this] { stop = true; });
        return 1;
    }
    int32_t MainLoop() override
    {
        while (!stop) {
            while (Pending())
                Dispatch();
            ::wxAppConsole::GetInstance()->ProcessPendingEvents();
            ProcessIdle();
        }
        say("own loop done");
        return 7;
    }
    bool stop = false;
};

// A self-owned timer of the binding whose ticks run `tick` with their count.
class TickTimer : public gui::wxTimer {
public:
    explicit TickTimer(std::function<void(int)> tick) : tick(std::move(tick)) {}
    int32_t Notify() override
    {
        tick(++ticks);
        return 0;
    }
    std::function<void(int)> tick;
    int ticks = 0;
};

// How many of 20 ticks something happened on, in words.
const char* share(int count)
{
    return count > 10 ? "most" : count > 2 ? "some" : "none";
}

// Idle passes the toolkit runs while a frame, shown or not, and a 10 ms timer
// are all there is: counted over the ticks after the first (start-up wakes
// the pass too), then the run ends.
int countIdlePasses(bool shown)
{
    static int passes = 0;
    static rt::Ref<TickTimer> timer;
    return rt::make<App>("only", [shown] {
        auto* frame = new ::wxFrame(nullptr, wxID_ANY, "ticking");
        if (shown)
            frame->Show();
        wxTheApp->Bind(wxEVT_IDLE, [](::wxIdleEvent& event) {
            ++passes;
            event.Skip();
        });
        timer = rt::make<TickTimer>([frame](int ticks) {
            if (ticks == 1)
                passes = 0;
            if (ticks == 21) {
                std::printf("idle passes over 20 ticks: %s\n", share(passes));
                frame->Destroy();
                endLoopSoon();
            }
        });
        timer->Create({}, -1);
        timer->Start(10, 0);
        return 1;
    })->Run();
}

// The binding's numbers of the idle and update-UI events (its number header
// stays out of files that include the toolkit).
constexpr int32_t kIdleEvent = 439;
constexpr int32_t kUpdateUiEvent = 440;

// A window whose part of each idle pass is counted.
class PassCounter : public ::wxWindow {
public:
    explicit PassCounter(::wxWindow* parent) : ::wxWindow(parent, wxID_ANY) {}
    void OnInternalIdle() override
    {
        ++passes;
        ::wxWindow::OnInternalIdle();
    }
    int passes = 0;
};

// A shown frame of the binding and a 10 ms timer, with the toolkit's modes
// the player sets (idle and update-UI events only for windows that ask);
// `probe` adds what the idle pass after each tick must still serve:
//   idle-handler, update-ui: a handler connected through the binding on the
//     frame, which asks for the events;
//   idle-handler-late: the same idle handler, connected by a tick after
//     passes were already let go;
//   list: a report list control whose rows a tick changes;
//   destroy: a second shown frame, destroyed by a tick.
// Counted over the ticks after the first, then the run ends.
int shownTicks(const std::string& probe)
{
    static int handled = 0;
    static rt::Ref<gui::wxFrame> frame;
    static rt::Ref<TickTimer> timer;
    return rt::make<App>("only", [probe] {
        gui::windowModuleInit();
        ::wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
        ::wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
        frame = gui::wxFrame::CreateFrame({}, -1, u"shown", 0, 0, 300, 200, wxDEFAULT_FRAME_STYLE);
        auto* native = dynamic_cast<::wxFrame*>(frame->nativeAs<::wxObject>());
        auto* counter = new PassCounter(native);
        auto count = [](const rt::Ref<gui::wxEvent>&) -> int32_t {
            ++handled;
            return 0;
        };
        ::wxListCtrl* list = nullptr;
        ::wxFrame* doomed = nullptr;
        if (probe == "idle-handler") {
            native->SetExtraStyle(wxWS_EX_PROCESS_IDLE);
            frame->ConnectNoId(kIdleEvent, count, {});
        } else if (probe == "update-ui") {
            native->SetExtraStyle(wxWS_EX_PROCESS_UI_UPDATES);
            frame->ConnectNoId(kUpdateUiEvent, count, {});
        } else if (probe == "list") {
            list = new ::wxListCtrl(native, wxID_ANY, wxPoint(0, 0), wxSize(280, 150), wxLC_REPORT);
            list->InsertColumn(0, "station");
        } else if (probe == "destroy") {
            doomed = new ::wxFrame(nullptr, wxID_ANY, "doomed");
            doomed->Bind(wxEVT_DESTROY, [](::wxWindowDestroyEvent& event) {
                say("frame deleted");
                event.Skip();
            });
            doomed->Show();
        }
        frame->Show(1);
        timer = rt::make<TickTimer>([probe, native, count, counter, list, doomed](int ticks) {
            if (ticks == 1) {
                counter->passes = 0;
                handled = 0;
            }
            if (ticks == 5 && probe == "idle-handler-late") {
                native->SetExtraStyle(wxWS_EX_PROCESS_IDLE);
                frame->ConnectNoId(kIdleEvent, count, {});
            }
            if (ticks == 10 && list) {
                for (int row = 0; row < 40; ++row)
                    list->InsertItem(row, "row");
            }
            if (ticks == 2 && doomed)
                doomed->Destroy();
            if (ticks == 12 && list) {
                // The list sets its scroll bars when it lays its rows out.
                const bool laidOut = list->GetScrollRange(wxVERTICAL) >= 40;
                say(laidOut ? "rows laid out" : "rows not laid out");
            }
            if (ticks == 21) {
                std::printf("idle passes over 20 ticks: %s\n", share(counter->passes));
                std::printf("handler calls over 20 ticks: %s\n", share(handled));
                frame->Destroy();
                endLoopSoon();
            }
        });
        timer->Create({}, -1);
        timer->Start(10, 0);
        return 1;
    })->Run();
}

int runScenario(const char* name)
{
    if (!std::strcmp(name, "init-fails"))
        return rt::make<App>("only", [] { return 0; })->Run();
    if (!std::strcmp(name, "normal"))
        return rt::make<App>("only", [] { endLoopSoon(); return 1; })->Run();
    if (!std::strcmp(name, "two-apps")) {
        auto first = rt::make<App>("first", [] { endLoopSoon(); return 1; });
        auto second = rt::make<App>("second", [] { endLoopSoon(); return 1; });
        return second->Run();
    }
    if (!std::strcmp(name, "handler-throws")) {
        static rt::Ref<gui::wxEvtHandler> handler;
        return rt::make<App>("only", [] {
            handler = rt::make<gui::wxEvtHandler>();
            handler->CreateHandler();
            handler->ConnectNoId(9, [](const rt::Ref<gui::wxEvent>&) -> int32_t {
                throw rt::RuntimeError("station list broke");
            }, {});
            auto* native = dynamic_cast<::wxEvtHandler*>(handler->nativeAs<::wxObject>());
            native->QueueEvent(new ::wxCommandEvent(wxEVT_MENU, 1));
            return 1;
        })->Run();
    }
    if (!std::strcmp(name, "own-loop"))
        return rt::make<OwnLoopApp>()->Run();
    if (!std::strcmp(name, "ticks-hidden"))
        return countIdlePasses(false);
    if (!std::strcmp(name, "ticks-shown"))
        return countIdlePasses(true);
    if (!std::strncmp(name, "shown-ticks-", 12))
        return shownTicks(name + 12);
    if (!std::strcmp(name, "tick-destroys-hidden")) {
        // The toolkit deletes a destroyed frame in its next idle pass; the
        // tick that destroys it asks for none of its own. Deleting the last
        // frame ends the run; a watchdog tick ends it otherwise.
        static rt::Ref<TickTimer> timer;
        return rt::make<App>("only", [] {
            auto* frame = new ::wxFrame(nullptr, wxID_ANY, "never shown");
            frame->Bind(wxEVT_DESTROY, [](::wxWindowDestroyEvent& event) {
                say("frame deleted");
                event.Skip();
            });
            timer = rt::make<TickTimer>([frame](int ticks) {
                if (ticks == 1)
                    frame->Destroy();
                if (ticks == 40) {
                    say("frame still pending");
                    endLoopSoon();
                }
            });
            timer->Create({}, -1);
            timer->Start(10, 0);
            return 1;
        })->Run();
    }
    return 99;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 99;
    gui::coreModuleInit();
    int result = runScenario(argv[1]);
    std::printf("run returned %d\n", result);
    return 0;
}
