// play URL [--seconds N]: opens an internet stream as the player does, and
// prints its headers, title and Ogg changes, state, levels and buffer.

#include "DriverCommand.h"

#ifdef KESTRUNE_DRIVER_PLAY

#include "platform/audio/AudioApi.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr BassDword kStreamFlags = BASS_FLAG_KEEP_STATUS | BASS_FLAG_AUTOFREE | BASS_FLAG_FLOAT;
constexpr auto kTick = std::chrono::milliseconds(50);

// Raised on the engine's threads, read on the driver's.
std::atomic<bool> metaChanged{false};
std::atomic<bool> oggChanged{false};

void onSync(BassHSync, BassDword, BassDword, void* user)
{
    static_cast<std::atomic<bool>*>(user)->store(true);
}

void printLines(const char* prefix, const char* tags)
{
    for (; tags && *tags; tags += std::strlen(tags) + 1)
        std::printf("%s: %s\n", prefix, tags);
}

void printOgg(const char* tags)
{
    std::string joined;
    for (; tags && *tags; tags += std::strlen(tags) + 1)
        joined += (joined.empty() ? "" : "; ") + std::string(tags);
    std::printf("ogg: %s\n", joined.c_str());
}

int play(const std::vector<std::string>& args)
{
    double seconds = 10;
    if (args.empty() || (args.size() != 1 && args.size() != 3) || (args.size() == 3 && args[1] != "--seconds")) {
        std::fprintf(stderr, "usage: kestrune-driver play URL [--seconds N]\n");
        return 2;
    }
    if (args.size() == 3)
        seconds = std::atof(args[2].c_str());
    if (!BASS_Init(-1, 44100, 0, nullptr, nullptr)) {
        std::printf("init: failed (%d)\n", BASS_ErrorGetCode());
        return 1;
    }
    BASS_SetConfig(BASS_OPTION_NET_PLAYLIST, 1);
    BASS_SetConfig(BASS_OPTION_NET_PREBUFFER, 0);
    BASS_PluginLoad("bass_aac.dll", 0);
    std::printf("url: %s\n", args[0].c_str());
    BassHStream stream = BASS_StreamCreateURL(args[0].c_str(), 0, kStreamFlags, nullptr, nullptr);
    if (!stream) {
        std::printf("open: failed (%d)\n", BASS_ErrorGetCode());
        BASS_Free();
        return 1;
    }
    printLines("tag4", BASS_ChannelGetTags(stream, BASS_TAGTYPE_ICY));
    printLines("tag3", BASS_ChannelGetTags(stream, BASS_TAGTYPE_HTTP));
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_META, 0, onSync, &metaChanged);
    BASS_ChannelSetSync(stream, BASS_SYNCTYPE_OGG_CHANGE, 0, onSync, &oggChanged);
    BASS_ChannelPlay(stream, 0);

    auto start = std::chrono::steady_clock::now();
    auto nextReport = start;
    long lastState = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
        if (metaChanged.exchange(false)) {
            const char* meta = BASS_ChannelGetTags(stream, BASS_TAGTYPE_META);
            std::printf("meta: %s\n", meta ? meta : "");
        }
        if (oggChanged.exchange(false))
            printOgg(BASS_ChannelGetTags(stream, BASS_TAGTYPE_OGG));
        long state = static_cast<long>(BASS_ChannelIsActive(stream));
        if (state != lastState) {
            std::printf("state: %ld\n", state);
            lastState = state;
        }
        if (std::chrono::steady_clock::now() >= nextReport) {
            BassDword level = BASS_ChannelGetLevel(stream);
            if (level == static_cast<BassDword>(-1))
                level = 0;
            std::printf("level: %u %u\n", level & 0xFFFF, level >> 16);
            std::printf("buffer: %llu/%llu\n",
                static_cast<unsigned long long>(BASS_StreamGetFilePosition(stream, BASS_FILEPOS_BUFFER)),
                static_cast<unsigned long long>(BASS_StreamGetFilePosition(stream, BASS_FILEPOS_END)));
            nextReport += std::chrono::seconds(1);
        }
        std::fflush(stdout);
        std::this_thread::sleep_for(kTick);
    }
    BASS_Free();
    return 0;
}

const driver::Registration registration("play", "URL [--seconds N]", play);

}  // namespace

#endif
