// kestrune-slice: the binding end to end, as the player's display window uses
// it. A borderless 294 x 119 frame counts ten ticks of its 50 ms timer, then
// closes itself; the program prints one fact a line and ends with Run's result.

#include "gui/core/CoreEvents.h"
#include "gui/core/Registry.h"
#include "gui/core/wxApp.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/wxFrame.h"
#include "runtime/RuntimeError.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int32_t kCloseWindow = 402;
constexpr int32_t kTimer = 80;
constexpr int32_t kBorderlessStyle = 0x0002 | 0x8000;  // no task-bar entry, on top
constexpr int kTicks = 10;

class SliceFrame : public gui::wxFrame {
public:
    int ticks = 0;
    int closes = 0;
    rt::Ref<gui::wxTimer> timer;
    std::chrono::steady_clock::time_point started;

    int32_t OnInit() override
    {
        ConnectNoId(kCloseWindow, &SliceFrame::_OnClose, {});
        ConnectNoId(kTimer, &SliceFrame::_OnTimer, {});
        timer = gui::wxTimer::CreateTimer(rt::Ref<gui::wxEvtHandler>(this), -1);
        started = std::chrono::steady_clock::now();
        timer->Start(50, 0);
        return 0;
    }

    // The handlers reach the frame through the event's sink.
    static int32_t _OnTimer(const rt::Ref<gui::wxEvent>& event)
    {
        return rt::cast<SliceFrame>(event->sink)->OnTimer();
    }
    static int32_t _OnClose(const rt::Ref<gui::wxEvent>& event)
    {
        return rt::cast<SliceFrame>(event->sink)->OnClose(event);
    }

    int32_t OnTimer()
    {
        if (++ticks < kTicks)
            return 0;
        timer->Stop();
        auto elapsed = std::chrono::steady_clock::now() - started;
        std::printf("ticks: %d\n", ticks);
        std::printf("elapsed ms: %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
        Close(0);
        return 0;
    }

    int32_t OnClose(const rt::Ref<gui::wxEvent>& event)
    {
        ++closes;
        event->Skip(1);  // the toolkit's own handling destroys the frame
        return 0;
    }
};

class SliceApp : public gui::wxApp {
public:
    rt::Ref<SliceFrame> frame;

    int32_t OnInit() override
    {
        frame = rt::make<SliceFrame>();
        frame->Create({}, -1, u"Kestrune", -1, -1, 294, 119, kBorderlessStyle);
        int32_t width = 0, height = 0;
        frame->GetSize(width, height);
        std::printf("frame size: %d x %d\n", width, height);
        std::printf("frame style: 0x%x\n", static_cast<unsigned>(frame->GetWindowStyleFlag()));
        frame->Show(1);
        return 1;
    }
};

int run()
{
    // The modules whose events the frame connects, before anything connects.
    gui::frameModuleInit();
    gui::timerModuleInit();
    auto app = rt::make<SliceApp>();
    int32_t result = app->Run();
    std::printf("close requests: %d\n", app->frame->closes);
    std::printf("frame pointer: %llu\n", static_cast<unsigned long long>(
                                             reinterpret_cast<uintptr_t>(app->frame->wxObjectPtr)));
    // What stays bound is the timer: no member destroys a native timer.
    std::printf("registry entries: %zu\n", gui::boundCount());
    std::printf("timer bound: %d\n",
                gui::findWrapper(app->frame->timer->nativeAs<::wxObject>()) ? 1 : 0);
    std::printf("run returned: %d\n", result);
    std::fflush(stdout);
    return result;
}

}  // namespace

int main()
{
    try {
        return run();
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}
