// play URL [--seconds N]: opens an internet stream as the player does, and
// prints its headers, title and Ogg changes, state, levels and buffer.
// Between its once-a-second reports it sleeps until the engine has news.

#include "DriverCommand.h"

#ifdef KESTRUNE_DRIVER_PLAY

#include "platform/audio/AudioApi.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"
#include "wrappers/audio/TBassSyncData.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// What the player opens its stations with: keep the headers, free the stream
// when it ends, float samples.
constexpr int32_t kStreamFlags = 0x800000 | 0x40000 | 0x100;
constexpr int32_t kConfigNetPlaylist = 21, kConfigNetPrebuffer = 15;
constexpr int32_t kTagOgg = 2, kTagHttp = 3, kTagIcy = 4, kTagMeta = 5;
constexpr int32_t kSyncMeta = 4, kSyncOggChange = 12;
constexpr int32_t kFilePosEnd = 2, kFilePosBuffer = 5;
constexpr auto kReportEvery = std::chrono::seconds(1);

// The sync record is what the player polls on its 50 ms timer. The driver has
// no timer to poll with, so it arms the same events, and the end, straight on
// the engine as well, with a procedure that only wakes it; what it prints
// still comes from the record.
class Wake {
public:
    static void proc(BassHSync, BassDword, BassDword, void* user) noexcept
    {
        static_cast<Wake*>(user)->raise();
    }
    void arm(BassDword channel)
    {
        for (BassDword type : {BASS_SYNCTYPE_META, BASS_SYNCTYPE_OGG_CHANGE, BASS_SYNCTYPE_END, BASS_SYNCTYPE_FREE})
            BASS_ChannelSetSync(channel, type, 0, proc, this);
    }
    // Until a sync fired since the last call, or until the deadline.
    void waitUntil(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_until(lock, deadline, [this] { return raised; });
        raised = false;
    }

private:
    void raise()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            raised = true;
        }
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool raised = false;
};

void printLines(const char* prefix, const std::vector<rt::String>& lines)
{
    for (const rt::String& line : lines)
        std::printf("%s: %s\n", prefix, rt::toBytes(line).c_str());
}

void printOgg(const std::vector<rt::String>& comments)
{
    std::string joined;
    for (const rt::String& comment : comments)
        joined += (joined.empty() ? "" : "; ") + rt::toBytes(comment);
    std::printf("ogg: %s\n", joined.c_str());
}

// One record serves both syncs, as in the player: a raise with a metadata tag
// is a new title, one without is a new Ogg logical stream.
void reportSync(audio::TBassStream& stream)
{
    const std::vector<rt::String> meta = stream.GetTags(kTagMeta);
    if (!meta.empty())
        printLines("meta", meta);
    else
        printOgg(stream.GetTags(kTagOgg));
}

void reportLevelAndBuffer(audio::TBassStream& stream)
{
    int32_t left = 0, right = 0;
    if (stream.GetLevel(&left, &right) == -1)
        left = right = 0;
    std::printf("level: %d %d\n", left, right);
    std::printf("buffer: %llu/%llu\n", static_cast<unsigned long long>(stream.GetFilePosition(kFilePosBuffer)),
                static_cast<unsigned long long>(stream.GetFilePosition(kFilePosEnd)));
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
    audio::bassModuleInit();
    if (!audio::TBass::Init(-1, 44100, 0, nullptr, nullptr)) {
        std::printf("init: failed (%d)\n", audio::TBass::ErrorGetCode());
        return 1;
    }
    audio::TBass::SetConfig(kConfigNetPlaylist, 1);
    audio::TBass::SetConfig(kConfigNetPrebuffer, 0);
    audio::TBass::PluginLoad(u"bass_aac.dll", 0);
    std::printf("url: %s\n", args[0].c_str());
    // One character per byte, so the engine gets the argument's bytes back.
    rt::Ref<audio::TBassStream> stream =
        audio::TBassStream::StreamCreateURL(rt::fromBytes(args[0]), 0, kStreamFlags, nullptr, {});
    if (!stream) {
        std::printf("open: failed (%d)\n", audio::TBass::ErrorGetCode());
        audio::TBass::Free();
        return 1;
    }
    printLines("tag4", stream->GetTags(kTagIcy));
    printLines("tag3", stream->GetTags(kTagHttp));
    rt::Ref<audio::TBassSyncData> syncData = rt::make<audio::TBassSyncData>();
    Wake wake;  // outlives TBass::Free, which fires the stream's last syncs
    stream->SetSync(kSyncMeta, 0, syncData);
    stream->SetSync(kSyncOggChange, 0, syncData);
    wake.arm(static_cast<BassDword>(stream->handle));
    stream->Play(0);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const std::chrono::duration<double> bound(seconds);
    auto nextReport = start;
    int32_t lastState = -1;
    while (Clock::now() - start < bound) {
        if (syncData->isSet())
            reportSync(*stream);
        const int32_t state = stream->IsActive();
        if (state != lastState) {
            std::printf("state: %d\n", state);
            lastState = state;
        }
        if (std::chrono::steady_clock::now() >= nextReport) {
            reportLevelAndBuffer(*stream);
            nextReport += kReportEvery;
        }
        std::fflush(stdout);
        // Never more than a second at a time, so a bound of any length converts safely.
        const auto now = Clock::now();
        const auto left = std::min<std::chrono::duration<double>>(bound - (now - start), kReportEvery);
        wake.waitUntil(std::min(nextReport, now + std::chrono::duration_cast<Clock::duration>(left)));
    }
    audio::TBass::Free();
    return 0;
}

const driver::Registration registration("play", "URL [--seconds N]", play);

}  // namespace

#endif
