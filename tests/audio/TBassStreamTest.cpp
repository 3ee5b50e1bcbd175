// Streams and channels on the no-sound device: user streams, levels, states,
// creators' failures, wrapper lifetime, positions, file tags and byte streams.

#include "wrappers/audio/TBassStream.h"

#include "wrappers/audio/TBassFX.h"
#include "wrappers/audio/TBassMusic.h"
#include "wrappers/audio/TBassRecord.h"
#include "wrappers/audio/TBassSample.h"

#include "tests/audio/AudioTest.h"
#include "tests/support/http/FixtureServer.h"

#include "runtime/Stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace audiotest;
using namespace audio;

namespace {

// A float stereo square wave: left swings +-leftPeak, right +-rightPeak.
TBassStreamProc squareWave(float leftPeak, float rightPeak, std::shared_ptr<std::atomic<int>> calls = nullptr)
{
    // The frame counter is shared by all copies of the procedure, so the wave continues from one
    // buffer to the next instead of restarting.
    auto phase = std::make_shared<uint32_t>(0);
    return [=](rt::Ref<TBassStream>, void* buffer, int32_t length, rt::Ref<rt::Object>) -> int32_t {
        if (calls)
            ++*calls;
        auto* samples = static_cast<float*>(buffer);
        // One frame is two 4-byte floats, 8 bytes. The return value counts the whole frames
        // written, leaving out any odd bytes of length.
        const int32_t frames = length / 8;
        for (int32_t i = 0; i < frames; ++i, ++*phase) {
            // The sign flips every 50 frames, so a full swing takes 100 frames, or 441 Hz at
            // 44100. Both channels hold their full peak throughout, which makes the level
            // predictable.
            const float sign = (*phase / 50) % 2 == 0 ? 1.0f : -1.0f;
            samples[2 * i] = sign * leftPeak;
            samples[2 * i + 1] = sign * rightPeak;
        }
        return frames * 8;
    };
}

std::filesystem::path tempFile(const std::string& name, const std::string& bytes)
{
    // The process id in the name keeps test programs running at the same time from overwriting
    // each other's files.
    const auto path = std::filesystem::temp_directory_path() /
                      ("kestrune-audio-" + std::to_string(::getpid()) + "-" + name);
    // The temporary ofstream is destroyed at the end of this statement, so the bytes are flushed
    // and the file closed before a test opens it. Removing the file is left to the caller.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A byte stream far larger than memory: real bytes at its start and at its
// end, zeros between.
class SparseStream : public rt::Stream {
public:
    // size is the full length, head and tail included, and should be at least their sum: in an
    // overlap read would take the head's bytes.
    SparseStream(std::string head, std::string tail, int64_t size)
        : head(std::move(head)), tail(std::move(tail)), total(size) {}

    int64_t read(void* buffer, int64_t count) override
    {
        if (!open || count <= 0)
            return 0;
        // cursor stays within 0..total because seek clamps it and read advances it by no more than
        // n, so n is never negative and is 0 at the end.
        const int64_t n = std::min(count, total - cursor);
        auto* out = static_cast<char*>(buffer);
        const int64_t tailStart = total - static_cast<int64_t>(tail.size());
        for (int64_t i = 0; i < n; ++i, ++cursor) {
            if (cursor < static_cast<int64_t>(head.size()))
                out[i] = head[static_cast<size_t>(cursor)];
            else if (cursor >= tailStart)
                out[i] = tail[static_cast<size_t>(cursor - tailStart)];
            else
                out[i] = 0;
        }
        return n;
    }
    int64_t write(const void*, int64_t) override { return 0; }
    // Clamps against size(), which is 0 once closed, so a seek on a closed stream returns 0.
    int64_t seek(int64_t position) override { return cursor = std::clamp<int64_t>(position, 0, size()); }
    int64_t position() const override { return open ? cursor : 0; }
    int64_t size() const override { return open ? total : 0; }
    void close() override { open = false; }
    bool isOpen() const override { return open; }

private:
    std::string head, tail;
    int64_t total;
    int64_t cursor = 0;
    bool open = true;
};

std::string id3v1(const std::string& title)
{
    std::string tag = "TAG" + title;
    // Fills the record up to its fixed 128 bytes with zeros, leaving the other fields empty. The
    // title should be at most 30 bytes, or it would run into the artist field.
    tag.resize(128, '\0');
    return tag;
}

}  // namespace

TEST_F(NoSoundTest, SquareWaveGivesTheExactLevelWord)
{
    rt::Ref<TBassStream> stream = TBassStream::StreamCreate(44100, 2, kFloatSamples, squareWave(0.5f, 0.25f), {});
    ASSERT_NE(stream->handle, 0) << TBass::ErrorGetCode();
    ASSERT_NE(stream->Play(0), 0);
    int32_t left = -1, right = -1, word = 0;
    // The right level is in the high 16 bits and the left in the low 16, with full scale at 32768:
    // 0.25 gives 8192 and 0.5 gives 16384, together 0x20004000.
    const int32_t expected = (8192 << 16) | 16384;
    // The level is polled rather than read once, and each try stores its word so that a failure
    // prints the last one seen.
    EXPECT_TRUE(eventually([&] { return (word = stream->GetLevel(&left, &right)) == expected; }))
        << std::hex << word;
    EXPECT_EQ(left, 16384);
    EXPECT_EQ(right, 8192);
}

TEST_F(NoSoundTest, LevelOfAnUnknownHandleIsTheWholeFailureWord)
{
    int32_t left = 0, right = 0;
    // -1 has all 32 bits set, so each 16-bit half reads 65535. Starting left and right at 0 shows
    // that the failing call does write them.
    EXPECT_EQ(TBassChannel::_create(0x7FFFFFF0)->GetLevel(&left, &right), -1);
    EXPECT_EQ(left, 65535);
    EXPECT_EQ(right, 65535);
}

TEST_F(NoSoundTest, PlayPauseRestartStopFree)
{
    rt::Ref<TBassStream> stream = TBassStream::StreamCreate(44100, 2, kFloatSamples, squareWave(0.5f, 0.5f), {});
    ASSERT_NE(stream->handle, 0);
    EXPECT_EQ(stream->IsActive(), kStopped);
    ASSERT_NE(stream->Play(0), 0);
    EXPECT_EQ(stream->IsActive(), kPlaying);
    ASSERT_NE(stream->Pause(), 0);
    EXPECT_EQ(stream->IsActive(), kPaused);
    ASSERT_NE(stream->Play(1), 0);
    EXPECT_EQ(stream->IsActive(), kPlaying);
    ASSERT_NE(stream->Stop(), 0);
    EXPECT_EQ(stream->IsActive(), kStopped);
    ASSERT_NE(stream->Free(), 0);
    EXPECT_EQ(stream->IsActive(), kStopped);
    // The wrapper object is still there after Free, but its stream is not: playing fails and the
    // state reads as stopped.
    EXPECT_EQ(stream->Play(0), 0);
}

// StreamCreate and RecordStart hand back their wrapper even when refused;
// every other creator gives the null object.
TEST_F(NoSoundTest, RefusedCreators)
{
    const std::string missing = "/nonexistent/kestrune/missing.mp3";
    // 4096 equal bytes, present and readable but no audio format, so the memory and byte-stream
    // creators must refuse the content rather than a missing source.
    const std::string garbage(4096, '\x01');
    struct Case {
        const char* name;
        // Each creator returns its own wrapper type. Converting to a reference to rt::Object lets
        // one table and one loop cover them all.
        std::function<rt::Ref<rt::Object>()> create;
        bool wrapperWithoutHandle;
    };
    const Case cases[] = {
        {"StreamCreate", [] { return rt::Ref<rt::Object>(TBassStream::StreamCreate(0, 2, 0, squareWave(1, 1), {})); },
         true},
        {"RecordStart", [] { return rt::Ref<rt::Object>(TBassRecord::RecordStart(44100, 2, 0, nullptr, {})); }, true},
        {"StreamCreateFile", [&] { return rt::Ref<rt::Object>(TBassStream::StreamCreateFile(rt::fromUtf8(missing), 0, 0, 0)); },
         false},
        {"StreamCreateMem", [&] { return rt::Ref<rt::Object>(TBassStream::StreamCreateMem(garbage.data(), garbage.size(), 0)); },
         false},
        {"StreamCreateFileUser", [] { return rt::Ref<rt::Object>(TBassStream::StreamCreateFileUser()); }, false},
        {"StreamCreateURL", [] { return rt::Ref<rt::Object>(TBassStream::StreamCreateURL(u"file:///etc/passwd", 0, 0, nullptr, {})); },
         false},
        {"StreamCreateTStream",
         [&] {
             auto bytes = rt::make<rt::MemoryStream>(std::vector<uint8_t>(garbage.begin(), garbage.end()));
             return rt::Ref<rt::Object>(TBassStream::StreamCreateTStream(bytes, 0, 0));
         },
         false},
        {"SampleCreate", [] { return rt::Ref<rt::Object>(TBassSample::SampleCreate(1024, 44100, 2, 1, 0)); }, false},
        {"SampleFileLoad", [&] { return rt::Ref<rt::Object>(TBassSample::SampleFileLoad(rt::fromUtf8(missing), 0, 0, 1, 0)); },
         false},
        {"MusicFileLoad", [&] { return rt::Ref<rt::Object>(TBassMusic::MusicFileLoad(rt::fromUtf8(missing), 0, 0, 0, 0)); },
         false},
        {"SetFX", [] {
             // The stream itself is valid here, so the refusal under test comes from SetFX.
             rt::Ref<TBassStream> stream = TBassStream::StreamCreate(44100, 2, kFloatSamples, squareWave(1, 1), {});
             return rt::Ref<rt::Object>(stream->SetFX(0, 0));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Ref<rt::Object> made = c.create();
        if (c.wrapperWithoutHandle) {
            // Must stop the test on failure, because the next line reads the handle through this
            // reference.
            ASSERT_FALSE(made.isNull());
            EXPECT_EQ(rt::cast<TBassChannel>(made)->handle, 0);
        } else {
            EXPECT_TRUE(made.isNull());
        }
        // Holds for both kinds of refusal: a caller finds the reason in the error code whether it
        // got an empty wrapper or the null object.
        EXPECT_NE(TBass::ErrorGetCode(), 0);
    }
}

TEST_F(NoSoundTest, SampleFileLoadOfAMissingFileSetsTheOpenError)
{
    EXPECT_TRUE(TBassSample::SampleFileLoad(u"/nonexistent/kestrune/missing.wav", 0, 0, 1, 0).isNull());
    EXPECT_EQ(TBass::ErrorGetCode(), kErrorFileOpen);
}

// The engine holds the wrapper as callback data: dropping every reference must
// not end it while the stream plays, and freeing the stream must.
TEST_F(NoSoundTest, UserStreamKeepsItsWrapperUntilFreed)
{
    auto released = std::make_shared<std::atomic<bool>>(false);
    auto calls = std::make_shared<std::atomic<int>>(0);
    // The wrapper returned here is dropped at once and the test keeps the number alone. The later
    // _create calls wrap the same handle again without the procedure or the Probe.
    int32_t handle = TBassStream::StreamCreate(44100, 2, kFloatSamples, squareWave(0.5f, 0.5f, calls),
                                               rt::make<Probe>(released))->handle;
    ASSERT_NE(handle, 0);
    ASSERT_NE(TBassChannel::_create(handle)->Play(0), 0);
    // Play may already have called the procedure to fill buffers. Counting from here demands at
    // least four more calls, made when the test holds no reference to the original wrapper.
    const int before = *calls;
    EXPECT_TRUE(eventually([&] { return *calls > before + 3; }));
    EXPECT_FALSE(*released);

    // Freed through a different wrapper object, which shows that the release follows the handle
    // and not the object Free is called on.
    ASSERT_NE(TBassStream::_create(handle)->Free(), 0);
    EXPECT_TRUE(*released);
}

TEST_F(NoSoundTest, AutoFreedStreamLetsGoOfItsWrapper)
{
    auto released = std::make_shared<std::atomic<bool>>(false);
    // 44100 frames of 8 bytes, divided by ten, is 35280 bytes or 4410 frames. It is shared so that
    // copies of the procedure count down together.
    auto remaining = std::make_shared<int32_t>(44100 * 8 / 10);  // 0.1 s of float stereo
    TBassStreamProc shortTone = [remaining](rt::Ref<TBassStream>, void* buffer, int32_t length,
                                            rt::Ref<rt::Object>) -> int32_t {
        // Rounds down to whole frames. The total is itself a multiple of 8, so the countdown
        // reaches exactly 0 and the end is signalled.
        const int32_t n = std::min(length, *remaining) / 8 * 8;
        std::memset(buffer, 0, static_cast<size_t>(n));
        *remaining -= n;
        // The end flag is the top bit, joined to the byte count, so the last call can deliver its
        // data and end the stream at once.
        return *remaining > 0 ? n : (n | kStreamEnd);
    };
    int32_t handle =
        TBassStream::StreamCreate(44100, 2, kFloatSamples | kAutoFree, shortTone, rt::make<Probe>(released))->handle;
    ASSERT_NE(handle, 0);
    ASSERT_NE(TBassChannel::_create(handle)->Play(0), 0);
    // With the auto-free flag nobody calls Free. Missing channel information is the sign that the
    // engine has dropped the stream by itself.
    ASSERT_TRUE(eventually([&] { return TBassChannel::_create(handle)->GetInfo().isNull(); }));
    EXPECT_FALSE(*released) << "let go on the caller's thread, at its next call";
    // Refused for its zero arguments, and that is enough: this is the next call that lets the
    // finished wrapper go.
    TBassStream::StreamCreate(0, 0, 0, nullptr, {});
    EXPECT_TRUE(*released);
}

TEST_F(NoSoundTest, PositionHalves)
{
    const auto path = tempFile("halves.mp3", testsupport::fixtureBytes("tone-44k.mp3"));
    rt::Ref<TBassStream> stream = TBassStream::StreamCreateFile(rt::fromUtf8(path.string()), 0, 0, kFloatSamples);
    ASSERT_FALSE(stream.isNull()) << TBass::ErrorGetCode();
    // 0x26950 is 158032, past 16 bits, so the high half is not zero: 2 high and 26960 low if the
    // position is reached exactly.
    ASSERT_NE(stream->SetPosition(0x26950, 0), 0) << TBass::ErrorGetCode();
    int32_t low = -1, high = -1;
    const int64_t position = stream->GetPositionLowHigh(0, &low, &high);
    // Guards the test itself: with a position of 0xFFFF or less the high half would be 0 and prove
    // little. The halves are compared with the returned position, so an inexact seek does no harm.
    ASSERT_GT(position, 0xFFFF);
    EXPECT_EQ(low, static_cast<int32_t>(position & 0xFFFF));
    EXPECT_EQ(high, static_cast<int32_t>((position >> 16) & 0xFFFF));
    std::filesystem::remove(path);
}

// An ID3v1 record whose title fills its 30 bytes, with no zero before the
// artist field.
TEST_F(NoSoundTest, Id3v1FieldsStopAtTheirWidth)
{
    std::string tag = "TAG";
    // Reading on to the next zero would give the title and "Artist" as one string. The year below
    // has the same trap, as its four digits touch the comment.
    tag += std::string(30, 'T');            // title, full
    tag += "Artist" + std::string(24, '\0');
    tag += "Album" + std::string(25, '\0');
    tag += "1999";
    tag += "Comment" + std::string(23, '\0');
    tag += '\xC8';                          // genre 200
    // 3 + 30 + 30 + 30 + 4 + 30 + 1 bytes. The record is found by its place in the last 128 bytes
    // of the file, so a wrong pad would spoil the test.
    ASSERT_EQ(tag.size(), 128u);
    const auto path = tempFile("id3.mp3", testsupport::fixtureBytes("tone-44k.mp3") + tag);

    rt::Ref<TBassStream> stream = TBassStream::StreamCreateFile(rt::fromUtf8(path.string()), 0, 0, 0);
    ASSERT_FALSE(stream.isNull()) << TBass::ErrorGetCode();
    // One entry per field, in record order, with the marker first and the genre byte C8 as decimal
    // text.
    const std::vector<rt::String> expected = {u"TAG", rt::String(30, u'T'), u"Artist", u"Album", u"1999",
                                              u"Comment", u"200"};
    EXPECT_EQ(stream->GetTags(0), expected);
    EXPECT_TRUE(stream->GetTags(5).empty()) << "an absent tag is an empty array";
    std::filesystem::remove(path);
}

// The engine reads the ID3v1 record at the end of a byte stream; past 4 GiB
// only a seek to the whole 64-bit offset finds it.
TEST_F(NoSoundTest, ByteStreamSeeksPastFourGiB)
{
    // 5368710120 bytes, which puts the record at 5368709992. Cut to 32 bits that offset would be
    // 1073742696, in the middle of the zeros, and no tag would be found.
    const int64_t size = (int64_t{5} << 30) + 1000;
    auto source = rt::make<SparseStream>(testsupport::fixtureBytes("tone-44k.mp3"), id3v1("Far Away"), size);
    rt::Ref<TBassStream> stream = TBassStream::StreamCreateTStream(source, 0, 0);
    ASSERT_FALSE(stream.isNull()) << TBass::ErrorGetCode();
    const std::vector<rt::String> tags = stream->GetTags(0);
    ASSERT_EQ(tags.size(), 7u);
    EXPECT_EQ(tags[1], u"Far Away");

    ASSERT_NE(stream->Free(), 0);
    // The test still holds a reference to source, so the closing cannot come from the last
    // reference going away.
    EXPECT_FALSE(source->isOpen()) << "closed through the close procedure";
}
