// The engine's one global state: configuration, output, mixer and the table
// of live channels. Init and Free run on the caller's thread; the table's
// mutex is held only to look up, insert or remove.
#pragma once

#include "platform/audio/engine/Channel.h"
#include "platform/audio/engine/Mixer.h"
#include "platform/audio/engine/Output.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

struct Config {
    std::atomic<BassDword> playbackBuffer{500};
    std::atomic<BassDword> netTimeout{5000};
    std::atomic<BassDword> netBuffer{5000};
    std::atomic<BassDword> netPrebuffer{75};
    std::atomic<BassDword> netPlaylist{0};
};

class Engine {
public:
    std::mutex lifecycle;  // Init, Free, device changes
    std::atomic<bool> ready{false};
    std::atomic<int> device{-1};
    std::atomic<uint32_t> rate{44100};
    std::atomic<bool> recordReady{false};
    std::atomic<float> recordVolume{1.0f};
    Config config;

    std::shared_ptr<Mixer> mixer() const;
    std::shared_ptr<Output> output() const;
    // The current output's block, 0 without one; keeps no reference to it.
    uint32_t outputLatencyMs() const;
    void setOutput(std::shared_ptr<Mixer> mixer, std::shared_ptr<Output> output);
    // Lets the output play what has fallen due (Output::catchUp), under the
    // lock that keeps the output and its mixer alive.
    void paceOutput();

    std::shared_ptr<Channel> find(BassDword handle);
    std::vector<std::shared_ptr<Channel>> all();
    BassDword newHandle() { return nextHandle++; }
    void insert(const std::shared_ptr<Channel>& channel);
    bool erase(BassDword handle);  // false when it was not there

private:
    mutable std::mutex outputMutex;
    std::shared_ptr<Mixer> currentMixer;
    std::shared_ptr<Output> currentOutput;
    std::mutex tableMutex;
    std::unordered_map<BassDword, std::shared_ptr<Channel>> channels;
    std::atomic<BassDword> nextHandle{0x10001};  // never reused within a run, across Init/Free too
};

Engine& theEngine();

// Throws Failure INIT before BASS_Init, HANDLE for an unknown handle.
std::shared_ptr<Channel> channelOf(BassDword handle);
void requireReady();

// A new channel at the device rate with a ring of the playback buffer's length,
// a second at least.
std::shared_ptr<Channel> newChannel(BassDword flags);
// Adds it to the table and the mixer and starts its worker (the decode loop,
// or channel->work when set).
void publish(const std::shared_ptr<Channel>& channel);
// Stops the channel, joins its worker (unless called on it), fires its FREE
// syncs. False when the handle is not live.
bool freeChannel(BassDword handle);
void freeAllChannels();

// Worker side: positions a channel's producer (ring emptied first).
void runWorker(std::shared_ptr<Channel> channel);

}  // namespace engine
