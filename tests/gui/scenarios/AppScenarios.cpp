// Application runs, one per process (the toolkit starts once per process):
// `kestrune_gui_app_scenarios NAME` runs one and prints what was called.

#include "gui/core/CoreModule.h"
#include "gui/core/wxApp.h"
#include "gui/core/wxEvtHandler.h"
#include "runtime/RuntimeError.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/log.h>

#include <cstdio>
#include <cstring>
#include <functional>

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
