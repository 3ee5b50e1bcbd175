// The buffering decisions of a stream's threads.
#include "platform/audio/engine/Buffering.h"

#include <algorithm>

namespace engine {

namespace {

constexpr size_t kMinRing = 64 * 1024;
constexpr size_t kMaxRing = 16 * 1024 * 1024;
// Holding off a transfer never lets the audio ahead of playback fall below
// the output's block plus this margin for the read and the decode after it.
constexpr auto kHoldMargin = std::chrono::milliseconds(50);
constexpr auto kMinHold = std::chrono::milliseconds(50);
constexpr auto kMaxHold = std::chrono::seconds(1);
// The ring's bytes are timed at no less than this rate: a stream faster than
// its icy-br, or without one, must not look longer than it is.
constexpr uint32_t kFastestKbps = 320;

}  // namespace

Buffering::Buffering(uint32_t deviceRate, uint32_t bufferMs, uint32_t prebufferPercent)
    : deviceRate(deviceRate), bufferMs(bufferMs), prebufferPercent(std::min<uint32_t>(prebufferPercent, 100)),
      resumeFrames(deviceRate / 10)
{
}

bool Buffering::playsOn(size_t decodedFrames, bool finished) noexcept
{
    if (!starved.load(std::memory_order_relaxed))
        return true;
    if (!finished && decodedFrames < resumeFrames)
        return false;
    starved.store(false, std::memory_order_relaxed);
    return true;
}

void Buffering::ranShort(bool finished) noexcept
{
    if (!finished)
        starved.store(true, std::memory_order_relaxed);
}

void Buffering::openRing(uint32_t kbps)
{
    rateKbps = kbps;
    size_t bytes = static_cast<size_t>(std::min<uint64_t>(kMaxRing, uint64_t(bufferMs) * kbps / 8));
    ring = std::make_unique<Ring<uint8_t>>(std::max(kMinRing, bytes));
    prebufferBytes = ring->capacity() * prebufferPercent / 100;
}

bool Buffering::accepts(size_t length) noexcept
{
    if (ring->space() < length) {
        refusedLength = length;
        isFull.store(true);
        return false;
    }
    isFull.store(false);
    return true;
}

void Buffering::write(const uint8_t* bytes, size_t count) noexcept
{
    ring->write(bytes, count);
    written.fetch_add(count);
}

bool Buffering::mayResume() const noexcept
{
    return isFull.load() && ring && ring->space() >= std::max(refusedLength, ring->capacity() / 2);
}

uint64_t Buffering::waiting() const noexcept
{
    uint64_t in = written.load();
    uint64_t out = consumed.load();
    return in > out ? in - out : 0;
}

// What is buffered lasts at least this long before the reader runs short. A
// reader that fills up again whenever the ring runs dry (a pre-buffer is set)
// counts only the ring; one that plays on counts the channel's decoded samples
// too. What the decoder keeps inside itself is left out, which errs on the
// safe side. Nothing counts while the reader waits for its pre-buffer.
std::chrono::milliseconds Buffering::holdFor(std::chrono::milliseconds decodedMs, std::chrono::milliseconds outputMs) const
{
    if (!ring || prebuffering.load() || isFull.load() || holdEnd || deviceRate == 0)
        return std::chrono::milliseconds(0);
    auto compressed = std::chrono::milliseconds(ring->available() * 8 / std::max(rateKbps, kFastestKbps));
    auto ahead = compressed + (prebufferBytes > 0 ? std::chrono::milliseconds(0) : decodedMs);
    auto hold = std::min<std::chrono::milliseconds>(ahead - kHoldMargin - outputMs, kMaxHold);
    return hold < kMinHold ? std::chrono::milliseconds(0) : hold;
}

bool Buffering::readable(bool done) noexcept
{
    size_t available = ring->available();
    if (prebuffering.load() && (available >= std::max<size_t>(prebufferBytes, 1) || done || isFull.load())) {
        setPrebuffering(false);
        refilled = true;
    }
    return !prebuffering.load() && available > 0;
}

size_t Buffering::read(uint8_t* buffer, size_t count, bool& wake) noexcept
{
    size_t got = ring->read(buffer, count);
    consumed.fetch_add(got);
    wake = isFull.load();
    return got;
}

void Buffering::ranEmpty() noexcept
{
    bool dry = starved.load(std::memory_order_relaxed);
    if (!dry)
        refilled = false;
    setPrebuffering(prebufferBytes > 0 && dry && !refilled);
}

}  // namespace engine
