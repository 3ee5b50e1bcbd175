// What a channel's decode thread pulls samples from: a user procedure or a
// decoder over a byte source.
#pragma once

#include "platform/audio/engine/Decoder.h"

#include <memory>

namespace engine {

class Producer {
public:
    virtual ~Producer() = default;
    // Interleaved floats in rate()/channels(), at most capacity of them; end
    // set when nothing more will come.
    virtual size_t produce(float* out, size_t capacity, bool& end) = 0;
    virtual uint32_t rate() const = 0;
    virtual uint32_t channels() const = 0;
    // Positions at a source frame; false when the source cannot seek.
    virtual bool seekFrame(uint64_t frame) = 0;
    // Source bytes consumed so far, -1 for a user procedure.
    virtual int64_t bytePosition() const { return -1; }
};

// 16-bit or float samples written by the caller's procedure.
std::unique_ptr<Producer> userProducer(BassHStream handle, uint32_t rate, uint32_t channels, bool floatSamples,
    BassStreamProc* proc, void* user);

// Owns the source and its decoder. onComments is called for each new Ogg
// logical stream (not again for one re-read after a seek).
class DecoderProducer : public Producer {
public:
    DecoderProducer(std::unique_ptr<PeekSource> source, std::unique_ptr<Decoder> decoder,
        std::function<void(const std::string&, bool)> onComments);
    size_t produce(float* out, size_t capacity, bool& end) override;
    uint32_t rate() const override { return decoder->rate(); }
    uint32_t channels() const override { return decoder->channels(); }
    bool seekFrame(uint64_t frame) override;
    int64_t bytePosition() const override { return static_cast<int64_t>(bytes->position()); }

private:
    std::unique_ptr<PeekSource> bytes;
    std::unique_ptr<Decoder> decoder;
    std::function<void(const std::string&, bool)> onComments;
};

}  // namespace engine
