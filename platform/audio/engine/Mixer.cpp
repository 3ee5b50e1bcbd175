// The output mix.
#include "platform/audio/engine/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {

Mixer::Mixer(uint32_t rate)
    : rate(rate), levelFrames(std::max<size_t>(1, rate / 50))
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
        if (out)
            out += block * 2;
        frames -= block;
    }
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    double available = static_cast<double>(total) / rate;
    cpu.store(static_cast<float>(100.0 * spent / available), std::memory_order_relaxed);
}

namespace {

// One channel's run of samples into the block, where they lie in its ring:
// the first channel writes, later ones add, the last one clamps as it goes,
// so a single station costs one pass over the block.
template <bool First, bool Last>
void mixRun(const float* in, size_t count, float* out, const float (&gain)[2]) noexcept
{
    for (size_t i = 0; i < count; ++i) {
        float value = in[i] * gain[i & 1];
        if constexpr (!First)
            value += out[i];
        if constexpr (Last)
            value = std::min(std::max(value, -1.0f), 1.0f);  // min and max, not clamp: no branch per sample
        out[i] = value;
    }
}

void clampRun(float* out, size_t count) noexcept
{
    for (size_t i = 0; i < count; ++i)
        out[i] = std::min(std::max(out[i], -1.0f), 1.0f);
}

}  // namespace

// Whether a channel plays in this pass; resets the level of one that does not.
bool Mixer::takesPart(Channel& channel) noexcept
{
    if (channel.dead.load(std::memory_order_relaxed))
        return false;
    if (channel.state.load() != BASS_STATE_PLAYING || channel.locked.load() || channel.held.load()) {
        if (channel.state.load() != BASS_STATE_PLAYING)
            channel.level.store(0, std::memory_order_relaxed);
        return false;
    }
    if (!channel.buffering->playsOn(channel.pcm.available() / 2, channel.finished.load())) {
        channel.level.store(0, std::memory_order_relaxed);
        return false;
    }
    return true;
}

void Mixer::mixChannel(Channel& channel, float* out, size_t samples, float master, bool first, bool last) noexcept
{
    bool finished = channel.finished.load();
    // Whole frames only: the ring holds interleaved pairs, and the writer only adds.
    size_t wanted = std::min(channel.pcm.available(), samples) & ~size_t{1};
    float volume = channel.volume.load(std::memory_order_relaxed) * master;
    float pan = channel.pan.load(std::memory_order_relaxed);
    const float gain[2] = {volume * (pan > 0 ? 1.0f - pan : 1.0f), volume * (pan < 0 ? 1.0f + pan : 1.0f)};
    // The level is the peak of the latest ~20 ms, before volume.
    size_t levelFrom = wanted > levelFrames * 2 ? wanted - levelFrames * 2 : 0;
    float peak[2] = {0, 0};
    size_t got = channel.pcm.readInPlace(wanted, [&](const float* in, size_t count, size_t at) {
        if (out) {
            // Runs start at even offsets or carry on from one, so i & 1 stays the side.
            const float runGain[2] = {gain[at & 1], gain[(at + 1) & 1]};
            if (first && last)
                mixRun<true, true>(in, count, out + at, runGain);
            else if (first)
                mixRun<true, false>(in, count, out + at, runGain);
            else if (last)
                mixRun<false, true>(in, count, out + at, runGain);
            else
                mixRun<false, false>(in, count, out + at, runGain);
        }
        for (size_t j = std::max(levelFrom, at); j < at + count; ++j)
            peak[j & 1] = std::max(peak[j & 1], std::fabs(in[j - at]));
    });
    if (got < samples) {
        if (out && first)
            std::memset(out + got, 0, (samples - got) * sizeof(float));
        else if (out && last)
            clampRun(out + got, samples - got);  // earlier channels' sums past this one's end
        channel.buffering->ranShort(finished);
    }
    auto scale = [](float value) { return static_cast<uint32_t>(std::lround(std::min(value, 1.0f) * 32768.0f)); };
    channel.level.store(scale(peak[0]) | (scale(peak[1]) << 16), std::memory_order_relaxed);
    channel.playedFrames.fetch_add(got / 2, std::memory_order_relaxed);
}

void Mixer::mixBlock(float* out, size_t frames) noexcept
{
    std::array<Channel*, kSlots> playing;
    size_t count = 0;
    for (auto& slot : slots) {
        Channel* channel = slot.load(std::memory_order_acquire);
        if (channel && takesPart(*channel))
            playing[count++] = channel;
    }
    size_t samples = frames * 2;
    if (count == 0) {
        if (out)
            std::memset(out, 0, samples * sizeof(float));
        return;
    }
    float master = masterVolume.load(std::memory_order_relaxed);
    for (size_t i = 0; i < count; ++i)
        mixChannel(*playing[i], out, samples, master, i == 0, i + 1 == count);
}

}  // namespace engine
