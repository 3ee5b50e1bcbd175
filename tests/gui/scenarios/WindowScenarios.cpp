// Runs of the application object that end through its windows, one per process
// (the toolkit starts once per process): `kestrune_gui_window_scenarios NAME`.

#include "gui/core/wxApp.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/wxFrame.h"
#include "runtime/RuntimeError.h"

#include <wx/app.h>

#include <cstdio>
#include <cstring>

namespace {

void say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// A frame whose wrapper answers the keep-running question with `answer`.
class AnsweringFrame : public gui::wxFrame {
public:
    explicit AnsweringFrame(int32_t answer) : answer(answer) {}
    int32_t ShouldPreventAppExit() override { return answer; }
    int32_t answer;
};

// A self-owned timer that runs a step of the scenario at each tick.
class Steps : public gui::wxTimer {
public:
    explicit Steps(rt::Func<void(int)> step) : step(std::move(step)) {}
    int32_t Notify() override
    {
        step(++tick);
        return 0;
    }
    rt::Func<void(int)> step;
    int tick = 0;
};

// Two parentless frames, the second answering `secondAnswer`; the first is
// destroyed at the first tick and the second at the third, if the loop still
// runs by then.
class TwoFramesApp : public gui::wxApp {
public:
    explicit TwoFramesApp(int32_t secondAnswer) : secondAnswer(secondAnswer) {}

    int32_t OnInit() override
    {
        first = gui::wxFrame::CreateFrame({}, -1, u"first", 0, 0, 200, 100, 0);
        second = rt::make<AnsweringFrame>(secondAnswer);
        second->Create({}, -1, u"second", 220, 0, 200, 100, 0);
        first->Show(1);
        second->Show(1);
        steps = rt::make<Steps>([this](int tick) { step(tick); });
        steps->Create({}, -1);
        steps->Start(20, 0);
        return 1;
    }

    void step(int tick)
    {
        if (tick == 1) {
            first->Destroy();
        } else if (tick == 3) {
            say(first->wxObjectPtr ? "first still there" : "running after the first frame");
            second->Destroy();
        } else if (tick > 50) {
            say("the loop did not end");
            steps->Stop();
            ::wxAppConsole* app = ::wxAppConsole::GetInstance();
            app->ExitMainLoop();
        }
    }

    int32_t secondAnswer;
    rt::Ref<gui::wxFrame> first;
    rt::Ref<AnsweringFrame> second;
    rt::Ref<Steps> steps;
};

int runScenario(const char* name)
{
    if (!std::strcmp(name, "two-frames"))
        return rt::make<TwoFramesApp>(1)->Run();
    // Only the low byte of the answer counts: 256 lets the program end.
    if (!std::strcmp(name, "second-lets-go"))
        return rt::make<TwoFramesApp>(256)->Run();
    std::fprintf(stderr, "unknown scenario %s\n", name);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    try {
        int result = runScenario(argv[1]);
        std::printf("run returned %d\n", result);
        return 0;
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}
