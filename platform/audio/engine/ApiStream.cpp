// Stream creation (user procedure, file, memory, file procedures) and release.
#include "platform/audio/AudioApi.h"

#include "platform/audio/engine/Engine.h"
#include "platform/audio/engine/Entry.h"
#include "platform/audio/engine/UrlStream.h"

using engine::Channel;
using engine::channelOf;
using engine::entry;
using engine::fail;

namespace {

// Turns a caller's sample procedure or a source of encoded bytes into a channel and returns its
// handle. The file, memory and file-procedure calls wrap their input in a ByteSource and meet in
// openDecoded, which reads tags, finds a decoder and attaches a producer; a URL goes to
// openUrlStream instead. Channels built here are published last, once their format and producer
// are set. BASS_StreamFree and BASS_StreamGetFilePosition later look them up by handle.
constexpr BassDword kMaxRate = 384000;
constexpr size_t kId3v1Size = 128;

// Looks for a tag in the last 128 bytes: a 1000-byte source is read from offset 872. A source that
// is too short, cannot seek or lacks the "TAG" mark simply gets no tag. The read position is left
// at the end, so the caller must rewind.
void readId3v1(engine::ByteSource& source, Channel& channel)
{
    int64_t size = source.size();
    if (size < static_cast<int64_t>(kId3v1Size) || !source.seek(static_cast<uint64_t>(size) - kId3v1Size))
        return;
    std::string record(kId3v1Size, '\0');
    size_t got = 0;
    // A source may return fewer bytes than asked, so reads are repeated until the record is full
    // or a read yields nothing.
    while (got < kId3v1Size) {
        size_t n = source.read(reinterpret_cast<uint8_t*>(&record[got]), kId3v1Size - got);
        if (n == 0)
            break;
        got += n;
    }
    if (got == kId3v1Size && record.compare(0, 3, "TAG") == 0)
        channel.setTag(BASS_TAGTYPE_ID3, record);
}

// Builds a decoded stream over source: sniffs, opens the decoder, reads the tags.
BassHStream openDecoded(std::unique_ptr<engine::ByteSource> source, BassDword flags, const std::string& filename)
{
    auto channel = engine::newChannel(flags & ~BASS_FLAG_FLOAT);
    channel->floatSamples = (flags & BASS_FLAG_FLOAT) != 0;
    channel->filename = filename;
    channel->fileBytes = source->size();
    // Without a positive size there is no end to look at, so the tag is skipped and the channel is
    // later marked as not seekable. With one, failing to rewind is an error, since the decoder
    // would start in the wrong place.
    if (channel->fileBytes > 0) {
        readId3v1(*source, *channel);
        if (!source->seek(0))
            fail(BASS_ERR_FILEFORM);
    }
    Channel* raw = channel.get();  // the producer, which holds the callback, dies before the channel
    auto onComments = [raw](const std::string& comments, bool replaced) {
        // Adds one NUL to close the comment list. The length is given explicitly because appending
        // the literal "\0" would add nothing.
        raw->setTag(BASS_TAGTYPE_OGG, comments + std::string(1, '\0'));
        if (replaced)
            raw->fire(BASS_SYNCTYPE_OGG_CHANGE, 0);
    };
    auto peek = std::make_unique<engine::PeekSource>(std::move(source));
    int error = 0;
    // The decoder reads through *peek. Both later move into the producer as unique_ptrs, which
    // leaves the objects at the same addresses, so a reference between them stays valid.
    std::unique_ptr<engine::Decoder> decoder = engine::openDecoder(*peek, error, onComments);
    if (!decoder)
        fail(error ? error : BASS_ERR_FILEFORM);
    channel->sourceRate = decoder->rate();
    channel->sourceChannels = decoder->channels();
    channel->ctype = decoder->ctype();
    channel->plugin = decoder->plugin();
    channel->lengthFrames = decoder->lengthFrames();
    channel->seekable = channel->fileBytes > 0;
    channel->producer = std::make_unique<engine::DecoderProducer>(std::move(peek), std::move(decoder), onComments);
    engine::publish(channel);
    return channel->handle;
}

}  // namespace

extern "C" {

BassHStream BASS_StreamCreate(BassDword freq, BassDword chans, BassDword flags, BassStreamProc* proc, void* user)
{
    return entry<BassHStream>(0, [&] {
        if (!proc)
            fail(BASS_ERR_ILLPARAM);
        if (freq == 0 || freq > kMaxRate)
            fail(BASS_ERR_FREQ);
        if (chans == 0 || chans > 8)
            fail(BASS_ERR_FORMAT);
        auto channel = engine::newChannel(flags & ~BASS_FLAG_FLOAT);
        // The float flag is stripped from the channel's flags and kept as this field instead, as
        // in openDecoded.
        channel->floatSamples = (flags & BASS_FLAG_FLOAT) != 0;
        channel->sourceRate = freq;
        channel->sourceChannels = chans;
        channel->ctype = BASS_CTYPE_STREAM;
        channel->producer = engine::userProducer(channel->handle, freq, chans, channel->floatSamples, proc, user);
        engine::publish(channel);
        return channel->handle;
    });
}

BassHStream BASS_StreamCreateFile(BassBool mem, const void* file, BassQword offset, BassQword length, BassDword flags)
{
    return entry<BassHStream>(0, [&] {
        engine::requireReady();
        if (!file)
            fail(mem ? BASS_ERR_ILLPARAM : BASS_ERR_FILEOPEN);
        // The same pointer is either a memory block or a path. A block needs an explicit length
        // because its size cannot be found out.
        if (mem) {
            if (length == 0)
                fail(BASS_ERR_ILLPARAM);
            return openDecoded(engine::memorySource(file, offset, length), flags, std::string());
        }
        const char* path = static_cast<const char*>(file);
        std::unique_ptr<engine::ByteSource> source = engine::openFileSource(path, offset, length);
        if (!source)
            fail(BASS_ERR_FILEOPEN);
        return openDecoded(std::move(source), flags, path);
    });
}

BassHStream BASS_StreamCreateFileUser(BassDword system, BassDword flags, const BassFileProcs* procs, void* user)
{
    return entry<BassHStream>(0, [&] {
        engine::requireReady();
        if (!procs || !procs->read)
            fail(BASS_ERR_ILLPARAM);
        if (system > BASS_FILESYSTEM_BUFFER)
            fail(BASS_ERR_ILLPARAM);
        return openDecoded(engine::userSource(*procs, user), flags, std::string());
    });
}

BassHStream BASS_StreamCreateURL(const char* url, BassDword offset, BassDword flags, BassDownloadProc* proc, void* user)
{
    return entry<BassHStream>(0, [&] {
        engine::requireReady();
        if (!url)
            fail(BASS_ERR_FILEOPEN);
        return engine::openUrlStream(url, offset, flags, proc, user);
    });
}

BassBool BASS_StreamFree(BassHStream handle)
{
    return entry<BassBool>(0, [&] {
        auto channel = channelOf(handle);
        // Recordings share the handle lookup but are not streams; BASS_RecordFree releases them.
        if (channel->isRecording)
            fail(BASS_ERR_HANDLE);
        engine::freeChannel(handle);
        return 1;
    });
}

BassQword BASS_StreamGetFilePosition(BassHStream handle, BassDword mode)
{
    return entry<BassQword>(static_cast<BassQword>(-1), [&] {
        auto channel = channelOf(handle);
        // URL streams answer for themselves, before the size check that would apply to plain
        // files.
        if (channel->urlState)
            return engine::urlFilePosition(*channel, mode);
        if (channel->fileBytes < 0)
            fail(BASS_ERR_NOTFILE);
        uint64_t size = static_cast<uint64_t>(channel->fileBytes);
        // A negative count is treated as 0, since the cast to unsigned would make it enormous.
        uint64_t read = static_cast<uint64_t>(std::max<int64_t>(0, channel->fileRead.load()));
        switch (mode) {
        case BASS_FILEPOS_CURRENT:
            return read;
        // The whole file counts as downloaded, so this equals the end position.
        case BASS_FILEPOS_DOWNLOAD:
        case BASS_FILEPOS_END:
            return size;
        case BASS_FILEPOS_START:
            // The cast keeps the lambda's deduced return type the same in every branch; a plain 0
            // would be an int.
            return static_cast<uint64_t>(0);
        case BASS_FILEPOS_BUFFER:
            // With 1000 bytes and 400 read this gives 600. If the count has passed the size it
            // gives 0 instead of wrapping round.
            return size > read ? size - read : 0;
        case BASS_FILEPOS_CONNECTED:
            fail(BASS_ERR_NOTAVAIL);
        default:
            fail(BASS_ERR_ILLTYPE);
        }
    });
}

}  // extern "C"
