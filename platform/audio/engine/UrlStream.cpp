// Opening internet-radio streams: connecting, following playlists, choosing
// the decoder, and the decoder's blocking view of the download ring.
#include "platform/audio/engine/UrlStream.h"

#include "platform/audio/engine/AsciiCase.h"
#include "platform/audio/engine/Engine.h"
#include "platform/audio/engine/Entry.h"
#include "platform/audio/engine/Network.h"
#include "platform/audio/engine/Playlist.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxPlaylistBytes = 64 * 1024;
// Levels count from 0, so the first URL and the one it names may both be playlists; a third
// playlist in a row fails the open.
constexpr int kMaxPlaylistLevels = 2;

}  // namespace

namespace {

// The decoder's view of the download ring: blocks for data while the
// stream's buffering says to wait, and gives up at a deadline while opening.
class RingSource : public ByteSource {
public:
    explicit RingSource(std::shared_ptr<UrlConnection> connection) : connection(std::move(connection)) {}

    // A finite deadline does double duty: it limits the waits in read and, through opening(),
    // marks the stream as still being opened.
    void setDeadline(Clock::time_point at) { deadline = at; }
    // Opening is over: playback waits for the pre-buffer from here on.
    void clearDeadline()
    {
        deadline = Clock::time_point::max();
        connection->buffering->startPlayback();
    }
    bool timedOut() const { return expired; }

    // Returns 0 when cancelled, at the end of the stream, or at the deadline; timedOut() tells the
    // last case from the others.
    size_t read(uint8_t* buffer, size_t count) override
    {
        UrlConnection& c = *connection;
        Buffering& buffering = *c.buffering;
        std::unique_lock<std::mutex> lock(c.mutex);
        for (;;) {
            if (c.cancelled.load())
                return 0;
            // Taken once per pass and before the ring's level is looked at, so readable and the
            // end test below judge by the same value.
            bool done = c.finished.load();
            if (buffering.readable(done)) {
                // The copy and the call to the network thread both run without the connection's
                // mutex.
                lock.unlock();
                bool wakeNetwork = false;
                size_t got = buffering.read(buffer, count, wakeNetwork);
                if (wakeNetwork)
                    Network::instance().unpause();
                return got;
            }
            // Bytes can be waiting while the ring is still not readable, as during a pre-buffer;
            // that is neither the end nor an underrun, just a longer wait.
            bool empty = buffering.waiting() == 0;
            if (empty && done)
                return 0;
            // An empty ring is normal while the headers are still being parsed, so only playback
            // reports it.
            if (empty && !opening())
                buffering.ranEmpty();
            // Every change a reader waits for is notified; the time-out is only a safety net.
            auto until = std::min(deadline, Clock::now() + std::chrono::seconds(1));
            c.changed.wait_until(lock, until);
            // Tested only after a wait, so bytes that are already readable are handed out even
            // past the deadline.
            if (Clock::now() >= deadline) {
                expired = true;
                return 0;
            }
        }
    }
    bool seek(uint64_t) override { return false; }
    int64_t size() const override { return -1; }

private:
    bool opening() const { return deadline != Clock::time_point::max(); }

    std::shared_ptr<UrlConnection> connection;
    Clock::time_point deadline = Clock::time_point::max();
    bool expired = false;
};

// Returns once the headers are in, else throws the connection's own failure code or a time-out. It
// removes the connection itself before throwing, because the caller's catch block does not cover
// this call.
std::shared_ptr<UrlConnection> connect(const std::string& url, uint64_t offset, BassDownloadProc* proc, void* user,
    Clock::time_point deadline)
{
    if (!isHttpUrl(url))
        fail(BASS_ERR_FILEOPEN);
    auto connection = std::make_shared<UrlConnection>(url, offset, proc, user);
    Network::instance().add(connection);
    std::unique_lock<std::mutex> lock(connection->mutex);
    bool settled = connection->changed.wait_until(lock, deadline, [&] { return connection->headersDone || connection->failed; });
    if (!settled || connection->failed) {
        // failCode is read while the mutex is still held; the removal and the throw come after it
        // is released.
        int code = settled ? connection->failCode : BASS_ERR_TIMEOUT;
        lock.unlock();
        Network::instance().remove(connection);
        fail(code);
    }
    return connection;
}

// Each line gets a terminating null and one more closes the list: "a" and "bc" become a, 0, b, c,
// 0, 0.
std::string headerBlock(const std::vector<std::string>& lines)
{
    std::string block;
    for (const std::string& line : lines) {
        block += line;
        block.push_back('\0');
    }
    block.push_back('\0');
    return block;
}

// Goes by the content type where it names a known format and leaves other types to openDecoder. On
// a null return from the named formats, error stays BASS_ERR_FILEFORM.
std::unique_ptr<Decoder> decoderFor(const std::string& contentType, PeekSource& source, int& error,
    std::function<void(const std::string&, bool)> onComments)
{
    // Parameters and the spaces before them are dropped: "Audio/MPEG ; x=1" is matched as
    // "audio/mpeg". Without a semicolon the whole text is kept.
    std::string type = lower(contentType.substr(0, contentType.find(';')));
    while (!type.empty() && type.back() == ' ')
        type.pop_back();
    error = BASS_ERR_FILEFORM;
    std::unique_ptr<Decoder> decoder;
    if (type == "audio/mpeg")
        decoder = openMp3Decoder(source);
    else if (type == "audio/aacp" || type == "audio/aac")
        decoder = openPluginDecoder(source, BASS_CTYPE_AAC);
    else if (type == "application/ogg" || type == "audio/ogg")
        decoder = openVorbisDecoder(source, std::move(onComments));
    else
        return openDecoder(source, error, std::move(onComments));
    if (!decoder || !isPlayableRate(decoder->rate()))
        return nullptr;
    error = 0;
    return decoder;
}

}  // namespace

// Each pass of the loop opens one URL. A playlist replaces the URL and goes round again; anything
// else must yield a decoder, which is built into a channel and published.
BassHStream openUrlStream(const std::string& firstUrl, BassDword offset, BassDword flags, BassDownloadProc* proc,
    void* user)
{
    std::string url = firstUrl;
    // A configured time-out of 0 becomes 1 ms.
    BassDword timeout = std::max<BassDword>(theEngine().config.netTimeout.load(), 1);
    bool followPlaylists = theEngine().config.netPlaylist.load() != 0;
    // One time-out for the whole open, every playlist level included: the caller is blocked for all of it.
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout);
    for (int level = 0;; ++level) {
        // The caller's offset belongs to the URL it gave; an entry found in a playlist is fetched
        // from its start.
        std::shared_ptr<UrlConnection> connection = connect(url, level == 0 ? offset : 0, proc, user, deadline);
        auto ring = std::make_unique<RingSource>(connection);
        // Stays valid after the move because PeekSource then owns the same object.
        RingSource* ringView = ring.get();
        ringView->setDeadline(deadline);
        auto source = std::make_unique<PeekSource>(std::move(ring));
        try {
            std::string contentType;
            {
                // Held for the copy only: the peeks below end up in RingSource::read, which locks
                // this same mutex.
                std::lock_guard<std::mutex> lock(connection->mutex);
                contentType = connection->contentType;
            }
            if (followPlaylists) {
                // Peeked bytes are not consumed, so the decoder still starts at the first byte.
                const std::vector<uint8_t>& head = source->peek(16);
                if (looksLikePlaylist(contentType, url, std::string(head.begin(), head.end()))) {
                    if (level >= kMaxPlaylistLevels)
                        fail(BASS_ERR_FILEOPEN);
                    // Read to its end (its length, or the server closing), never past the deadline.
                    const std::vector<uint8_t>& bytes = source->peek(kMaxPlaylistBytes);
                    // A time-out also ends the peek early, and a cut-off body must not be parsed
                    // as a whole playlist.
                    if (ringView->timedOut())
                        fail(BASS_ERR_TIMEOUT);
                    std::string body(bytes.begin(), bytes.end());
                    // If the new URL is refused below, the catch block removes this connection a
                    // second time.
                    Network::instance().remove(connection);
                    url = firstPlaylistEntry(body);
                    if (!isHttpUrl(url))
                        fail(BASS_ERR_FILEOPEN);  // only web streams, never a local file
                    continue;
                }
            }
            auto channel = newChannel(flags & ~BASS_FLAG_FLOAT);
            Channel* raw = channel.get();
            // Captures a plain pointer: the channel owns the producer that keeps this callback, so
            // a shared pointer would keep the channel alive forever.
            auto onComments = [raw](const std::string& comments, bool replaced) {
                raw->setTag(BASS_TAGTYPE_OGG, comments + std::string(1, '\0'));
                if (replaced)
                    raw->fire(BASS_SYNCTYPE_OGG_CHANGE, 0);
            };
            int error = 0;
            std::unique_ptr<Decoder> decoder = decoderFor(contentType, *source, error, onComments);
            if (!decoder)
                fail(ringView->timedOut() ? BASS_ERR_TIMEOUT : (error ? error : BASS_ERR_FILEFORM));
            // Only now, with the format known: earlier, the decoder's header reads would have had
            // to wait for the pre-buffer.
            ringView->clearDeadline();
            channel->floatSamples = (flags & BASS_FLAG_FLOAT) != 0;
            // The URL the caller gave, not the playlist entry it led to.
            channel->filename = firstUrl;
            channel->sourceRate = decoder->rate();
            channel->sourceChannels = decoder->channels();
            channel->ctype = decoder->ctype();
            channel->plugin = decoder->plugin();
            channel->urlState = connection;
            channel->buffering = connection->buffering;  // the mixer's stalls feed the reader's refills
            {
                std::lock_guard<std::mutex> lock(connection->mutex);
                channel->setTag(connection->icyStatus ? BASS_TAGTYPE_ICY : BASS_TAGTYPE_HTTP, headerBlock(connection->headers));
            }
            channel->producer = std::make_unique<DecoderProducer>(std::move(source), std::move(decoder), onComments);
            channel->onFree = [connection] { Network::instance().remove(connection); };
            {
                // Attaching the channel and picking up the last metadata under one lock leaves no
                // gap between them for a title to be lost in.
                std::lock_guard<std::mutex> lock(connection->mutex);
                connection->channel = channel;
                if (!connection->lastMeta.empty() && !connection->isOgg.load())
                    channel->setTag(BASS_TAGTYPE_META, connection->lastMeta);
            }
            // Comes last, so that the handle leads to a fully set up channel.
            publish(channel);
            return channel->handle;
        } catch (...) {
            Network::instance().remove(connection);
            throw;
        }
    }
}

// Needs a channel made by openUrlStream, since urlState is used unchecked. An unknown mode throws
// BASS_ERR_ILLTYPE.
BassQword urlFilePosition(Channel& channel, BassDword mode)
{
    UrlConnection& connection = *channel.urlState;
    const Buffering& buffering = *connection.buffering;
    switch (mode) {
    case BASS_FILEPOS_CURRENT:
        return static_cast<BassQword>(std::max<int64_t>(0, channel.fileRead.load()));
    case BASS_FILEPOS_DOWNLOAD:
        return buffering.downloaded();
    case BASS_FILEPOS_END:
        // A stream has no known length, so the end reported is the size of the download ring.
        return buffering.capacity();
    case BASS_FILEPOS_START:
        return 0;
    case BASS_FILEPOS_CONNECTED:
        return connection.connected.load() ? 1 : 0;
    case BASS_FILEPOS_BUFFER:
        return buffering.waiting();
    default:
        fail(BASS_ERR_ILLTYPE);
    }
}

void shutdownNetwork() { Network::instance().shutdown(); }

}  // namespace engine
