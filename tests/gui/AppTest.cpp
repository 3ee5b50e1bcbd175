// The application object's runs, each in a process of its own.

#include "tests/support/http/CommandRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

testsupport::CommandRun runScenario(const std::string& name)
{
    return testsupport::runCommand(std::string(KESTRUNE_APP_SCENARIOS) + " " + name + " 2>&1");
}

struct AppCase {
    const char* scenario;
    int status;
    std::vector<std::string> present;  // in this order
    std::vector<std::string> absent;
};

class AppRun : public testing::TestWithParam<AppCase> {};

TEST_P(AppRun, CallsBackAndEndsAsExpected)
{
    const AppCase& c = GetParam();
    testsupport::CommandRun outcome = runScenario(c.scenario);
    SCOPED_TRACE(outcome.output);
    EXPECT_EQ(outcome.status, c.status);
    size_t from = 0;
    for (const std::string& text : c.present) {
        size_t at = outcome.output.find(text, from);
        EXPECT_NE(at, std::string::npos) << "missing, or out of order: " << text;
        if (at != std::string::npos)
            from = at + text.size();
    }
    for (const std::string& text : c.absent)
        EXPECT_EQ(outcome.output.find(text), std::string::npos) << "unexpected: " << text;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, AppRun, testing::Values(
    AppCase{"init-fails", 0, {"only init", "run returned -1"}, {"only exit"}},
    AppCase{"normal", 0, {"only init", "only exit", "run returned 0"}, {}},
    AppCase{"two-apps", 0, {"first init", "first exit", "run returned 0"}, {"second"}},
    AppCase{"handler-throws", 255, {"only init", "station list broke"}, {"run returned"}},
    AppCase{"own-loop", 0, {"own loop done", "run returned 7"}, {}},
    // With nothing on the screen the idle pass after each tick is let go,
    // unless a tick left a window to delete; shown, every tick is followed
    // by one.
    AppCase{"ticks-hidden", 0, {"idle passes over 20 ticks: none", "run returned 0"}, {}},
    AppCase{"ticks-shown", 0, {"idle passes over 20 ticks: most", "run returned 0"}, {}},
    AppCase{"tick-destroys-hidden", 0, {"frame deleted", "run returned 0"}, {"still pending"}},
    // Shown, the pass after a tick is let go only while it would do nothing:
    // handlers that ask for idle or update-UI events still get them after
    // every tick, a list's changed rows are laid out, a destroyed frame is
    // deleted.
    AppCase{"shown-ticks-quiet", 0, {"idle passes over 20 ticks: none", "run returned 0"}, {}},
    AppCase{"shown-ticks-idle-handler", 0,
            {"idle passes over 20 ticks: most", "handler calls over 20 ticks: most"}, {}},
    AppCase{"shown-ticks-idle-handler-late", 0,
            {"idle passes over 20 ticks: most", "handler calls over 20 ticks: most"}, {}},
    AppCase{"shown-ticks-update-ui", 0,
            {"idle passes over 20 ticks: most", "handler calls over 20 ticks: most"}, {}},
    AppCase{"shown-ticks-list", 0, {"rows laid out", "idle passes over 20 ticks: most"}, {}},
    AppCase{"shown-ticks-destroy", 0, {"frame deleted", "run returned 0"}, {}}),
    [](const auto& info) {
        std::string name = info.param.scenario;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

TEST(AppRun, ExitIsCalledOnce)
{
    testsupport::CommandRun outcome = runScenario("normal");
    size_t first = outcome.output.find("only exit");
    ASSERT_NE(first, std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("only exit", first + 1), std::string::npos);
}

}  // namespace
