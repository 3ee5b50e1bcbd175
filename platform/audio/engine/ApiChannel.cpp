// Channel control: play state, attributes, levels, positions, syncs, tags.
#include "platform/audio/AudioApi.h"

#include "platform/audio/engine/Engine.h"
#include "platform/audio/engine/Entry.h"

#include <algorithm>
#include <cmath>

using engine::Channel;
using engine::channelOf;
using engine::entry;
using engine::fail;

namespace {

// The longest BASS_ChannelSetPosition blocks its caller while waiting for a seek to be answered.
// When it runs out, the call fails with BASS_ERR_HANDLE, the same error a dead channel gives.
constexpr auto kSeekWait = std::chrono::seconds(10);
// The bits BASS_ChannelFlags may alter; it drops any other bit from the caller's mask.
constexpr BassDword kChangeableFlags = BASS_FLAG_LOOP | BASS_FLAG_AUTOFREE;

// Only posts the request: the rewind itself happens elsewhere. The flag is set under the mutex so
// that a thread testing it under the same mutex before waiting on wake cannot miss it. Takes the
// mutex itself, so the caller must not hold it.
void requestRestart(Channel& channel)
{
    std::lock_guard<std::mutex> lock(channel.mutex);
    channel.restartRequested = true;
    channel.wake.notify_all();
}

// Maps an attribute code to the channel's own atomic, so the pointer is good only while the
// channel lives. The default case has no value to return and relies on fail not returning.
std::atomic<float>* attribute(Channel& channel, BassDword attrib)
{
    switch (attrib) {
    case BASS_ATTRIB_FREQ:
        return &channel.frequency;
    case BASS_ATTRIB_VOL:
        return &channel.volume;
    case BASS_ATTRIB_PAN:
        return &channel.pan;
    default:
        fail(BASS_ERR_ILLTYPE);
    }
}

// Brings a value into its attribute's range. NaN is refused first because std::clamp would let it
// through. For frequency, zero and below become 0, which BASS_ChannelGetAttribute reads as the
// source rate; other values go to 100..192000, so 50 gives 100 and 250000 gives 192000.
float clampAttribute(BassDword attrib, float value)
{
    if (std::isnan(value))
        fail(BASS_ERR_ILLPARAM);
    if (attrib == BASS_ATTRIB_VOL)
        return std::clamp(value, 0.0f, 1.0f);
    if (attrib == BASS_ATTRIB_PAN)
        return std::clamp(value, -1.0f, 1.0f);
    return value <= 0 ? 0.0f : std::clamp(value, 100.0f, 192000.0f);
}

// Locks the channel mutex itself, and std::mutex is not recursive: call it before taking that
// lock, never while holding it.
void dropSlides(Channel& channel, BassDword attrib)
{
    std::lock_guard<std::mutex> lock(channel.mutex);
    auto& slides = channel.slides;
    slides.erase(std::remove_if(slides.begin(), slides.end(), [&](const engine::Slide& s) { return s.attrib == attrib; }),
        slides.end());
}

}  // namespace

extern "C" {

// An ended channel is rewound whatever restart says, or fails if it cannot seek. Otherwise restart
// counts only for a stopped, seekable channel that has moved past frame 0; a paused one carries on
// from where it stands.
BassBool BASS_ChannelPlay(BassDword handle, BassBool restart)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        int state = channel->state.load();
        if (channel->ended.load()) {
            if (!channel->seekable)
                fail(BASS_ERR_ENDED);
            requestRestart(*channel);
        } else if (restart && state == BASS_STATE_STOPPED && channel->seekable && channel->positionFrames() > 0) {
            requestRestart(*channel);
        }
        // Stored after the restart request, so a thread that sees the playing state can also find
        // the request.
        channel->state.store(BASS_STATE_PLAYING);
        channel->notify();
        return 1;
    });
}

BassBool BASS_ChannelPause(BassDword handle)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        int expected = BASS_STATE_PLAYING;
        // One atomic step, so a state changed by another thread meanwhile is not overwritten. On
        // failure expected holds the state actually found: paused gives BASS_ERR_ALREADY, stopped
        // gives BASS_ERR_NOPLAY.
        if (!channel->state.compare_exchange_strong(expected, BASS_STATE_PAUSED))
            fail(expected == BASS_STATE_PAUSED ? BASS_ERR_ALREADY : BASS_ERR_NOPLAY);
        return 1;
    });
}

// Leaves the position alone, which is why BASS_ChannelPlay has to ask for a rewind. A recording or
// an auto-free channel is also freed here, so its handle should not be used after this call.
BassBool BASS_ChannelStop(BassDword handle)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        channel->state.store(BASS_STATE_STOPPED);
        if (channel->isRecording || (channel->flags.load() & BASS_FLAG_AUTOFREE))
            engine::freeChannel(handle);
        return 1;
    });
}

BassDword BASS_ChannelIsActive(BassDword handle)
{
    return entry<BassDword>(BASS_STATE_STOPPED, [&] {
        auto channel = channelOf(handle);
        int state = channel->state.load();
        // Stalled is worked out on each call and not stored as a state. Only a playing channel can
        // report it; a paused one with nothing buffered still reads as paused.
        if (state == BASS_STATE_PLAYING && channel->buffering->stalled())
            return static_cast<BassDword>(BASS_STATE_STALLED);
        return static_cast<BassDword>(state);
    });
}

// A failed call gives all bits set, which keeps it apart from the 0 of silence.
BassDword BASS_ChannelGetLevel(BassDword handle)
{
    return entry<BassDword>(static_cast<BassDword>(-1), [&] {
        auto channel = channelOf(handle);
        // Silence, not an error, for a channel that is not playing: a meter polling it reads 0.
        return channel->state.load() == BASS_STATE_PLAYING ? channel->level.load() : 0u;
    });
}

const char* BASS_ChannelGetTags(BassDword handle, BassDword tags)
{
    return entry<const char*>(nullptr, [&] {
        const char* text = channelOf(handle)->tag(tags);
        if (!text)
            fail(BASS_ERR_NOTAVAIL);
        return text;
    });
}

BassBool BASS_ChannelGetAttribute(BassDword handle, BassDword attrib, float* value)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        if (!value)
            fail(BASS_ERR_ILLPARAM);
        float current = attribute(*channel, attrib)->load();
        // A stored frequency of 0 stands for the channel's own rate: with a 44100 Hz source the
        // caller is told 44100, not 0.
        if (attrib == BASS_ATTRIB_FREQ && current <= 0)
            current = static_cast<float>(channel->sourceRate);
        *value = current;
        return 1;
    });
}

BassBool BASS_ChannelSetAttribute(BassDword handle, BassDword attrib, float value)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        std::atomic<float>* target = attribute(*channel, attrib);
        // Running slides go before the store; one left in place could overwrite the new value.
        dropSlides(*channel, attrib);
        target->store(clampAttribute(attrib, value));
        return 1;
    });
}

BassBool BASS_ChannelSlideAttribute(BassDword handle, BassDword attrib, float value, BassDword time)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        std::atomic<float>* target = attribute(*channel, attrib);
        // Clamped before any slide is dropped, so a NaN target fails and leaves the running slides
        // as they were.
        float to = clampAttribute(attrib, value);
        float from = target->load();
        // Start from the real rate, not from the 0 that stands for it: a 48000 Hz source sliding
        // to 24000 goes down from 48000 instead of up from 0.
        if (attrib == BASS_ATTRIB_FREQ && from <= 0)
            from = static_cast<float>(channel->sourceRate);
        // Must come before the lock below, since dropSlides takes the same mutex and would
        // deadlock under it.
        dropSlides(*channel, attrib);
        std::lock_guard<std::mutex> lock(channel->mutex);
        channel->slides.push_back({attrib, from, to, std::chrono::steady_clock::now(), std::chrono::milliseconds(time)});
        channel->wake.notify_all();
        return 1;
    });
}

BassBool BASS_ChannelIsSliding(BassDword handle, BassDword attrib)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        std::lock_guard<std::mutex> lock(channel->mutex);
        // An attrib of 0 matches a slide of any attribute.
        for (const engine::Slide& slide : channel->slides)
            if (attrib == 0 || slide.attrib == attrib)
                return 1;
        return 0;
    });
}

BassBool BASS_ChannelGetInfo(BassDword handle, BassChannelInfo* info)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        if (!info)
            fail(BASS_ERR_ILLPARAM);
        info->freq = channel->sourceRate;
        info->chans = channel->sourceChannels;
        info->flags = channel->flags.load() | (channel->floatSamples ? BASS_FLAG_FLOAT : 0);
        info->ctype = channel->ctype;
        // The conditional covers both tests before it: plain streams and recordings report 32 or
        // 16 bits by sample format, every other type reports 0.
        info->origres = channel->ctype == BASS_CTYPE_STREAM || channel->isRecording ? (channel->floatSamples ? 32 : 16) : 0;
        info->plugin = channel->plugin;
        info->sample = 0;
        // Points into the channel's own string, so it must not be used once the channel is gone.
        info->filename = channel->filename.empty() ? nullptr : channel->filename.c_str();
        return 1;
    });
}

BassQword BASS_ChannelGetLength(BassDword handle, BassDword mode)
{
    return entry<BassQword>(static_cast<BassQword>(-1), [&] {
        auto channel = channelOf(handle);
        if (mode != BASS_POSMODE_BYTE)
            fail(BASS_ERR_ILLTYPE);
        // A negative length means unknown. It has to be caught before the cast below, which would
        // turn it into a huge unsigned number.
        if (channel->lengthFrames < 0)
            fail(BASS_ERR_NOTAVAIL);
        return static_cast<BassQword>(channel->lengthFrames) * channel->bytesPerFrame();
    });
}

BassQword BASS_ChannelGetPosition(BassDword handle, BassDword mode)
{
    return entry<BassQword>(static_cast<BassQword>(-1), [&] {
        auto channel = channelOf(handle);
        if (mode != BASS_POSMODE_BYTE)
            fail(BASS_ERR_ILLTYPE);
        return channel->positionFrames() * channel->bytesPerFrame();
    });
}

// Hands the seek to another thread and blocks until it is answered, the channel dies or kSeekWait
// passes.
BassBool BASS_ChannelSetPosition(BassDword handle, BassQword pos, BassDword mode)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        if (mode != BASS_POSMODE_BYTE)
            fail(BASS_ERR_ILLTYPE);
        if (!channel->seekable)
            fail(BASS_ERR_NOTFILE);
        // Rounds down to a whole frame: with 4 bytes per frame, byte 4003 becomes frame 1000. A
        // frame equal to the length is accepted.
        uint64_t frame = pos / channel->bytesPerFrame();
        if (channel->lengthFrames >= 0 && frame > static_cast<uint64_t>(channel->lengthFrames))
            fail(BASS_ERR_POSITION);
        std::unique_lock<std::mutex> lock(channel->mutex);
        channel->seekRequested = true;
        channel->seekTarget = frame;
        // Numbers this request, so the answer to an earlier seek is not taken for this one.
        uint64_t serial = ++channel->seekSerial;
        channel->wake.notify_all();
        // The wait releases the mutex, letting the answering thread take it, and holds it again on
        // return, so seekResult below is read under the lock.
        bool answered = channel->answered.wait_for(lock, kSeekWait, [&] {
            return channel->dead.load() || channel->seekAnswered == serial;
        });
        if (!answered || channel->dead.load())
            fail(BASS_ERR_HANDLE);
        if (!channel->seekResult)
            fail(BASS_ERR_POSITION);
        return 1;
    });
}

double BASS_ChannelBytes2Seconds(BassDword handle, BassQword pos)
{
    return entry<double>(-1.0, [&] {
        auto channel = channelOf(handle);
        // This is the value BASS_ChannelGetLength and BASS_ChannelGetPosition return on failure,
        // so an unchecked result passed on fails here too.
        if (pos == static_cast<BassQword>(-1))
            fail(BASS_ERR_ILLPARAM);
        // The integer division drops a partial frame first: 176402 bytes at 4 per frame is 44100
        // frames, exactly 1.0 second at 44100 Hz.
        return static_cast<double>(pos / channel->bytesPerFrame()) / channel->sourceRate;
    });
}

BassQword BASS_ChannelSeconds2Bytes(BassDword handle, double pos)
{
    return entry<BassQword>(static_cast<BassQword>(-1), [&] {
        auto channel = channelOf(handle);
        // Written as a negation so that NaN is refused along with negative times.
        if (!(pos >= 0))
            fail(BASS_ERR_ILLPARAM);
        // Floors to whole frames before scaling, so the result is frame-aligned: 0.5 s at 11025 Hz
        // is 5512 frames, or 22048 bytes at 4 per frame.
        return static_cast<BassQword>(std::floor(pos * channel->sourceRate)) * channel->bytesPerFrame();
    });
}

// Bits in the mask are taken from flags and the rest are kept, so a mask of 0 just reads the
// flags.
BassDword BASS_ChannelFlags(BassDword handle, BassDword flags, BassDword mask)
{
    return entry<BassDword>(static_cast<BassDword>(-1), [&] {
        auto channel = channelOf(handle);
        mask &= kChangeableFlags;
        BassDword current = channel->flags.load();
        BassDword next;
        // A failed exchange reloads current, so next is rebuilt from the latest flags and another
        // thread's change is not lost.
        do {
            next = (current & ~mask) | (flags & mask);
        } while (!channel->flags.compare_exchange_weak(current, next));
        return next | (channel->floatSamples ? BASS_FLAG_FLOAT : 0);
    });
}

BassBool BASS_ChannelLock(BassDword handle, BassBool lock)
{
    return entry<BassBool>(0, [&] {
        channelOf(handle)->locked.store(lock != 0);
        return 1;
    });
}

BassDword BASS_ChannelGetDevice(BassDword handle)
{
    return entry<BassDword>(static_cast<BassDword>(-1), [&] {
        auto channel = channelOf(handle);
        // Playback channels share one engine-wide device; a recording reports 0.
        return static_cast<BassDword>(channel->isRecording ? 0 : engine::theEngine().device.load());
    });
}

BassBool BASS_ChannelUpdate(BassDword handle, BassDword)
{
    return entry<BassBool>(0, [&] {
        channelOf(handle)->notify();  // the worker tops the ring up now
        return 1;
    });
}

BassHSync BASS_ChannelSetSync(BassDword handle, BassDword type, BassQword param, BassSyncProc* proc, void* user)
{
    return entry<BassHSync>(0, [&] {
        auto channel = channelOf(handle);
        if (!proc)
            fail(BASS_ERR_ILLPARAM);
        switch (type) {
        case BASS_SYNCTYPE_POS:
        case BASS_SYNCTYPE_END:
        case BASS_SYNCTYPE_FREE:
        case BASS_SYNCTYPE_OGG_CHANGE:
            return channel->addSync(type, param, proc, user);
        case BASS_SYNCTYPE_META: {
            // Registered before the tag is looked at: in the other order, a title arriving in
            // between would be missed. The callback then runs on the caller's thread before this
            // function returns, so it must take the sync handle from its argument.
            BassHSync sync = channel->addSync(type, param, proc, user);
            // A title that came in while the stream was opening is not lost.
            if (channel->tag(BASS_TAGTYPE_META))
                proc(sync, handle, 0, user);
            return sync;
        }
        default:
            fail(BASS_ERR_ILLTYPE);
        }
    });
}

BassDword BASS_ChannelGetData(BassDword handle, void*, BassDword)
{
    // The handle is looked up first, so a bad one gets its own error and not BASS_ERR_NOTAVAIL.
    // The return type is spelled out because the lambda has no return statement to deduce it from.
    return entry<BassDword>(static_cast<BassDword>(-1), [&]() -> BassDword {
        channelOf(handle);
        fail(BASS_ERR_NOTAVAIL);
    });
}

BassBool BASS_ChannelSetLink(BassDword handle, BassDword chan)
{
    // Both handles are checked before the call reports that linking is not available.
    return entry<BassBool>(0, [&]() -> BassBool {
        channelOf(handle);
        channelOf(chan);
        fail(BASS_ERR_NOTAVAIL);
    });
}

BassHFx BASS_ChannelSetFX(BassDword handle, BassDword, int)
{
    return entry<BassHFx>(0, [&]() -> BassHFx {
        channelOf(handle);
        fail(BASS_ERR_NOFX);
    });
}

// Like the three 3D calls after it, checks the handle and then fails with BASS_ERR_NO3D; the
// output pointers of the Get calls are left unwritten.
BassBool BASS_ChannelSet3DPosition(BassDword handle, const Bass3DVector*, const Bass3DVector*, const Bass3DVector*)
{
    return entry<BassBool>(0, [&]() -> BassBool {
        channelOf(handle);
        fail(BASS_ERR_NO3D);
    });
}

BassBool BASS_ChannelGet3DPosition(BassDword handle, Bass3DVector*, Bass3DVector*, Bass3DVector*)
{
    return entry<BassBool>(0, [&]() -> BassBool {
        channelOf(handle);
        fail(BASS_ERR_NO3D);
    });
}

BassBool BASS_ChannelSet3DAttributes(BassDword handle, int, float, float, int, int, float)
{
    return entry<BassBool>(0, [&]() -> BassBool {
        channelOf(handle);
        fail(BASS_ERR_NO3D);
    });
}

BassBool BASS_ChannelGet3DAttributes(BassDword handle, BassDword*, float*, float*, BassDword*, BassDword*, float*)
{
    return entry<BassBool>(0, [&]() -> BassBool {
        channelOf(handle);
        fail(BASS_ERR_NO3D);
    });
}

}  // extern "C"
