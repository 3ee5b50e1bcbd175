// Ogg Vorbis on libogg and libvorbis with our own page handling, so that a
// chained stream's new logical stream is seen (its comments become the tags).
#include "platform/audio/engine/Decoder.h"

#include <vorbis/codec.h>

#include <cstring>

namespace engine {

namespace {

constexpr size_t kReadChunk = 8192;

bool readFully(ByteSource& source, uint8_t* buffer, size_t count)
{
    size_t got = 0;
    while (got < count) {
        size_t n = source.read(buffer + got, count - got);
        if (n == 0)
            return false;
        got += n;
    }
    return true;
}
constexpr size_t kMaxBytesBeforeHeaders = 512 * 1024;
constexpr long kMaxPacketBytes = 4 * 1024 * 1024;  // far past any real Vorbis packet

class VorbisDecoder : public Decoder {
public:
    VorbisDecoder(PeekSource& source, std::function<void(const std::string&, bool)> comments) : source(source)
    {
        onComments = std::move(comments);
        ogg_sync_init(&sync);
        channelType = BASS_CTYPE_VORBIS;
    }
    ~VorbisDecoder() override
    {
        endLogical();
        ogg_sync_clear(&sync);
    }

    bool open()
    {
        size_t before = 0;
        while (!ready) {
            if (before > kMaxBytesBeforeHeaders || !step())
                return false;
            before = source.position();
        }
        return true;
    }

    size_t decode(float* out, size_t capacity, bool& end) override
    {
        end = false;
        for (;;) {
            if (synthesizing) {
                float** pcm = nullptr;
                int frames = vorbis_synthesis_pcmout(&dsp, &pcm);
                if (frames > 0) {
                    size_t take = std::min<size_t>(static_cast<size_t>(frames), capacity / channelCount);
                    for (size_t f = 0; f < take; ++f)
                        for (uint32_t c = 0; c < channelCount; ++c)
                            *out++ = pcm[c][f];
                    vorbis_synthesis_read(&dsp, static_cast<int>(take));
                    return take * channelCount;
                }
            }
            uint32_t oldRate = sampleRate;
            uint32_t oldChannels = channelCount;
            if (!step()) {
                end = true;
                return 0;
            }
            if (sampleRate != oldRate || channelCount != oldChannels)
                return 0;  // a chained stream with another format: the caller looks again
        }
    }

    int64_t lengthFrames() const override { return length; }

    // Sums each link's last granule position: the length of a chained file.
    // Only page headers are read, hopping from page to page.
    void findLength()
    {
        ByteSource& file = source.source();
        int64_t total = source.size();
        if (total <= 0 || !file.seek(0))
            return;
        int64_t frames = 0;
        int64_t linkEnd = -1;
        uint32_t linkSerial = 0;
        bool inLink = false;
        bool previousBos = false;
        uint64_t at = 0;
        uint8_t header[27 + 255];
        while (at + 27 <= static_cast<uint64_t>(total)) {
            if (!file.seek(at) || !readFully(file, header, 27) || std::memcmp(header, "OggS", 4) != 0)
                break;  // not a clean page sequence: keep what was summed
            size_t segments = header[26];
            if (!readFully(file, header + 27, segments))
                break;
            uint64_t body = 0;
            for (size_t i = 0; i < segments; ++i)
                body += header[27 + i];
            int64_t granule = 0;
            for (int b = 7; b >= 0; --b)
                granule = (granule << 8) | header[6 + static_cast<size_t>(b)];
            uint32_t serial = uint32_t(header[14]) | uint32_t(header[15]) << 8 | uint32_t(header[16]) << 16
                | uint32_t(header[17]) << 24;
            // A bos page after other pages starts the next link; several in a
            // row open one multiplexed group, whose first stream is followed.
            bool bos = (header[5] & 0x02) != 0;
            if (bos && !previousBos) {
                if (inLink && linkEnd > 0)
                    frames += linkEnd;
                inLink = true;
                linkSerial = serial;
                linkEnd = -1;
            }
            previousBos = bos;
            if (inLink && serial == linkSerial && granule > 0)
                linkEnd = granule;
            at += 27 + segments + body;
        }
        if (inLink && linkEnd > 0)
            frames += linkEnd;
        if (frames > 0)
            length = frames;
    }

private:
    // Moves decoding one step on: a packet, a page or more bytes. False at the end.
    bool step()
    {
        if (streamActive) {
            ogg_packet packet;
            int rc = ogg_stream_packetout(&stream, &packet);
            if (rc == 1) {
                takePacket(packet);
                return true;
            }
        }
        ogg_page page;
        int rc = ogg_sync_pageout(&sync, &page);
        if (rc == 1) {
            takePage(page);
            return true;
        }
        char* buffer = ogg_sync_buffer(&sync, kReadChunk);
        size_t got = source.read(reinterpret_cast<uint8_t*>(buffer), kReadChunk);
        if (got == 0)
            return false;
        ogg_sync_wrote(&sync, static_cast<long>(got));
        return true;
    }

    void takePage(ogg_page& page)
    {
        if (ogg_page_bos(&page)) {
            // Only the first logical stream of a group is decoded; a bos
            // after data means a new link of the chain.
            if (streamActive && headers < 3)
                return;
            endLogical();
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            vorbis_info_init(&info);
            vorbis_comment_init(&comment);
            streamActive = true;
            headers = 0;
        }
        if (streamActive && ogg_page_serialno(&page) == stream.serialno) {
            ogg_stream_pagein(&stream, &page);
            if (stream.body_fill > kMaxPacketBytes)
                endLogical();  // a packet that never ends: drop the logical stream
        }
    }

    void takePacket(ogg_packet& packet)
    {
        if (headers < 3) {
            if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) {
                endLogical();  // not Vorbis: skip this logical stream
                return;
            }
            if (++headers == 3)
                startSynthesis();
            return;
        }
        if (vorbis_synthesis(&block, &packet) == 0)
            vorbis_synthesis_blockin(&dsp, &block);
    }

    void startSynthesis()
    {
        vorbis_synthesis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        sampleRate = static_cast<uint32_t>(info.rate);
        channelCount = static_cast<uint32_t>(info.channels);
        bool replaced = ready;
        ready = true;
        synthesizing = true;
        if (onComments) {
            std::string block;
            for (int i = 0; i < comment.comments; ++i) {
                block.append(comment.user_comments[i], static_cast<size_t>(comment.comment_lengths[i]));
                block.push_back('\0');
            }
            onComments(block, replaced);
        }
    }

    void endLogical()
    {
        if (!streamActive)
            return;
        if (synthesizing) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            synthesizing = false;
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        ogg_stream_clear(&stream);
        streamActive = false;
        headers = 0;
    }

    PeekSource& source;
    ogg_sync_state sync;
    ogg_stream_state stream{};
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool streamActive = false;
    bool ready = false;         // the first logical stream's headers are complete
    bool synthesizing = false;  // dsp and block belong to the current logical stream
    int headers = 0;
    int64_t length = -1;
};

}  // namespace

std::unique_ptr<Decoder> openVorbisDecoder(PeekSource& source, std::function<void(const std::string&, bool)> onComments)
{
    auto decoder = std::make_unique<VorbisDecoder>(source, std::move(onComments));
    if (source.size() > 0 && source.position() == 0) {
        decoder->findLength();
        if (!source.seek(0))
            return nullptr;
    }
    if (!decoder->open())
        return nullptr;
    return decoder;
}

}  // namespace engine
