// The player as a user meets it: first run, a stored station resumed, the
// search dialog opened from the display, and the state saved when the power
// knob is double-clicked.

#include "tests/e2e/ProgramSession.h"

#include "tests/support/directory/DirectoryDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Drives the built program through its real windows and checks what can be seen from outside:
// window placement, the requests that reach the fixture, and the configuration left behind. Each
// test sets up the fixture and any stored configuration before start(), waits for the display
// window, and quits through the power knob. The saved configuration is read only after waitForExit
// reports status 0, so the program has finished writing. The screen size here must equal the one
// startDisplay gives Xvfb, because the centred positions are computed from it.
constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
// Centred, this size gives x = (1280 - 294) / 2 = 493 and y = (1024 - 119) / 2 = 452, the half
// pixel dropped by integer division.
constexpr int kDisplayWidth = 294, kDisplayHeight = 119;

// Searches the whole request log on each pass, so a request that came before the call counts too.
// The log is searched at least once, even with a zero timeout. The host is compared as well as the
// path because the one fixture stands in for every host.
bool requested(const testsupport::FixtureServer& server, const std::string& host,
               const std::string& path, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        auto requests = server.requests();
        if (std::any_of(requests.begin(), requests.end(), [&](const testsupport::Request& r) {
                return r.host == host && r.path == path;
            }))
            return true;
        // Asks for one request more than the list just searched, so those already rejected do not
        // end the wait; the 100 ms limit lets the deadline be checked.
        server.waitForRequests(requests.size() + 1, 100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

TEST(ProgramRun, FirstRunAsksForALanguageOpensCentredAndSavesOnClose)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    session.start();

    auto chooser = session.waitForWindow("^Language$", 30s);
    ASSERT_TRUE(chooser) << session.programOutput();
    // xdotool sends a key to whichever window has the focus, so the chooser must hold it before
    // Escape is sent; --sync waits for that.
    session.xdotool("windowfocus --sync " + *chooser);
    session.xdotool("key Escape");

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    auto g = session.geometry(*display);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width, kDisplayWidth);
    EXPECT_EQ(g->height, kDisplayHeight);
    EXPECT_EQ(g->x, (kScreenWidth - kDisplayWidth) / 2);
    EXPECT_EQ(g->y, (kScreenHeight - kDisplayHeight) / 2);
    EXPECT_TRUE(requested(session.fixture(), "yp.shoutcast.com", "/sbin/newxml.phtml", 1s));
    EXPECT_TRUE(requested(session.fixture(), "dir.xiph.org", "/yp.xml", 10s));

    doubleClickPower(session, *display);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    std::string config = session.readConfig();
    EXPECT_EQ(iniValue(config, "Global", "volume"), "50") << config;
    // A missing key would give nullopt, which differs from "", so this requires the key to be
    // written with an empty value.
    EXPECT_EQ(iniValue(config, "Global", "lastChannel"), "") << config;
    EXPECT_EQ(iniValue(config, "Global", "mainX"), std::to_string(g->x)) << config;
    EXPECT_EQ(iniValue(config, "Global", "mainY"), std::to_string(g->y)) << config;
    // Dismissing the chooser must still leave a language stored, and one other than -1.
    auto language = iniValue(config, "Global", "languageId");
    ASSERT_TRUE(language) << config;
    EXPECT_NE(*language, "-1");
    // A toolkit assert is reported on standard error rather than stopping the run.
    EXPECT_EQ(session.programOutput().find("assert \""), std::string::npos) << session.programOutput();
}

TEST(ProgramRun, StoredStationResumesWithItsHeaderNameAndFindShowsTheSearch)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    testsupport::StreamOptions station;
    // Differs from the stored "Stored Name", so the saved name shows which of the two won.
    station.name = "E2E Radio";
    station.titles = {"Artist - Song"};
    station.realTime = true;
    session.fixture().addStream("/live", station);
    session.writeConfig(
        "[Global]\n"
        "languageId=0\n"
        "volume=30\n"
        "mainX=100\n"
        "mainY=80\n"
        "lastChannel=http://radio.test/live\n"
        "lastChannelName=Stored Name\n");
    session.start();

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    auto g = session.geometry(*display);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 100);
    EXPECT_EQ(g->y, 80);
    EXPECT_TRUE(requested(session.fixture(), "radio.test", "/live", 10s));

    // FIND, pressed and released on the button.
    session.xdotool("mousemove --window " + *display + " 67 41 click 1");
    EXPECT_TRUE(session.waitForWindow("^Channel Search$", 10s)) << session.programOutput();

    doubleClickPower(session, *display);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    std::string config = session.readConfig();
    EXPECT_EQ(iniValue(config, "Global", "lastChannel"), "http://radio.test/live") << config;
    // The name is the header's text after "icy-name:", blank included.
    EXPECT_EQ(iniValue(config, "Global", "lastChannelName"), " E2E Radio") << config;
    // 30 rather than the 50 saved on a first run, so a stored volume that was ignored would show.
    EXPECT_EQ(iniValue(config, "Global", "volume"), "30") << config;
    EXPECT_EQ(iniValue(config, "Global", "mainX"), "100") << config;
    // The configuration written above has no searchX, so finding one means this run stored it; its
    // value is left open.
    EXPECT_TRUE(iniValue(config, "Global", "searchX")) << config;
}

TEST(ProgramRun, StayOnTopWithoutStoredXCentresAndOpensNoStation)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    // Only the x position decides centring; remembering the last station
    // with none stored opens nothing.
    session.writeConfig(
        "[Global]\n"
        "languageId=0\n"
        "mainY=300\n"
        "[Settings]\n"
        "stayOnTop=1\n"
        "rememberLastPlayed=1\n");
    session.start();

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    auto g = session.geometry(*display);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, (kScreenWidth - kDisplayWidth) / 2);
    // Were the stored mainY=300 used, y would be 300 instead of 452.
    EXPECT_EQ(g->y, (kScreenHeight - kDisplayHeight) / 2);
    std::string state = session.windowProperty(*display, "_NET_WM_STATE");
    EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
    EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << state;
    // Also makes sure the request log is not empty, since the loop below would pass on an empty
    // one.
    EXPECT_TRUE(requested(session.fixture(), "dir.xiph.org", "/yp.xml", 10s));

    doubleClickPower(session, *display);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    // Runs after the exit, when the program can add no more requests; a station being opened would
    // appear as a third path.
    for (const auto& request : session.fixture().requests())
        EXPECT_TRUE(request.path == "/sbin/newxml.phtml" || request.path == "/yp.xml")
            << request.target;
    EXPECT_EQ(iniValue(session.readConfig(), "Settings", "stayOnTop"), "1");
}

}  // namespace
}  // namespace e2e
