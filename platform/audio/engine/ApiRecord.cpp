// Recording from the one "Silence" input: a channel whose thread hands the
// record procedure a period of silence every 100 ms while it plays.
#include "platform/audio/AudioApi.h"

#include "platform/audio/engine/Engine.h"
#include "platform/audio/engine/Entry.h"

#include <vector>

using engine::entry;
using engine::fail;
using engine::theEngine;

namespace {

// Offers a single recording input that needs no hardware. BASS_RecordInit claims the engine-wide
// recordReady flag, and the other calls refuse to run until it is set. BASS_RecordStart builds a
// channel, stores recordLoop as its work and publishes it; the loop then runs until the channel is
// marked dead or the caller's procedure returns 0. BASS_RecordFree releases the recording channels
// before it clears the flag.
constexpr auto kRecordPeriod = std::chrono::milliseconds(100);
constexpr uint32_t kRecordRate = 44100;

void requireRecording()
{
    if (!theEngine().recordReady.load())
        fail(BASS_ERR_INIT);
}

// Input 0 is the one real input; -1 is accepted beside it for level and settings, but has no name
// in BASS_RecordGetInputName.
bool isInput(int input) { return input == 0 || input == -1; }

void recordLoop(engine::Channel& channel, BassRecordProc* proc, void* user)
{
    // A tenth of a second of frames: 44100 Hz gives 4410, which at 4 bytes per frame makes a
    // 17640-byte block.
    size_t frames = channel.sourceRate / 10;
    std::vector<uint8_t> silence(frames * channel.bytesPerFrame(), 0);
    auto next = std::chrono::steady_clock::now() + kRecordPeriod;
    std::unique_lock<std::mutex> lock(channel.mutex);
    while (!channel.dead.load()) {
        // Waits on the channel's condition variable instead of sleeping, so a notified loop can
        // end at once when the channel dies.
        channel.wake.wait_until(lock, next, [&] { return channel.dead.load(); });
        if (channel.dead.load())
            break;
        // Advances from the previous deadline, not from now, so delays do not add up: after a 130
        // ms callback the next wait is already over and the loop catches up. It also advances
        // while paused, so resuming brings no burst of missed blocks.
        next += kRecordPeriod;
        if (channel.state.load() != BASS_STATE_PLAYING)
            continue;
        // The procedure runs unlocked, so it can make calls that take this channel's mutex and a
        // slow one does not block other threads.
        lock.unlock();
        BassBool more = proc(channel.handle, silence.data(), static_cast<BassDword>(silence.size()), user);
        lock.lock();
        if (!more) {
            channel.state.store(BASS_STATE_STOPPED);
            break;
        }
    }
}

}  // namespace

extern "C" {

BassBool BASS_RecordInit(int device)
{
    return entry<BassBool>(0, [&] {
        if (!isInput(device))
            fail(BASS_ERR_DEVICE);
        bool expected = false;
        // Test and set in one atomic step, so of two simultaneous calls exactly one succeeds.
        if (!theEngine().recordReady.compare_exchange_strong(expected, true))
            fail(BASS_ERR_ALREADY);
        return 1;
    });
}

BassBool BASS_RecordFree(void)
{
    return entry<BassBool>(0, [] {
        requireRecording();
        for (const auto& channel : theEngine().all())
            if (channel->isRecording)
                engine::freeChannel(channel->handle);
        theEngine().recordReady.store(false);
        return 1;
    });
}

BassDword BASS_RecordGetDevice(void)
{
    return entry<BassDword>(static_cast<BassDword>(-1), [] {
        requireRecording();
        return 0u;
    });
}

BassBool BASS_RecordSetDevice(BassDword device)
{
    return entry<BassBool>(0, [&] {
        requireRecording();
        if (device != 0)
            fail(BASS_ERR_DEVICE);
        return 1;
    });
}

BassBool BASS_RecordGetInfo(BassRecordInfo* info)
{
    return entry<BassBool>(0, [&] {
        requireRecording();
        if (!info)
            fail(BASS_ERR_ILLPARAM);
        *info = BassRecordInfo{0, 0, 1, 1, kRecordRate};
        return 1;
    });
}

const char* BASS_RecordGetInputName(int input)
{
    return entry<const char*>(nullptr, [&] {
        requireRecording();
        if (input != 0)
            fail(BASS_ERR_ILLPARAM);
        return "Silence";
    });
}

BassDword BASS_RecordGetInput(int input, float* volume)
{
    return entry<BassDword>(static_cast<BassDword>(-1), [&] {
        requireRecording();
        if (!isInput(input))
            fail(BASS_ERR_ILLPARAM);
        if (volume)
            *volume = theEngine().recordVolume.load();
        return 0u;  // enabled, of no particular type
    });
}

BassBool BASS_RecordSetInput(int input, BassDword, float volume)
{
    return entry<BassBool>(0, [&] {
        requireRecording();
        if (!isInput(input))
            fail(BASS_ERR_ILLPARAM);
        // A negative volume leaves the level as it was, and values above 1 are cut to 1.
        // recordLoop does not read the level.
        if (volume >= 0)
            theEngine().recordVolume.store(std::min(volume, 1.0f));
        return 1;
    });
}

BassHRecord BASS_RecordStart(BassDword freq, BassDword chans, BassDword flags, BassRecordProc* proc, void* user)
{
    return entry<BassHRecord>(0, [&] {
        requireRecording();
        if (!proc)
            fail(BASS_ERR_ILLPARAM);
        if (chans > 8 || freq > 384000)
            fail(BASS_ERR_FORMAT);
        auto channel = std::make_shared<engine::Channel>(theEngine().newHandle(), flags & ~BASS_FLAG_FLOAT, kRecordRate, 1);
        channel->isRecording = true;
        channel->floatSamples = (flags & BASS_FLAG_FLOAT) != 0;
        // Zero asks for the default: 44100 Hz here, and two channels below.
        channel->sourceRate = freq ? freq : kRecordRate;
        channel->sourceChannels = chans ? chans : 2;
        channel->ctype = BASS_CTYPE_RECORD;
        channel->state.store(BASS_STATE_PLAYING);
        // The channel comes in as a parameter. Capturing its shared_ptr in its own work would make
        // it keep itself alive.
        channel->work = [proc, user](engine::Channel& self) { recordLoop(self, proc, user); };
        engine::publish(channel);
        return channel->handle;
    });
}

}  // extern "C"
