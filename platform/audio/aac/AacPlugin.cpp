// The AAC decoder module (ADTS; AAC-LC and HE-AAC v1/v2) on libfaad2,
// loaded by the engine at run time.
#include "platform/audio/AudioApi.h"
#include "platform/audio/engine/PluginAbi.h"

#include <neaacdec.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr size_t kHeaderBytes = 7;
constexpr size_t kMaxBuffered = 1 << 20;  // input kept while looking for a frame

struct Decoder {
    NeAACDecHandle handle = nullptr;
    bool started = false;
    std::vector<uint8_t> input;
    size_t offset = 0;  // first unread byte of input
};

bool isSync(const uint8_t* bytes) { return bytes[0] == 0xFF && (bytes[1] & 0xF6) == 0xF0; }

size_t frameLength(const uint8_t* bytes)
{
    return (size_t(bytes[3] & 0x03) << 11) | (size_t(bytes[4]) << 3) | (size_t(bytes[5]) >> 5);
}

// 1: a frame header at bytes; 0: not one; -1: cannot tell yet.
int frameAt(const uint8_t* bytes, size_t available)
{
    if (available < kHeaderBytes)
        return -1;
    if (!isSync(bytes) || ((bytes[2] >> 2) & 0x0F) > 11)
        return 0;
    size_t length = frameLength(bytes);
    if (length < kHeaderBytes)
        return 0;
    if (available >= length + 2)
        return isSync(bytes + length) ? 1 : 0;
    return 1;
}

int probe(const uint8_t* bytes, size_t count)
{
    return count >= kHeaderBytes && frameAt(bytes, count) == 1 ? 1 : 0;
}

void* create()
{
    auto* decoder = new (std::nothrow) Decoder;
    if (!decoder)
        return nullptr;
    decoder->handle = NeAACDecOpen();
    if (!decoder->handle) {
        delete decoder;
        return nullptr;
    }
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(decoder->handle);
    config->outputFormat = FAAD_FMT_FLOAT;
    config->downMatrix = 1;
    NeAACDecSetConfiguration(decoder->handle, config);
    return decoder;
}

void destroy(void* state)
{
    auto* decoder = static_cast<Decoder*>(state);
    NeAACDecClose(decoder->handle);
    delete decoder;
}

int feed(void* state, const uint8_t* bytes, size_t count)
{
    auto* decoder = static_cast<Decoder*>(state);
    try {
        if (decoder->offset > 0) {
            decoder->input.erase(decoder->input.begin(), decoder->input.begin() + static_cast<std::ptrdiff_t>(decoder->offset));
            decoder->offset = 0;
        }
        if (decoder->input.size() > kMaxBuffered)
            decoder->input.clear();  // no frame in a megabyte: start afresh
        decoder->input.insert(decoder->input.end(), bytes, bytes + count);
        return 1;
    } catch (...) {
        return 0;
    }
}

size_t decode(void* state, float* out, size_t capacity, uint32_t* rate, uint32_t* channels)
{
    auto* decoder = static_cast<Decoder*>(state);
    std::vector<uint8_t>& input = decoder->input;
    for (;;) {
        size_t available = input.size() - decoder->offset;
        uint8_t* at = input.data() + decoder->offset;
        int found = frameAt(at, available);
        if (found < 0)
            return 0;
        if (found == 0) {
            ++decoder->offset;  // resynchronise on the next header
            continue;
        }
        size_t length = frameLength(at);
        if (available < length)
            return 0;
        if (!decoder->started) {
            unsigned long sampleRate = 0;
            unsigned char channelCount = 0;
            if (NeAACDecInit(decoder->handle, at, static_cast<unsigned long>(available), &sampleRate, &channelCount) < 0) {
                ++decoder->offset;
                continue;
            }
            decoder->started = true;
        }
        NeAACDecFrameInfo info{};
        void* samples = NeAACDecDecode(decoder->handle, &info, at, static_cast<unsigned long>(length));
        decoder->offset += info.error || info.bytesconsumed == 0 ? length : std::min<size_t>(info.bytesconsumed, available);
        if (info.error || !samples || info.samples == 0 || info.channels == 0)
            continue;
        size_t count = std::min<size_t>(info.samples, capacity / info.channels * info.channels);
        std::memcpy(out, samples, count * sizeof(float));
        *rate = static_cast<uint32_t>(info.samplerate);
        *channels = info.channels;
        return count;
    }
}

const KestrunePluginApi api = {
    KESTRUNE_PLUGIN_ABI_VERSION, BASS_CTYPE_AAC, "AAC", probe, create, destroy, feed, decode,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const KestrunePluginApi* kestrunePluginEntry(void)
{
    return &api;
}
