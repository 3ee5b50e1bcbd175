// The player as a user meets a station that cannot be opened: after a live
// one, and as the remembered station at start-up; and the mute, which holds
// across a change of station, heard through the audio output's recording.

#include "tests/e2e/ProgramSession.h"

#include "tests/support/http/CommandRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Centres of the display's controls, in window coordinates.
constexpr int kFirstPresetX = 51, kPresetY = 102;
constexpr int kVolumeKnobX = 27, kKnobY = 60;
// Where the URL button's label is drawn while the station has a home page.
constexpr int kUrlLabelX = 57, kUrlLabelY = 77, kUrlLabelWidth = 20, kUrlLabelHeight = 9;

size_t requestsFor(const testsupport::FixtureServer& server, const std::string& host,
                   const std::string& path)
{
    auto requests = server.requests();
    return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
        [&](const testsupport::Request& r) { return r.host == host && r.path == path; }));
}

void click(ProgramSession& session, const std::string& window, int x, int y)
{
    session.xdotool("mousemove --window " + window + " " + std::to_string(x) + " " +
                    std::to_string(y) + " click 1");
}

void doubleClick(ProgramSession& session, const std::string& window, int x, int y)
{
    session.xdotool("mousemove --window " + window + " " + std::to_string(x) + " " +
                    std::to_string(y) + " click --repeat 2 --delay 120 1");
}

// The brightest colour value (0-255) where the URL button's label is drawn,
// as the window is on the screen now; -1 when it could not be captured.
int urlLabelBrightness(ProgramSession& session, const std::string& window)
{
    const std::string file = session.home() + "/window.ppm";
    testsupport::runCommand("DISPLAY=" + session.displayName() + " import -window " + window +
                            " -depth 8 " + file + " 2>/dev/null");
    std::ifstream in(file, std::ios::binary);
    const std::string picture{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int width = 0, height = 0, maximum = 0, header = 0;
    if (std::sscanf(picture.c_str(), "P6 %d %d %d%n", &width, &height, &maximum, &header) != 3 ||
        maximum != 255 || kUrlLabelX + kUrlLabelWidth > width || kUrlLabelY + kUrlLabelHeight > height ||
        picture.size() < static_cast<size_t>(header + 1 + width * height * 3))
        return -1;
    const auto* pixels = reinterpret_cast<const unsigned char*>(picture.data()) + header + 1;
    int brightest = 0;
    for (int y = kUrlLabelY; y < kUrlLabelY + kUrlLabelHeight; ++y)
        for (int x = kUrlLabelX; x < kUrlLabelX + kUrlLabelWidth; ++x)
            for (int channel = 0; channel < 3; ++channel)
                brightest = std::max(brightest, int{pixels[(y * width + x) * 3 + channel]});
    return brightest;
}

TEST(StationFailureRun, ADeadStationAfterALiveOneShowsStoppedIsTriedAgainAndIsStored)
{
    ProgramSession session;
    testsupport::StreamOptions live;
    live.realTime = true;  // its icy-url gives the display a URL button
    session.fixture().addStream("/live", live);
    session.fixture().addDocument("/dead", "<html><body>This station moved.</body></html>",
                                  "text/html");
    session.writeConfig(
        "[Global]\n"
        "languageId=0\n"
        "mainX=100\n"
        "mainY=80\n"
        "lastChannel=http://radio.test/live\n"
        "lastChannelName=Live\n"
        "[Favourites/0]\n"
        "name=Dead Radio\n"
        "url=http://dead.test/dead\n");
    session.start();

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    ASSERT_TRUE(eventually([&] { return requestsFor(session.fixture(), "radio.test", "/live") > 0; }, 10s));
    ASSERT_TRUE(eventually([&] { return urlLabelBrightness(session, *display) > 160; }, 10s))
        << "no URL button while the live station plays: " << urlLabelBrightness(session, *display);

    click(session, *display, kFirstPresetX, kPresetY);
    EXPECT_TRUE(eventually([&] { return requestsFor(session.fixture(), "dead.test", "/dead") > 0; }, 10s));
    // The live station's URL button goes with it.
    EXPECT_TRUE(eventually([&] { return urlLabelBrightness(session, *display) < 110; }, 10s))
        << urlLabelBrightness(session, *display);

    // The same preset again is a retry, not the station already shown. Away
    // from the first click's point, so the toolkit sees no double click.
    const size_t asked = requestsFor(session.fixture(), "dead.test", "/dead");
    click(session, *display, kFirstPresetX + 12, kPresetY + 8);
    EXPECT_TRUE(eventually([&] { return requestsFor(session.fixture(), "dead.test", "/dead") > asked; }, 10s));

    doubleClick(session, *display, 266, kKnobY);  // the power knob: quit
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    std::string config = session.readConfig();
    EXPECT_EQ(iniValue(config, "Global", "lastChannel"), "http://dead.test/dead") << config;
    EXPECT_EQ(iniValue(config, "Global", "lastChannelName"), "Dead Radio") << config;
}

TEST(StationFailureRun, ARememberedStationThatFailsAtStartIsKeptAtClose)
{
    ProgramSession session;  // nothing is served: every request gets 404, as with no network
    session.writeConfig(
        "[Global]\n"
        "languageId=0\n"
        "lastChannel=http://radio.test/evening\n"
        "lastChannelName=Evening FM\n");
    session.start();

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    EXPECT_GE(requestsFor(session.fixture(), "radio.test", "/evening"), 1u);

    doubleClick(session, *display, 266, kKnobY);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    std::string config = session.readConfig();
    EXPECT_EQ(iniValue(config, "Global", "lastChannel"), "http://radio.test/evening") << config;
    EXPECT_EQ(iniValue(config, "Global", "lastChannelName"), "Evening FM") << config;
}

// The left channel of what the disk output recorded so far (stereo floats).
std::vector<float> recorded(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<float> left;
    float frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        left.push_back(frame[0]);
    return left;
}

bool soundIn(const std::vector<float>& samples, size_t from)
{
    return std::any_of(samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, samples.size())),
                       samples.end(), [](float s) { return std::fabs(s) > 1e-3f; });
}

TEST(StationFailureRun, MutedANewStationStaysSilentUntilUnmuted)
{
    constexpr size_t kSecond = 44100;
    ProgramSession session;
    const std::string audio = session.home() + "/played.raw";
    session.setEnvironment("SDL_AUDIODRIVER", "disk");
    session.setEnvironment("SDL_DISKAUDIOFILE", audio);
    testsupport::StreamOptions station;
    station.realTime = true;
    session.fixture().addStream("/one", station);
    session.fixture().addStream("/two", station);
    session.writeConfig(
        "[Global]\n"
        "languageId=0\n"
        "lastChannel=http://radio.test/one\n"
        "lastChannelName=One\n"
        "[Favourites/0]\n"
        "name=Two\n"
        "url=http://radio.test/two\n");
    session.start();

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    ASSERT_TRUE(eventually([&] { return soundIn(recorded(audio), 0); }, 15s)) << "the first station is not heard";

    doubleClick(session, *display, kVolumeKnobX, kKnobY);
    // Muted: a tenth of a second of silence at the end of the recording.
    ASSERT_TRUE(eventually([&] {
        std::vector<float> samples = recorded(audio);
        return samples.size() > kSecond / 10 && !soundIn(samples, samples.size() - kSecond / 10);
    }, 10s));

    click(session, *display, kFirstPresetX, kPresetY);
    ASSERT_TRUE(eventually([&] { return requestsFor(session.fixture(), "radio.test", "/two") > 0; }, 10s));
    const size_t changed = recorded(audio).size();
    ASSERT_TRUE(eventually([&] { return recorded(audio).size() > changed + 2 * kSecond; }, 15s));
    EXPECT_FALSE(soundIn(recorded(audio), changed)) << "the new station plays aloud while muted";

    const size_t unmuted = recorded(audio).size();
    doubleClick(session, *display, kVolumeKnobX, kKnobY);
    EXPECT_TRUE(eventually([&] { return soundIn(recorded(audio), unmuted); }, 10s))
        << "the new station is not heard once unmuted";

    doubleClick(session, *display, 266, kKnobY);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
}

}  // namespace
}  // namespace e2e
