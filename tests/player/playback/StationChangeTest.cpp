// Changing from a playing station to another in a real display window: a
// station the library cannot open shows as the stopped station asked for,
// never as the one before it, and the mute holds across the change.

#include "tests/player/playback/StationFixture.h"

#include "player/display/TScroller.h"
#include "player/tray/TaskBarIcon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using playbacktest::StationFixture;

// Option number for TBass::GetConfig and SetConfig; the value stored under it is in milliseconds.
constexpr int32_t kConfigNetTimeout = 11;
// Expected in both the ticker and currentTrack after a refusal, so a change of the player's
// wording has to be made here too.
constexpr char16_t kNotice[] = u"Station unavailable";

// One way for a station to fail. The URL comes from a function because the server belongs to the
// fixture and does not exist yet when the cases are registered.
struct RefusedCase {
    const char* name;
    // Serves the failure on the fixture and gives the URL to ask for.
    std::function<std::string(testsupport::FixtureServer&)> station;
};

// GoogleTest finds this by argument lookup; without it a parameter would be printed as the raw
// bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// Runs the same change from a good station once per kind of failure, with the audio library's
// network timeout shortened for the length of the test.
class RefusedStation : public StationFixture, public testing::WithParamInterface<RefusedCase> {
protected:
    void SetUp() override
    {
        // The base goes first, so the timeout saved next is the one its set-up leaves in force.
        StationFixture::SetUp();
        // A server that never answers is given up on after this long.
        timeout = audio::TBass::GetConfig(kConfigNetTimeout);
        // One second keeps the NoAnswer case short, as nothing but this timeout ends its wait.
        audio::TBass::SetConfig(kConfigNetTimeout, 1000);
    }
    void TearDown() override
    {
        // The option belongs to the library and not to the fixture: left at 1000 it would carry
        // over to later tests in the same process. It is put back before the base frees the
        // library.
        audio::TBass::SetConfig(kConfigNetTimeout, timeout);
        StationFixture::TearDown();
    }
    int32_t timeout = 0;
};

TEST_P(RefusedStation, ShowsTheStationAskedForStopped)
{
    // A good station plays first, so that the fields hold values which the refusal has to replace.
    server.addStream("/live");
    frame->newTrack(stationUrl("/live"), u"Live");
    ASSERT_EQ(frame->playing, 1);
    ASSERT_FALSE(frame->chanUrl.empty());
    // Set by hand, so that a leftover of the previous station can be told from the notice.
    frame->currentTrack = u"Live title";
    // Status 1 must really be reached first; otherwise the -1 checked later could be a status that
    // never changed.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->streamStatus == 1; }));
    const rt::String asked = rt::fromUtf8(GetParam().station(server));

    frame->newTrack(asked, u"Asked For");

    // Nothing is pumped between newTrack and these checks, so the whole reset must be done by the
    // time the call returns.
    EXPECT_FALSE(frame->audioStream);
    EXPECT_EQ(frame->playing, 0);
    EXPECT_EQ(frame->streamStatus, -1);
    EXPECT_EQ(frame->chanName, u"Asked For");
    EXPECT_EQ(frame->chanKbps, u"---");
    EXPECT_EQ(frame->chanUrl, u"");  // no URL button
    // The layout values are reset along with the texts, to the same numbers whichever failure
    // occurred.
    EXPECT_EQ(frame->nameX, 121);
    EXPECT_EQ(frame->nameWidth, 0);
    EXPECT_EQ(frame->chanKbpsLength, 0);
    EXPECT_EQ(frame->currentChannel, asked);
    EXPECT_EQ(frame->scroller->nextText, kNotice);
    // A favourite tooltip gives the ticker back to the notice, not to the
    // previous station's title.
    EXPECT_EQ(frame->currentTrack, kNotice);
    // Lets the window's timers run: a tick that still used the old stream would bring the status
    // or the levels back.
    testsupport::pumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(frame->streamStatus, -1);
    EXPECT_EQ(frame->levelLeft, 0);
    EXPECT_EQ(frame->levelRight, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStation,
    testing::Values(
        RefusedCase{"ConnectionRefused",
                    [](testsupport::FixtureServer&) { return std::string("http://127.0.0.1:1/live"); }},
        RefusedCase{"NoAnswer",
                    [](testsupport::FixtureServer& s) {
                        // The server takes the request but sends no header, so the attempt ends by
                        // the timeout and not by an error.
                        s.addStall("/silent", testsupport::Stall::BeforeHeaders);
                        return s.url("/silent");
                    }},
        RefusedCase{"HtmlPage",
                    [](testsupport::FixtureServer& s) {
                        // A correct HTTP answer whose content is no audio: the connection succeeds
                        // and opening the stream must fail.
                        s.addDocument("/page", "<html><body>Moved</body></html>", "text/html");
                        return s.url("/page");
                    }},
        RefusedCase{"NotFound", [](testsupport::FixtureServer& s) { return s.url("/missing"); }},
        RefusedCase{"Garbage",
                    [](testsupport::FixtureServer& s) {
                        // Raw bytes in place of a status line, so the answer cannot be read as
                        // HTTP or ICY.
                        s.addRaw("/noise", [](const testsupport::Request&) {
                            return std::string("\x01\x7f garbage \xff\xfe no status line\r\n\r\n");
                        });
                        return s.url("/noise");
                    }},
        RefusedCase{"UnknownHost",
                    [](testsupport::FixtureServer&) {
                        // The .invalid domain is reserved and never resolves, so the failure comes
                        // from the name lookup.
                        return std::string("http://no-such-station.invalid/live");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

class StationChange : public StationFixture {};

TEST_F(StationChange, ARefusedStationTakesThePreviousTitleOffTheTrayTooltip)
{
    // Swapped in before the first station, so that the icon records the tooltips of both changes.
    auto icon = keepTooltips();
    testsupport::StreamOptions options;
    options.titles = {"A - B"};
    server.addStream("/live", options);
    frame->newTrack(stationUrl("/live"), u"Live");
    // The title arrives in the stream's metadata after newTrack has returned, hence the pumping.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->currentTrack == u"A - B"; }));
    ASSERT_EQ(icon->tooltips.back(), u"Kestrune - A - B");

    frame->newTrack(stationUrl("/missing"), u"Gone");

    // The tooltip falls back to the bare program name; the notice does not appear in it.
    EXPECT_EQ(icon->tooltips.back(), u"Kestrune");
}

TEST_F(StationChange, AStationThatOpensAfterARefusedOneDropsTheNotice)
{
    server.addStream("/live");
    frame->newTrack(stationUrl("/missing"), u"Gone");
    // The notice has to be in place first, or its absence at the end would prove nothing.
    ASSERT_EQ(frame->currentTrack, kNotice);

    frame->newTrack(stationUrl("/live"), u"Live");

    ASSERT_EQ(frame->playing, 1);
    // The space in front is part of the expected name, here and in the ticker; trimming it would
    // fail both checks.
    EXPECT_EQ(frame->chanName, u" Fixture Radio");
    EXPECT_EQ(frame->chanKbps, u" 128");
    // Empty rather than the notice: the new station has not given a title yet.
    EXPECT_EQ(frame->currentTrack, u"");
    EXPECT_EQ(frame->scroller->nextText, u" Fixture Radio");
}

TEST_F(StationChange, MutedANewStationStartsSilentAndStaysMutedUntilUnmuted)
{
    server.addStream("/one");
    server.addStream("/two");
    frame->volume = 0.7f;
    frame->newTrack(stationUrl("/one"), u"One");
    ASSERT_TRUE(frame->audioStream);
    frame->ToggleMute();
    // The stream's own volume is read, not the window's field, which keeps 0.7 while muted.
    ASSERT_EQ(streamVolume(), 0.0f);

    frame->newTrack(stationUrl("/two"), u"Two");
    ASSERT_EQ(frame->playing, 1);
    EXPECT_EQ(frame->muted, 1);
    // Checked before any pumping: the second stream must be silent from its start, not from the
    // first tick on.
    EXPECT_EQ(streamVolume(), 0.0f);
    testsupport::pumpFor(std::chrono::milliseconds(200));  // the ticks leave it silent
    EXPECT_EQ(streamVolume(), 0.0f);
    EXPECT_FLOAT_EQ(frame->volume, 0.7f);

    frame->ToggleMute();
    EXPECT_EQ(frame->muted, 0);
    // The remembered 0.7 reaches a stream that was opened muted and had not played at that volume
    // before.
    EXPECT_FLOAT_EQ(streamVolume(), 0.7f);
}

}  // namespace
