#pragma once
// Shared set-up for the audio wrapper tests: a real engine on its no-sound
// device, the library numbers the tests pass, and a poll with a deadline.

#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace audiotest {

// The library's numbers, as a caller of the wrappers writes them.
constexpr int32_t kNoSoundDevice = 0;
constexpr int32_t kFloatSamples = 0x100;
constexpr int32_t kAutoFree = 0x40000;
constexpr int32_t kKeepStatus = 0x800000;
constexpr int32_t kStreamEnd = static_cast<int32_t>(0x80000000u);
constexpr int32_t kSyncMeta = 4;
constexpr int32_t kSyncOggChange = 12;
constexpr int32_t kErrorFileOpen = 2;
constexpr int32_t kErrorAlready = 14;
constexpr int32_t kStopped = 0, kPlaying = 1, kPaused = 3;

// Each test gets an engine of its own, released afterwards.
class NoSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        audio::bassModuleInit();
        ASSERT_NE(audio::TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr), 0) << audio::TBass::ErrorGetCode();
    }
    void TearDown() override { audio::TBass::Free(); }
};

// Polls until condition holds or the deadline passes; true when it held.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// User data that tells when it is released.
class Probe : public rt::Object {
public:
    explicit Probe(std::shared_ptr<std::atomic<bool>> released) : released(std::move(released)) {}
    ~Probe() override { *released = true; }

private:
    std::shared_ptr<std::atomic<bool>> released;
};

}  // namespace audiotest
