// The output mix.
#include "platform/audio/engine/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {

Mixer::Mixer(uint32_t rate)
    : rate(rate), levelFrames(std::max<size_t>(1, rate / 50)), resumeFrames(rate / 10), scratch(kMaxBlock * 2)
{
}

bool Mixer::add(Channel* channel)
{
    std::lock_guard<std::mutex> lock(slotMutex);
    for (auto& slot : slots)
        if (!slot.load()) {
            slot.store(channel, std::memory_order_release);
            return true;
        }
    return false;
}

void Mixer::remove(Channel* channel)
{
    std::lock_guard<std::mutex> lock(slotMutex);
    for (auto& slot : slots)
        if (slot.load() == channel)
            slot.store(nullptr, std::memory_order_release);
}

void Mixer::mix(float* out, size_t frames) noexcept
{
    auto begin = std::chrono::steady_clock::now();
    size_t total = frames;
    while (frames > 0) {
        size_t block = std::min(frames, kMaxBlock);
        mixBlock(out, block);
        out += block * 2;
        frames -= block;
    }
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    double available = static_cast<double>(total) / rate;
    cpu.store(static_cast<float>(100.0 * spent / available), std::memory_order_relaxed);
}

void Mixer::mixBlock(float* out, size_t frames) noexcept
{
    std::memset(out, 0, frames * 2 * sizeof(float));
    float master = masterVolume.load(std::memory_order_relaxed);
    for (auto& slot : slots) {
        Channel* channel = slot.load(std::memory_order_acquire);
        if (!channel || channel->dead.load(std::memory_order_relaxed))
            continue;
        if (channel->state.load() != BASS_STATE_PLAYING || channel->locked.load() || channel->held.load()) {
            if (channel->state.load() != BASS_STATE_PLAYING)
                channel->level.store(0, std::memory_order_relaxed);
            continue;
        }
        // A channel that ran dry waits for a little audio before it plays
        // again, so a slow source stalls cleanly instead of stuttering.
        bool finished = channel->finished.load();
        if (channel->starved.load(std::memory_order_relaxed)) {
            if (!finished && channel->pcm.available() / 2 < resumeFrames) {
                channel->level.store(0, std::memory_order_relaxed);
                continue;
            }
            channel->starved.store(false, std::memory_order_relaxed);
        }
        size_t got = channel->pcm.read(scratch.data(), frames * 2) / 2;
        if (got < frames && !finished)
            channel->starved.store(true, std::memory_order_relaxed);
        // The level is the peak of the latest ~20 ms, before volume.
        float peakLeft = 0;
        float peakRight = 0;
        size_t from = got > levelFrames ? got - levelFrames : 0;
        for (size_t i = from; i < got; ++i) {
            peakLeft = std::max(peakLeft, std::fabs(scratch[2 * i]));
            peakRight = std::max(peakRight, std::fabs(scratch[2 * i + 1]));
        }
        auto scale = [](float peak) { return static_cast<uint32_t>(std::lround(std::min(peak, 1.0f) * 32768.0f)); };
        channel->level.store(scale(peakLeft) | (scale(peakRight) << 16), std::memory_order_relaxed);
        float volume = channel->volume.load(std::memory_order_relaxed) * master;
        float pan = channel->pan.load(std::memory_order_relaxed);
        float gainLeft = volume * (pan > 0 ? 1.0f - pan : 1.0f);
        float gainRight = volume * (pan < 0 ? 1.0f + pan : 1.0f);
        for (size_t i = 0; i < got; ++i) {
            out[2 * i] += scratch[2 * i] * gainLeft;
            out[2 * i + 1] += scratch[2 * i + 1] * gainRight;
        }
        channel->playedFrames.fetch_add(got, std::memory_order_relaxed);
    }
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
