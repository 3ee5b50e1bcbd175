// Where the mix goes: an SDL audio device, or a clock that keeps real time
// and writes nowhere.
#pragma once

#include "platform/audio/engine/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Output {
public:
    virtual ~Output() = default;
    virtual void pause(bool paused) = 0;
    // Returns once the mixer is not inside a pass that began before the call,
    // so a channel removed from the mixer can be released.
    virtual void barrier() = 0;
    virtual uint32_t latencyMs() const = 0;
    // Called by the engine's entry points: plays what has fallen due on a
    // device that keeps its own time. Never blocks.
    virtual void catchUp() noexcept {}
};

// The SDL output devices' names (index 0 = the system's default), empty when
// SDL audio cannot start.
std::vector<std::string> outputDeviceNames();
// name empty = the default device; null when it cannot be opened.
std::unique_ptr<Output> openSdlOutput(const std::string& name, uint32_t rate, Mixer& mixer);
std::unique_ptr<Output> openNullOutput(uint32_t rate, Mixer& mixer);
void closeSdlAudio();

}  // namespace engine
