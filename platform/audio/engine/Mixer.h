// Mixes the playing channels' rings into the output block. Runs on the
// output thread, or for the no-sound device on a caller that finds a block
// due, one pass at a time: it never blocks, allocates or takes a lock.
#pragma once

#include "platform/audio/engine/Channel.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class Mixer {
public:
    static constexpr size_t kSlots = 256;
    static constexpr size_t kMaxBlock = 8192;  // frames mixed in one pass

    explicit Mixer(uint32_t rate);
    // Callers; a removed channel may still be read until the output's barrier.
    bool add(Channel* channel);
    void remove(Channel* channel);

    // Output thread. A null out plays the frames without writing them
    // anywhere: levels, positions and stalls as on a device.
    void mix(float* out, size_t frames) noexcept;

    std::atomic<float> masterVolume{1.0f};
    std::atomic<float> cpu{0.0f};  // % of the block's time spent mixing

private:
    void mixBlock(float* out, size_t frames) noexcept;
    bool takesPart(Channel& channel) noexcept;
    void mixChannel(Channel& channel, float* out, size_t samples, float master, bool first, bool last) noexcept;

    uint32_t rate;
    size_t levelFrames;   // ~20 ms
    std::array<std::atomic<Channel*>, kSlots> slots{};
    std::mutex slotMutex;  // callers only, to pick a free slot
};

}  // namespace engine
