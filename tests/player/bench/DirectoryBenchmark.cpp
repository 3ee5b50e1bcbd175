// How long the directory client takes over a directory-sized Icecast
// document: reading it into rows and the genre-word index, and filling the
// channel list with its rows, beside xmllint reading the same document. Run
// under a display: the list is a real control.

#include "player/directory/TChannelLoader.h"
#include "runtime/ProgramStub.h"

#include "gui/controls/wxListCtrl.h"
#include "gui/windows/wxFrame.h"
#include "tests/support/directory/DirectoryDocuments.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kReport = 0x0020;

// With --benchmark_repetitions, the fastest repetition: on a shared machine the
// reader and xmllint are compared at their best, as the XML benchmark does.
double bestOf(const std::vector<double>& times)
{
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

rt::String directoryOf(int64_t entries)
{
    return rt::fromBytes(testsupport::generatedIcecastDirectory(static_cast<size_t>(entries)));
}

void GetIceCastList(benchmark::State& state)
{
    const rt::String text = directoryOf(state.range(0));
    for (auto _ : state) {
        auto loader = rt::make<player::TChannelLoader>();
        loader->GetIceCastList(text);
        benchmark::DoNotOptimize(loader->icecastList->size());
        // The player keeps its rows for the whole run: letting them go is no
        // part of reading the directory (the document itself is freed inside).
        state.PauseTiming();
        loader = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GetIceCastList)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("best", bestOf);

// The yardstick, in the same run: `xmllint --noout` on the same document as a
// file, its process start included.
void XmllintNoout(benchmark::State& state)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kestrune-directory-benchmark-" + std::to_string(getpid()) + ".xml"))
                                 .string();
    std::ofstream(path, std::ios::binary)
        << testsupport::generatedIcecastDirectory(static_cast<size_t>(state.range(0)));
    const std::string command = "xmllint --noout '" + path + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("xmllint failed");
            break;
        }
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(XmllintNoout)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("best", bestOf);

// The two taken in turn, one of each an iteration, so that both meet the same
// load on a shared machine: the time is the reader's, and the counters give
// xmllint's time and the ratio of the sums.
void ReaderBesideXmllint(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string bytes = testsupport::generatedIcecastDirectory(static_cast<size_t>(state.range(0)));
    const rt::String text = rt::fromBytes(bytes);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kestrune-directory-benchmark-" + std::to_string(getpid()) + ".xml"))
                                 .string();
    std::ofstream(path, std::ios::binary) << bytes;
    const std::string command = "xmllint --noout '" + path + "'";
    double reader = 0;
    double xmllint = 0;
    for (auto _ : state) {
        auto loader = rt::make<player::TChannelLoader>();
        const auto start = Clock::now();
        loader->GetIceCastList(text);
        const auto read = Clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("xmllint failed");
            break;
        }
        const auto linted = Clock::now();
        loader = {};  // kept out of both times, as above
        const double seconds = std::chrono::duration<double>(read - start).count();
        state.SetIterationTime(seconds);
        reader += seconds;
        xmllint += std::chrono::duration<double>(linted - read).count();
    }
    std::filesystem::remove(path);
    const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["xmllint_ms"] = 1000 * xmllint / iterations;
    state.counters["ratio"] = xmllint > 0 ? reader / xmllint : 0;
}
BENCHMARK(ReaderBesideXmllint)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(20);

// A fresh station-list answer with the Icecast rows its request took along:
// one genre's, a fifth of the directory (second argument 0), or every row (1:
// a search that matched them all, the most a fill can show). Nearly all of a
// fill's time is the list control measuring each cell's text.
void updateChannels(benchmark::State& state)
{
    auto loader = rt::make<player::TChannelLoader>();
    loader->GetIceCastList(directoryOf(state.range(0)));
    loader->iceResults = state.range(1) ? loader->icecastList : loader->iceMap.at(u"rock");
    const rt::String stations = rt::fromBytes(testsupport::stationListDocument());
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"bench", 0, 0, 500, 300, 0);
    rt::Ref<gui::wxListCtrl> list = gui::wxListCtrl::CreateListCtrl(frame, -1, 0, 0, 480, 280, kReport);
    for (int32_t column = 0; column < 4; ++column)
        list->InsertColumn(column, u"column", 0, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(loader->updateChannels(list, stations));
    state.SetItemsProcessed(state.iterations() * loader->iceResults->count());
    list->DeleteAllItems();
    frame->Destroy();
}
BENCHMARK(updateChannels)
    ->Args({10000, 0})->Args({30000, 0})->Args({10000, 1})->Args({30000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rt::useProgramAllocator();  // as the player runs
    benchmark::Initialize(&argc, argv);
    ::wxApp::SetInstance(new ::wxApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!::wxEntryStart(toolkitArgc, toolkitArgv)) {
        std::fprintf(stderr, "the toolkit did not start (is DISPLAY set?)\n");
        return 1;
    }
    player::directoryModuleInit();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::wxEntryCleanup();
    return 0;
}
