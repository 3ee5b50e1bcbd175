// The ICY de-interleaving state machine.
#include "platform/audio/engine/IcyReader.h"

#include <algorithm>

namespace engine {

// All progress lives in members, so a chunk may end anywhere, even inside a metadata block, and
// the next call carries on from there.
IcyReader::Result IcyReader::feed(const uint8_t* bytes, size_t count,
    const std::function<void(const uint8_t*, size_t)>& audio, const std::function<void(const std::string&)>& meta)
{
    if (interval == 0) {
        if (count > 0)
            audio(bytes, count);
        return Result::Ok;
    }
    while (count > 0) {
        switch (phase) {
        case Phase::Audio: {
            // With interval 16000 and chunks of 4096, the fourth chunk gives 3712 audio bytes, and
            // its next byte is the length byte.
            size_t take = std::min(audioLeft, count);
            audio(bytes, take);
            bytes += take;
            count -= take;
            audioLeft -= take;
            if (audioLeft == 0)
                phase = Phase::Length;
            break;
        }
        case Phase::Length:
            // The length byte counts units of 16 bytes: 3 means 48, and 255 gives the largest
            // block, 4080.
            metaLeft = size_t(*bytes) * 16;
            ++bytes;
            --count;
            block.clear();
            if (metaLeft == 0) {
                phase = Phase::Audio;
                audioLeft = interval;
            } else {
                phase = Phase::Meta;
            }
            break;
        case Phase::Meta: {
            size_t take = std::min(metaLeft, count);
            block.append(reinterpret_cast<const char*>(bytes), take);
            bytes += take;
            count -= take;
            metaLeft -= take;
            // The block goes on in the next chunk, so the phase stays Meta.
            if (metaLeft > 0)
                break;
            // Reset before the checks below, so each way out of them leaves the reader at the
            // start of an audio run.
            phase = Phase::Audio;
            audioLeft = interval;
            size_t nul = block.find('\0');
            if (nul != std::string::npos)
                block.resize(nul);
            if (block.empty())
                break;
            if (!plausible(block))
                return Result::OutOfStep;
            meta(block);
            break;
        }
        }
    }
    return Result::Ok;
}

bool IcyReader::plausible(const std::string& text)
{
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, pass instead of comparing as negative.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return false;
    // Values may hold quotes ("Guns N' Roses"), so only the outline is checked:
    // a key, "='", and a closing "';".
    size_t equals = text.find("='");
    // Rejects text without a "='" and text whose first key is empty.
    if (equals == std::string::npos || equals == 0)
        return false;
    for (size_t i = 0; i < equals; ++i) {
        char c = text[i];
        bool keyChar = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!keyChar)
            return false;
    }
    // Trailing spaces are ignored: in "a='b';  " end is 5, and the closing pair is compared at 4.
    size_t end = text.find_last_not_of(' ');
    return end != std::string::npos && end >= 1 && text.compare(end - 1, 2, "';") == 0 && end - 1 >= equals + 1;
}

}  // namespace engine
