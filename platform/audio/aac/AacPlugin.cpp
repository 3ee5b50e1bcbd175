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
// A stream that gives no sound within this much is not one we can play.
constexpr size_t kMaxBytesBeforeSound = 64 * 1024;

struct Decoder {
    NeAACDecHandle handle = nullptr;
    bool started = false;
    bool sounded = false;  // a frame gave samples
    bool refused = false;  // no sound within the first bytes: takes no more input
    size_t searched = 0;   // bytes passed over before the first sound
    int32_t badConfig = -1;  // the header set-up last failed on
    std::vector<uint8_t> input;
    size_t offset = 0;  // first unread byte of input
};

bool isSync(const uint8_t* bytes) { return bytes[0] == 0xFF && (bytes[1] & 0xF6) == 0xF0; }

// What decoder set-up takes from a header: the format version, profile,
// sampling index and channel layout.
int32_t configOf(const uint8_t* bytes)
{
    return int32_t(bytes[1] & 0x08) << 16 | int32_t(bytes[2] & 0xFD) << 8 | (bytes[3] & 0xC0);
}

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

NeAACDecHandle openHandle()
{
    NeAACDecHandle handle = NeAACDecOpen();
    if (!handle)
        return nullptr;
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(handle);
    config->outputFormat = FAAD_FMT_FLOAT;
    config->downMatrix = 1;
    NeAACDecSetConfiguration(handle, config);
    return handle;
}

// A failed NeAACDecInit keeps what it allocated in the handle, and a second
// one on the same handle allocates again: only a fresh handle lets it go.
bool reopen(Decoder& decoder)
{
    NeAACDecClose(decoder.handle);
    decoder.handle = openHandle();
    decoder.refused = decoder.refused || !decoder.handle;
    return decoder.handle != nullptr;
}

// Counts bytes passed over before the first sound; too many refuse the stream.
void passOver(Decoder& decoder, size_t bytes)
{
    if (!decoder.sounded) {
        decoder.searched += bytes;
        decoder.refused = decoder.searched > kMaxBytesBeforeSound;
    }
}

void* create()
{
    auto* decoder = new (std::nothrow) Decoder;
    if (!decoder)
        return nullptr;
    decoder->handle = openHandle();
    if (!decoder->handle) {
        delete decoder;
        return nullptr;
    }
    return decoder;
}

void destroy(void* state)
{
    auto* decoder = static_cast<Decoder*>(state);
    if (decoder->handle)
        NeAACDecClose(decoder->handle);
    delete decoder;
}

int feed(void* state, const uint8_t* bytes, size_t count)
{
    auto* decoder = static_cast<Decoder*>(state);
    if (decoder->refused)
        return 0;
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
        if (decoder->refused)
            return 0;
        size_t available = input.size() - decoder->offset;
        uint8_t* at = input.data() + decoder->offset;
        int found = frameAt(at, available);
        if (found < 0)
            return 0;
        if (found == 0) {
            ++decoder->offset;  // resynchronise on the next header
            passOver(*decoder, 1);
            continue;
        }
        size_t length = frameLength(at);
        if (available < length)
            return 0;
        if (!decoder->started) {
            // A set-up that failed fails again on the same header: a run of
            // them is passed over without another try.
            bool tried = configOf(at) == decoder->badConfig;
            unsigned long sampleRate = 0;
            unsigned char channelCount = 0;
            if (tried || NeAACDecInit(decoder->handle, at, static_cast<unsigned long>(available), &sampleRate, &channelCount) < 0) {
                decoder->badConfig = configOf(at);
                ++decoder->offset;
                if (!tried && !reopen(*decoder))
                    return 0;
                passOver(*decoder, 1);
                continue;
            }
            decoder->started = true;
        }
        NeAACDecFrameInfo info{};
        void* samples = NeAACDecDecode(decoder->handle, &info, at, static_cast<unsigned long>(length));
        size_t consumed = info.error || info.bytesconsumed == 0 ? length : std::min<size_t>(info.bytesconsumed, available);
        decoder->offset += consumed;
        if (info.error || !samples || info.samples == 0 || info.channels == 0) {
            passOver(*decoder, consumed);
            continue;
        }
        decoder->sounded = true;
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
