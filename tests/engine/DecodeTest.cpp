// Each fixture format decodes and plays; AAC only once its plug-in is loaded;
// an MP3 survives a stretch of garbage.
#include "tests/engine/EngineTest.h"
#include "tests/support/http/FixtureServer.h"

#include <cstring>
#include <fstream>
#include <random>

using enginetest::eventually;
using enginetest::NoSoundEngine;
using enginetest::SyncCounter;

namespace {

// Opens fixture files, memory blocks and caller-supplied file procedures as streams, and checks
// format, sound, length, seeking and tags. Most tests create a stream, query it and then play it
// until playsSound hears both channels or an end sync arrives. Bytes given to a memory stream must
// stay in place while it lives, so they are stored in the fixture with keepBytes. A loaded plug-in
// stays for the rest of the process, so the AAC tests allow for an earlier load.
struct FormatCase {
    const char* name;
    const char* file;
    BassDword ctype;
    BassDword rate;
};

class FixtureDecoding : public NoSoundEngine, public testing::WithParamInterface<FormatCase> {};

// A 440 Hz fixture at -20 dBFS or so: any decoded stretch has a clear peak.
bool playsSound(BassHStream stream)
{
    // A level of 1000 out of 32768 is about -30 dBFS, some 10 dB below the tone but well above
    // silence. Both halves are tested, so a tone on one side only does not pass.
    return eventually([&] {
        BassDword level = BASS_ChannelGetLevel(stream);
        return (level & 0xFFFF) > 1000 && (level >> 16) > 1000;
    });
}

}  // namespace

TEST_P(FixtureDecoding, OpensPlaysAndEnds)
{
    const FormatCase& row = GetParam();
    if (row.ctype == BASS_CTYPE_AAC) {
        // The plug-in may remain from an earlier test, so ALREADY counts as loaded. The error code
        // is read only if the load returned 0.
        bool loaded = BASS_PluginLoad("bass_aac.dll", 0) != 0 || BASS_ErrorGetCode() == BASS_ERR_ALREADY;
        ASSERT_TRUE(loaded) << BASS_ErrorGetCode();
    }
    std::string path = testsupport::fixturePath(row.file);
    BassHStream stream = BASS_StreamCreateFile(0, path.c_str(), 0, 0, BASS_FLAG_FLOAT);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    BassChannelInfo info{};
    ASSERT_TRUE(BASS_ChannelGetInfo(stream, &info));
    EXPECT_EQ(info.ctype, row.ctype);
    // This is the rate of the source: 48000 for the Vorbis file although the device runs at 44100.
    EXPECT_EQ(info.freq, row.rate);
    EXPECT_EQ(info.chans, 2u);
    EXPECT_STREQ(info.filename, path.c_str());
    // The sync is set before playback starts, so the end cannot slip by unseen.
    SyncCounter& ended = newCounter();
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_END, 0, SyncCounter::proc, &ended);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Must come before the wait for the end, while the one-second tone is still sounding.
    EXPECT_TRUE(playsSound(stream));
    ASSERT_TRUE(eventually([&] { return ended.calls.load() == 1; }));
    // About one second was played, whatever the source rate.
    double seconds = BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE));
    // The tolerance leaves room for MP3 and AAC, which store whole frames of about a thousand
    // samples and so pad the signal.
    EXPECT_NEAR(seconds, 1.0, 0.1);
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_STOPPED));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureDecoding, testing::Values(
    FormatCase{"Mp3At44k", "tone-44k.mp3", BASS_CTYPE_MP3, 44100},
    FormatCase{"VorbisAt48kResampled", "tone-48k.ogg", BASS_CTYPE_VORBIS, 48000},
    FormatCase{"AacThroughPlugin", "tone-44k.aac", BASS_CTYPE_AAC, 44100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoSoundEngine, AacOpensOnlyAfterPluginLoad)
{
    const std::string& aac = keepBytes(testsupport::fixtureBytes("tone-44k.aac"));
    // Doubles as a probe: if the AAC data already opens, the plug-in is loaded and the refusal can
    // no longer be observed. TearDown frees that stream.
    if (BASS_StreamCreateFile(1, aac.data(), 0, aac.size(), 0) != 0)
        GTEST_SKIP() << "the plug-in was loaded by an earlier test of this process";
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_FILEFORM);
    BassHPlugin plugin = BASS_PluginLoad("bass_aac.dll", 0);
    ASSERT_NE(plugin, 0u) << BASS_ErrorGetCode();
    // A second load gives no new handle and must not be mistaken for a missing file.
    EXPECT_EQ(BASS_PluginLoad("bass_aac.dll", 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_ALREADY);
    BassHStream stream = BASS_StreamCreateFile(1, aac.data(), 0, aac.size(), 0);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    BassChannelInfo info{};
    ASSERT_TRUE(BASS_ChannelGetInfo(stream, &info));
    // The channel names the plug-in that decodes it, by the handle the load returned.
    EXPECT_EQ(info.plugin, plugin);
}

TEST_F(NoSoundEngine, Mp3PlaysPastAStretchOfGarbage)
{
    std::string tone = testsupport::fixtureBytes("tone-44k.mp3");
    // The first half of the file, about half a second of tone, stays intact ahead of the garbage.
    std::string damaged = tone.substr(0, tone.size() / 2);
    // The fixed seed gives the same 6144 garbage bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 6 * 1024; ++i)
        damaged.push_back(static_cast<char>(random() & 0xFF));
    damaged += tone.substr(tone.size() / 2);
    const std::string& kept = keepBytes(std::move(damaged));
    BassHStream stream = BASS_StreamCreateFile(1, kept.data(), 0, kept.size(), 0);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    // Seeking decodes up to the target: it fails when decoding stops early.
    ASSERT_TRUE(BASS_ChannelSetPosition(stream, BASS_ChannelSeconds2Bytes(stream, 0.85), BASS_POSMODE_BYTE))
        << BASS_ErrorGetCode();
    // The target of 0.85 s lies in the second half of the tone, so what is heard now comes from
    // behind the garbage.
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    EXPECT_TRUE(playsSound(stream));
}

TEST_F(NoSoundEngine, NonAudioFileIsRefused)
{
    // A local string is enough, since no stream is created that would go on reading it.
    std::string text(64 * 1024, 'x');
    EXPECT_EQ(BASS_StreamCreateFile(1, text.data(), 0, text.size(), 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_FILEFORM);
}

TEST_F(NoSoundEngine, Id3v1AndOggCommentTags)
{
    // An ID3v1 record whose 30-byte title has no terminating zero.
    std::string tone = testsupport::fixtureBytes("tone-44k.mp3");
    // Tag 3, title 30, artist 6 + 24 zeros, album 30, year 4, comment 30 and genre 1 make 128
    // bytes. The lengths are spelled out because a plain literal would stop at its first zero.
    std::string record = "TAG" + std::string(30, 'T') + std::string("Artist").append(24, '\0')
        + std::string(30, '\0') + "2024" + std::string(30, '\0') + "\x11";
    ASSERT_EQ(record.size(), 128u);
    // ID3v1 is found at the very end of a file, so the record goes after the audio.
    const std::string& tagged = keepBytes(tone + record);
    BassHStream mp3 = BASS_StreamCreateFile(1, tagged.data(), 0, tagged.size(), 0);
    ASSERT_NE(mp3, 0u);
    const char* id3 = BASS_ChannelGetTags(mp3, BASS_TAGTYPE_ID3);
    ASSERT_NE(id3, nullptr);
    // The explicit length of 128 matters: the record has zeros inside, and its title runs straight
    // into the artist.
    EXPECT_EQ(std::string(id3, 128), record);
    // An MP3 has no Ogg comments, so the answer is null with NOTAVAIL, not an empty list.
    EXPECT_EQ(BASS_ChannelGetTags(mp3, BASS_TAGTYPE_OGG), nullptr);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_NOTAVAIL);

    std::string path = testsupport::fixturePath("tone-48k.ogg");
    BassHStream ogg = BASS_StreamCreateFile(0, path.c_str(), 0, 0, 0);
    ASSERT_NE(ogg, 0u);
    const char* comments = BASS_ChannelGetTags(ogg, BASS_TAGTYPE_OGG);
    ASSERT_NE(comments, nullptr);  // a series of strings ended by an empty one, maybe empty itself
    const char* end = comments;
    // Steps over each string and its zero. For "ab", "c" and the closing empty string, end moves
    // from 0 to 3 to 5 and stops; an empty list stops at once.
    while (*end)
        end += std::strlen(end) + 1;
    EXPECT_EQ(*end, '\0');
}

TEST_F(NoSoundEngine, FileLengthPositionAndSeek)
{
    std::string path = testsupport::fixturePath("tone-48k.ogg");
    BassHStream stream = BASS_StreamCreateFile(0, path.c_str(), 0, 0, 0);
    ASSERT_NE(stream, 0u);
    BassQword length = BASS_ChannelGetLength(stream, BASS_POSMODE_BYTE);
    EXPECT_NEAR(BASS_ChannelBytes2Seconds(stream, length), 1.0, 0.01);
    ASSERT_TRUE(BASS_ChannelSetPosition(stream, length / 2, BASS_POSMODE_BYTE));
    // 8 bytes are two frames of 16-bit stereo, which also absorbs a half length that falls inside
    // a frame.
    EXPECT_NEAR(static_cast<double>(BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE)), length / 2.0, 8.0);
    // A target past the end is refused, not moved back to the end.
    EXPECT_FALSE(BASS_ChannelSetPosition(stream, length * 2, BASS_POSMODE_BYTE));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_POSITION);
    // Counted in encoded bytes of the file, not in decoded ones; replacing the fixture means
    // changing this number.
    EXPECT_EQ(BASS_StreamGetFilePosition(stream, BASS_FILEPOS_END), 6826u);

    // Two links of a chain: both count.
    std::string link = testsupport::fixtureBytes("tone-48k.ogg");
    const std::string& twice = keepBytes(link + link);
    // Ogg allows whole streams to follow one another, so two copies end to end are one valid file
    // of twice the length.
    BassHStream chained = BASS_StreamCreateFile(1, twice.data(), 0, twice.size(), 0);
    ASSERT_NE(chained, 0u);
    EXPECT_NEAR(BASS_ChannelBytes2Seconds(chained, BASS_ChannelGetLength(chained, BASS_POSMODE_BYTE)), 2.0, 0.02);
}

TEST_F(NoSoundEngine, FileProceduresAreCalledAndClosedOnFree)
{
    struct Memory {
        std::string bytes;
        // The cursor that read advances and seek sets; it stays between 0 and the size of bytes.
        size_t at = 0;
        std::atomic<int> closed{0};
        static void close(void* user) { ++static_cast<Memory*>(user)->closed; }
        static BassQword length(void* user) { return static_cast<Memory*>(user)->bytes.size(); }
        static BassDword read(void* buffer, BassDword count, void* user)
        {
            auto& memory = *static_cast<Memory*>(user);
            // Cuts the last read short and gives 0 at the end. The subtraction cannot wrap because
            // seek refuses offsets beyond the size.
            size_t n = std::min<size_t>(count, memory.bytes.size() - memory.at);
            std::memcpy(buffer, memory.bytes.data() + memory.at, n);
            memory.at += n;
            return static_cast<BassDword>(n);
        }
        static BassBool seek(BassQword offset, void* user)
        {
            auto& memory = *static_cast<Memory*>(user);
            // An offset equal to the size is accepted: it is the end, where the next read returns
            // 0.
            if (offset > memory.bytes.size())
                return 0;
            memory.at = static_cast<size_t>(offset);
            return 1;
        }
    } memory;
    memory.bytes = testsupport::fixtureBytes("tone-44k.mp3");
    // Filled by position, so the order close, length, read, seek has to match the fields of
    // BassFileProcs.
    BassFileProcs procs{Memory::close, Memory::length, Memory::read, Memory::seek};
    BassHStream stream = BASS_StreamCreateFileUser(BASS_FILESYSTEM_NOBUFFER, 0, &procs, &memory);
    ASSERT_NE(stream, 0u) << BASS_ErrorGetCode();
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    EXPECT_TRUE(playsSound(stream));
    EXPECT_EQ(memory.closed.load(), 0);
    ASSERT_TRUE(BASS_StreamFree(stream));
    // Exactly one close, already made when the free returns. The stream must be gone before memory
    // leaves scope, as its procedures use that object.
    EXPECT_EQ(memory.closed.load(), 1);
}
