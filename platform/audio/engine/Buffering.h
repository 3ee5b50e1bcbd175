// A stream's buffering policy in one place: when a channel that ran dry plays
// on, and for an internet stream the download ring between the network and
// decode threads, the pre-buffer its reader waits for, when a full ring pauses
// and resumes the transfer, and when a live transfer is held so its socket
// collects a larger batch. The threads ask it; none keeps a flag of its own.
#pragma once

#include "platform/audio/engine/Ring.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Buffering {
public:
    using Clock = std::chrono::steady_clock;

    // deviceRate: the mixer's; bufferMs and prebufferPercent: the network
    // settings in force when the stream was opened (unused without a download).
    explicit Buffering(uint32_t deviceRate, uint32_t bufferMs = 0, uint32_t prebufferPercent = 0);

    // The channel's decoded side, every channel. Output thread, except where noted.
    // Whether a channel with this many decoded frames plays in this pass: one
    // that ran dry waits for a little audio, so a slow source stalls cleanly
    // instead of stuttering.
    bool playsOn(size_t decodedFrames, bool finished) noexcept;
    // The pass found fewer frames than it needed.
    void ranShort(bool finished) noexcept;
    bool stalled() const noexcept { return starved.load(std::memory_order_relaxed); }  // any thread
    void playedToTheEnd() noexcept { starved.store(false, std::memory_order_relaxed); }  // decode thread

    // The download ring. Network thread, except where noted.
    // Sizes the ring for the first response's announced rate; a reconnection
    // keeps it. Before the reader is told the headers are in.
    void openRing(uint32_t kbps);
    size_t capacity() const noexcept { return ring->capacity(); }  // any thread, once the headers are in
    void announcedRate(uint32_t kbps) noexcept { rateKbps = kbps; }  // each response's icy-br, or a guess
    // False when a chunk of this length does not fit: the transfer pauses and
    // hands the same bytes again once resumed.
    bool accepts(size_t length) noexcept;
    void write(const uint8_t* bytes, size_t count) noexcept;
    // A paused transfer resumes only once half the ring is free, so the
    // pauses stay few and the reads large.
    bool mayResume() const noexcept;
    bool full() const noexcept { return isFull.load(); }  // any thread
    uint64_t downloaded() const noexcept { return written.load(); }  // any thread
    uint64_t waiting() const noexcept;  // bytes in the ring; any thread

    // Holding a live transfer. decodedMs: what the channel has decoded ahead
    // of playback; outputMs: the output's block. Zero when it must not be held.
    std::chrono::milliseconds holdFor(std::chrono::milliseconds decodedMs, std::chrono::milliseconds outputMs) const;
    void holdUntil(Clock::time_point until) noexcept { holdEnd = until; }
    bool holding() const noexcept { return holdEnd.has_value(); }
    std::optional<Clock::time_point> holdEnds() const noexcept { return holdEnd; }
    void endHold() noexcept { holdEnd.reset(); }

    // The reader (decode thread), under the connection's mutex where it waits.
    // Opening is over: playback waits for the pre-buffer first.
    void startPlayback() noexcept { setPrebuffering(true); }
    // Whether the reader may take bytes now; done: no byte will be added again.
    bool readable(bool done) noexcept;
    // Takes what is there; true in wake when the network should look at a paused transfer.
    size_t read(uint8_t* buffer, size_t count, bool& wake) noexcept;
    // The ring ran empty after the opening. At a live edge it does so after
    // every packet while decoded audio still plays; only a channel that ran
    // dry fills up again, once a stall, before it goes on.
    void ranEmpty() noexcept;

private:
    void setPrebuffering(bool value) noexcept { prebuffering.store(value); }

    const uint32_t deviceRate;
    const uint32_t bufferMs;
    const uint32_t prebufferPercent;
    const size_t resumeFrames;  // ~100 ms decoded before a stalled channel plays on

    std::atomic<bool> starved{false};  // the mixer found the channel's samples short while playing

    std::unique_ptr<Ring<uint8_t>> ring;  // made before the headers are in, fixed afterwards
    size_t prebufferBytes = 0;
    std::atomic<uint64_t> written{0};
    std::atomic<uint64_t> consumed{0};
    std::atomic<bool> isFull{false};        // the ring is as full as the network can make it
    std::atomic<bool> prebuffering{false};  // the reader waits for the pre-buffer before it reads on
    bool refilled = false;  // reader: the last stall's refill is done; the channel has not played since
    // Network thread only.
    size_t refusedLength = 0;  // the chunk the ring had no room for
    uint32_t rateKbps = 128;
    std::optional<Clock::time_point> holdEnd;
};

}  // namespace engine
