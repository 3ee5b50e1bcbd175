// Compressed formats to float samples, pulled on the stream's decode thread.
#pragma once

#include "platform/audio/engine/ByteSource.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Decoder {
public:
    virtual ~Decoder() = default;
    // Writes interleaved floats, at most capacity of them and a whole number
    // of frames; 0 with end set when nothing more will come. rate() and
    // channels() describe what the last call returned and may change between calls.
    virtual size_t decode(float* out, size_t capacity, bool& end) = 0;
    uint32_t rate() const { return sampleRate; }
    uint32_t channels() const { return channelCount; }
    // Frames in the whole stream, -1 when unknown.
    virtual int64_t lengthFrames() const { return -1; }
    BassDword ctype() const { return channelType; }
    BassHPlugin plugin() const { return pluginHandle; }

    // A new logical stream started (chained Ogg): its comment block, and
    // whether it replaces an earlier one. Called on the decode thread.
    std::function<void(const std::string& comments, bool replaced)> onComments;

protected:
    uint32_t sampleRate = 0;
    uint32_t channelCount = 0;
    BassDword channelType = 0;
    BassHPlugin pluginHandle = 0;
};

// The sample rates a decoded stream may have: below them each input frame
// would become a long stretch of output, and above them no device plays.
constexpr uint32_t kMinSourceRate = 8000;
constexpr uint32_t kMaxSourceRate = 192000;
inline bool isPlayableRate(uint32_t rate) { return rate >= kMinSourceRate && rate <= kMaxSourceRate; }

// Picks the decoder by the first bytes and reads until the format is known.
// Null with the error code (FILEFORM, CODEC) when no decoder takes the bytes
// or their rate is not playable.
// onComments is armed before the first logical stream is read.
std::unique_ptr<Decoder> openDecoder(PeekSource& source, int& error,
    std::function<void(const std::string&, bool)> onComments = {});

std::unique_ptr<Decoder> openMp3Decoder(PeekSource& source);
// The first loaded plug-in whose streams have this channel type; null when none is loaded.
std::unique_ptr<Decoder> openPluginDecoder(PeekSource& source, BassDword ctype);
std::unique_ptr<Decoder> openVorbisDecoder(PeekSource& source, std::function<void(const std::string&, bool)> onComments);

}  // namespace engine
