// Set-up, configuration, devices, output control and plug-ins.
#include "platform/audio/AudioApi.h"

#include "platform/audio/engine/Engine.h"
#include "platform/audio/engine/Entry.h"
#include "platform/audio/engine/Plugins.h"
#include "platform/audio/engine/UrlStream.h"

#include <deque>
#include <mutex>

using engine::Failure;
using engine::entry;
using engine::fail;
using engine::theEngine;

namespace {

// Brings the audio engine up and down, and handles the settings and queries that concern it as a
// whole. Work that can fail runs inside entry, whose first argument is what the caller gets when
// fail reports an error code. BASS_Init builds a mixer and an output, hands both to the engine and
// then sets ready; BASS_Free undoes this, and the lifecycle mutex keeps the two apart. Calls that
// touch the output or the mixer check for readiness first, while configuration and device listing
// work without it.
constexpr BassDword kVersion = 0x00010000;  // 1.0, high word major, low word minor
constexpr uint32_t kDefaultRate = 44100;

// Device names handed out stay valid for the run.
const char* keptName(const std::string& name)
{
    static std::mutex mutex;
    // A deque, because push_back leaves its existing elements where they are. A growing vector
    // would move the strings and break pointers already handed out. Each distinct name is stored
    // once, so repeated queries do not add entries.
    static std::deque<std::string> names;
    std::lock_guard<std::mutex> lock(mutex);
    for (const std::string& kept : names)
        if (kept == name)
            return kept.c_str();
    names.push_back(name);
    return names.back().c_str();
}

// Maps an option number to its atomic setting. An unknown number ends in fail, which does not
// return, so callers may dereference the result without a null check.
std::atomic<BassDword>* option(BassDword number)
{
    engine::Config& config = theEngine().config;
    switch (number) {
    case BASS_OPTION_PLAYBACK_BUFFER:
        return &config.playbackBuffer;
    case BASS_OPTION_NET_TIMEOUT:
        return &config.netTimeout;
    case BASS_OPTION_NET_BUFFER:
        return &config.netBuffer;
    case BASS_OPTION_NET_PREBUFFER:
        return &config.netPrebuffer;
    case BASS_OPTION_NET_PLAYLIST:
        return &config.netPlaylist;
    default:
        fail(BASS_ERR_ILLTYPE);
    }
}

std::shared_ptr<engine::Output> currentOutput()
{
    engine::requireReady();
    std::shared_ptr<engine::Output> output = theEngine().output();
    if (!output)
        fail(BASS_ERR_INIT);
    return output;
}

// Kept by BASS_Init for BASS_GetInfo to report; nothing else here acts on it.
BassDword initFlags = 0;

}  // namespace

extern "C" {

BassBool BASS_Init(int device, BassDword freq, BassDword flags, void*, void*)
{
    return entry<BassBool>(0, [&] {
        engine::Engine& engine = theEngine();
        std::lock_guard<std::mutex> lock(engine.lifecycle);
        if (engine.ready.load())
            fail(BASS_ERR_ALREADY);
        if (device < -1)
            fail(BASS_ERR_DEVICE);
        uint32_t rate = freq ? freq : kDefaultRate;
        // BASS_GetInfo reports these same two limits, so change them together. A freq of 0 has
        // already become 44100 here.
        if (rate < 8000 || rate > 192000)
            fail(BASS_ERR_FREQ);
        auto mixer = std::make_shared<engine::Mixer>(rate);
        std::shared_ptr<engine::Output> output;
        int used = device;
        // Device -1 accepts whatever is there: it becomes device 1 if an output opens, or device 0
        // with the null output if not. A device asked for by number fails with BASS_ERR_DRIVER
        // instead of falling back.
        if (device == -1) {
            output = engine::openSdlOutput("", rate, *mixer);
            used = output ? 1 : 0;
            if (!output)
                engine::closeSdlAudio();  // its device-watching thread would run for nothing
        } else if (device >= 1) {
            std::vector<std::string> names = engine::outputDeviceNames();
            // Device numbers start at 1 for names[0], so with three names 3 is the last valid
            // device and opens names[2].
            if (static_cast<size_t>(device) > names.size())
                fail(BASS_ERR_DEVICE);
            output = engine::openSdlOutput(device == 1 ? std::string() : names[static_cast<size_t>(device) - 1], rate, *mixer);
            if (!output)
                fail(BASS_ERR_DRIVER);
        }
        if (!output)
            output = engine::openNullOutput(rate, *mixer);
        // No engine field is written before this point, so a failed call leaves the engine not
        // ready and BASS_Init can be tried again.
        engine.rate.store(rate);
        engine.device.store(used);
        initFlags = flags;
        engine.setOutput(mixer, output);
        // Set last, so that a thread that sees ready also finds the rate, device, mixer and output
        // in place.
        engine.ready.store(true);
        return 1;
    });
}

BassBool BASS_Free(void)
{
    return entry<BassBool>(0, [] {
        engine::Engine& engine = theEngine();
        std::lock_guard<std::mutex> lock(engine.lifecycle);
        if (!engine.ready.load())
            fail(BASS_ERR_INIT);
        // Channels and the network go first, while the mixer and output still exist. SDL is closed
        // only after the engine has let go of its output.
        engine::freeAllChannels();
        engine::shutdownNetwork();
        engine.ready.store(false);
        // Recording ends with the engine. Left set, the flag would make the next BASS_RecordInit
        // fail with BASS_ERR_ALREADY.
        engine.recordReady.store(false);
        engine.setOutput(nullptr, nullptr);
        engine::closeSdlAudio();
        return 1;
    });
}

int BASS_ErrorGetCode(void) { return engine::lastError(); }

BassDword BASS_GetVersion(void)
{
    engine::setError(0);
    return kVersion;
}

BassDword BASS_GetConfig(BassDword number)
{
    // No readiness check here or in BASS_SetConfig, so options can be set before BASS_Init.
    return entry<BassDword>(static_cast<BassDword>(-1), [&] { return option(number)->load(); });
}

BassBool BASS_SetConfig(BassDword number, BassDword value)
{
    return entry<BassBool>(0, [&] {
        option(number)->store(value);
        return 1;
    });
}

BassBool BASS_GetDeviceInfo(BassDword device, BassDeviceInfo* info)
{
    return entry<BassBool>(0, [&] {
        if (!info)
            fail(BASS_ERR_ILLPARAM);
        engine::Engine& engine = theEngine();
        // BASS_Free clears ready but leaves the device number, so both are needed to tell whether
        // a device is in use.
        bool ready = engine.ready.load();
        int current = engine.device.load();
        if (device == 0) {
            info->name = keptName("No sound");
            info->driver = keptName("");
            info->flags = BASS_DEVICEFLAG_ENABLED | (ready && current == 0 ? BASS_DEVICEFLAG_INIT : 0);
            return 1;
        }
        std::vector<std::string> names = engine::outputDeviceNames();
        // The number is unsigned, so -1 arrives as a huge value and is refused here too. Device 0
        // has returned already, which keeps device - 1 from wrapping below.
        if (device > names.size())
            fail(BASS_ERR_DEVICE);
        info->name = keptName(names[device - 1]);
        info->driver = keptName(device == 1 ? "default" : "sdl");
        info->flags = BASS_DEVICEFLAG_ENABLED | (device == 1 ? BASS_DEVICEFLAG_DEFAULT : 0)
            | (ready && current == static_cast<int>(device) ? BASS_DEVICEFLAG_INIT : 0);
        return 1;
    });
}

BassBool BASS_GetInfo(BassInfo* info)
{
    return entry<BassBool>(0, [&] {
        if (!info)
            fail(BASS_ERR_ILLPARAM);
        std::shared_ptr<engine::Output> output = currentOutput();
        *info = BassInfo{};
        info->latency = output->latencyMs();
        info->minbuf = output->latencyMs();
        info->initflags = initFlags;
        info->speakers = 2;
        info->freq = theEngine().rate.load();
        info->minrate = 8000;
        info->maxrate = 192000;
        return 1;
    });
}

BassBool BASS_SetDevice(BassDword device)
{
    return entry<BassBool>(0, [&] {
        engine::requireReady();
        // One device is in use at a time: only it can be selected.
        if (static_cast<int>(device) != theEngine().device.load())
            fail(BASS_ERR_INIT);
        return 1;
    });
}

BassDword BASS_GetDevice(void)
{
    return entry<BassDword>(static_cast<BassDword>(-1), [] {
        engine::requireReady();
        // BASS_Init stores the device it settled on, not the -1 it may have been given, so -1 is
        // free to mean failure.
        return static_cast<BassDword>(theEngine().device.load());
    });
}

float BASS_GetVolume(void)
{
    return entry<float>(-1.0f, [] {
        engine::requireReady();
        return theEngine().mixer()->masterVolume.load();
    });
}

BassBool BASS_SetVolume(float volume)
{
    return entry<BassBool>(0, [&] {
        engine::requireReady();
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well.
        if (!(volume >= 0.0f && volume <= 1.0f))
            fail(BASS_ERR_ILLPARAM);
        theEngine().mixer()->masterVolume.store(volume);
        return 1;
    });
}

float BASS_GetCPU(void)
{
    return entry<float>(0.0f, [] {
        engine::requireReady();
        return theEngine().mixer()->cpu.load();
    });
}

BassBool BASS_Start(void)
{
    return entry<BassBool>(0, [] {
        // The returned shared_ptr lives until the end of this statement, so the output cannot be
        // destroyed during the call even if BASS_Free runs meanwhile.
        currentOutput()->pause(false);
        return 1;
    });
}

BassBool BASS_Pause(void)
{
    return entry<BassBool>(0, [] {
        currentOutput()->pause(true);
        return 1;
    });
}

BassBool BASS_Stop(void)
{
    return entry<BassBool>(0, [] {
        // Does the same as BASS_Pause: channels are not touched here, and BASS_Start lifts it.
        currentOutput()->pause(true);
        return 1;
    });
}

BassBool BASS_Update(BassDword)
{
    return entry<BassBool>(0, [] {
        // The workers keep every ring filled ahead of the output already.
        engine::requireReady();
        return 1;
    });
}

BassHPlugin BASS_PluginLoad(const char* file, BassDword)
{
    return entry<BassHPlugin>(0, [&] {
        if (!file)
            fail(BASS_ERR_FILEOPEN);
        return engine::loadPlugin(file);
    });
}

// Returns nothing, so it records the error directly instead of going through entry.
void BASS_Apply3D(void) { engine::setError(BASS_ERR_NO3D); }

// The lambda names its return type because a body that only fails would otherwise be deduced as
// void.
BassBool BASS_Get3DFactors(float*, float*, float*) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_NO3D); }); }
BassBool BASS_Set3DFactors(float, float, float) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_NO3D); }); }
BassBool BASS_GetEAXParameters(BassDword*, float*, float*, float*)
{
    return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_NOEAX); });
}
BassBool BASS_SetEAXParameters(int, float, float, float)
{
    return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_NOEAX); });
}

}  // extern "C"
