// Holds callback wrappers until the engine's free sync says their channel is gone.

#include "wrappers/audio/CallbackOwners.h"

#include "platform/audio/AudioApi.h"

#include <map>
#include <mutex>

namespace audio {
namespace {

struct Owners {
    std::mutex lock;  // held only to move map nodes; never across an engine call
    std::map<uint32_t, rt::Ref<rt::Object>> held;
    std::map<uint32_t, rt::Ref<rt::Object>> freed;
};

// Never destroyed: an engine thread may still report a free while the process
// runs its static destructors.
Owners& owners()
{
    static Owners* instance = new Owners;
    return *instance;
}

// Only moves the owner's map node across: no allocation, no user code.
void moveToFreed(uint32_t channel) noexcept
{
    Owners& all = owners();
    std::lock_guard<std::mutex> guard(all.lock);
    auto node = all.held.extract(channel);
    if (!node.empty())
        all.freed.insert(std::move(node));
}

// Runs on the engine thread that frees the channel.
void freeSync(BassHSync, BassDword channel, BassDword, void*) noexcept
{
    moveToFreed(channel);
}

}  // namespace

void holdUntilFreed(uint32_t channel, rt::Ref<rt::Object> owner)
{
    Owners& all = owners();
    {
        std::lock_guard<std::mutex> guard(all.lock);
        all.held.insert_or_assign(channel, std::move(owner));
    }
    if (BASS_ChannelSetSync(channel, BASS_SYNCTYPE_FREE, 0, freeSync, nullptr) != 0)
        return;
    rt::Ref<rt::Object> gone;  // released after the lock
    std::lock_guard<std::mutex> guard(all.lock);
    auto node = all.held.extract(channel);
    if (!node.empty())
        gone = std::move(node.mapped());
}

void holdUntilDone(uint32_t channel, rt::Ref<rt::Object> owner)
{
    Owners& all = owners();
    std::lock_guard<std::mutex> guard(all.lock);
    all.held.insert_or_assign(channel, std::move(owner));
}

void ownerDone(uint32_t channel) noexcept
{
    moveToFreed(channel);
}

void releaseFreedOwners()
{
    std::map<uint32_t, rt::Ref<rt::Object>> released;
    Owners& all = owners();
    {
        std::lock_guard<std::mutex> guard(all.lock);
        released.swap(all.freed);
    }
    // released goes here, outside the lock: a wrapper's teardown may free
    // another channel, whose free sync takes the lock.
}

}  // namespace audio
