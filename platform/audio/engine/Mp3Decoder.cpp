// MPEG audio through libmpg123 in feed mode. Feed mode lets a garbled stretch
// be skipped by reopening the feed instead of ending the stream.
#include "platform/audio/engine/Decoder.h"

#include <mpg123.h>

#include <mutex>

namespace engine {

namespace {

// Decodes MPEG audio to interleaved floats by pushing source bytes into libmpg123 and pulling
// samples back out. open() feeds until the library reports a format, which fills in the sample
// rate and channel count that decode() divides by, so it must succeed first. decode() then
// alternates between reading and feeding, and both share reopen() to restart the feed after an
// error while the source keeps its position.
constexpr size_t kFeedChunk = 16384;
// With full chunks of 16384 bytes this allows 32 feeds.
constexpr size_t kMaxBytesBeforeFormat = 512 * 1024;  // a non-MPEG file is refused after this
constexpr int kMaxReopensWithoutOutput = 64;

struct HandleFree {
    void operator()(mpg123_handle* handle) const noexcept { mpg123_delete(handle); }
};

class Mp3Decoder : public Decoder {
public:
    explicit Mp3Decoder(PeekSource& source) : source(source) { channelType = BASS_CTYPE_MP3; }

    // Reads zero bytes of output in a loop, so the library parses headers without handing out
    // samples. Each round either finds the format, ends the attempt, or feeds one more chunk and
    // counts its bytes towards the limit.
    bool open()
    {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        if (!reopen())
            return false;
        if (source.size() > 0)
            mpg123_set_filesize(handle.get(), static_cast<off_t>(source.size()));
        size_t fed = 0;
        while (fed < kMaxBytesBeforeFormat) {
            unsigned char none[4];
            size_t done = 0;
            int rc = mpg123_read(handle.get(), none, 0, &done);
            if (rc == MPG123_NEW_FORMAT)
                return readFormat();
            // An error restarts the feed and falls through to the branch below, which supplies
            // fresh bytes.
            if (rc == MPG123_ERR && !reopen())
                return false;
            if (rc == MPG123_NEED_MORE || rc == MPG123_ERR || rc == MPG123_OK) {
                size_t got = feed();
                if (got == 0)
                    return false;
                fed += got;
            } else if (rc == MPG123_DONE) {
                return false;
            }
        }
        return false;
    }

    // Returns the number of floats written, not frames. Zero with end false means the format has
    // changed and the caller should call again; zero with end true means the stream is over.
    size_t decode(float* out, size_t capacity, bool& end) override
    {
        end = false;
        // Counted per call, so a call that yields samples leaves the next one a full allowance.
        int reopens = 0;
        for (;;) {
            size_t done = 0;
            // Rounds down to whole frames: a capacity of 4097 floats in stereo asks for 4096,
            // which is 16384 bytes.
            size_t bytes = (capacity / channelCount) * channelCount * sizeof(float);
            int rc = mpg123_read(handle.get(), reinterpret_cast<unsigned char*>(out), bytes, &done);
            // Samples can arrive together with a status such as MPG123_NEED_MORE, so they are
            // delivered before the status is looked at.
            if (done > 0)
                return done / sizeof(float);
            switch (rc) {
            case MPG123_NEW_FORMAT:
                readFormat();
                return 0;  // the caller sees the new format before any sample of it
            case MPG123_NEED_MORE:
                if (feed() == 0) {
                    end = true;
                    return 0;
                }
                break;
            case MPG123_DONE:
                end = true;
                return 0;
            case MPG123_OK:
                break;
            default:
                // Lost sync beyond what the decoder recovers from: start a
                // fresh feed at the next bytes.
                if (++reopens > kMaxReopensWithoutOutput || !reopen()) {
                    end = true;
                    return 0;
                }
                if (feed() == 0) {
                    end = true;
                    return 0;
                }
            }
        }
    }

    int64_t lengthFrames() const override
    {
        // libmpg123 counts samples per channel, and gives a negative value when it has no length;
        // that and zero both become -1.
        off_t length = mpg123_length(handle.get());
        return length > 0 ? static_cast<int64_t>(length) : -1;
    }

private:
    // Creates the handle the first time and reuses it afterwards, setting the parameters and
    // formats again before the feed is opened.
    bool reopen()
    {
        int error = 0;
        if (handle)
            mpg123_close(handle.get());
        else
            handle.reset(mpg123_new(nullptr, &error));
        if (!handle)
            return false;
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, -1, 0.0);
        // Clears the accepted formats, then allows 32-bit float alone at each rate the library
        // lists. decode() relies on this when it passes its float buffer as bytes.
        mpg123_format_none(handle.get());
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
        return mpg123_open_feed(handle.get()) == MPG123_OK;
    }

    size_t feed()
    {
        unsigned char buffer[kFeedChunk];
        size_t got = source.read(buffer, sizeof buffer);
        if (got > 0)
            mpg123_feed(handle.get(), buffer, got);
        return got;
    }

    bool readFormat()
    {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0)
            return false;
        sampleRate = static_cast<uint32_t>(rate);
        channelCount = static_cast<uint32_t>(channels);
        return true;
    }

    // Held by reference, so the source must outlive the decoder.
    PeekSource& source;
    std::unique_ptr<mpg123_handle, HandleFree> handle;
};

}  // namespace

std::unique_ptr<Decoder> openMp3Decoder(PeekSource& source)
{
    auto decoder = std::make_unique<Mp3Decoder>(source);
    if (!decoder->open())
        return nullptr;
    return decoder;
}

}  // namespace engine
