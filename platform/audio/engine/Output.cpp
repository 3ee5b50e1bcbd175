// SDL and clocked outputs.
#include "platform/audio/engine/Output.h"

#include <SDL.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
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

// The no-sound device plays a block each tick of its clock. A caller of the
// engine that finds a block due plays it there and then; the clock's own
// thread plays a block only once it is kLateCall overdue. So while a player
// polls the stream at least as often as the clock ticks, every block is
// played on the poller's thread at the first call after it falls due, which
// is when the poller would have seen it played anyway, and the clock's thread
// sleeps instead of waking ten times a second. Without such calls each block
// plays kLateCall late.
constexpr auto kLateCall = kClockTick;

class NullOutput : public Output {
public:
    NullOutput(uint32_t rate, Mixer& mixer)
        : mixer(mixer), frames(rate * kClockTick.count() / 1000),
          timer(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC))
    {
        nextDue.store(std::chrono::steady_clock::now().time_since_epoch().count());
        thread = std::thread([this] { run(); });
    }
    ~NullOutput() override
    {
        stopping.store(true);
        arm(std::chrono::steady_clock::now());  // wakes the clock at once
        thread.join();
        if (timer >= 0)
            close(timer);
    }
    void pause(bool value) override { paused.store(value); }
    void barrier() override
    {
        std::lock_guard<std::mutex> lock(mixing);
    }
    uint32_t latencyMs() const override { return static_cast<uint32_t>(kClockTick.count()); }
    void catchUp() noexcept override
    {
        auto now = std::chrono::steady_clock::now();
        if (now.time_since_epoch().count() < nextDue.load(std::memory_order_relaxed))
            return;
        std::unique_lock<std::mutex> pass(mixing, std::try_to_lock);
        if (!pass.owns_lock())
            return;  // the clock is playing it
        playDue(now);
        arm(due() + kLateCall);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due() const { return Clock::time_point(Clock::duration(nextDue.load())); }

    // Under the mixing lock: the blocks due by upTo, each as one pass.
    void playDue(Clock::time_point upTo) noexcept
    {
        Clock::time_point next = due();
        while (next <= upTo) {
            if (!paused.load())
                mixer.mix(nullptr, frames);
            next += kClockTick;
            if (next < upTo - std::chrono::seconds(1))
                next = upTo;  // after a long stall, do not race to catch up
        }
        nextDue.store(next.time_since_epoch().count());
    }

    void arm(Clock::time_point at) noexcept
    {
        auto since = at.time_since_epoch();
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
        itimerspec when{};
        when.it_value.tv_sec = seconds.count();
        when.it_value.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count();
        if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0)
            when.it_value.tv_nsec = 1;  // zero would disarm it
        timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr);
    }

    void run()
    {
        if (timer < 0)
            return runWithoutTimer();
        arm(due() + kLateCall);
        while (!stopping.load()) {
            uint64_t expirations = 0;
            if (read(timer, &expirations, sizeof expirations) < 0 && errno != EINTR && errno != EAGAIN)
                break;
            if (stopping.load())
                break;
            std::lock_guard<std::mutex> pass(mixing);
            playDue(Clock::now() - kLateCall);  // one block a wake, each a tick late
            arm(due() + kLateCall);
        }
    }

    // Without a timer the clock plays every block itself.
    void runWithoutTimer()
    {
        while (!stopping.load()) {
            {
                std::lock_guard<std::mutex> pass(mixing);
                playDue(Clock::now());
            }
            std::this_thread::sleep_until(due());
        }
    }

    Mixer& mixer;
    size_t frames;  // one tick's worth
    std::mutex mixing; // held for the passes; the barrier waits on it
    std::atomic<Clock::rep> nextDue{0};  // when the next block falls due
    std::atomic<bool> paused{false};
    std::atomic<bool> stopping{false};
    int timer;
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
