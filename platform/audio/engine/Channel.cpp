// Channel state, syncs and tags.
#include "platform/audio/engine/Channel.h"

namespace engine {

namespace {
// A pointer from tag() survives 31 further changes of that tag; the 32nd drops its string.
constexpr size_t kTagVersionsKept = 32;
// Shared by all channels, so a sync handle identifies one sync across them until the counter
// wraps.
std::atomic<BassHSync> nextSync{0x40000001};
}

Channel::Channel(BassDword handle, BassDword flags, uint32_t deviceRate, size_t ringFrames)
    : handle(handle), deviceRate(deviceRate), buffering(std::make_shared<Buffering>(deviceRate)), flags(flags),
      pcm(ringFrames * 2)
{
}

Channel::~Channel()
{
    // Destroying a joinable std::thread would terminate the process.
    if (worker.joinable())
        worker.detach();  // only when the worker itself dropped the last reference
}

uint64_t Channel::positionFrames() const
{
    uint32_t rate = sourceRate ? sourceRate : deviceRate;
    float speed = frequency.load();
    uint32_t playRate = speed > 0 ? static_cast<uint32_t>(speed) : rate;
    uint64_t played = playedFrames.load();
    // Converts device frames to source frames: 96000 played at 48000 with a 44100 source add
    // 88200. Multiplying first matters, since 44100 / 48000 is 0 in integers.
    uint64_t frames = baseFrame.load() + played * playRate / deviceRate;
    if (lengthFrames >= 0 && frames > static_cast<uint64_t>(lengthFrames))
        frames = static_cast<uint64_t>(lengthFrames);
    return frames;
}

void Channel::notify()
{
    // Holding the mutex keeps the wake-up from falling between a waiter's check of its condition
    // and its sleep.
    std::lock_guard<std::mutex> lock(mutex);
    wake.notify_all();
}

BassHSync Channel::addSync(BassDword type, BassQword param, BassSyncProc* proc, void* user)
{
    std::lock_guard<std::mutex> lock(syncMutex);
    SyncRecord record{nextSync++, type, param, proc, user, false};
    syncs.push_back(record);
    return record.handle;
}

// Returns copies, so fire can call the procedures with syncMutex released and they may add syncs
// themselves.
std::vector<SyncRecord> Channel::syncsOfType(BassDword type)
{
    std::lock_guard<std::mutex> lock(syncMutex);
    std::vector<SyncRecord> matching;
    for (const SyncRecord& record : syncs)
        if (record.type == type)
            matching.push_back(record);
    return matching;
}

void Channel::fire(BassDword type, BassDword data)
{
    for (const SyncRecord& record : syncsOfType(type))
        record.proc(record.handle, handle, data, record.user);
}

void Channel::firePositions()
{
    // Sync positions are bytes of source audio: at 4 bytes a frame, frame 1000 is byte 4000, which
    // makes a sync at 3998 due but not one at 4004.
    uint64_t bytes = positionFrames() * bytesPerFrame();
    std::vector<SyncRecord> due;
    {
        std::lock_guard<std::mutex> lock(syncMutex);
        for (SyncRecord& record : syncs)
            if (record.type == BASS_SYNCTYPE_POS && !record.fired && bytes >= record.param) {
                // Marked under the lock before any call, so overlapping passes can't both deliver
                // it.
                record.fired = true;
                due.push_back(record);
            }
    }
    for (const SyncRecord& record : due)
        record.proc(record.handle, handle, 0, record.user);
}

void Channel::resetPositions()
{
    std::lock_guard<std::mutex> lock(syncMutex);
    for (SyncRecord& record : syncs)
        record.fired = false;
}

bool Channel::hasPendingPositions()
{
    std::lock_guard<std::mutex> lock(syncMutex);
    for (const SyncRecord& record : syncs)
        if (record.type == BASS_SYNCTYPE_POS && !record.fired)
            return true;
    return false;
}

const char* Channel::tag(BassDword type)
{
    std::lock_guard<std::mutex> lock(tagMutex);
    auto found = tags.find(type);
    if (found == tags.end() || !tagPresent[type])
        return nullptr;
    // Points into the newest stored version; a deque's push_back and pop_front leave its other
    // strings where they are.
    return found->second.back().c_str();
}

void Channel::setTag(BassDword type, std::string value)
{
    std::lock_guard<std::mutex> lock(tagMutex);
    std::deque<std::string>& versions = tags[type];
    versions.push_back(std::move(value));
    if (versions.size() > kTagVersionsKept)
        versions.pop_front();
    tagPresent[type] = true;
}

}  // namespace engine
