// Channels on user streams: levels, states, release, syncs and attributes.
#include "tests/engine/EngineTest.h"

#include <cstring>
#include <set>

using enginetest::eventually;
using enginetest::NoSoundEngine;
using enginetest::SquareWave;
using enginetest::SyncCounter;

namespace {

// Drives user streams on device 0 and checks what a caller can observe: peak levels, states,
// handle lifetime, syncs, attributes and the pace of playback. Tests create a stream around a
// procedure and a raw user pointer, start it, then poll with eventually, because playback goes on
// while the test thread waits. Waves and counters come from the fixture, whose TearDown calls
// BASS_Free before they are destroyed. Error codes are read directly after the call that failed.
struct LevelCase {
    const char* name;
    bool floatSamples;
    int channels;
    double amplitude;
    // Peaks are on a scale where 1.0 is 32768, so amplitude 0.5 gives 16384.
    BassDword expectedLeft;
    // SquareWave writes the second channel at half amplitude, so 0.5 gives 8192 here; a mono wave
    // shows its single peak on both sides.
    BassDword expectedRight;
};

class ChannelLevel : public NoSoundEngine, public testing::WithParamInterface<LevelCase> {};

}  // namespace

TEST_P(ChannelLevel, SquareWaveGivesExactPeak)
{
    const LevelCase& row = GetParam();
    SquareWave& wave = newWave();
    wave.floatSamples = row.floatSamples;
    wave.channels = row.channels;
    wave.amplitude = row.amplitude;
    BassHStream stream = BASS_StreamCreate(44100, static_cast<BassDword>(row.channels),
        row.floatSamples ? BASS_FLAG_FLOAT : 0, SquareWave::proc, &wave);
    ASSERT_NE(stream, 0u);
    ASSERT_TRUE(BASS_ChannelSetAttribute(stream, BASS_ATTRIB_VOL, 0.3f));  // the level is taken before volume
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // The left peak sits in the low 16 bits and the right one in the high 16: 16384 and 8192 pack
    // to 0x20004000. Full scale, 32768, still fits its half.
    BassDword expected = row.expectedLeft | (row.expectedRight << 16);
    // Every sample of a square wave has the same magnitude, so whichever stretch is measured gives
    // the same peak and an exact comparison works. Polling covers the time before the first
    // samples are played.
    EXPECT_TRUE(eventually([&] { return BASS_ChannelGetLevel(stream) == expected; }))
        << std::hex << BASS_ChannelGetLevel(stream) << " != " << expected;
    ASSERT_TRUE(BASS_ChannelPause(stream));
    // No polling here: the level must read zero as soon as the pause has returned.
    EXPECT_EQ(BASS_ChannelGetLevel(stream), 0u);
}

// GoogleTest builds each test's name from the row's name, so names must be unique and made of
// letters, digits or underscores. The full-scale row is float because +32768 does not fit in an
// int16_t.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelLevel, testing::Values(
    LevelCase{"Int16Stereo", false, 2, 0.5, 16384, 8192},
    LevelCase{"FloatStereo", true, 2, 0.25, 8192, 4096},
    LevelCase{"Int16MonoOnBothSides", false, 1, 0.5, 16384, 16384},
    LevelCase{"FullScaleFloat", true, 2, 1.0, 32768, 16384}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoSoundEngine, PlayPauseAndRestartGiveStates)
{
    SquareWave& wave = newWave();
    BassHStream stream = BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave);
    ASSERT_NE(stream, 0u);
    // A new stream counts as stopped until it is first played.
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_STOPPED));
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_PLAYING));
    ASSERT_TRUE(BASS_ChannelPause(stream));
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_PAUSED));
    uint64_t pausedAt = BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 1));
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_PLAYING));
    // Getting past the paused position proves that playback really runs again after the restart,
    // whether or not the count began at zero.
    EXPECT_TRUE(eventually([&] { return BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE) > pausedAt; }));
}

TEST_F(NoSoundEngine, FreedHandleIsStoppedAndNeverHandedOutAgain)
{
    SquareWave& wave = newWave();
    std::set<BassDword> seen;
    BassHStream first = BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave);
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(BASS_ChannelPlay(first, 0));
    ASSERT_TRUE(BASS_StreamFree(first));
    EXPECT_EQ(BASS_ChannelIsActive(first), static_cast<BassDword>(BASS_STATE_STOPPED));
    EXPECT_FALSE(BASS_ChannelPlay(first, 0));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_HANDLE);
    EXPECT_FALSE(BASS_StreamFree(first));
    // The first handle goes into the set too, so handing it out again would make a later insert
    // fail.
    seen.insert(first);
    for (int i = 0; i < 20; ++i) {
        BassHStream next = BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave);
        // insert().second is false for a value already in the set, which is how a reused handle
        // shows up.
        ASSERT_TRUE(seen.insert(next).second) << next;
        BASS_StreamFree(next);
    }
    // Nor after the engine is started again.
    BASS_Free();
    // Streams need a started engine. The set still holds the 21 handles of the first run, so a
    // counter that began again would collide; TearDown frees this second start.
    ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
    EXPECT_TRUE(seen.insert(BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave)).second);
}

TEST_F(NoSoundEngine, NoStreamProcedureRunsAfterFree)
{
    struct Guard {
        std::atomic<bool> freed{false};
        std::atomic<bool> calledAfter{false};
        static BassDword proc(BassHStream, void* buffer, BassDword length, void* user)
        {
            auto& guard = *static_cast<Guard*>(user);
            // The flag is set only after BASS_StreamFree has returned, so a call that sees it
            // began, or was still running, too late.
            if (guard.freed)
                guard.calledAfter = true;
            std::memset(buffer, 0, length);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // widen the window
            return length;
        }
    } guard;
    // A race shows only now and then, hence ten rounds with a new stream each.
    for (int i = 0; i < 10; ++i) {
        BassHStream stream = BASS_StreamCreate(44100, 2, 0, Guard::proc, &guard);
        ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
        // Gives the engine time to enter the procedure, so that the free is likely to meet a call
        // in progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(BASS_StreamFree(stream));
        guard.freed = true;
        // Leaves a stray call time to arrive before the flag is checked.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(guard.calledAfter.load());
        // Cleared for the next round, whose stream uses the same guard.
        guard.freed = false;
    }
}

TEST_F(NoSoundEngine, EndSyncThenAutoFree)
{
    SquareWave& wave = newWave();
    wave.stopAfter = 4410;  // 100 ms
    SyncCounter& ended = newCounter();
    SyncCounter& freed = newCounter();
    BassHStream stream = BASS_StreamCreate(44100, 2, BASS_FLAG_AUTOFREE, SquareWave::proc, &wave);
    ASSERT_NE(stream, 0u);
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNCTYPE_END, 0, SyncCounter::proc, &ended), 0u);
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNCTYPE_FREE, 0, SyncCounter::proc, &freed), 0u);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Waits for the last event of the chain; by then the end sync must already have run, so it is
    // checked without polling.
    ASSERT_TRUE(eventually([&] { return freed.calls.load() == 1; }));
    EXPECT_EQ(ended.calls.load(), 1);
    EXPECT_EQ(ended.channel.load(), stream);
    EXPECT_EQ(BASS_ChannelIsActive(stream), static_cast<BassDword>(BASS_STATE_STOPPED));
    // A stopped state would also fit a stream that ended but still exists; the handle error shows
    // that it is gone.
    EXPECT_FALSE(BASS_ChannelSetAttribute(stream, BASS_ATTRIB_VOL, 1.0f));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_HANDLE);
}

TEST_F(NoSoundEngine, SyncProcedureMayFreeItsOwnChannel)
{
    struct Freer {
        std::atomic<bool> done{false};
        static void proc(BassHSync, BassDword channel, BassDword, void* user)
        {
            // The flag follows the free, so if freeing from inside the callback blocked, done
            // would stay false and the wait below would time out.
            BASS_StreamFree(channel);
            static_cast<Freer*>(user)->done = true;
        }
    } freer;
    SquareWave& wave = newWave();
    // 2205 frames at 44100 Hz are 50 ms.
    wave.stopAfter = 2205;
    BassHStream stream = BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave);
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNCTYPE_END, 0, Freer::proc, &freer), 0u);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    ASSERT_TRUE(eventually([&] { return freer.done.load(); }));
    EXPECT_FALSE(BASS_ChannelPlay(stream, 0));
}

TEST_F(NoSoundEngine, PositionSyncFiresOncePlaybackReachesIt)
{
    SquareWave& wave = newWave();
    SyncCounter& reached = newCounter();
    BassHStream stream = BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave);
    BassQword target = BASS_ChannelSeconds2Bytes(stream, 0.1);
    // 0.1 s is 4410 frames, each of two 16-bit samples or 4 bytes, so 17640 bytes.
    EXPECT_EQ(target, 4410u * 4);
    ASSERT_NE(BASS_ChannelSetSync(stream, BASS_SYNCTYPE_POS, target, SyncCounter::proc, &reached), 0u);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    ASSERT_TRUE(eventually([&] { return reached.calls.load() == 1; }));
    // The sync may come a little late but not early, so the position is at or past the target.
    EXPECT_GE(BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE), target);
    // Playback goes on well past the target, so a sync that repeated would be counted by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(reached.calls.load(), 1);
}

TEST_F(NoSoundEngine, AttributesAndFlags)
{
    SquareWave& wave = newWave();
    BassHStream stream = BASS_StreamCreate(22050, 1, 0, SquareWave::proc, &wave);
    float value = 0;
    ASSERT_TRUE(BASS_ChannelGetAttribute(stream, BASS_ATTRIB_FREQ, &value));
    EXPECT_EQ(value, 22050.0f);
    ASSERT_TRUE(BASS_ChannelSetAttribute(stream, BASS_ATTRIB_VOL, 0.5f));
    ASSERT_TRUE(BASS_ChannelGetAttribute(stream, BASS_ATTRIB_VOL, &value));
    EXPECT_EQ(value, 0.5f);
    EXPECT_FALSE(BASS_ChannelSetAttribute(stream, 99, 1.0f));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_ILLTYPE);
    // The third argument is the mask of bits to change and the result holds the flags afterwards;
    // masking it again ignores the other bits.
    EXPECT_EQ(BASS_ChannelFlags(stream, BASS_FLAG_LOOP, BASS_FLAG_LOOP) & BASS_FLAG_LOOP, static_cast<BassDword>(BASS_FLAG_LOOP));
    EXPECT_EQ(BASS_ChannelFlags(stream, 0, BASS_FLAG_LOOP) & BASS_FLAG_LOOP, 0u);
    BassChannelInfo info{};
    ASSERT_TRUE(BASS_ChannelGetInfo(stream, &info));
    EXPECT_EQ(info.freq, 22050u);
    EXPECT_EQ(info.chans, 1u);
    EXPECT_EQ(info.ctype, static_cast<BassDword>(BASS_CTYPE_STREAM));
    // One mono 16-bit frame is 2 bytes, so 22050 frames, one second, take 44100 bytes.
    EXPECT_EQ(BASS_ChannelBytes2Seconds(stream, 44100), 1.0);
    // A user stream has no file behind it to seek in.
    EXPECT_FALSE(BASS_ChannelSetPosition(stream, 0, BASS_POSMODE_BYTE));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERR_NOTFILE);
}

TEST_F(NoSoundEngine, SlideReachesItsTarget)
{
    SquareWave& wave = newWave();
    BassHStream stream = BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave);
    // The stream is never played, so the slide has to advance without playback.
    ASSERT_TRUE(BASS_ChannelSlideAttribute(stream, BASS_ATTRIB_VOL, 0.0f, 50));
    EXPECT_TRUE(BASS_ChannelIsSliding(stream, BASS_ATTRIB_VOL));
    ASSERT_TRUE(eventually([&] { return !BASS_ChannelIsSliding(stream, BASS_ATTRIB_VOL); }));
    // Starts at 1 so that a failed read cannot pass for the expected 0.
    float value = 1;
    BASS_ChannelGetAttribute(stream, BASS_ATTRIB_VOL, &value);
    EXPECT_EQ(value, 0.0f);
}

// A poller that calls as often as the no-sound clock ticks plays its blocks
// itself; two of them beside the clock still play each block once, in real
// time, and a paused output plays none.
TEST_F(NoSoundEngine, PolledNoSoundDeviceKeepsRealTime)
{
    SquareWave& wave = newWave();
    BassHStream stream = BASS_StreamCreate(44100, 2, 0, SquareWave::proc, &wave);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    auto played = [&] { return BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetPosition(stream, BASS_POSMODE_BYTE)); };
    auto pollFor = [&](std::chrono::milliseconds span) {
        auto poll = [&] {
            auto end = std::chrono::steady_clock::now() + span;
            while (std::chrono::steady_clock::now() < end) {
                // The result is ignored; the call is made for the blocks it may play.
                BASS_ChannelIsActive(stream);
                std::this_thread::sleep_for(std::chrono::milliseconds(7));
            }
        };
        std::thread other(poll);
        poll();
        // The other thread's lambda refers to span, so it must finish before pollFor returns.
        other.join();
    };
    // Start-up is left out of the measurement by waiting until 0.2 s have played.
    ASSERT_TRUE(eventually([&] { return played() > 0.2; }));

    double before = played();
    auto start = std::chrono::steady_clock::now();
    pollFor(std::chrono::milliseconds(1500));
    // Measured rather than taken as 1.5 s, since sleeps and the join can overrun. Blocks played
    // twice would give about 3 s against 1.5 s, far outside the 0.15 tolerance.
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NEAR(played() - before, elapsed, 0.15);

    ASSERT_TRUE(BASS_Pause());
    double paused = played();
    pollFor(std::chrono::milliseconds(300));
    // Exact equality holds because an unmoved byte position converts to the same number of
    // seconds.
    EXPECT_EQ(played(), paused);
    ASSERT_TRUE(BASS_Start());
    EXPECT_TRUE(eventually([&] { return played() > paused; }));
}
