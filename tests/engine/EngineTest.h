// Shared pieces of the engine's contract tests: an engine on the no-sound
// device for each test, waiting on a condition, and test signals.
#pragma once

#include "platform/audio/AudioApi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <thread>

namespace enginetest {

// Polls cond until it holds or timeout passes; true when it held.
inline bool eventually(const std::function<bool()>& cond, std::chrono::milliseconds timeout = std::chrono::seconds(3))
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}


// A user stream's square wave of a fixed amplitude: 16-bit or float, one or
// two channels (the right one at half the left's amplitude).
struct SquareWave {
    bool floatSamples = false;
    int channels = 2;
    double amplitude = 0.5;  // of full scale
    int period = 100;        // frames
    std::atomic<uint64_t> frames{0};
    uint64_t stopAfter = 0;  // frames; 0 = endless

    static BassDword proc(BassHStream, void* buffer, BassDword length, void* user)
    {
        auto& wave = *static_cast<SquareWave*>(user);
        size_t sampleBytes = wave.floatSamples ? 4 : 2;
        size_t count = length / (sampleBytes * static_cast<size_t>(wave.channels));
        BassDword end = 0;
        uint64_t at = wave.frames.load();
        if (wave.stopAfter && at + count >= wave.stopAfter) {
            count = static_cast<size_t>(wave.stopAfter - at);
            end = BASS_STREAMPROC_END;
        }
        for (size_t i = 0; i < count; ++i) {
            double sign = ((at + i) / static_cast<uint64_t>(wave.period / 2)) % 2 ? -1.0 : 1.0;
            for (int c = 0; c < wave.channels; ++c) {
                double value = sign * wave.amplitude * (c == 1 ? 0.5 : 1.0);
                size_t index = i * static_cast<size_t>(wave.channels) + static_cast<size_t>(c);
                if (wave.floatSamples)
                    static_cast<float*>(buffer)[index] = static_cast<float>(value);
                else
                    static_cast<int16_t*>(buffer)[index] = static_cast<int16_t>(std::lround(value * 32768.0));
            }
        }
        wave.frames += count;
        return static_cast<BassDword>(count * sampleBytes * static_cast<size_t>(wave.channels)) | end;
    }
};

// Counts sync calls and keeps the last channel and data.
struct SyncCounter {
    std::atomic<int> calls{0};
    std::atomic<BassDword> channel{0};
    static void proc(BassHSync, BassDword channel, BassDword, void* user)
    {
        auto& counter = *static_cast<SyncCounter*>(user);
        counter.channel = channel;
        ++counter.calls;
    }
};

// Procedures' user data lives in the fixture, so it outlives every stream
// that BASS_Free in TearDown still stops.
class NoSoundEngine : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr)) << BASS_ErrorGetCode(); }
    void TearDown() override { BASS_Free(); }
    SquareWave& newWave() { return waves.emplace_back(); }
    SyncCounter& newCounter() { return counters.emplace_back(); }
    // A memory stream reads its bytes until it is freed, in TearDown at the latest.
    const std::string& keepBytes(std::string bytes) { return memory.emplace_back(std::move(bytes)); }

private:
    std::deque<SquareWave> waves;
    std::deque<SyncCounter> counters;
    std::deque<std::string> memory;
};

}  // namespace enginetest
