// Chooses a decoder by sniffing the first bytes, and runs plug-in decoders.
#include "platform/audio/engine/Decoder.h"

#include "platform/audio/engine/Plugins.h"

#include <cstring>

namespace engine {

namespace {

// Picks a decoder for a source from its first bytes and adapts plug-ins to the Decoder interface.
// The tests run from the surest sign to the weakest: the Ogg mark, then each plug-in's own probe
// past any ID3 tag, then a refusal of bare AAC, and last the MP3 decoder, which judges for itself.
// A plug-in decoder keeps one decoded frame in pending; pull() refills it and decode() hands it
// out in pieces.
constexpr size_t kSniffBytes = 4096;
constexpr size_t kPluginFeed = 8192;
constexpr size_t kMaxBytesBeforeOutput = 512 * 1024;

class PluginDecoder : public Decoder {
public:
    PluginDecoder(PeekSource& source, const LoadedPlugin& plugin) : source(source), api(plugin.api)
    {
        state = api->create();
        channelType = api->ctype;
        pluginHandle = plugin.handle;
    }
    ~PluginDecoder() override
    {
        if (state)
            api->destroy(state);
    }

    // Decodes the first frame to learn the format. The frame stays in pending, so the first
    // decode() returns it and no sound is lost.
    bool open()
    {
        if (!state)
            return false;
        size_t before = source.position();
        while (pending.empty()) {
            if (source.position() - before > kMaxBytesBeforeOutput || !pull())
                return false;
        }
        sampleRate = pendingRate;
        channelCount = pendingChannels;
        return true;
    }

    size_t decode(float* out, size_t capacity, bool& end) override
    {
        end = false;
        for (;;) {
            if (!pending.empty()) {
                // A new format is announced by returning 0 with end false. The samples stay in
                // pending for the next call, when the formats agree.
                if (pendingRate != sampleRate || pendingChannels != channelCount) {
                    sampleRate = pendingRate;
                    channelCount = pendingChannels;
                    return 0;
                }
                // Takes whole frames that fit: 2304 pending stereo samples with room for 1000 go
                // out as 1000, 1000 and 304.
                size_t take = std::min(pending.size() - pendingOffset, (capacity / channelCount) * channelCount);
                std::memcpy(out, pending.data() + pendingOffset, take * sizeof(float));
                pendingOffset += take;
                if (pendingOffset == pending.size()) {
                    pending.clear();
                    pendingOffset = 0;
                }
                return take;
            }
            if (!pull()) {
                end = true;
                return 0;
            }
        }
    }

private:
    // Decodes one frame into pending, feeding more bytes as needed. False at the end.
    bool pull()
    {
        scratch.resize(16384);
        for (;;) {
            uint32_t rate = 0;
            uint32_t channels = 0;
            // The plug-in is asked for output before it is fed, so what it already holds is
            // drained before more is read.
            size_t got = api->decode(state, scratch.data(), scratch.size(), &rate, &channels);
            if (got > 0 && rate > 0 && channels > 0) {
                // Cuts off an incomplete last frame: 2305 samples in stereo become 2304.
                pending.assign(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(got - got % channels));
                pendingOffset = 0;
                pendingRate = rate;
                pendingChannels = channels;
                if (!pending.empty())
                    return true;
                // Less than one whole frame came out, so the plug-in is asked again.
                continue;
            }
            uint8_t bytes[kPluginFeed];
            size_t read = source.read(bytes, sizeof bytes);
            // The end of the source and a refused feed both end the stream.
            if (read == 0 || !api->feed(state, bytes, read))
                return false;
        }
    }

    PeekSource& source;
    // Points to the plug-in's function table, so the plug-in must stay loaded while this decoder
    // exists.
    const KestrunePluginApi* api;
    void* state = nullptr;
    std::vector<float> scratch;
    std::vector<float> pending;
    size_t pendingOffset = 0;
    uint32_t pendingRate = 0;
    uint32_t pendingChannels = 0;
};

// Matches the twelve sync bits and requires both layer bits to be zero, as in AAC's ADTS headers.
// A second byte of 0xF1 masks to 0xF0 and matches; 0xFB, common in MP3, masks to 0xF2 and does
// not.
bool looksLikeAdts(const uint8_t* bytes, size_t count)
{
    return count >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xF6) == 0xF0;
}

}  // namespace

// For a caller that already knows the type. The first plug-in of that type decides: if it cannot
// open the stream, no other is tried, as it may already have read from the source.
std::unique_ptr<Decoder> openPluginDecoder(PeekSource& source, BassDword ctype)
{
    for (const LoadedPlugin& plugin : loadedPlugins()) {
        if (plugin.api->ctype == ctype) {
            auto decoder = std::make_unique<PluginDecoder>(source, plugin);
            if (!decoder->open())
                return nullptr;
            return decoder;
        }
    }
    return nullptr;
}

namespace {

std::unique_ptr<Decoder> sniffDecoder(PeekSource& source, int& error,
    std::function<void(const std::string&, bool)> onComments)
{
    // Set in advance so that each failing return below reports it; a decoder that opens resets it
    // to 0.
    error = BASS_ERR_FILEFORM;
    const std::vector<uint8_t>& head = source.peek(kSniffBytes);
    if (head.size() < 4)
        return nullptr;
    if (std::memcmp(head.data(), "OggS", 4) == 0)
    {
        auto decoder = openVorbisDecoder(source, std::move(onComments));
        if (decoder)
            error = 0;
        return decoder;
    }

    size_t start = 0;
    if (head.size() >= 10 && std::memcmp(head.data(), "ID3", 3) == 0) {
        // The tag stores its size as seven bits a byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, and
        // with the 10-byte header the audio starts at 267.
        size_t tagSize = (size_t(head[6] & 0x7F) << 21) | (size_t(head[7] & 0x7F) << 14)
            | (size_t(head[8] & 0x7F) << 7) | size_t(head[9] & 0x7F);
        // A tag longer than the sniffed bytes leaves nothing to probe, so the stream goes on to
        // the MP3 decoder.
        start = std::min(head.size(), 10 + tagSize);
    }
    const uint8_t* at = head.data() + start;
    size_t left = head.size() - start;
    for (const LoadedPlugin& plugin : loadedPlugins()) {
        if (left > 0 && plugin.api->probe(at, left)) {
            auto decoder = std::make_unique<PluginDecoder>(source, plugin);
            if (!decoder->open())
                return nullptr;
            error = 0;
            return decoder;
        }
    }
    // Tested after the plug-ins, so one that handles AAC has had its chance. Without this the MP3
    // decoder would search the stream for a format.
    if (looksLikeAdts(at, left))
        return nullptr;  // AAC without its plug-in
    auto decoder = openMp3Decoder(source);
    if (decoder)
        error = 0;
    return decoder;
}

}  // namespace

std::unique_ptr<Decoder> openDecoder(PeekSource& source, int& error,
    std::function<void(const std::string&, bool)> onComments)
{
    std::unique_ptr<Decoder> decoder = sniffDecoder(source, error, std::move(onComments));
    // Checked here once for whichever decoder was chosen; the error is set again because sniffing
    // has already cleared it.
    if (decoder && !isPlayableRate(decoder->rate())) {
        error = BASS_ERR_FILEFORM;
        return nullptr;
    }
    return decoder;
}

}  // namespace engine
