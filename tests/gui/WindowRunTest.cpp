// Whole application runs that end through their windows, each in a process of
// its own: the slice demo and the two-frame scenarios.

#include "tests/support/http/CommandRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

testsupport::CommandRun runCommand(const std::string& command)
{
    return testsupport::runCommand(command + " 2>&1");
}

// The value printed after "key: " on its own line, or "" when missing.
std::string fact(const std::string& output, const std::string& key)
{
    size_t at = output.find(key + ": ");
    if (at == std::string::npos)
        return {};
    at += key.size() + 2;
    return output.substr(at, output.find('\n', at) - at);
}

TEST(SliceRun, TenTicksThenTheClosedFrameEndsTheLoop)
{
    testsupport::CommandRun outcome = runCommand(KESTRUNE_SLICE_DEMO);
    SCOPED_TRACE(outcome.output);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(fact(outcome.output, "frame size"), "294 x 119");
    EXPECT_EQ(fact(outcome.output, "ticks"), "10");
    EXPECT_GE(std::stoi("0" + fact(outcome.output, "elapsed ms")), 450);
    EXPECT_EQ(fact(outcome.output, "close requests"), "1");
    EXPECT_EQ(fact(outcome.output, "frame pointer"), "0");
    // The timer is all that stays bound: nothing destroys a native timer.
    EXPECT_EQ(fact(outcome.output, "registry entries"), "1");
    EXPECT_EQ(fact(outcome.output, "timer bound"), "1");
    EXPECT_EQ(fact(outcome.output, "run returned"), "0");
}

struct FramesCase {
    const char* scenario;
    bool runsOn;  // whether the loop outlived the first frame
};

class FramesRun : public testing::TestWithParam<FramesCase> {};

TEST_P(FramesRun, LoopEndsWithTheLastFrameThatKeepsItRunning)
{
    testsupport::CommandRun outcome = runCommand(std::string(KESTRUNE_WINDOW_SCENARIOS) + " " +
                                 GetParam().scenario);
    SCOPED_TRACE(outcome.output);
    EXPECT_EQ(outcome.status, 0);
    bool ranOn = outcome.output.find("running after the first frame") != std::string::npos;
    EXPECT_EQ(ranOn, GetParam().runsOn);
    EXPECT_EQ(outcome.output.find("first still there"), std::string::npos);
    EXPECT_EQ(outcome.output.find("the loop did not end"), std::string::npos);
    EXPECT_NE(outcome.output.find("run returned 0"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FramesRun, testing::Values(
    FramesCase{"two-frames", true},
    FramesCase{"second-lets-go", false}),
    [](const auto& info) {
        std::string name = info.param.scenario;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

}  // namespace
