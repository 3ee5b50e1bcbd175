// One playable channel: its control atomics (caller thread), its PCM ring
// (decode thread writes, output reads), its syncs and tags, and its worker.
#pragma once

#include "platform/audio/AudioApi.h"
#include "platform/audio/engine/Buffering.h"
#include "platform/audio/engine/Producer.h"
#include "platform/audio/engine/Ring.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class UrlConnection;

struct SyncRecord {
    BassHSync handle;
    BassDword type;
    BassQword param;
    BassSyncProc* proc;
    void* user;
    bool fired;  // POS syncs: reached in this play-through
};

struct Slide {
    BassDword attrib = 0;
    float from = 0;
    float to = 0;
    std::chrono::steady_clock::time_point start;
    std::chrono::milliseconds length{0};
};

class Channel {
public:
    Channel(BassDword handle, BassDword flags, uint32_t deviceRate, size_t ringFrames);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const BassDword handle;
    const uint32_t deviceRate;

    // Set before the channel is published, fixed afterwards.
    BassDword ctype = BASS_CTYPE_STREAM;
    uint32_t sourceRate = 0;
    uint32_t sourceChannels = 0;
    BassHPlugin plugin = 0;
    std::string filename;
    bool seekable = false;
    int64_t lengthFrames = -1;
    bool floatSamples = false;
    bool isRecording = false;
    std::unique_ptr<Producer> producer;  // then owned by the worker
    std::function<void(Channel&)> work;  // recordings: the worker's body instead of decoding
    int64_t fileBytes = -1;   // the file's length, -1 for streams without a file
    std::shared_ptr<UrlConnection> urlState;  // URL streams only
    std::function<void()> onFree;  // called once when freed, before the worker is joined
    // When it stalls and plays on: its own policy, or a URL stream's
    // connection's, which owns the download ring as well.
    std::shared_ptr<Buffering> buffering;

    size_t bytesPerFrame() const { return sourceChannels * (floatSamples ? 4 : 2); }

    // Shared with the mixer and callers.
    std::atomic<BassDword> flags;
    std::atomic<int> state{BASS_STATE_STOPPED};  // STOPPED, PLAYING or PAUSED; stalls come from buffering
    std::atomic<bool> locked{false};
    std::atomic<bool> held{false};               // the mixer keeps off while the worker resets the ring
    std::atomic<bool> dead{false};
    std::atomic<bool> finished{false};           // the producer's last sample went into the ring
    std::atomic<bool> ended{false};              // played to the end
    std::atomic<float> volume{1.0f};
    std::atomic<float> pan{0.0f};
    std::atomic<float> frequency{0.0f};          // 0 = the source's own rate
    std::atomic<uint32_t> level{0};
    std::atomic<uint64_t> playedFrames{0};       // device frames mixed since the last seek
    std::atomic<uint64_t> baseFrame{0};          // source frame of the last seek
    std::atomic<int64_t> fileRead{0};            // source bytes the decoder consumed
    Ring<float> pcm;                             // stereo at the device rate

    uint64_t positionFrames() const;

    // Worker wake-ups and requests, under mutex.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable answered;
    bool seekRequested = false;
    uint64_t seekTarget = 0;
    uint64_t seekSerial = 0;
    uint64_t seekAnswered = 0;
    bool seekResult = false;
    bool restartRequested = false;  // play again from the start after the end
    std::vector<Slide> slides;
    void notify();

    std::thread worker;

    // Syncs, under syncMutex; fired without it.
    BassHSync addSync(BassDword type, BassQword param, BassSyncProc* proc, void* user);
    std::vector<SyncRecord> syncsOfType(BassDword type);
    void fire(BassDword type, BassDword data);
    void firePositions();  // POS syncs whose position playback reached
    void resetPositions();
    bool hasPendingPositions();

    // Tags. A returned pointer stays valid for the next few changes of the
    // same tag and until the channel is freed, so a reader racing a change
    // never sees freed memory.
    const char* tag(BassDword type);
    void setTag(BassDword type, std::string value);

private:
    std::mutex syncMutex;
    std::vector<SyncRecord> syncs;
    std::mutex tagMutex;
    std::map<BassDword, std::deque<std::string>> tags;
    std::map<BassDword, bool> tagPresent;
};

}  // namespace engine
