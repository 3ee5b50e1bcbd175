// A channel's worker thread: decodes ahead into the channel's ring, converts
// to the device format, and handles seeks, slides, position and end syncs.
#include "platform/audio/engine/Engine.h"
#include "platform/audio/engine/Resampler.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

constexpr auto kIdleWait = std::chrono::milliseconds(10);
constexpr auto kLongestWait = std::chrono::seconds(1);
// What the ring keeps beyond the output's next block when the decoder lets it
// run down before refilling it whole.
constexpr auto kRefillMargin = std::chrono::milliseconds(100);
constexpr size_t kChunk = 8192;  // samples produced per step
// Output samples a step aims to add to the backlog. At least one input frame
// goes in, so only a ratio past that (a user stream's own rate) makes more.
constexpr size_t kMaxStepOutput = 2 * kChunk;

// Producer samples to stereo at the device rate, with a backlog for what the
// ring could not take yet.
class Pipeline {
public:
    explicit Pipeline(uint32_t deviceRate) : deviceRate(deviceRate), input(kChunk) {}

    // One step; false when there was nothing to do (ring full, or all done).
    bool step(Producer& producer, Channel& channel)
    {
        if (drainBacklog(channel.pcm))
            return true;
        if (backlogOffset < backlog.size())
            return false;
        if (producerEnded) {
            if (resampler && !flushed) {
                resampler->flush(backlog);
                flushed = true;
                return true;
            }
            return false;
        }
        if (channel.pcm.space() < 2048)
            return false;
        bool end = false;
        size_t got = producer.produce(input.data(), request(producer, channel), end);
        producerEnded = end;
        uint32_t channels = producer.channels();
        uint32_t rate = sourceRate(producer, channel);
        if (got == 0 || channels == 0 || rate == 0)
            return true;
        if (rate == deviceRate && !resampler) {
            // Stereo at the device rate goes into the ring as it came from the decoder.
            if (channels == 2) {
                keep(input.data(), got, channel.pcm);
            } else {
                toStereo(got, channels);
                keep(stereo.data(), stereo.size(), channel.pcm);
            }
            return true;
        }
        toStereo(got, channels);
        if (!resampler || rate != resamplerRate) {
            if (resampler)
                resampler->flush(backlog);
            resampler = rate == deviceRate ? nullptr : std::make_unique<Resampler>(rate, deviceRate);
            resamplerRate = rate;
        }
        if (resampler)
            resampler->process(stereo.data(), stereo.size() / 2, backlog);
        else
            backlog.insert(backlog.end(), stereo.begin(), stereo.end());
        drainBacklog(channel.pcm);
        return true;
    }

    bool done() const { return producerEnded && backlogOffset >= backlog.size() && (!resampler || flushed); }

    void reset()
    {
        backlog.clear();
        backlogOffset = 0;
        resampler.reset();
        producerEnded = false;
        flushed = false;
    }

private:
    static uint32_t sourceRate(const Producer& producer, const Channel& channel)
    {
        float speed = channel.frequency.load();
        return speed > 0 ? static_cast<uint32_t>(speed) : producer.rate();
    }

    // Upsampling multiplies what a step makes: far below the device rate,
    // fewer input frames (at least one) keep the backlog small.
    size_t request(const Producer& producer, const Channel& channel) const
    {
        uint32_t rate = sourceRate(producer, channel);
        uint32_t channels = producer.channels();
        if (rate == 0 || channels == 0 || rate >= deviceRate)
            return input.size();
        size_t frames = std::max<size_t>(1, uint64_t(kMaxStepOutput / 2) * rate / deviceRate);
        return std::min(input.size(), frames * channels);
    }

    bool drainBacklog(Ring<float>& ring)
    {
        if (backlogOffset >= backlog.size())
            return false;
        size_t wrote = ring.write(backlog.data() + backlogOffset, backlog.size() - backlogOffset);
        backlogOffset += wrote;
        if (backlogOffset >= backlog.size()) {
            backlog.clear();
            backlogOffset = 0;
        }
        return wrote > 0;
    }

    // The backlog is empty here: what the ring does not take waits in it.
    void keep(const float* samples, size_t count, Ring<float>& ring)
    {
        size_t wrote = ring.write(samples, count);
        backlog.assign(samples + wrote, samples + count);
        backlogOffset = 0;
    }

    void toStereo(size_t samples, uint32_t channels)
    {
        size_t frames = samples / channels;
        stereo.resize(frames * 2);
        for (size_t f = 0; f < frames; ++f) {
            const float* frame = &input[f * channels];
            stereo[2 * f] = frame[0];
            stereo[2 * f + 1] = channels > 1 ? frame[1] : frame[0];
        }
    }

    uint32_t deviceRate;
    std::vector<float> input;
    std::vector<float> stereo;
    std::vector<float> backlog;
    size_t backlogOffset = 0;
    std::unique_ptr<Resampler> resampler;
    uint32_t resamplerRate = 0;
    bool producerEnded = false;
    bool flushed = false;
};

void applySlides(Channel& channel, std::unique_lock<std::mutex>& lock)
{
    (void)lock;  // held: slides live under the channel's mutex
    auto now = std::chrono::steady_clock::now();
    for (auto slide = channel.slides.begin(); slide != channel.slides.end();) {
        double t = slide->length.count() > 0
            ? std::chrono::duration<double, std::milli>(now - slide->start).count() / static_cast<double>(slide->length.count())
            : 1.0;
        t = std::clamp(t, 0.0, 1.0);
        float value = slide->from + static_cast<float>(t) * (slide->to - slide->from);
        if (slide->attrib == BASS_ATTRIB_VOL)
            channel.volume.store(value);
        else if (slide->attrib == BASS_ATTRIB_PAN)
            channel.pan.store(value);
        else if (slide->attrib == BASS_ATTRIB_FREQ)
            channel.frequency.store(value);
        slide = t >= 1.0 ? channel.slides.erase(slide) : slide + 1;
    }
}

void positionAt(Channel& channel, Pipeline& pipeline, uint64_t frame, bool& ok)
{
    channel.held.store(true);
    if (std::shared_ptr<Output> output = theEngine().output())
        output->barrier();
    channel.pcm.discard();  // the mixer keeps off the ring while held
    ok = channel.producer->seekFrame(frame);
    channel.fileRead.store(channel.producer->bytePosition());
    pipeline.reset();
    channel.playedFrames.store(0);
    if (ok)
        channel.baseFrame.store(frame);
    channel.finished.store(false);
    channel.ended.store(false);
    channel.resetPositions();
    channel.held.store(false);
}

void reachEnd(Channel& channel, Pipeline& pipeline)
{
    if ((channel.flags.load() & BASS_FLAG_LOOP) && channel.seekable) {
        channel.fire(BASS_SYNCTYPE_END, 0);
        bool ok = false;
        positionAt(channel, pipeline, 0, ok);
        if (ok)
            return;
    }
    channel.ended.store(true);
    channel.state.store(BASS_STATE_STOPPED);
    channel.buffering->playedToTheEnd();
    channel.fire(BASS_SYNCTYPE_END, 0);
    if (channel.flags.load() & BASS_FLAG_AUTOFREE)
        freeChannel(channel.handle);
}

void decodeLoop(Channel& channel)
{
    Pipeline pipeline(channel.deviceRate);
    std::unique_lock<std::mutex> lock(channel.mutex);
    while (!channel.dead.load()) {
        if (channel.seekRequested || channel.restartRequested) {
            bool restart = channel.restartRequested;
            bool seek = channel.seekRequested;
            uint64_t target = restart ? 0 : channel.seekTarget;
            uint64_t serial = channel.seekSerial;
            channel.seekRequested = channel.restartRequested = false;
            lock.unlock();
            bool ok = false;
            positionAt(channel, pipeline, target, ok);
            lock.lock();
            if (seek) {
                channel.seekResult = ok;
                channel.seekAnswered = serial;
                channel.answered.notify_all();
            }
        }
        if (!channel.slides.empty())
            applySlides(channel, lock);
        lock.unlock();

        channel.firePositions();
        bool progressed = pipeline.step(*channel.producer, channel);
        channel.fileRead.store(channel.producer->bytePosition());
        if (pipeline.done())
            channel.finished.store(true);
        if (channel.finished.load() && !channel.ended.load() && channel.pcm.available() == 0
            && channel.state.load() == BASS_STATE_PLAYING) {
            reachEnd(channel, pipeline);
            progressed = true;
        }

        // With nothing timed pending, sleep until the ring is down to the
        // output's next block and a margin, then refill it whole: a few large
        // batches a second instead of many small ones.
        auto wait = kIdleWait;
        if (!progressed && channel.slides.empty() && !channel.hasPendingPositions()) {
            auto buffered = std::chrono::milliseconds(channel.pcm.available() / 2 * 1000 / channel.deviceRate);
            auto lowWater = std::chrono::milliseconds(theEngine().outputLatencyMs()) + kRefillMargin;
            wait = std::clamp<std::chrono::milliseconds>(buffered - lowWater, kIdleWait, kLongestWait);
        }
        lock.lock();
        if (!progressed)
            channel.wake.wait_for(lock, wait, [&] {
                return channel.dead.load() || channel.seekRequested || channel.restartRequested;
            });
    }
}

}  // namespace

void runWorker(std::shared_ptr<Channel> channel)
{
    { std::lock_guard<std::mutex> started(channel->mutex); }
    if (channel->work)
        channel->work(*channel);
    else
        decodeLoop(*channel);
    // Closing the source here keeps every procedure of the stream on this thread.
    channel->producer.reset();
}

}  // namespace engine
