// Playing stations from the loopback server in a real display window: the
// texts read from the response headers, titles followed by the window's own
// timer, pause and resume, and the volume and mute rules.

#include "tests/player/playback/StationFixture.h"

#include "player/display/TScroller.h"
#include "player/tray/TaskBarIcon.h"
#include "wrappers/audio/TBassSyncData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using playbacktest::StationFixture;
using testsupport::StatusLine;
using testsupport::StreamOptions;

// The server's side of a case comes first, what the window must hold afterwards last. An empty raw
// selects options. The three u16 texts are compared exactly, blanks included, with the frame's
// fields after newTrack.
struct HeaderCase {
    const char* name;
    StreamOptions options;
    std::string raw;  // when set, the exact response instead of options
    std::u16string chanName, chanUrl, chanKbps;
};

// Extra headers can repeat a key that name, url or bitRate already sets. LaterLineOverwrites uses
// this to send icy-name and icy-br twice and expects the second value of each.
StreamOptions withHeaders(std::string name, std::string url, int bitRate,
                          testsupport::Headers extra = {}, StatusLine status = StatusLine::Icy)
{
    StreamOptions options;
    options.statusLine = status;
    options.name = std::move(name);
    options.url = std::move(url);
    options.bitRate = bitRate;
    options.extraHeaders = std::move(extra);
    return options;
}

class Playback : public StationFixture {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HeaderCase. A failure then prints the case's name instead of the struct's bytes.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

// StationFixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class PlaybackHeaders : public StationFixture, public testing::WithParamInterface<HeaderCase> {};

TEST_P(PlaybackHeaders, StationTextsComeFromTheResponseHeaders)
{
    const HeaderCase& c = GetParam();
    if (c.raw.empty()) {
        server.addStream("/station", c.options);
    } else {
        // The raw text ends with the blank line that closes the headers, so the MP3 bytes become
        // the body and BASS has audio to open.
        std::string response = c.raw + testsupport::fixtureBytes("tone-44k.mp3");
        // The handler keeps its own copy of the response, because the local string is gone once
        // this block ends while newTrack connects only later.
        server.addRaw("/station", [response](const testsupport::Request&) { return response; });
    }
    // Left over from a previous station; every one of them starts again.
    frame->nameX = 7;
    frame->nameHold = 3;
    frame->nameWidth = 40;
    frame->chanKbpsLength = 20;
    // Unlike the counters above, this value has to survive newTrack, as the last check of the test
    // shows.
    frame->currentTrack = u"Last title";

    frame->newTrack(stationUrl("/station"), u"Caller");

    // Asserted, not expected: without an open stream the checks below would only report follow-on
    // failures.
    ASSERT_TRUE(frame->audioStream) << "error " << audio::TBass::ErrorGetCode();
    EXPECT_EQ(frame->playing, 1);
    EXPECT_EQ(frame->chanName, c.chanName);
    EXPECT_EQ(frame->chanUrl, c.chanUrl);
    EXPECT_EQ(frame->chanKbps, c.chanKbps);
    EXPECT_EQ(frame->currentChannel, stationUrl("/station"));
    EXPECT_EQ(frame->scroller->nextText, c.chanName);  // the ticker shows the name first
    EXPECT_EQ(frame->nameX, 121);
    EXPECT_EQ(frame->nameHold, 0);
    EXPECT_EQ(frame->nameWidth, 0);
    EXPECT_EQ(frame->chanKbpsLength, 0);
    EXPECT_EQ(frame->currentTrack, u"Last title");  // until the new station sends one
}

// Keys match in lower case only. The name and bit rate keep everything after the colon, so
// "icy-br: 128" gives " 128", while the home page loses blanks at both ends. A missing or empty
// value leaves the caller's name, an empty address and "---" as the bit rate.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackHeaders,
    testing::Values(
        HeaderCase{"BlankAfterTheColonStaysInTheName",
                   withHeaders("Fixture Radio", "http://fixture.invalid/", 128), "",
                   u" Fixture Radio", u"http://fixture.invalid/", u" 128"},
        HeaderCase{"HomePageTrimmedAtBothEnds",
                   withHeaders("Fixture Radio", "  http://home.invalid/  ", 64), "",
                   u" Fixture Radio", u"http://home.invalid/", u" 64"},
        HeaderCase{"CapitalisedKeyIgnored",
                   withHeaders("", "", 0, {{"Icy-Name", "Loud"}, {"ICY-BR", "320"}}), "",
                   u"Caller", u"", u"---"},
        HeaderCase{"LaterLineOverwrites",
                   withHeaders("First", "", 128, {{"icy-name", "Second"}, {"icy-br", "64"}}), "",
                   u" Second", u"", u" 64"},
        HeaderCase{"NoStationHeaders", withHeaders("", "", 0), "", u"Caller", u"", u"---"},
        HeaderCase{"HttpHeadersWhenThereAreNoIcyOnes",
                   withHeaders("Fixture Radio", "http://fixture.invalid/", 128, {},
                               StatusLine::Http10),
                   "", u" Fixture Radio", u"http://fixture.invalid/", u" 128"},
        HeaderCase{"KeysWithoutValue", {},
                   "ICY 200 OK\r\nContent-Type: audio/mpeg\r\nicy-name:\r\nicy-url:\r\nicy-br:\r\n\r\n",
                   u"Caller", u"", u"---"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tag is the metadata text exactly as sent; the title is what currentTrack must become.
struct TitleCase {
    const char* name;
    std::string tag;
    std::u16string title;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class PlaybackTitles : public StationFixture, public testing::WithParamInterface<TitleCase> {};

// The tag arrives in every metadata block of a station that sends the whole
// tone a few times; the window's timer reads it.
TEST_P(PlaybackTitles, TheTimerCutsTheTitleOutOfTheTag)
{
    // The same number goes into icy-metaint and sets the spacing of the blocks below. If the two
    // differed, metadata would be played as audio and audio read as metadata.
    constexpr std::size_t kInterval = 4096;
    const std::string tone = testsupport::fixtureBytes("tone-44k.mp3");
    std::string audio;
    for (int copy = 0; copy < 4; ++copy)
        audio += tone;
    std::string response = "ICY 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint: " +
                           std::to_string(kInterval) + "\r\n\r\n";
    // Each full interval of audio is followed by one block, and a shorter tail is dropped. With
    // 10000 bytes, the passes at 0 and 4096 send 8192 bytes and two blocks; the pass at 8192 would
    // need 12288, so the loop ends.
    for (std::size_t at = 0; at + kInterval <= audio.size(); at += kInterval)
        response += audio.substr(at, kInterval) + testsupport::icyMetaBlock(GetParam().tag);
    server.addRaw("/station", [response](const testsupport::Request&) { return response; });
    // This start value differs from both expected titles, so the wait below also notices a change
    // to the empty title.
    frame->currentTrack = u"previous";

    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_EQ(frame->playing, 1);

    // Only expected, so that after a timeout the next line still reports which title the window
    // holds.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return frame->currentTrack != u"previous"; }));
    EXPECT_EQ(frame->currentTrack, GetParam().title);
}

// The first title ends at its closing quote and semicolon, so nothing of StreamUrl leaks in. The
// second shows that an empty title replaces the old one and is not ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackTitles,
    testing::Values(
        TitleCase{"TitleBeforeTheStreamUrl", "StreamTitle='A - B';StreamUrl='http://home.invalid/';",
                  u"A - B"},
        TitleCase{"EmptyTitle", "StreamTitle='';", u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Playback, TitleChangesReachTheTrackTheTickerAndTheTrayTooltip)
{
    auto icon = keepTooltips();
    StreamOptions options;
    options.metaInterval = 2000;
    options.titles = {"A - B", "C - D"};
    // Four blocks of 2000 bytes make 8000 bytes of audio per title. Pacing matters: sent at once,
    // "C - D" could replace "A - B" before the loop below has seen it.
    options.blocksPerTitle = 4;  // half a second each, paced like a station
    options.realTime = true;
    server.addStream("/station", options);

    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_EQ(frame->playing, 1);

    for (const char16_t* title : {u"A - B", u"C - D"}) {
        SCOPED_TRACE(rt::toUtf8(title));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->currentTrack == title; }, 10s));
        // The title waits in nextText until the text on show has risen out of the strip, then
        // moves to currentText. How far that has come depends on the paints so far, so either
        // place is right.
        EXPECT_TRUE(frame->scroller->nextText == title || frame->scroller->currentText == title);
        ASSERT_FALSE(icon->tooltips.empty());
        // Nothing is pumped between the wait and these checks, so the ticker and the tooltip must
        // have been updated along with currentTrack.
        EXPECT_EQ(icon->tooltips.back(), u"Kestrune - " + rt::String(title));
        EXPECT_EQ(frame->streamStatus, 1);
    }
}

// A favourite's name in the ticker keeps its place; the title comes once the
// tooltip is over. Hidden, the window does not paint, so the tooltip stays.
TEST_F(Playback, ATitleLeavesTheTickerToAFavouriteTooltip)
{
    StreamOptions options;
    options.titles = {"A - B"};
    server.addStream("/station", options);
    frame->Hide();

    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_EQ(frame->playing, 1);
    frame->showingTooltip = player::KSMainFrame::TOOLTIP_DELAY;
    // This replaces the station name that newTrack left waiting. It is done before any events are
    // pumped here, so the tooltip is in place when the timer delivers the title.
    frame->scroller->UpdateText(u"Favourite - Alpha");

    ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->currentTrack == u"A - B"; }, 10s));
    EXPECT_EQ(frame->scroller->nextText, u"Favourite - Alpha");
}

// A new logical stream raises the same flag as a title but brings no tag.
TEST_F(Playback, AnOggLinkChangeKeepsTheTitle)
{
    StreamOptions options;
    options.contentType = "application/ogg";
    options.metaInterval = 0;
    // Two Ogg files end to end form one chained stream; the start of the second is the link change
    // under test.
    options.audio = testsupport::fixtureBytes("chain-link-one.ogg") +
                    testsupport::fixtureBytes("chain-link-two.ogg");
    server.addStream("/chain", options);
    frame->currentTrack = u"kept";

    frame->newTrack(stationUrl("/chain"), u"Caller");
    ASSERT_EQ(frame->playing, 1);
    const int32_t handle = frame->audioStream->handle;

    // A cleared flag alone could also mean that nothing has happened yet. The channel matching
    // this stream's handle is what ties the wait to an event of this stream.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return frame->syncData->channel.load() == handle && frame->syncData->set.load() == 0; },
        10s));
    EXPECT_EQ(frame->currentTrack, u"kept");
    EXPECT_EQ(frame->streamStatus, 1);
}

TEST_F(Playback, PauseRequestPausesAndClearingItResumes)
{
    server.addStream("/station");
    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_EQ(frame->playing, 1);
    // Status 1 is BASS's playing and 3 its paused. Waiting for a level above zero gives the later
    // zero checks a meaning, since the meters have really moved.
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return frame->streamStatus == 1 && (frame->levelLeft > 0 || frame->levelRight > 0);
    }));

    frame->makePaused = 1;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->streamStatus == 3; }));
    // More timer ticks pass with the request still set, which would expose a tick that resumes a
    // stream it finds paused.
    testsupport::pumpFor(200ms);
    EXPECT_EQ(frame->audioStream->IsActive(), 3);  // stays paused while asked to
    EXPECT_EQ(frame->levelLeft, 0);
    EXPECT_EQ(frame->levelRight, 0);

    frame->makePaused = 0;
    EXPECT_TRUE(testsupport::pumpUntil([&] { return frame->streamStatus == 1; }));
}

struct VolumeCase {
    const char* name;
    float volume;
    bool muted;
    int32_t direction;
    float expected;
};

void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

class PlaybackVolume : public StationFixture, public testing::WithParamInterface<VolumeCase> {};

TEST_P(PlaybackVolume, AStepEndsTheMuteAndPlaysAtTheNewVolume)
{
    const VolumeCase& c = GetParam();
    server.addStream("/station");
    // Set before newTrack, so the stream opens at the case's volume and ChangeVolume starts from
    // there.
    frame->volume = c.volume;
    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_TRUE(frame->audioStream);
    if (c.muted) {
        frame->ToggleMute();
        // Proves that the mute reached the stream; otherwise the final volume check could pass
        // without ChangeVolume having restored anything.
        ASSERT_EQ(streamVolume(), 0.0f);
    }

    frame->ChangeVolume(c.direction);

    EXPECT_FLOAT_EQ(frame->volume, c.expected);
    EXPECT_EQ(frame->muted, 0);
    EXPECT_FLOAT_EQ(streamVolume(), c.expected);
}

// A step is 0.025: 0.5 down gives 0.475, and 0.99 up would give 1.015 but stops at 1. Direction 0
// leaves 0.3 as it is yet still ends the mute.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackVolume,
    testing::Values(VolumeCase{"UpAtTheTopWhileMuted", 1.0f, true, 5, 1.0f},
                    VolumeCase{"DownOneStep", 0.5f, false, -1, 0.475f},
                    VolumeCase{"DownStopsAtZero", 0.0f, false, -120, 0.0f},
                    VolumeCase{"UpStopsAtOne", 0.99f, false, 1, 1.0f},
                    VolumeCase{"NoDirectionWhileMuted", 0.3f, true, 0, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Playback, MuteWithoutAStreamOnlyFlipsTheFlag)
{
    server.addStream("/station");
    float volume = frame->volume;
    frame->ToggleMute();
    EXPECT_EQ(frame->muted, 1);
    EXPECT_EQ(frame->volume, volume);

    // A new stream starts silent and the flag stays.
    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_TRUE(frame->audioStream);
    EXPECT_EQ(frame->muted, 1);
    EXPECT_EQ(streamVolume(), 0.0f);

    // Muting silences the stream but leaves frame->volume alone, which is how the second toggle
    // can bring the old loudness back.
    frame->ToggleMute();
    EXPECT_EQ(frame->muted, 0);
    EXPECT_FLOAT_EQ(streamVolume(), volume);
    frame->ToggleMute();
    EXPECT_EQ(frame->muted, 1);
    EXPECT_EQ(streamVolume(), 0.0f);
    EXPECT_EQ(frame->volume, volume);
}

TEST_F(Playback, VolumeStepWithoutAStreamOnlyEndsTheMute)
{
    frame->muted = 1;
    float volume = frame->volume;
    // With a stream this would add 0.025. The window starts at half volume, so an unchanged value
    // here is not just the stop at 1.
    frame->ChangeVolume(1);
    EXPECT_EQ(frame->muted, 0);
    EXPECT_EQ(frame->volume, volume);
}

}  // namespace
