// URL streams from a real Icecast server: each mount plays, the station's
// headers arrive, a title set through the admin interface reaches the tag, and
// a new Ogg logical stream relayed by the server is noticed.
#include "tests/engine/EngineTest.h"
#include "tests/support/http/IcecastPeer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <strings.h>

using enginetest::eventually;
using enginetest::SyncCounter;
using testsupport::IcecastPeer;

namespace {

constexpr BassDword kPlayerFlags = BASS_FLAG_KEEP_STATUS | BASS_FLAG_AUTOFREE | BASS_FLAG_FLOAT;

class IcecastStream : public testing::Test {
protected:
    static void SetUpTestSuite() { peer = testsupport::startIcecastPeer(peerError); }
    static void TearDownTestSuite() { peer.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(peer) << peerError;
        ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
        BASS_SetConfig(BASS_OPTION_NET_PREBUFFER, 0);
        BassHPlugin plugin = BASS_PluginLoad("bass_aac.dll", 0);
        ASSERT_TRUE(plugin != 0 || BASS_ErrorGetCode() == BASS_ERR_ALREADY);
    }
    void TearDown() override { BASS_Free(); }

    BassHStream open(const std::string& mount)
    {
        return BASS_StreamCreateURL(peer->url(mount).c_str(), 0, kPlayerFlags, nullptr, nullptr);
    }

    static std::unique_ptr<IcecastPeer> peer;
    static std::string peerError;
};

std::unique_ptr<IcecastPeer> IcecastStream::peer;
std::string IcecastStream::peerError;

std::vector<std::string> tagLines(const char* tags)
{
    std::vector<std::string> lines;
    for (; tags && *tags; tags += std::strlen(tags) + 1)
        lines.emplace_back(tags);
    return lines;
}

// The value of the link's title comment, "" when there is none.
std::string oggTitle(BassHStream stream)
{
    for (const std::string& line : tagLines(BASS_ChannelGetTags(stream, BASS_TAGTYPE_OGG))) {
        // Comment names are case-insensitive ASCII.
        if (line.size() > 6 && strncasecmp(line.c_str(), "title=", 6) == 0)
            return line.substr(6);
    }
    return "";
}

}  // namespace

TEST_F(IcecastStream, EveryMountPlaysWithTheStationHeaders)
{
    struct Row { const char* mount; BassDword ctype; BassDword rate; };
    const Row rows[] = {
        {"/mp3", BASS_CTYPE_MP3, 44100},
        {"/ogg", BASS_CTYPE_VORBIS, 48000},
        {"/aac", BASS_CTYPE_AAC, 44100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mount);
        BassHStream stream = open(row.mount);
        ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
        BassChannelInfo info{};
        ASSERT_TRUE(BASS_ChannelGetInfo(stream, &info));
        EXPECT_EQ(info.ctype, row.ctype);
        EXPECT_EQ(info.freq, row.rate);
        // Icecast answers HTTP/1.0: its icy- lines are HTTP headers.
        EXPECT_EQ(BASS_ChannelGetTags(stream, BASS_TAGTYPE_ICY), nullptr);
        std::vector<std::string> lines = tagLines(BASS_ChannelGetTags(stream, BASS_TAGTYPE_HTTP));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().compare(0, 5, "HTTP/"), 0);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "icy-name:" + peer->name()), lines.end());
        ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
        EXPECT_TRUE(eventually([&] {
            BassDword level = BASS_ChannelGetLevel(stream);
            return BASS_ChannelIsActive(stream) == BASS_STATE_PLAYING && (level & 0xFFFF) > 500;
        }, std::chrono::seconds(5)));
        BASS_StreamFree(stream);
    }
}

TEST_F(IcecastStream, AdminTitleReachesTheMetadataTag)
{
    BassHStream stream = open("/mp3");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    SyncCounter meta;
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_META, 0, SyncCounter::proc, &meta);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    peer->setTitle("/mp3", "Peer Artist - Peer Song");
    EXPECT_TRUE(eventually([&] {
        const char* tag = BASS_ChannelGetTags(stream, BASS_TAGTYPE_META);
        return tag && std::strstr(tag, "StreamTitle='Peer Artist - Peer Song';");
    }, std::chrono::seconds(8)));
    EXPECT_GE(meta.calls.load(), 1);
    BASS_StreamFree(stream);  // before meta goes: no sync runs after this
}

TEST_F(IcecastStream, EachNewOggLinkFiresOggChangeWithItsComments)
{
    BassHStream stream = open("/chain.ogg");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    const std::string first = oggTitle(stream);
    ASSERT_TRUE(first == "Chain Link One" || first == "Chain Link Two") << first;
    const std::string second = first == "Chain Link One" ? "Chain Link Two" : "Chain Link One";
    SyncCounter changes;
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_OGG_CHANGE, 0, SyncCounter::proc, &changes);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Links last 2 s each; waiting for the way back as well shows that every
    // link is noticed, not only the first change.
    EXPECT_TRUE(eventually([&] { return changes.calls.load() >= 1 && oggTitle(stream) == second; },
                           std::chrono::seconds(6)));
    EXPECT_TRUE(eventually([&] { return changes.calls.load() >= 2 && oggTitle(stream) == first; },
                           std::chrono::seconds(6)));
    EXPECT_EQ(BASS_ChannelGetTags(stream, BASS_TAGTYPE_META), nullptr);
    BASS_StreamFree(stream);  // before changes goes: no sync runs after this
}
