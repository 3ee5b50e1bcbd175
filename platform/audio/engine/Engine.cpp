// The global state and the channel lifecycle.
#include "platform/audio/engine/Engine.h"

#include "platform/audio/engine/Entry.h"

namespace engine {

namespace {
constexpr uint64_t kShortestRingMs = 1000;
}

Engine& theEngine()
{
    static Engine instance;
    return instance;
}

std::shared_ptr<Mixer> Engine::mixer() const
{
    std::lock_guard<std::mutex> lock(outputMutex);
    return currentMixer;
}

std::shared_ptr<Output> Engine::output() const
{
    std::lock_guard<std::mutex> lock(outputMutex);
    return currentOutput;
}

uint32_t Engine::outputLatencyMs() const
{
    std::lock_guard<std::mutex> lock(outputMutex);
    return currentOutput ? currentOutput->latencyMs() : 0;
}

void Engine::setOutput(std::shared_ptr<Mixer> mixer, std::shared_ptr<Output> output)
{
    std::shared_ptr<Output> oldOutput;
    std::shared_ptr<Mixer> oldMixer;
    {
        std::lock_guard<std::mutex> lock(outputMutex);
        oldOutput = std::move(currentOutput);
        oldMixer = std::move(currentMixer);
        currentMixer = std::move(mixer);
        currentOutput = std::move(output);
    }
    oldOutput.reset();  // stops its thread or device before the mixer goes
}

void Engine::paceOutput()
{
    std::lock_guard<std::mutex> lock(outputMutex);
    if (currentOutput)
        currentOutput->catchUp();
}

std::shared_ptr<Channel> Engine::find(BassDword handle)
{
    std::lock_guard<std::mutex> lock(tableMutex);
    auto found = channels.find(handle);
    return found == channels.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Channel>> Engine::all()
{
    std::lock_guard<std::mutex> lock(tableMutex);
    std::vector<std::shared_ptr<Channel>> list;
    for (auto& entry : channels)
        list.push_back(entry.second);
    return list;
}

void Engine::insert(const std::shared_ptr<Channel>& channel)
{
    std::lock_guard<std::mutex> lock(tableMutex);
    channels[channel->handle] = channel;
}

bool Engine::erase(BassDword handle)
{
    std::lock_guard<std::mutex> lock(tableMutex);
    return channels.erase(handle) > 0;
}

void requireReady()
{
    if (!theEngine().ready.load())
        fail(BASS_ERR_INIT);
}

std::shared_ptr<Channel> channelOf(BassDword handle)
{
    std::shared_ptr<Channel> channel = theEngine().find(handle);
    if (!channel)
        fail(theEngine().ready.load() || theEngine().recordReady.load() ? BASS_ERR_HANDLE : BASS_ERR_INIT);
    theEngine().paceOutput();  // what the call reads is then as played by now
    return channel;
}

std::shared_ptr<Channel> newChannel(BassDword flags)
{
    requireReady();
    Engine& engine = theEngine();
    uint32_t rate = engine.rate.load();
    // The playback buffer's length, and never less than a second: the decoder
    // lets the ring run down to the output's next block before it refills it
    // whole, so a longer ring means fewer, larger batches. Volume, pan and
    // pause apply as the mixer takes the samples, not as they are decoded.
    uint64_t ms = std::max<uint64_t>(kShortestRingMs, engine.config.playbackBuffer.load());
    size_t frames = static_cast<size_t>(rate * ms / 1000);
    return std::make_shared<Channel>(engine.newHandle(), flags, rate, frames);
}

void publish(const std::shared_ptr<Channel>& channel)
{
    Engine& engine = theEngine();
    std::shared_ptr<Mixer> mixer = engine.mixer();
    if (!channel->isRecording && (!mixer || !mixer->add(channel.get())))
        fail(BASS_ERR_MEM);
    engine.insert(channel);
    // The worker waits for this lock, so it never sees a half-assigned thread object.
    std::lock_guard<std::mutex> lock(channel->mutex);
    channel->worker = std::thread([channel] { runWorker(channel); });
}

bool freeChannel(BassDword handle)
{
    Engine& engine = theEngine();
    std::shared_ptr<Channel> channel = engine.find(handle);
    if (!channel || !engine.erase(handle))
        return false;
    channel->state.store(BASS_STATE_STOPPED);
    {
        std::lock_guard<std::mutex> lock(channel->mutex);
        channel->dead.store(true);
        channel->wake.notify_all();
        channel->answered.notify_all();
    }
    if (channel->onFree)
        channel->onFree();  // unblocks a worker waiting for network data
    if (std::shared_ptr<Mixer> mixer = engine.mixer()) {
        mixer->remove(channel.get());
        if (std::shared_ptr<Output> output = engine.output())
            output->barrier();
    }
    if (channel->worker.joinable()) {
        if (channel->worker.get_id() == std::this_thread::get_id())
            channel->worker.detach();  // freed from its own callback: it ends when that returns
        else
            channel->worker.join();
    }
    channel->fire(BASS_SYNCTYPE_FREE, 0);
    return true;
}

void freeAllChannels()
{
    for (const std::shared_ptr<Channel>& channel : theEngine().all())
        freeChannel(channel->handle);
}

}  // namespace engine
