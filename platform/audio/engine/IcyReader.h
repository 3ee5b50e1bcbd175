// Cuts ICY metadata out of a stream's bytes at the server's interval, over
// arbitrary chunk boundaries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class IcyReader {
public:
    enum class Result { Ok, OutOfStep };

    // interval 0: no metadata, every byte is audio.
    explicit IcyReader(size_t interval) : interval(interval), audioLeft(interval) {}

    // Audio bytes go to audio; each non-empty metadata block (cut at its first
    // NUL) goes to meta. OutOfStep when a block is not plausible metadata: the
    // rest of the chunk is not used.
    Result feed(const uint8_t* bytes, size_t count, const std::function<void(const uint8_t*, size_t)>& audio,
        const std::function<void(const std::string&)>& meta);

    // Printable "key='value';" pairs.
    static bool plausible(const std::string& text);

private:
    enum class Phase { Audio, Length, Meta };
    size_t interval;
    size_t audioLeft;
    size_t metaLeft = 0;
    Phase phase = Phase::Audio;
    std::string block;
};

}  // namespace engine
