// URL streams through the wrappers against the loopback fixture server:
// header tags, metadata, and the one sync record the player arms twice.

#include "wrappers/audio/TBassStream.h"
#include "wrappers/audio/TBassSyncData.h"

#include "tests/audio/AudioTest.h"
#include "tests/support/http/FixtureServer.h"

#include <algorithm>
#include <array>

using namespace audiotest;
using namespace audio;
using testsupport::FixtureServer;
using testsupport::StatusLine;
using testsupport::StreamOptions;

namespace {

// What the player opens its stations with.
constexpr int32_t kPlayerFlags = kKeepStatus | kAutoFree | kFloatSamples;

rt::Ref<TBassStream> open(const FixtureServer& server, const std::string& path)
{
    return TBassStream::StreamCreateURL(rt::fromUtf8(server.url(path)), 0, kPlayerFlags, nullptr, {});
}

bool contains(const std::vector<rt::String>& lines, const rt::String& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

uint32_t oggCrc(const std::string& page)
{
    uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The same Ogg file again as a second logical stream: every page gets a new
// serial number and its checksum again.
std::string chainedOgg(const std::string& ogg)
{
    std::string second;
    for (size_t at = 0; at + 27 <= ogg.size() && ogg.compare(at, 4, "OggS") == 0;) {
        const auto segments = static_cast<unsigned char>(ogg[at + 26]);
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            size += static_cast<unsigned char>(ogg[at + 27 + i]);
        std::string page = ogg.substr(at, size);
        page[14] = static_cast<char>(page[14] ^ 0x5A);
        std::fill(page.begin() + 22, page.begin() + 26, '\0');
        const uint32_t crc = oggCrc(page);
        for (int i = 0; i < 4; ++i)
            page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
        second += page;
        at += size;
    }
    return ogg + second;
}

}  // namespace

// Configured as the player configures the library at start-up: playlists
// followed, playback without waiting for a filled network buffer.
class UrlStreamTest : public NoSoundTest {
protected:
    void SetUp() override
    {
        NoSoundTest::SetUp();
        TBass::SetConfig(21, 1);
        TBass::SetConfig(15, 0);
    }
    FixtureServer server;
};

TEST_F(UrlStreamTest, HeaderTagsByStatusLine)
{
    struct Case {
        const char* name;
        StatusLine statusLine;
        int32_t headerType, emptyType;
        const char16_t* statusText;
    };
    for (const Case& c : {Case{"Icy", StatusLine::Icy, 4, 3, u"ICY 200 OK"},
                          Case{"Http", StatusLine::Http10, 3, 4, u"HTTP/1.0 200 OK"}}) {
        SCOPED_TRACE(c.name);
        StreamOptions options;
        options.statusLine = c.statusLine;
        server.addStream("/headers", options);
        rt::Ref<TBassStream> stream = open(server, "/headers");
        ASSERT_FALSE(stream.isNull()) << TBass::ErrorGetCode();
        const std::vector<rt::String> lines = stream->GetTags(c.headerType);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.statusText);
        EXPECT_TRUE(contains(lines, u"icy-name: Fixture Radio"));
        EXPECT_TRUE(contains(lines, u"icy-br: 128"));
        EXPECT_TRUE(stream->GetTags(c.emptyType).empty());
        stream->Free();
    }
}

// The player's loop: arm META and OGG_CHANGE with one record, poll isSet,
// read tag 5 when it says so.
TEST_F(UrlStreamTest, MetadataRaisesTheRecordOncePerTitle)
{
    StreamOptions options;
    options.metaInterval = 4000;
    options.titles = {"First - One", "Second - Two"};
    // Paced like a station, so titles arrive a quarter second apart. Unpaced,
    // the engine refills its download ring in bursts that carry eight or so
    // titles at once; the record merges them into one raise (as it must), and
    // a burst that ends on the title already shown looks like no change here.
    options.realTime = true;
    server.addStream("/radio", options);
    rt::Ref<TBassStream> stream = open(server, "/radio");
    ASSERT_FALSE(stream.isNull()) << TBass::ErrorGetCode();
    rt::Ref<TBassSyncData> sync = rt::make<TBassSyncData>();
    EXPECT_EQ(stream->SetSync(kSyncMeta, 0, sync), 0);
    EXPECT_EQ(stream->SetSync(kSyncOggChange, 0, sync), 0);
    ASSERT_NE(stream->Play(0), 0);

    std::vector<rt::String> seen;
    ASSERT_TRUE(eventually([&] {
        if (sync->isSet()) {
            const std::vector<rt::String> tags = stream->GetTags(5);
            EXPECT_EQ(tags.size(), 1u);
            if (!tags.empty() && (seen.empty() || seen.back() != tags[0]))
                seen.push_back(tags[0]);
        }
        return seen.size() >= 2;
    }, std::chrono::seconds(10))) << [&] {
        std::string text = "titles seen:";
        for (const rt::String& title : seen)
            text += " " + rt::toUtf8(title);
        return text + "; bytes downloaded: " + std::to_string(stream->GetFilePosition(1)) +
               "; requests: " + std::to_string(server.requests().size());
    }();
    EXPECT_TRUE(contains(seen, u"StreamTitle='First - One';"));
    EXPECT_TRUE(contains(seen, u"StreamTitle='Second - Two';"));
    EXPECT_EQ(sync->channel.load(), stream->handle);
}

TEST_F(UrlStreamTest, NewOggLogicalStreamRaisesTheSameRecord)
{
    StreamOptions options;
    options.contentType = "application/ogg";
    options.metaInterval = 0;
    options.audio = chainedOgg(testsupport::fixtureBytes("tone-48k.ogg"));
    server.addStream("/ogg", options);
    rt::Ref<TBassStream> stream = open(server, "/ogg");
    ASSERT_FALSE(stream.isNull()) << TBass::ErrorGetCode();
    rt::Ref<TBassSyncData> sync = rt::make<TBassSyncData>();
    stream->SetSync(kSyncMeta, 0, sync);
    stream->SetSync(kSyncOggChange, 0, sync);
    ASSERT_NE(stream->Play(0), 0);
    EXPECT_TRUE(eventually([&] { return sync->isSet() == 1; }, std::chrono::seconds(10)));
    EXPECT_TRUE(stream->GetTags(5).empty()) << "an Ogg change brings no metadata tag";
}

TEST_F(UrlStreamTest, DownloadProcedureReceivesTheBytes)
{
    server.addStream("/download");
    auto bytes = std::make_shared<std::atomic<int64_t>>(0);
    TBassDownloadProc download = [bytes](const void*, int32_t length, rt::Ref<rt::Object>) -> int32_t {
        *bytes += length;
        return 0;
    };
    int32_t handle = TBassStream::StreamCreateURL(rt::fromUtf8(server.url("/download")), 0, kPlayerFlags,
                                                  download, {})->handle;  // the wrapper is let go here
    ASSERT_NE(handle, 0) << TBass::ErrorGetCode();
    ASSERT_NE(TBassChannel::_create(handle)->Play(0), 0);
    EXPECT_TRUE(eventually([&] { return *bytes > 16000; }));
    EXPECT_NE(TBassStream::_create(handle)->Free(), 0);
}
