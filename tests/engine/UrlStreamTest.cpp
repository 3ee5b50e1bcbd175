// URL streams against the loopback fixture server: headers, metadata,
// playlists, refusals, stalls, reconnection and bounded waits.
#include "tests/engine/EngineTest.h"
#include "tests/support/http/FixtureServer.h"

#include "platform/audio/engine/IcyReader.h"

#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using enginetest::eventually;
using enginetest::NoSoundEngine;
using enginetest::SyncCounter;
using testsupport::FixtureServer;
using testsupport::StreamOptions;

namespace {

// Opens streams from a fixture server that the test itself scripts, then checks what the engine
// makes of them. A test registers its paths first, opens one of them, and watches tags, syncs,
// channel state or the server's request log. Downloading and playback go on in the background, so
// results are polled with eventually() under a time limit, and data shared with callbacks is
// atomic or under a mutex. Callback targets are locals of the test, so their stream has to be
// freed before they go out of scope. The IcyReader tests need neither engine nor server and feed
// the parser directly.
constexpr BassDword kPlayerFlags = BASS_FLAG_KEEP_STATUS | BASS_FLAG_AUTOFREE | BASS_FLAG_FLOAT;

// Splits a tag block of NUL-terminated strings that ends with an empty one: "a\0b\0\0" gives {"a",
// "b"}. A null pointer gives an empty list, which is why callers assert that it is not empty
// before they use front().
std::vector<std::string> tagLines(const char* tags)
{
    std::vector<std::string> lines;
    for (; tags && *tags; tags += std::strlen(tags) + 1)
        lines.emplace_back(tags);
    return lines;
}

// GoogleTest builds a new fixture for each test, so the server starts without paths or logged
// requests from the test before; the request counts below depend on that.
class UrlStream : public NoSoundEngine {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the two settings after it are the ones in force when the
        // test body starts.
        NoSoundEngine::SetUp();
        // With no pre-buffer, playback need not wait for a share of the ring. Tests about
        // buffering set their own percentage after this.
        BASS_SetConfig(BASS_OPTION_NET_PREBUFFER, 0);
        // open() passes no playlist flag of its own, so the playlist tests depend on this setting.
        BASS_SetConfig(BASS_OPTION_NET_PLAYLIST, 1);
    }
    // Returns 0 on failure, with the reason in BASS_ErrorGetCode(). Tests that need a download
    // procedure call BASS_StreamCreateURL themselves.
    BassHStream open(const std::string& path) { return BASS_StreamCreateURL(server.url(path).c_str(), 0, kPlayerFlags, nullptr, nullptr); }
    FixtureServer server;
};

}  // namespace

TEST_F(UrlStream, IcyResponseIsTag4AndHttpResponseIsTag3)
{
    // The status line alone decides which tag type holds the headers; the other type must stay
    // null.
    struct Row { const char* path; testsupport::StatusLine status; BassDword present; BassDword absent; const char* first; };
    const Row rows[] = {
        {"/icy", testsupport::StatusLine::Icy, BASS_TAGTYPE_ICY, BASS_TAGTYPE_HTTP, "ICY 200 OK"},
        {"/http", testsupport::StatusLine::Http10, BASS_TAGTYPE_HTTP, BASS_TAGTYPE_ICY, "HTTP/1.0 200 OK"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        StreamOptions options;
        options.statusLine = row.status;
        options.name = " Spaced Name";
        server.addStream(row.path, options);
        BassHStream stream = open(row.path);
        ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
        std::vector<std::string> lines = tagLines(BASS_ChannelGetTags(stream, row.present));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), row.first);
        // Two spaces follow the colon: the separator and the one that begins the name. A reader
        // that trims values would fail here.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "icy-name:  Spaced Name"), lines.end());
        for (const std::string& line : lines)
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(BASS_ChannelGetTags(stream, row.absent), nullptr);
        EXPECT_NE(BASS_StreamGetFilePosition(stream, BASS_FILEPOS_END), 0u);
        // All bits set is the error value of the position call, so a live stream must report an
        // end that is neither that nor zero.
        EXPECT_NE(BASS_StreamGetFilePosition(stream, BASS_FILEPOS_END), static_cast<BassQword>(-1));
        EXPECT_EQ(BASS_StreamGetFilePosition(stream, BASS_FILEPOS_CONNECTED), 1u);
        BASS_StreamFree(stream);
    }
}

TEST_F(UrlStream, EachTitleChangeReachesTag5AndFiresOneMetaSync)
{
    StreamOptions options;
    // 2000 bytes are an eighth of a second of 16 kB/s audio, so with three blocks each title lasts
    // about 0.375 s.
    options.metaInterval = 2000;
    options.titles = {"A - B", "C - D", "E - F"};
    options.blocksPerTitle = 3;  // the repeats come as empty blocks
    options.realTime = true;
    server.addStream("/titles", options);
    BassHStream stream = open("/titles");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Waiting for the first title before the sync is armed makes the count of 1 below certain
    // rather than a matter of timing.
    ASSERT_TRUE(eventually([&] { return BASS_ChannelGetTags(stream, BASS_TAGTYPE_META) != nullptr; }));
    EXPECT_STREQ(BASS_ChannelGetTags(stream, BASS_TAGTYPE_META), "StreamTitle='A - B';");
    SyncCounter& meta = newCounter();
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNCTYPE_META, 0, SyncCounter::proc, &meta), 0u);
    EXPECT_EQ(meta.calls.load(), 1);  // the title that came before the sync was armed
    ASSERT_TRUE(eventually([&] {
        const char* tag = BASS_ChannelGetTags(stream, BASS_TAGTYPE_META);
        return tag && std::string(tag) == "StreamTitle='E - F';";
    }));
    // One call at arming, then one each for C - D and E - F. Firing on the empty repeat blocks as
    // well would give a higher count.
    EXPECT_EQ(meta.calls.load(), 3);
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_PLAYING));
}

// A server that sends as fast as the engine takes it fills the ring: the
// transfer pauses, and resumes once playback has made room. No block may be
// lost or seen twice on the way, so every sync sees the next title in turn.
TEST_F(UrlStream, TitlesStayInOrderWhileTheRingFillsAndDrains)
{
    // Shared by the test's thread and the thread that fires the syncs, so seen is only touched
    // under the mutex.
    struct Titles {
        // Initialised where the object is made, on the test's thread, which is also the one that
        // arms the sync.
        std::thread::id caller = std::this_thread::get_id();
        std::mutex mutex;
        std::vector<std::string> seen;  // tag 5 at each sync the stream's own thread fired
        static void proc(BassHSync, BassDword channel, BassDword, void* user)
        {
            auto& titles = *static_cast<Titles*>(user);
            if (std::this_thread::get_id() == titles.caller)
                return;  // the title that was in when the sync was armed: it may race the next one
            const char* tag = BASS_ChannelGetTags(channel, BASS_TAGTYPE_META);
            std::lock_guard<std::mutex> lock(titles.mutex);
            // A missing tag is stored as an empty string, so the order check below still sees that
            // sync.
            titles.seen.emplace_back(tag ? tag : "");
        }
        size_t count()
        {
            std::lock_guard<std::mutex> lock(mutex);
            return seen.size();
        }
    } titles;
    // Ten keeps every title a single digit, which the check at the end relies on when it reads one
    // character.
    constexpr int kTitles = 10;
    StreamOptions options;
    options.metaInterval = 4000;
    // Drops whatever titles the options start with, so the list is exactly 0 to 9.
    options.titles.clear();
    for (int i = 0; i < kTitles; ++i)
        options.titles.push_back(std::to_string(i));
    server.addStream("/flood", options);
    BassHStream stream = open("/flood");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNCTYPE_META, 0, Titles::proc, &titles), 0u);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // The first fill came in while the stream opened: every title seen here
    // came after a resume, and a dozen of them span at least two.
    const size_t kPastAResume = 12;
    // An expectation, not an assertion: if too few titles arrive, the stream is still freed and
    // the order of those seen still checked.
    EXPECT_TRUE(eventually([&] { return titles.count() >= kPastAResume; }, std::chrono::seconds(10)));
    // Freed before the lock is taken, since a sync in progress may need the mutex to finish.
    BASS_StreamFree(stream);
    std::lock_guard<std::mutex> lock(titles.mutex);
    for (size_t i = 1; i < titles.seen.size(); ++i) {
        // StreamTitle=' is 13 characters long, so index 13 is the digit. After 9 the next title is
        // (9 + 1) % 10 = 0; an empty entry counts as -1, so 0 is expected after it too.
        const int previous = titles.seen[i - 1].empty() ? -1 : titles.seen[i - 1][13] - '0';
        EXPECT_EQ(titles.seen[i], "StreamTitle='" + std::to_string((previous + 1) % kTitles) + "';") << "sync " << i;
    }
    // A reconnection would show as a second request, and could hide lost bytes by starting the
    // titles afresh.
    EXPECT_EQ(server.requests().size(), 1u) << "the stream fell out of step and was reconnected";
}

TEST(IcyReader, SplitsAnywhereGiveTheSameAudioAndTitles)
{
    const std::string audioBytes(40, 'a');
    std::string title = "StreamTitle='X';";
    std::string wire;
    // Each round is ten audio bytes and one metadata block. The middle block is a lone zero length
    // byte, meaning no change, so it must not produce a title.
    for (int block = 0; block < 3; ++block) {
        wire += audioBytes.substr(0, 10);
        wire += block == 1 ? std::string(1, '\0') : testsupport::icyMetaBlock(title + std::to_string(block) + "';");
    }
    // Piece sizes run from one byte to the whole wire, so cuts fall inside audio, right at a
    // length byte and within the metadata text.
    for (size_t split = 1; split <= wire.size(); ++split) {
        SCOPED_TRACE(split);
        // The reader keeps its place between calls, so each piece size needs a new one. Its
        // interval of 10 matches the audio runs above.
        engine::IcyReader reader(10);
        std::string audio;
        std::vector<std::string> titles;
        for (size_t at = 0; at < wire.size(); at += split) {
            std::string piece = wire.substr(at, split);
            auto result = reader.feed(reinterpret_cast<const uint8_t*>(piece.data()), piece.size(),
                [&](const uint8_t* bytes, size_t count) { audio.append(reinterpret_cast<const char*>(bytes), count); },
                [&](const std::string& text) { titles.push_back(text); });
            ASSERT_EQ(result, engine::IcyReader::Result::Ok);
        }
        EXPECT_EQ(audio, std::string(30, 'a'));
        // Only blocks 0 and 2 carry text, and it must come back without the zero padding that
        // fills a block up to a multiple of 16 bytes.
        EXPECT_EQ(titles, (std::vector<std::string>{title + "0';", title + "2';"}));
    }
}

TEST(IcyReader, ImplausibleBlockIsOutOfStep)
{
    // An apostrophe inside a title does not end it, and an empty title is valid. Binary bytes,
    // free text and a value without its closing quote are rejected.
    struct Row { std::string block; bool plausible; };
    const Row rows[] = {
        {"StreamTitle='A - B';StreamUrl='';", true},
        {"StreamTitle='Guns N' Roses';", true},
        {"StreamTitle='';", true},
        {std::string("\xFF\xFB\x90\x64", 4), false},
        {"no metadata here", false},
        {"StreamTitle='unterminated", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.block);
        EXPECT_EQ(engine::IcyReader::plausible(row.block), row.plausible);
    }
}

TEST_F(UrlStream, PlaylistsAreFollowed)
{
    server.addStream("/stream", StreamOptions{});
    std::string target = server.url("/stream");
    struct Row { const char* path; std::string body; const char* type; };
    // The rows vary what real playlists vary: an entry count that does not match, a byte order
    // mark, a missing final newline, and a content type that does not name the format. The last
    // row leads through /a.pls, so two playlists are read before the stream.
    const std::vector<Row> rows = {
        {"/a.pls", "[playlist]\r\nNumberOfEntries=5\r\nFile1=" + target + "\r\nTitle1=x\r\n", "audio/x-scpls"},
        {"/tunein?id=1", "\xEF\xBB\xBF[playlist]\nFile1=" + target, "text/plain"},
        {"/b.m3u", "#EXTM3U\n#EXTINF:-1,Radio\n" + target + "\n", "audio/x-mpegurl"},
        {"/sniffed", "#EXTM3U\n" + target, "text/plain"},
        {"/nested.pls", "[playlist]\nFile1=" + server.url("/a.pls") + "\n", "audio/x-scpls"},
    };
    // Everything is registered before anything is opened, because one row may point at another.
    for (const Row& row : rows)
        server.addDocument(row.path, row.body, row.type);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        BassHStream stream = open(row.path);
        ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
        std::vector<std::string> lines = tagLines(BASS_ChannelGetTags(stream, BASS_TAGTYPE_ICY));
        ASSERT_FALSE(lines.empty());  // the final stream's headers
        EXPECT_EQ(lines.front(), "ICY 200 OK");
        BASS_StreamFree(stream);
    }
}

TEST_F(UrlStream, RedirectLeavesOnlyTheFinalResponseInTheTags)
{
    server.addStream("/stream", StreamOptions{});
    server.addDocument("/moved", "", "text/plain", 302, {{"Location", server.url("/stream")}});
    BassHStream stream = open("/moved");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    std::vector<std::string> lines = tagLines(BASS_ChannelGetTags(stream, BASS_TAGTYPE_ICY));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "ICY 200 OK");
    // rfind with position 0 can only match at the start of the line, so the check fails just for
    // lines that begin with Location.
    for (const std::string& line : lines)
        EXPECT_NE(line.rfind("Location", 0), 0u) << line;
    // The final answer is an ICY one, so a header block under the HTTP type could only be left
    // over from the redirect.
    EXPECT_EQ(BASS_ChannelGetTags(stream, BASS_TAGTYPE_HTTP), nullptr);
}

TEST_F(UrlStream, StreamOfKnownLengthEndsAndFreesItself)
{
    server.addDocument("/song.mp3", testsupport::fixtureBytes("tone-44k.mp3"), "audio/mpeg");
    BassHStream stream = open("/song.mp3");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    SyncCounter& ended = newCounter();
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_END, 0, SyncCounter::proc, &ended);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // The end sync comes before the automatic free that BASS_FLAG_AUTOFREE asks for, hence a
    // second wait for the handle to go.
    ASSERT_TRUE(eventually([&] { return ended.calls.load() == 1; }));
    EXPECT_TRUE(eventually([&] { return BASS_ChannelGetTags(stream, BASS_TAGTYPE_HTTP) == nullptr; }));
    // Tells a freed handle from a live one that merely has no such tag. It must be read before the
    // next engine call, which may set another code.
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_HANDLE);
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_STOPPED));
}

TEST_F(UrlStream, LocalFilesAndOtherSchemesAreRefused)
{
    // The same fixture plays when it is served over HTTP, so the refusal is due to the scheme and
    // not to a missing file.
    std::string file = "file://" + testsupport::fixturePath("tone-44k.mp3");
    server.addDocument("/local.pls", "[playlist]\nFile1=" + file + "\n", "audio/x-scpls");
    server.addDocument("/local.m3u", file + "\n", "audio/x-mpegurl");
    server.addDocument("/to-file", "", "text/plain", 302, {{"Location", file}});
    server.addDocument("/deep.pls", "[playlist]\nFile1=" + server.url("/deeper.pls") + "\n", "audio/x-scpls");
    server.addDocument("/deeper.pls", "[playlist]\nFile1=" + server.url("/deepest.pls") + "\n", "audio/x-scpls");
    server.addDocument("/deepest.pls", "[playlist]\nFile1=" + server.url("/x") + "\n", "audio/x-scpls");
    const std::vector<std::string> urls = {file, "ftp://127.0.0.1/x.mp3", server.url("/local.pls"),
        server.url("/local.m3u"), server.url("/to-file"), server.url("/deep.pls"), server.url("/missing")};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // Called directly because open() would put the server's address in front of these complete
        // URLs.
        EXPECT_EQ(BASS_StreamCreateURL(url.c_str(), 0, kPlayerFlags, nullptr, nullptr), 0u);
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_FILEOPEN);
    }
}

TEST_F(UrlStream, SlowServerStallsAndPlaybackResumes)
{
    StreamOptions options;
    options.bitRate = 96;  // paced at 12 kB/s under a 16 kB/s stream
    options.realTime = true;
    server.addStream("/slow", options);
    BassHStream stream = open("/slow");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Each second of playback uses 4 kB more than arrives, so whatever was buffered at the start
    // has to drain first.
    ASSERT_TRUE(eventually([&] { return BASS_ChannelIsActive(stream) == BASS_STATE_STALLED; }, std::chrono::seconds(5)));
    EXPECT_TRUE(eventually([&] { return BASS_ChannelIsActive(stream) == BASS_STATE_PLAYING; }));
}

TEST_F(UrlStream, PrebufferedStreamPlaysOnWhenTheRingIsFull)
{
    // The server sends faster than real time: the ring fills and the
    // download pauses before the pre-buffer is reached again after the start.
    BASS_SetConfig(BASS_OPTION_NET_PREBUFFER, 75);
    server.addStream("/fast", StreamOptions{});
    BassHStream stream = open("/fast");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    EXPECT_TRUE(eventually([&] {
        return BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE)) > 1.5;
    }));
    // Reaching 1.5 s is not enough by itself: the stream could have stalled just after.
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_PLAYING));
}

TEST_F(UrlStream, DroppedLiveStreamIsReconnected)
{
    StreamOptions options;
    options.totalBytes = 8000;  // half a second, then the server closes
    server.addStream("/drops", options);
    BassHStream stream = open("/drops");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // The first open and two reconnections, so a single retry is not enough to pass.
    ASSERT_TRUE(server.waitForRequests(3, std::chrono::seconds(5)));
    EXPECT_TRUE(eventually([&] { return BASS_ChannelIsActive(stream) == BASS_STATE_PLAYING; }));
    auto requests = server.requests();
    EXPECT_EQ(requests.back().path, "/drops");
    // The reconnection has to ask for metadata again, or titles would stop after the first drop.
    EXPECT_EQ(requests.back().header("Icy-MetaData"), "1");
}

TEST_F(UrlStream, GarbledMetadataReconnectsInsteadOfReachingTheTag)
{
    std::string tone = testsupport::fixtureBytes("tone-44k.mp3");
    // Matches the interval of 1000 sent below: 1000 audio bytes, then length byte 2, which
    // announces 2 * 16 = 32 bytes of metadata, all of them 0xFF.
    std::string body = tone.substr(0, 1000) + std::string(1, '\x02') + std::string(32, '\xFF');
    // The 5 s ring holds about 80,000 bytes at 16 kB/s, far less than this body.
    while (body.size() < 200000)
        body += tone;  // more than the ring takes: only the garbage can end this connection soon
    server.addRaw("/garbled", [body](const testsupport::Request&) {
        return "ICY 200 OK\r\ncontent-type: audio/mpeg\r\nicy-metaint: 1000\r\n\r\n" + body;
    });
    BassHStream stream = open("/garbled");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    EXPECT_TRUE(server.waitForRequests(2, std::chrono::milliseconds(400)));
    EXPECT_EQ(BASS_ChannelGetTags(stream, BASS_TAGTYPE_META), nullptr);
}

TEST_F(UrlStream, ServerThatNeverAnswersFailsWithinTheTimeout)
{
    server.addStall("/silent", testsupport::Stall::BeforeHeaders);
    BASS_SetConfig(BASS_OPTION_NET_TIMEOUT, 400);
    auto start = std::chrono::steady_clock::now();
    // These checks are expectations so that a failure still reaches the line that restores the
    // timeout.
    EXPECT_EQ(open("/silent"), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    // SetUp does not set the timeout, so the short one could carry over into later tests.
    BASS_SetConfig(BASS_OPTION_NET_TIMEOUT, 5000);
}

TEST_F(UrlStream, FreeDuringAPendingReconnectIsPrompt)
{
    StreamOptions options;
    options.totalBytes = 4000;
    server.addStream("/once", options);
    BassHStream stream = open("/once");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    // Replaced only once the stream is open; registered earlier, it would make the open itself
    // hang.
    server.addStall("/once", testsupport::Stall::BeforeHeaders);  // the reconnection hangs
    // The second request is the reconnection, which now waits for headers that never come.
    ASSERT_TRUE(server.waitForRequests(2, std::chrono::seconds(5)));
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(BASS_StreamFree(stream));
    // The free has to break off the pending request, not sit out the network timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(UrlStream, EngineFreeEndsAnOpenThatIsStillWaiting)
{
    server.addStall("/silent", testsupport::Stall::BeforeHeaders);
    // Starts at a value other than 0, so the 0 at the end proves that open() returned and reported
    // failure.
    std::atomic<BassHStream> result{1};
    std::thread opener([&] { result = open("/silent"); });
    // Once the request has arrived, the open is known to be waiting on the server when the engine
    // is freed.
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(BASS_Free());
    // Joined inside the measured time: the blocked open must return as promptly as BASS_Free, and
    // result is final afterwards.
    opener.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(result.load(), 0u);
    // Leaves the engine initialised, as the test found it.
    ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
}

TEST_F(UrlStream, ChainedOggReplacesTag2AndFiresOggChange)
{
    StreamOptions options;
    options.contentType = "application/ogg";
    options.audio = testsupport::fixtureBytes("tone-48k.ogg");  // looped: each pass is a new logical stream
    // No ICY metadata is sent, so the META tag must still be null at the end: Ogg comments belong
    // to tag 2 only.
    options.metaInterval = 0;
    server.addStream("/ogg", options);
    BassHStream stream = open("/ogg");
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    SyncCounter& changes = newCounter();
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_OGG_CHANGE, 0, SyncCounter::proc, &changes);
    EXPECT_NE(BASS_ChannelGetTags(stream, BASS_TAGTYPE_OGG), nullptr);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    EXPECT_TRUE(eventually([&] { return changes.calls.load() >= 1; }));
    EXPECT_EQ(BASS_ChannelGetTags(stream, BASS_TAGTYPE_META), nullptr);
}

TEST_F(UrlStream, DownloadProcedureGetsTheAudioBytes)
{
    struct Downloaded {
        std::mutex mutex;
        std::string bytes;
        static void proc(const void* buffer, BassDword length, void* user)
        {
            auto& self = *static_cast<Downloaded*>(user);
            std::lock_guard<std::mutex> lock(self.mutex);
            // A null buffer marks the end of the download and carries no bytes.
            if (buffer)
                self.bytes.append(static_cast<const char*>(buffer), length);
        }
    } downloaded;
    StreamOptions options;
    options.metaInterval = 1000;
    server.addStream("/dl", options);
    BassHStream stream = BASS_StreamCreateURL(server.url("/dl").c_str(), 0, kPlayerFlags, Downloaded::proc, &downloaded);
    ASSERT_NE(stream, 0u);
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> lock(downloaded.mutex);
        return downloaded.bytes.size() > 4000;
    }));
    // Freed before the lock is taken, because the procedure locks the same mutex and may be
    // running.
    ASSERT_TRUE(BASS_StreamFree(stream));
    std::lock_guard<std::mutex> lock(downloaded.mutex);
    std::string tone = testsupport::fixtureBytes("tone-44k.mp3");
    // With a block after every 1000 bytes, metadata left in the data would break the match from
    // byte 1000 on.
    EXPECT_EQ(downloaded.bytes.substr(0, 3000), tone.substr(0, 3000));  // no metadata in between
    EXPECT_EQ(downloaded.bytes.find("StreamTitle"), std::string::npos);
}

// A live stream sent in real time with two seconds buffered ahead: it is
// read in a few large batches a second instead of packet by packet, and
// playback never runs dry between them.
TEST_F(UrlStream, BufferedLiveStreamIsReadInBatchesAndPlaysOn)
{
    struct Reads {
        std::atomic<int> calls{0};
        static void proc(const void* buffer, BassDword, void* user)
        {
            if (buffer)
                ++static_cast<Reads*>(user)->calls;
        }
    } reads;
    BASS_SetConfig(BASS_OPTION_NET_PREBUFFER, 40);  // two seconds of the 5 s ring at 128 kbit/s
    StreamOptions options;
    options.realTime = true;  // the server sends every 10 ms
    server.addStream("/live", options);
    BassHStream stream = BASS_StreamCreateURL(server.url("/live").c_str(), 0, kPlayerFlags, Reads::proc, &reads);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    auto played = [&] { return BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE)); };
    // The counts start once playback is under way, so the burst of reads that fills the pre-buffer
    // is left out.
    ASSERT_TRUE(eventually([&] { return played() > 0.2; }));
    int callsBefore = reads.calls.load();
    double playedBefore = played();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        // Looks every 20 ms, about a hundred times in the two seconds, so a short stall is likely
        // to be caught as well.
        ASSERT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_PLAYING));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Two seconds of wall time with 0.2 s of slack for timing.
    EXPECT_GT(played() - playedBefore, 1.8);
    EXPECT_LT(reads.calls.load() - callsBefore, 60);  // a few a second; one a packet would be 200
}

// At a live edge the download ring runs empty after every packet; that alone
// is no reason to wait for the pre-buffer again while decoded audio still plays.
TEST_F(UrlStream, LiveEdgeWithASmallPrebufferPlaysWithoutStalling)
{
    BASS_SetConfig(BASS_OPTION_NET_PREBUFFER, 10);  // half a second of the 5 s ring
    StreamOptions options;
    options.realTime = true;
    server.addStream("/edge", options);
    BassHStream stream = BASS_StreamCreateURL(server.url("/edge").c_str(), 0, kPlayerFlags, nullptr, nullptr);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Past the first fill, which waits for the pre-buffer as any start does.
    auto played = [&] { return BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE)); };
    ASSERT_TRUE(eventually([&] { return played() > 0.3; }));
    int stalls = 0;
    BassDword last = BASS_STATE_PLAYING;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
        BassDword state = BASS_ChannelIsActive(stream);
        // Counts entries into the stalled state, not samples of it: playing, stalled, stalled,
        // playing, stalled makes 2.
        if (state == BASS_STATE_STALLED && last != BASS_STATE_STALLED)
            ++stalls;
        last = state;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(stalls, 0);
}
