// How long one paint of the display window takes: the window's own paint
// handler timed inside real paints of a shown window (drawing off-screen,
// stepping the animations, handing the picture over as a bitmap), with the
// display idle and with everything on it, and the bitmap hand-over alone,
// made anew and written into the kept one.
// Run under a display.

#include "player/display/KSMainFrame.h"

#include "gui/controls/wxPanel.h"
#include "gui/core/CoreFunctions.h"
#include "gui/core/wxTimer.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/drawing/wxIcon.h"
#include "gui/system/SystemModules.h"
#include "gui/system/wxConfigBase.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/SizerModule.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "gui/windows/wxMenu.h"
#include "player/PlayerGlobals.h"
#include "player/dialogs/ChannelSearchDlg.h"
#include "player/dialogs/SettingsDlg.h"
#include "player/display/TFloat.h"
#include "player/display/TScroller.h"
#include "player/store/TFavourite.h"
#include "player/store/TSettings.h"
#include "resources/EmbeddedResources.h"
#include "runtime/Pixmap.h"
#include "runtime/Stream.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBassStream.h"
#include "wrappers/audio/TBassSyncData.h"
#include "wrappers/drawing/CairoModule.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoSurface.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCustomCairoFont.h"
#include "wrappers/transfer/TCurlEasy.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The display window with its paint handler timed (its members' types are
// all complete here, as its destructor needs them).
class TimedFrame : public player::KSMainFrame {
public:
    int32_t OnPaint(const rt::Ref<gui::wxPaintEvent>& event) override
    {
        const auto start = std::chrono::steady_clock::now();
        const int32_t result = KSMainFrame::OnPaint(event);
        last = std::chrono::steady_clock::now() - start;
        ++paints;
        return result;
    }

    std::chrono::duration<double> last{};
    int paints = 0;
};

// What the program's main body and application object set up before the
// display window: a store under a temporary home, the skin, the button
// rectangles, the font and the icon.
bool preparePlayer()
{
    char home[] = "/tmp/kestrune-paint-bench-XXXXXX";
    if (!mkdtemp(home))
        return false;
    setenv("HOME", home, 1);
    kestrune_resources_registerEmbeddedFiles();
    gui::frameModuleInit();
    gui::timerModuleInit();
    gui::menuModuleInit();
    gui::sizerModuleInit();
    gui::taskBarIconModuleInit();
    gui::wxConfigBaseModuleInit();
    audio::bassModuleInit();
    drawing::cairoModuleInit();
    gui::wxInitAllImageHandlers();
    wxTheApp->SetAppName("Kestrune");
    wxTheApp->SetVendorName("Kestrune Developers");
    player::config = gui::wxConfigBase::Get(1);
    if (rt::Ref<rt::Stream> skin = rt::openStream(u"incbin::resources/display.png"))
        player::displayPixmap = rt::Pixmap::loadPng(*skin);
    player::buttonRects = player::makeButtonRects();
    player::ftFace = drawing::loadFreeTypeFace(u"incbin::resources/arial.ttf");
    player::fontFace = drawing::TCairoFontFace::createForFreeTypeFace(player::ftFace, 0);
    player::fontOptions = drawing::TCairoFontOptions::Create();
    player::appIcon = gui::wxIcon::CreateFromFile(u"incbin::resources/icon_32x32.png", 15, -1, -1);
    std::atexit([] { std::filesystem::remove_all(std::getenv("HOME")); });
    return player::displayPixmap && player::ftFace;
}

rt::Ref<TimedFrame> showDisplay()
{
    auto frame = rt::make<TimedFrame>();
    frame->Create({}, -1, u"Kestrune", 0, 0, -1, -1, 2);
    frame->settings = rt::make<player::TSettings>();
    player::mainFrame = frame;
    frame->timer->Stop();  // the benchmark paints, not the timer
    frame->Show(1);
    return frame;
}

void closeDisplay(const rt::Ref<TimedFrame>& frame)
{
    if (frame->tbIcon && frame->tbIcon->wxObjectPtr)
        frame->tbIcon->Free();
    frame->Destroy();
    player::mainFrame = {};
    wxTheApp->ProcessPendingEvents();
}

// One real paint of the panel; false when the toolkit did not paint it.
bool paintOnce(TimedFrame& frame)
{
    const int before = frame.paints;
    frame.pnlMain->Refresh(0);
    frame.pnlMain->Update();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (frame.paints == before && std::chrono::steady_clock::now() < deadline) {
        wxTheApp->ProcessPendingEvents();
        ::wxEventLoopBase::GetActive()->DispatchTimeout(10);
    }
    return frame.paints > before;
}

// A station's name, address, bit rate and title on the display.
void showStation(TimedFrame& frame)
{
    frame.chanName = u"Kestrune Test Station - all night long";
    frame.chanUrl = u"http://127.0.0.1/";
    frame.chanKbps = u"128";
    frame.currentTrack = u"Artist - Title";
}

// range(0): 0 an idle display (the banner only); 1 a station playing with its
// name, bit rate, full meters, pause and mute lines, the buffering line and
// a favourite's name under the pointer.
void displayPaint(benchmark::State& state)
{
    rt::Ref<TimedFrame> frame = showDisplay();
    if (state.range(0)) {
        showStation(*frame);
        frame->nameX = 121;
        frame->levelLeft = 32768;
        frame->levelRight = 20000;
        frame->makePaused = 1;
        frame->muted = 1;
        frame->audioStream = rt::make<audio::TBassStream>();  // one the library refused
        frame->streamStatus = 2;
        frame->favourites[0] = rt::make<player::TFavourite>();
        frame->favourites[0]->name = u"Jazz Hour";
        frame->MouseX = 50;
        frame->MouseY = 100;
    }
    paintOnce(*frame);  // the first paint draws the fixed labels once
    for (auto _ : state) {
        if (!paintOnce(*frame)) {
            state.SkipWithError("the toolkit did not paint the window");
            break;
        }
        state.SetIterationTime(frame->last.count());
    }
    closeDisplay(frame);
}
BENCHMARK(displayPaint)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The GUI thread's CPU time for one tick of the shown display, the toolkit's
// part included: the tick's own work, the repaint it asks for and the whole
// paint cycle that follows (the toolkit's drawing of the window, the handler,
// the copy to the window), as the player pays it twenty times a second. The
// window is painted synchronously, as the frame clock would a moment later.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// range(0): 0 an idle display (the banner), 1 a station's name, bit rate and
// title.
void displayTick(benchmark::State& state)
{
    rt::Ref<TimedFrame> frame = showDisplay();
    if (state.range(0)) {
        showStation(*frame);
        frame->scroller->UpdateText(frame->currentTrack);
    }
    paintOnce(*frame);
    auto tick = rt::make<gui::wxTimerEvent>();
    const int before = frame->paints;
    for (auto _ : state) {
        const double start = threadSeconds();
        frame->OnTimer(tick);
        frame->pnlMain->Update();
        state.SetIterationTime(threadSeconds() - start);
    }
    // Not every tick changes a pixel: the share of them that painted.
    state.counters["painted"] =
        static_cast<double>(frame->paints - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    closeDisplay(frame);
}
BENCHMARK(displayTick)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The picture's hand-over alone: a bitmap made from the 294 x 119 image.
void bitmapFromPixmap(benchmark::State& state)
{
    auto pixmap = rt::make<rt::Pixmap>(294, 119, rt::kPixmapBgra);
    for (auto _ : state)
        benchmark::DoNotOptimize(gui::wxBitmap::CreateBitmapFromPixmap(pixmap));
}
BENCHMARK(bitmapFromPixmap)->Unit(benchmark::kMicrosecond);

// The hand-over the display's paints use: a picture (the skin) written into
// the bitmap kept from the paint before.
void bitmapUpdatedInPlace(benchmark::State& state)
{
    const rt::Ref<rt::Pixmap>& pixmap = player::displayPixmap;
    rt::Ref<gui::wxBitmap> kept = gui::wxBitmap::CreateBitmap();
    kept->UpdateFromPixmap(pixmap);
    for (auto _ : state)
        benchmark::DoNotOptimize(kept->UpdateFromPixmap(pixmap));
}
BENCHMARK(bitmapUpdatedInPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ::wxApp::SetInstance(new ::wxApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!::wxEntryStart(toolkitArgc, toolkitArgv)) {
        std::fprintf(stderr, "the toolkit did not start (is DISPLAY set?)\n");
        return 1;
    }
    auto* loop = new ::wxGUIEventLoop;
    ::wxEventLoopBase::SetActive(loop);
    if (!preparePlayer()) {
        std::fprintf(stderr, "the skin or the font did not load\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::wxEventLoopBase::SetActive(nullptr);
    delete loop;
    ::wxEntryCleanup();
    return 0;
}
