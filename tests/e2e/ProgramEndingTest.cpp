// How the player ends and starts when things are not as they should be: the
// session ends under it, its store is damaged, there is no display at all.

#include "tests/e2e/ProgramSession.h"

#include "tests/support/directory/DirectoryDocuments.h"
#include "tests/support/http/CommandRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <filesystem>

namespace e2e {
namespace {

using namespace std::chrono_literals;

void serveStation(testsupport::FixtureServer& server)
{
    testsupport::StreamOptions station;
    station.name = "E2E Radio";
    station.titles = {"Artist - Song"};
    station.realTime = true;
    server.addStream("/live", station);
}

// The volume knob's centre and the first favourite button's.
constexpr const char* kVolumeKnob = "27 61";
constexpr const char* kFirstFavourite = "51 102";

TEST(ProgramEnding, TerminationDuringPlayClosesAsThePowerKnobDoes)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    serveStation(session.fixture());
    session.writeConfig(
        "[Global]\n"
        "languageId=0\n"
        "volume=30\n"
        "lastChannel=http://radio.test/live\n"
        "lastChannelName=Stored Name\n");
    session.start();
    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();

    // This session's changes, which only the close saves: four steps up on
    // the volume knob, and the playing station stored as the first favourite.
    session.xdotool("mousemove --window " + *display + " " + kVolumeKnob +
                    " click --repeat 4 --delay 50 4");
    // The preset's menu: its first choice is "Set As Favourite" for an empty slot.
    session.xdotool("mousemove --window " + *display + " " + kFirstFavourite +
                    " click 3 sleep 0.5 key Down sleep 0.2 key Return");

    session.sendSignal(SIGTERM);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    EXPECT_NE(session.programOutput().find("signal!:15\n"), std::string::npos)
        << session.programOutput();
    std::string config = session.readConfig();
    EXPECT_EQ(iniValue(config, "Global", "volume"), "40") << config;
    EXPECT_EQ(iniValue(config, "Favourites/0", "url"), "http://radio.test/live") << config;
    EXPECT_EQ(iniValue(config, "Global", "lastChannel"), "http://radio.test/live") << config;
    EXPECT_TRUE(iniValue(config, "Global", "mainX")) << config;
}

TEST(ProgramEnding, TerminationDuringTheFirstRunChooserClosesOnceItIsAnswered)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    session.start();
    auto chooser = session.waitForWindow("^Language$", 30s);
    ASSERT_TRUE(chooser) << session.programOutput();

    // Nothing is taken down under the chooser's own loop: the close waits
    // for the answer, then saves it with the rest.
    session.sendSignal(SIGTERM);
    EXPECT_FALSE(session.waitForExit(500ms));
    session.xdotool("windowfocus --sync " + *chooser);
    session.xdotool("key Escape");
    ASSERT_EQ(session.waitForExit(30s), 0) << session.programOutput();
    auto language = iniValue(session.readConfig(), "Global", "languageId");
    ASSERT_TRUE(language) << session.readConfig();
    EXPECT_NE(*language, "-1");
}

TEST(ProgramEnding, DamagedStoreStartsWithoutABoxAndKeepsWhatItCouldRead)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    // A broken line, a key given twice and a group header cut short.
    session.writeConfig(
        "[Global]\n"
        "languageId=0\n"
        "volume=35\n"
        "mainX=100\n"
        "mainY=80\n"
        "volume=90\n"
        "this line has no equals sign\n"
        "[Settings\n");
    session.start();
    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    auto g = session.geometry(*display);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 100);
    EXPECT_EQ(g->y, 80);
    // The store's complaints went to standard error, not into a modal box
    // that would stop the start-up until somebody answered it.
    EXPECT_NE(session.programOutput().find("'=' expected"), std::string::npos)
        << session.programOutput();
    EXPECT_FALSE(session.waitForWindow("Error", 1s));

    session.xdotool("mousemove --window " + *display + " 266 60 click --repeat 2 --delay 120 1");
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    std::string config = session.readConfig();
    EXPECT_EQ(iniValue(config, "Global", "volume"), "35") << config;
    EXPECT_EQ(iniValue(config, "Global", "languageId"), "0") << config;
}

TEST(ProgramEnding, WithoutADisplayTheProgramFailsAndWritesNothing)
{
    std::string home = (std::filesystem::temp_directory_path() / "kestrune-nodisplay-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(home.data()));
    testsupport::CommandRun run = testsupport::runCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + home + "' '" KESTRUNE_PROGRAM "' 2>&1");
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.status, -1) << run.output;  // it ended by itself, not by a signal
    EXPECT_NE(run.output.find("DISPLAY"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(home + "/.Kestrune"));
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace e2e
