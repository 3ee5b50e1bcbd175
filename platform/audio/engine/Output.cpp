// SDL and clocked outputs.
#include "platform/audio/engine/Output.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// A block of about a tenth of a second wakes the output ten times a second,
// and a change of volume, mute or pause is still heard about a block later.
constexpr auto kClockTick = std::chrono::milliseconds(100);

// SDL's blocks are a power of two frames long: the one nearest a tick.
Uint16 sdlBlockFrames(uint32_t rate)
{
    uint32_t tick = static_cast<uint32_t>(rate * kClockTick.count() / 1000);
    uint32_t frames = 256;
    while (frames < 32768 && frames * 3 / 2 < tick)
        frames *= 2;
    return static_cast<Uint16>(frames);
}

bool startSdlAudio()
{
    if (SDL_WasInit(SDL_INIT_AUDIO))
        return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

class SdlOutput : public Output {
public:
    SdlOutput(SDL_AudioDeviceID device, uint32_t latency) : device(device), latency(latency) {}
    ~SdlOutput() override
    {
        SDL_CloseAudioDevice(device);  // waits for a running callback
    }
    void pause(bool paused) override { SDL_PauseAudioDevice(device, paused ? 1 : 0); }
    void barrier() override
    {
        SDL_LockAudioDevice(device);
        SDL_UnlockAudioDevice(device);
    }
    uint32_t latencyMs() const override { return latency; }

    static void callback(void* user, Uint8* stream, int length) noexcept
    {
        static_cast<Mixer*>(user)->mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
    }

private:
    SDL_AudioDeviceID device;
    uint32_t latency;
};

class NullOutput : public Output {
public:
    NullOutput(uint32_t rate, Mixer& mixer) : mixer(mixer), frames(rate * kClockTick.count() / 1000)
    {
        thread = std::thread([this] { run(); });
    }
    ~NullOutput() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }
    void pause(bool value) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        paused = value;
    }
    void barrier() override
    {
        std::lock_guard<std::mutex> lock(mixing);
    }
    uint32_t latencyMs() const override { return static_cast<uint32_t>(kClockTick.count()); }

private:
    void run()
    {
        auto next = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> lock(mutex);
        while (!stopping) {
            if (!paused) {
                lock.unlock();
                {
                    std::lock_guard<std::mutex> pass(mixing);
                    mixer.mix(nullptr, frames);
                }
                lock.lock();
            }
            next += kClockTick;
            auto now = std::chrono::steady_clock::now();
            if (next < now - std::chrono::seconds(1))
                next = now;  // after a long stall, do not race to catch up
            wake.wait_until(lock, next, [this] { return stopping; });
        }
    }

    Mixer& mixer;
    size_t frames;  // one tick's worth
    std::mutex mutex;  // paused, stopping
    std::mutex mixing; // held for one mix pass; the barrier waits on it
    std::condition_variable wake;
    bool paused = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace

std::vector<std::string> outputDeviceNames()
{
    std::vector<std::string> names;
    bool wasRunning = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!startSdlAudio())
        return names;
    names.push_back("Default");
    int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 0);
        names.push_back(name ? name : "");
    }
    // Asking leaves nothing running: the driver is chosen afresh when a device opens.
    if (!wasRunning)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

std::unique_ptr<Output> openSdlOutput(const std::string& name, uint32_t rate, Mixer& mixer)
{
    if (!startSdlAudio())
        return nullptr;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(rate);
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = sdlBlockFrames(rate);
    want.callback = &SdlOutput::callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &want, &have, 0);
    if (device == 0)
        return nullptr;
    auto output = std::make_unique<SdlOutput>(device, static_cast<uint32_t>(1000 * have.samples / rate));
    output->pause(false);
    return output;
}

std::unique_ptr<Output> openNullOutput(uint32_t rate, Mixer& mixer)
{
    return std::make_unique<NullOutput>(rate, mixer);
}

void closeSdlAudio()
{
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
