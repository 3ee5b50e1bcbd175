// User-procedure and decoder producers.
#include "platform/audio/engine/Producer.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Supplies interleaved float samples from one of two origins behind the same interface. The user
// variant asks a callback for bytes, trims the answer to whole frames and converts 16-bit samples
// to floats. The decoder variant passes requests on to a decoder that reads from a byte source it
// owns as well; it seeks by rewinding that source, opening a new decoder and discarding output up
// to the target, while the user variant refuses to seek.
class UserProducer : public Producer {
public:
    UserProducer(BassHStream handle, uint32_t rate, uint32_t channels, bool floatSamples, BassStreamProc* proc,
        void* user)
        : handle(handle), sampleRate(rate), channelCount(channels), floatSamples(floatSamples), proc(proc), user(user)
    {
    }

    size_t produce(float* out, size_t capacity, bool& end) override
    {
        end = false;
        // Whole frames only, at most 4096 a call; the divisions here and below need a non-zero
        // channel count.
        size_t frames = std::min<size_t>(capacity / channelCount, 4096);
        size_t sampleBytes = floatSamples ? 4 : 2;
        size_t bytes = frames * channelCount * sampleBytes;
        buffer.resize(bytes);
        BassDword result = proc(handle, buffer.data(), static_cast<BassDword>(bytes), user);
        // The end flag shares the return value with the byte count, so it is masked off before
        // counting; bytes returned along with it are still delivered.
        if (result & BASS_STREAMPROC_END) {
            end = true;
            result &= ~BASS_STREAMPROC_END;
        }
        // Clamps a count larger than the request and drops a partial frame: 10 bytes of 16-bit
        // stereo give 10 / 4 = 2 frames, so 4 samples.
        size_t got = std::min<size_t>(result, bytes) / (sampleBytes * channelCount) * channelCount;
        if (floatSamples) {
            const float* samples = reinterpret_cast<const float*>(buffer.data());
            std::copy(samples, samples + got, out);
        } else {
            const int16_t* samples = reinterpret_cast<const int16_t*>(buffer.data());
            for (size_t i = 0; i < got; ++i)
                out[i] = samples[i] / 32768.0f;
        }
        return got;
    }
    uint32_t rate() const override { return sampleRate; }
    uint32_t channels() const override { return channelCount; }
    bool seekFrame(uint64_t) override { return false; }

private:
    BassHStream handle;
    uint32_t sampleRate;
    uint32_t channelCount;
    bool floatSamples;
    BassStreamProc* proc;
    void* user;
    std::vector<uint8_t> buffer;  // aligned for floats by the allocator
};

}  // namespace

std::unique_ptr<Producer> userProducer(BassHStream handle, uint32_t rate, uint32_t channels, bool floatSamples,
    BassStreamProc* proc, void* user)
{
    return std::make_unique<UserProducer>(handle, rate, channels, floatSamples, proc, user);
}

// The source is declared before the decoder in the class, so the decoder is destroyed first, while
// the bytes it reads still exist.
DecoderProducer::DecoderProducer(std::unique_ptr<PeekSource> source, std::unique_ptr<Decoder> decoder,
    std::function<void(const std::string&, bool)> onComments)
    : bytes(std::move(source)), decoder(std::move(decoder)), onComments(std::move(onComments))
{
}

size_t DecoderProducer::produce(float* out, size_t capacity, bool& end)
{
    size_t got = decoder->decode(out, capacity, end);
    // Checked after decoding, because the decode call itself may move on to a link with another
    // rate.
    if (!isPlayableRate(decoder->rate())) {
        end = true;  // a chained link at a rate no stream may have ends the stream
        return 0;
    }
    return got;
}

bool DecoderProducer::seekFrame(uint64_t frame)
{
    if (bytes->size() < 0 || !bytes->seek(0))
        return false;
    // Start over and decode up to the frame: exact for every format, and
    // files are short enough that the cost is a fraction of a second.
    int error = 0;
    // Reopening reads the opening comments again; the relay swallows that first report and passes
    // on later ones.
    bool first = true;
    auto relay = [this, first](const std::string& comments, bool replaced) mutable {
        if (first) {
            first = false;
            return;
        }
        if (onComments)
            onComments(comments, replaced);
    };
    // The old decoder goes before the new one starts reading, so two never share the source.
    decoder.reset();
    std::unique_ptr<Decoder> fresh = openDecoder(*bytes, error, relay);
    if (!fresh)
        return false;
    decoder = std::move(fresh);
    std::vector<float> scratch(16384);
    uint64_t skipped = 0;
    while (skipped < frame) {
        bool end = false;
        // The last request is cut to land exactly on the target. For stereo frame 10000 the first
        // pass asks for 16384 samples (8192 frames), the second for 1808 * 2 = 3616.
        size_t want = std::min<uint64_t>((frame - skipped) * decoder->channels(), scratch.size());
        size_t got = decoder->decode(scratch.data(), want, end);
        skipped += got / decoder->channels();
        if (end)
            return false;  // the stream is shorter than the target
    }
    return true;
}

}  // namespace engine
