// The program stub seen from outside: what a program prints and returns when it
// is ended by a signal, an error, or returns normally.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a separate probe program through the shell and judges it by its exit status and its two
// output streams. The mode word passed to the probe selects how it ends. Each run writes its
// output to files in a temporary folder, reads them back into an Outcome and removes the folder.
struct Outcome {
    // Stays -1 when there is no ordinary exit status to report.
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the probe from the root folder, so a passing folder check means the stub
// changed folder itself.
Outcome runProbe(const std::string& mode)
{
    // The process number keeps test programs that run at the same time apart. Runs within one
    // process share the name, so they must follow one another.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("kestrune-stub-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string command = "cd / && '" KESTRUNE_STUB_PROBE "' " + mode + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    Outcome outcome;
    // Waits for the probe to end, so both output files are complete when they are read.
    const int raw = std::system(command.c_str());
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = slurp(dir / "out");
    outcome.err = slurp(dir / "err");
    std::filesystem::remove_all(dir);
    return outcome;
}

struct SignalCase { const char* mode; int number; };

class StubSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(StubSignal, PrintsTheNumberAndEndsAsARuntimeError)
{
    const Outcome outcome = runProbe(GetParam().mode);
    // A program killed outright by the signal would not give 255, so this shows that it was turned
    // into an ordinary exit.
    EXPECT_EQ(outcome.status, 255);
    EXPECT_NE(outcome.out.find("signal!:" + std::to_string(GetParam().number)), std::string::npos)
        << outcome.out;
    EXPECT_EQ(outcome.err, "Received Signal\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, StubSignal,
                         testing::Values(SignalCase{"segv", SIGSEGV}, SignalCase{"term", SIGTERM},
                                         SignalCase{"abort", SIGABRT}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST(Stub, DeferredTerminationAndHangUpAskOnceForTheCloseAndReturn)
{
    const Outcome outcome = runProbe("deferred-close");
    EXPECT_EQ(outcome.status, 0);
    // The line break belongs to the search: without it "signal!:1" would also match the start of
    // "signal!:15".
    EXPECT_NE(outcome.out.find("signal!:15\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("signal!:1\n"), std::string::npos) << outcome.out;
    // A session's end sends both: the second must not ask again.
    EXPECT_NE(outcome.out.find("close requests=1\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.err, "");
}

TEST(Stub, ReportsErrorsThatEscape)
{
    struct Case { const char* mode; const char* err; };
    for (const Case c : {Case{"runtime-error", "Station list broken\n"},
                         Case{"other-exception", "Unhandled Memory Exception Error\n"},
                         Case{"thread-exception", "Thread failed\n"}}) {
        SCOPED_TRACE(c.mode);
        const Outcome outcome = runProbe(c.mode);
        // All three kinds of error end with the same status, so the text on the error stream tells
        // them apart.
        EXPECT_EQ(outcome.status, 255);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, "body ran\n");  // buffered output is not lost
    }
}

TEST(Stub, RunsTheBodyInTheProgramFolder)
{
    const Outcome outcome = runProbe("folder");
    // 7 differs from both 0 and the error status 255, so it cannot be confused with a plain
    // success or a reported error.
    EXPECT_EQ(outcome.status, 7);
    const std::string folder = std::filesystem::path(KESTRUNE_STUB_PROBE).parent_path().string();
    // The line break at the end keeps a longer path that begins with this folder from matching.
    EXPECT_NE(outcome.out.find("folder=" + folder + "\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("cwd=" + folder + "\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.err, "");
}

}  // namespace
