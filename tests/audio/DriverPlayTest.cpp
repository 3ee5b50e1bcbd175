// kestrune-driver play, run as a program against the fixture server: the
// player's way through the wrappers, seen from its output lines.

#ifdef KESTRUNE_DRIVER

#include "tests/support/http/CommandRun.h"
#include "tests/support/http/FixtureServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DriverRun = testsupport::CommandRun;

// The dummy output keeps a machine with a sound card quiet.
DriverRun play(const std::string& url, int seconds)
{
    return testsupport::runCommand("SDL_AUDIODRIVER=dummy " + std::string(KESTRUNE_DRIVER) + " play '" + url +
                                   "' --seconds " + std::to_string(seconds) + " 2>/dev/null");
}

}  // namespace

TEST(DriverPlay, IcyStreamGivesHeadersTitlesStateLevelsAndBuffer)
{
    testsupport::FixtureServer server;
    testsupport::StreamOptions options;
    options.metaInterval = 4000;
    options.titles = {"First - One", "Second - Two"};
    server.addStream("/radio", options);

    const DriverRun run = play(server.url("/radio"), 2);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.has("url: " + server.url("/radio")));
    EXPECT_TRUE(run.has("tag4: ICY 200 OK"));
    EXPECT_TRUE(run.has("tag4: icy-name: Fixture Radio"));
    EXPECT_EQ(run.countStarting("tag3: "), 0u);
    EXPECT_GE(run.countStarting("meta: StreamTitle='"), 1u);
    EXPECT_TRUE(run.has("state: 1"));
    EXPECT_GE(run.countStarting("level: "), 2u);
    EXPECT_GE(run.countStarting("buffer: "), 2u);
}

TEST(DriverPlay, RefusedUrlSaysSoAndFails)
{
    const DriverRun run = play("file:///etc/passwd", 1);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.has("open: failed (2)"));
}

#endif
