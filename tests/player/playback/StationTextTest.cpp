// Station texts in the encodings stations really send, on the real display
// window from the loopback station: the name from the headers and the title
// from the metadata come out in their real characters in the window's
// fields, the ticker and the tray tooltip; bytes that are no UTF-8 are read
// one character a byte; the URL reaches the server as its UTF-8 bytes.

#include "tests/player/playback/StationFixture.h"

#include "player/display/TScroller.h"
#include "player/tray/TaskBarIcon.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

using playbacktest::StationFixture;
using playbacktest::TooltipIcon;

struct TextCase {
    const char* name;
    std::string bytes;  // sent as the icy-name, the icy-url's path and the title
    std::u16string text;
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class StationText : public StationFixture, public testing::WithParamInterface<TextCase> {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        icon = keepTooltips();
    }

    rt::Ref<TooltipIcon> icon;
};

TEST_P(StationText, ShowsTheRealCharacters)
{
    constexpr std::size_t kInterval = 4096;
    const TextCase& c = GetParam();
    const std::string tone = testsupport::fixtureBytes("tone-44k.mp3");
    std::string response = "ICY 200 OK\r\nContent-Type: audio/mpeg\r\nicy-name:" + c.bytes +
                           "\r\nicy-url: http://home.invalid/" + c.bytes +
                           " \r\nicy-br:128\r\nicy-metaint: " + std::to_string(kInterval) + "\r\n\r\n";
    for (int copy = 0; copy < 4; ++copy)
        for (std::size_t at = 0; at + kInterval <= tone.size(); at += kInterval)
            response += tone.substr(at, kInterval) +
                        testsupport::icyMetaBlock("StreamTitle='" + c.bytes + "';StreamUrl='';");
    server.addRaw("/station", [response](const testsupport::Request&) { return response; });
    frame->currentTrack = u"previous";

    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_EQ(frame->playing, 1);
    EXPECT_EQ(frame->chanName, c.text);
    EXPECT_EQ(frame->chanUrl, u"http://home.invalid/" + c.text);
    EXPECT_EQ(frame->scroller->nextText, c.text);

    ASSERT_TRUE(testsupport::pumpUntil([&] { return frame->currentTrack != u"previous"; }));
    EXPECT_EQ(frame->currentTrack, c.text);
    EXPECT_TRUE(frame->scroller->nextText == c.text || frame->scroller->currentText == c.text);
    ASSERT_FALSE(icon->tooltips.empty());
    EXPECT_EQ(icon->tooltips.back(), u"Kestrune - " + c.text);
    // Painted in the ticker and the marquee without a fault.
    testsupport::pumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(frame->streamStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(Encodings, StationText, testing::Values(
    TextCase{"Utf8", "Caf\xC3\xA9 M\xC3\xBCller - \xC3\x89t\xC3\xA9 \xC3\xA0 Paris",
             u"Caf\u00E9 M\u00FCller - \u00C9t\u00E9 \u00E0 Paris"},
    TextCase{"Latin1", "Caf\xE9 M\xFCller - \xC9t\xE9 \xE0 Paris",
             u"Caf\u00E9 M\u00FCller - \u00C9t\u00E9 \u00E0 Paris"},
    TextCase{"Ascii", "Cafe FM - Night", u"Cafe FM - Night"},
    TextCase{"Utf8FourBytes", "Note \xF0\x9F\x8E\xB5 FM", u"Note \U0001F3B5 FM"},
    TextCase{"Malformed", "\xC3\x28\xFF\xFE", u"\u00C3(\u00FF\u00FE"}),
    [](const auto& info) { return std::string(info.param.name); });

// A station URL with real non-ASCII characters (from a directory or typed)
// is asked for as its UTF-8 bytes.
// The bytes a request target names: the HTTP library may send bytes above
// 0x7F as they are or percent-escaped, which a server reads alike.
std::string unescaped(const std::string& target)
{
    std::string bytes;
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size()) {
            bytes += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += target[i];
        }
    }
    return bytes;
}

class StationUrl : public StationFixture {};

TEST_F(StationUrl, IsAskedForAsItsUtf8Bytes)
{
    server.addStream("/caf\xC3\xA9");

    frame->newTrack(stationUrl("/caf") + u"\u00E9", u"Caller");

    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
    EXPECT_EQ(unescaped(server.requests()[0].target), "/caf\xC3\xA9");
}

}  // namespace
