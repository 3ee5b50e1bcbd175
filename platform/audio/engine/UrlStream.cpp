// Internet-radio streams: one network thread runs every connection on a curl
// multi handle; each stream's bytes go through a download ring to its decoder.
#include "platform/audio/engine/UrlStream.h"

#include "platform/audio/engine/Engine.h"
#include "platform/audio/engine/Entry.h"
#include "platform/audio/engine/IcyReader.h"
#include "platform/audio/engine/Playlist.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxHeaderLine = 8192;
constexpr size_t kMaxHeaderLines = 100;
constexpr size_t kMaxPlaylistBytes = 64 * 1024;
constexpr int kMaxPlaylistLevels = 2;
constexpr size_t kMinRing = 64 * 1024;
constexpr size_t kMaxRing = 16 * 1024 * 1024;
constexpr size_t kMaxMetaInterval = 1024 * 1024;
constexpr uint32_t kDefaultKbps = 128;
constexpr auto kFirstBackoff = std::chrono::milliseconds(500);
constexpr uint64_t kHealthyBytes = 64 * 1024;
constexpr auto kReconnectBudget = std::chrono::seconds(30);
constexpr auto kFreeWait = std::chrono::milliseconds(900);
constexpr char kUserAgent[] = "Kestrune/0.1";

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The value of a "key: value" header line when its key matches (any case).
bool headerValue(const std::string& line, const std::string& key, std::string& value)
{
    size_t colon = line.find(':');
    if (colon == std::string::npos || lower(line.substr(0, colon)) != key)
        return false;
    size_t start = line.find_first_not_of(" \t", colon + 1);
    value = start == std::string::npos ? std::string() : line.substr(start);
    return true;
}

long toNumber(const std::string& text, long fallback)
{
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? fallback : value;
}

}  // namespace

class Network;

class UrlConnection {
public:
    UrlConnection(std::string url, uint64_t offset, BassDownloadProc* proc, void* user)
        : url(std::move(url)), offset(offset), proc(proc), user(user)
    {
        Config& config = theEngine().config;
        timeoutMs = std::max<BassDword>(config.netTimeout.load(), 1);
        bufferMs = config.netBuffer.load();
        prebufferPercent = std::min<BassDword>(config.netPrebuffer.load(), 100);
    }

    // Fixed at creation.
    const std::string url;
    const uint64_t offset;
    BassDownloadProc* const proc;
    void* const user;
    BassDword timeoutMs;
    BassDword bufferMs;
    BassDword prebufferPercent;

    // Guards everything below that is not atomic; the condition variable
    // tells readers about headers, data, the end and cancellation.
    std::mutex mutex;
    std::condition_variable changed;
    bool headersDone = false;
    bool failed = false;
    int failCode = BASS_ERR_FILEOPEN;
    std::vector<std::string> headers;  // the final response's block
    bool icyStatus = false;
    std::string contentType;
    std::string lastMeta;
    std::weak_ptr<Channel> channel;
    bool removed = false;  // the network thread let go of it: no callback runs again

    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};  // no byte will be added to the ring again
    std::atomic<bool> connected{false};
    std::atomic<bool> paused{false};  // the ring is as full as the network can make it
    std::atomic<bool> isOgg{false};
    std::atomic<uint64_t> written{0};
    std::atomic<uint64_t> consumed{0};
    std::unique_ptr<Ring<uint8_t>> ring;  // made by the network thread before headersDone is set
    size_t prebufferBytes = 0;

    // Network thread only.
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    std::vector<std::string> block;
    bool blockIcy = false;
    bool bodyStarted = false;
    int64_t contentLength = -1;
    uint64_t received = 0;
    std::unique_ptr<IcyReader> icy;
    bool outOfStep = false;
    size_t refusedLength = 0;  // the chunk the ring had no room for
    int attempts = 0;
    Clock::time_point firstFailure{};
    Clock::time_point reconnectAt{};
    bool waitingToReconnect = false;

    void notify()
    {
        std::lock_guard<std::mutex> lock(mutex);
        changed.notify_all();
    }

    size_t onHeader(const char* data, size_t length);
    size_t onBody(const char* data, size_t length);
    void startBody();
    void deliverMeta(const std::string& text);
};

// The one network thread and its curl multi handle. Other threads talk to it
// through the command list and curl's wake-up.
class Network {
public:
    static Network& instance()
    {
        static Network network;
        return network;
    }

    void add(const std::shared_ptr<UrlConnection>& connection)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable()) {
            static std::once_flag once;
            std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
            multi = curl_multi_init();
            stopping = false;
            thread = std::thread([this] { run(); });
        }
        pendingAdds.push_back(connection);
        curl_multi_wakeup(multi);
    }

    // Takes the connection off the network; waits until no callback of it
    // can run, unless called on the network thread itself.
    void remove(const std::shared_ptr<UrlConnection>& connection)
    {
        connection->cancelled.store(true);
        connection->notify();
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!multi)
                return;
            pendingRemoves.push_back(connection);
            curl_multi_wakeup(multi);
        }
        if (std::this_thread::get_id() == threadId.load())
            return;
        std::unique_lock<std::mutex> lock(connection->mutex);
        connection->changed.wait_for(lock, kFreeWait, [&] { return connection->removed; });
    }

    // A reader made room in a paused connection's ring.
    void unpause()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (multi) {
            pendingUnpause = true;
            curl_multi_wakeup(multi);
        }
    }

    // Drops every connection and joins the thread.
    void shutdown()
    {
        std::thread ending;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!thread.joinable())
                return;
            stopping = true;
            curl_multi_wakeup(multi);
            ending = std::move(thread);
        }
        ending.join();
        std::lock_guard<std::mutex> lock(mutex);
        curl_multi_cleanup(multi);
        multi = nullptr;
    }

private:
    void run();
    void start(const std::shared_ptr<UrlConnection>& connection);
    void drop(const std::shared_ptr<UrlConnection>& connection);
    void finishTransfer(const std::shared_ptr<UrlConnection>& connection, CURLcode result);

    std::mutex mutex;  // commands and the thread object
    CURLM* multi = nullptr;
    std::thread thread;
    std::atomic<std::thread::id> threadId{};
    bool stopping = false;
    bool pendingUnpause = false;
    std::vector<std::shared_ptr<UrlConnection>> pendingAdds;
    std::vector<std::shared_ptr<UrlConnection>> pendingRemoves;
    std::vector<std::shared_ptr<UrlConnection>> live;  // network thread only
};

namespace {

extern "C" size_t headerThunk(char* data, size_t size, size_t count, void* user) noexcept
{
    try {
        return static_cast<UrlConnection*>(user)->onHeader(data, size * count);
    } catch (...) {
        return 0;  // stops the transfer
    }
}

extern "C" size_t bodyThunk(char* data, size_t size, size_t count, void* user) noexcept
{
    try {
        return static_cast<UrlConnection*>(user)->onBody(data, size * count);
    } catch (...) {
        return 0;
    }
}

}  // namespace

size_t UrlConnection::onHeader(const char* data, size_t length)
{
    std::string line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.compare(0, 5, "HTTP/") == 0 || line.compare(0, 3, "ICY") == 0) {
        block.clear();  // a new response: redirects and proxies leave only the last
        blockIcy = line.compare(0, 3, "ICY") == 0;
    }
    if (line.empty())
        return length;
    if (block.size() < kMaxHeaderLines)
        block.push_back(line.substr(0, kMaxHeaderLine));
    return length;
}

void UrlConnection::startBody()
{
    bodyStarted = true;
    size_t interval = 0;
    uint32_t kbps = kDefaultKbps;
    std::string type;
    for (const std::string& line : block) {
        std::string value;
        if (headerValue(line, "icy-metaint", value)) {
            long parsed = toNumber(value, 0);
            interval = parsed > 0 && static_cast<size_t>(parsed) <= kMaxMetaInterval ? static_cast<size_t>(parsed) : 0;
        } else if (headerValue(line, "icy-br", value)) {
            long parsed = toNumber(value, 0);
            if (parsed > 0 && parsed <= 2000)
                kbps = static_cast<uint32_t>(parsed);
        } else if (headerValue(line, "content-type", value)) {
            type = value;
        } else if (headerValue(line, "content-length", value)) {
            contentLength = toNumber(value, -1);
        }
    }
    icy = std::make_unique<IcyReader>(interval);
    received = 0;
    std::lock_guard<std::mutex> lock(mutex);
    if (headersDone)
        return;  // a reconnection keeps the first response's tags and ring
    size_t bytes = static_cast<size_t>(std::min<uint64_t>(kMaxRing, uint64_t(bufferMs) * kbps / 8));
    ring = std::make_unique<Ring<uint8_t>>(std::max(kMinRing, bytes));
    prebufferBytes = ring->capacity() * prebufferPercent / 100;
    headers = block;
    icyStatus = blockIcy;
    contentType = type;
    headersDone = true;
    changed.notify_all();
}

size_t UrlConnection::onBody(const char* data, size_t length)
{
    if (cancelled.load())
        return 0;
    if (!bodyStarted) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status > 299) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!headersDone) {
                failed = true;
                changed.notify_all();
            }
            return 0;
        }
        startBody();
    }
    if (ring->space() < length) {
        refusedLength = length;
        paused.store(true);
        notify();  // a reader waiting for the pre-buffer takes a full ring as enough
        return CURL_WRITEFUNC_PAUSE;  // curl hands the same bytes again once resumed
    }
    paused.store(false);
    connected.store(true);
    waitingToReconnect = false;
    received += length;
    // Only a connection that carried a good stretch earns a fresh reconnection
    // budget: a server that always breaks at once still runs out of it.
    if (received >= kHealthyBytes)
        attempts = 0;
    std::vector<uint8_t> audio;
    audio.reserve(length);
    IcyReader::Result result = icy->feed(reinterpret_cast<const uint8_t*>(data), length,
        [&](const uint8_t* bytes, size_t count) { audio.insert(audio.end(), bytes, bytes + count); },
        [&](const std::string& text) { deliverMeta(text); });
    if (written.load() == 0 && audio.size() >= 4 && std::memcmp(audio.data(), "OggS", 4) == 0)
        isOgg.store(true);
    ring->write(audio.data(), audio.size());
    written.fetch_add(audio.size());
    notify();
    if (proc && !audio.empty() && !cancelled.load())
        proc(audio.data(), static_cast<BassDword>(audio.size()), user);
    if (result == IcyReader::Result::OutOfStep) {
        outOfStep = true;
        return 0;  // drop the connection and start in step again
    }
    return length;
}

void UrlConnection::deliverMeta(const std::string& text)
{
    if (isOgg.load())
        return;  // Ogg carries its titles in its own comments
    std::shared_ptr<Channel> target;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (text == lastMeta)
            return;
        lastMeta = text;
        target = channel.lock();
    }
    if (target) {
        target->setTag(BASS_TAGTYPE_META, text);
        target->fire(BASS_SYNCTYPE_META, 0);
    }
}

void Network::start(const std::shared_ptr<UrlConnection>& connection)
{
    CURL* easy = curl_easy_init();
    if (!easy) {
        finishTransfer(connection, CURLE_OUT_OF_MEMORY);
        return;
    }
    connection->easy = easy;
    connection->bodyStarted = false;
    connection->block.clear();
    connection->outOfStep = false;
    if (!connection->requestHeaders)
        connection->requestHeaders = curl_slist_append(nullptr, "Icy-MetaData: 1");
    static curl_slist* aliases = curl_slist_append(nullptr, "ICY 200 OK");
    curl_easy_setopt(easy, CURLOPT_URL, connection->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, connection->requestHeaders);
    curl_easy_setopt(easy, CURLOPT_HTTP200ALIASES, aliases);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connection->timeoutMs));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, headerThunk);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, connection.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, bodyThunk);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, connection.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, connection.get());
    if (connection->offset > 0 && connection->written.load() == 0)
        curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(connection->offset));
    curl_multi_add_handle(multi, easy);
}

void Network::drop(const std::shared_ptr<UrlConnection>& connection)
{
    if (connection->easy) {
        curl_multi_remove_handle(multi, connection->easy);
        curl_easy_cleanup(connection->easy);
        connection->easy = nullptr;
    }
    curl_slist_free_all(connection->requestHeaders);
    connection->requestHeaders = nullptr;
    live.erase(std::remove(live.begin(), live.end(), connection), live.end());
    connection->finished.store(true);
    std::lock_guard<std::mutex> lock(connection->mutex);
    connection->removed = true;
    if (!connection->headersDone)
        connection->failed = true;  // an opening caller stops waiting
    connection->changed.notify_all();
}

void Network::finishTransfer(const std::shared_ptr<UrlConnection>& connection, CURLcode result)
{
    if (connection->easy) {
        curl_multi_remove_handle(multi, connection->easy);
        curl_easy_cleanup(connection->easy);
        connection->easy = nullptr;
    }
    connection->connected.store(false);
    bool opened;
    {
        std::lock_guard<std::mutex> lock(connection->mutex);
        opened = connection->headersDone;
        if (!opened) {
            connection->failed = true;
            connection->failCode = result == CURLE_OPERATION_TIMEDOUT ? BASS_ERR_TIMEOUT : BASS_ERR_FILEOPEN;
        }
    }
    bool knownLength = connection->contentLength >= 0;
    if (!opened || connection->cancelled.load() || knownLength) {
        drop(connection);
        if (opened && connection->proc && !connection->cancelled.load())
            connection->proc(nullptr, 0, connection->user);
        return;
    }
    // A live stream that ended or failed: reconnect with a doubling pause
    // while the time budget lasts; out-of-step metadata reconnects at once.
    auto now = Clock::now();
    if (connection->attempts == 0)
        connection->firstFailure = now;
    auto delay = connection->outOfStep && connection->attempts == 0
        ? std::chrono::milliseconds(0)
        : kFirstBackoff * (1 << std::min(connection->attempts, 6));
    if (now + delay - connection->firstFailure > kReconnectBudget) {
        drop(connection);
        if (connection->proc)
            connection->proc(nullptr, 0, connection->user);
        return;
    }
    ++connection->attempts;
    connection->reconnectAt = now + delay;
    connection->waitingToReconnect = true;
}

void Network::run()
{
    threadId.store(std::this_thread::get_id());
    for (;;) {
        std::vector<std::shared_ptr<UrlConnection>> adds;
        std::vector<std::shared_ptr<UrlConnection>> removes;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) {
                removes = live;
                removes.insert(removes.end(), pendingAdds.begin(), pendingAdds.end());
                removes.insert(removes.end(), pendingRemoves.begin(), pendingRemoves.end());
                pendingAdds.clear();
                pendingRemoves.clear();
            } else {
                adds.swap(pendingAdds);
                removes.swap(pendingRemoves);
                pendingUnpause = false;
            }
        }
        for (auto& connection : removes) {
            connection->cancelled.store(true);
            drop(connection);
        }
        bool stop;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = stopping;
        }
        if (stop)
            break;
        for (auto& connection : adds) {
            if (connection->cancelled.load()) {
                drop(connection);
                continue;
            }
            live.push_back(connection);
            start(connection);
        }
        auto now = Clock::now();
        // A reader's wake-up only makes this loop run: every paused transfer is looked at.
        for (auto& connection : std::vector<std::shared_ptr<UrlConnection>>(live)) {
            // Resuming only once half the ring is free keeps the pauses few and the reads large.
            if (connection->easy && connection->paused.load() && connection->ring
                && connection->ring->space() >= std::max(connection->refusedLength, connection->ring->capacity() / 2))
                curl_easy_pause(connection->easy, CURLPAUSE_CONT);
            if (connection->waitingToReconnect) {
                if (connection->reconnectAt <= now) {
                    connection->waitingToReconnect = false;
                    start(connection);
                }
            }
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            UrlConnection* raw = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
            CURLcode result = message->data.result;
            for (auto& connection : std::vector<std::shared_ptr<UrlConnection>>(live))
                if (connection.get() == raw)
                    finishTransfer(connection, result);
        }
        // A paused transfer is resumed when its reader wakes this thread, or
        // at the latest on the next timer; reconnections set their own.
        auto nextTimer = Clock::now() + std::chrono::seconds(1);
        for (auto& connection : live)
            if (connection->waitingToReconnect)
                nextTimer = std::min(nextTimer, connection->reconnectAt);
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextTimer - Clock::now());
        long curlTimeout = -1;
        curl_multi_timeout(multi, &curlTimeout);
        if (curlTimeout >= 0)
            wait = std::min(wait, std::chrono::milliseconds(curlTimeout));
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max<int64_t>(0, wait.count())), nullptr);
    }
    live.clear();
    threadId.store(std::thread::id());
}

namespace {

// The decoder's view of the download ring: blocks for data, waits for the
// pre-buffer after an underrun, and gives up at a deadline while opening.
class RingSource : public ByteSource {
public:
    explicit RingSource(std::shared_ptr<UrlConnection> connection) : connection(std::move(connection)) {}

    void setDeadline(Clock::time_point at) { deadline = at; }
    // Opening is over: playback waits for the pre-buffer from here on.
    void clearDeadline()
    {
        deadline = Clock::time_point::max();
        buffering = true;
    }
    bool timedOut() const { return expired; }

    size_t read(uint8_t* buffer, size_t count) override
    {
        UrlConnection& c = *connection;
        std::unique_lock<std::mutex> lock(c.mutex);
        for (;;) {
            if (c.cancelled.load())
                return 0;
            size_t available = c.ring->available();
            bool done = c.finished.load();
            if (buffering && (available >= std::max<size_t>(c.prebufferBytes, 1) || done || c.paused.load()))
                buffering = false;
            if (!buffering && available > 0) {
                lock.unlock();
                size_t got = c.ring->read(buffer, count);
                c.consumed.fetch_add(got);
                if (c.paused.load())
                    Network::instance().unpause();
                return got;
            }
            if (available == 0 && done)
                return 0;
            if (available == 0 && !opening())
                buffering = c.prebufferBytes > 0;  // an underrun: fill up again before going on
            auto until = std::min(deadline, Clock::now() + std::chrono::milliseconds(200));
            c.changed.wait_until(lock, until);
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
    bool buffering = false;
    bool expired = false;
};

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
        int code = settled ? connection->failCode : BASS_ERR_TIMEOUT;
        lock.unlock();
        Network::instance().remove(connection);
        fail(code);
    }
    return connection;
}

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

std::unique_ptr<Decoder> decoderFor(const std::string& contentType, PeekSource& source, int& error,
    std::function<void(const std::string&, bool)> onComments)
{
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
    if (decoder)
        error = 0;
    return decoder;
}

}  // namespace

BassHStream openUrlStream(const std::string& firstUrl, BassDword offset, BassDword flags, BassDownloadProc* proc,
    void* user)
{
    std::string url = firstUrl;
    BassDword timeout = std::max<BassDword>(theEngine().config.netTimeout.load(), 1);
    bool followPlaylists = theEngine().config.netPlaylist.load() != 0;
    for (int level = 0;; ++level) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeout);
        std::shared_ptr<UrlConnection> connection = connect(url, level == 0 ? offset : 0, proc, user, deadline);
        auto ring = std::make_unique<RingSource>(connection);
        RingSource* ringView = ring.get();
        ringView->setDeadline(deadline);
        auto source = std::make_unique<PeekSource>(std::move(ring));
        try {
            std::string contentType;
            {
                std::lock_guard<std::mutex> lock(connection->mutex);
                contentType = connection->contentType;
            }
            if (followPlaylists) {
                const std::vector<uint8_t>& head = source->peek(16);
                if (looksLikePlaylist(contentType, url, std::string(head.begin(), head.end()))) {
                    if (level >= kMaxPlaylistLevels)
                        fail(BASS_ERR_FILEOPEN);
                    const std::vector<uint8_t>& bytes = source->peek(kMaxPlaylistBytes);
                    std::string body(bytes.begin(), bytes.end());
                    Network::instance().remove(connection);
                    url = firstPlaylistEntry(body);
                    if (!isHttpUrl(url))
                        fail(BASS_ERR_FILEOPEN);  // only web streams, never a local file
                    continue;
                }
            }
            auto channel = newChannel(flags & ~BASS_FLAG_FLOAT);
            Channel* raw = channel.get();
            auto onComments = [raw](const std::string& comments, bool replaced) {
                raw->setTag(BASS_TAGTYPE_OGG, comments + std::string(1, '\0'));
                if (replaced)
                    raw->fire(BASS_SYNCTYPE_OGG_CHANGE, 0);
            };
            int error = 0;
            std::unique_ptr<Decoder> decoder = decoderFor(contentType, *source, error, onComments);
            if (!decoder)
                fail(ringView->timedOut() ? BASS_ERR_TIMEOUT : (error ? error : BASS_ERR_FILEFORM));
            ringView->clearDeadline();
            channel->floatSamples = (flags & BASS_FLAG_FLOAT) != 0;
            channel->filename = firstUrl;
            channel->sourceRate = decoder->rate();
            channel->sourceChannels = decoder->channels();
            channel->ctype = decoder->ctype();
            channel->plugin = decoder->plugin();
            channel->urlState = connection;
            {
                std::lock_guard<std::mutex> lock(connection->mutex);
                channel->setTag(connection->icyStatus ? BASS_TAGTYPE_ICY : BASS_TAGTYPE_HTTP, headerBlock(connection->headers));
            }
            channel->producer = std::make_unique<DecoderProducer>(std::move(source), std::move(decoder), onComments);
            channel->onFree = [connection] { Network::instance().remove(connection); };
            {
                std::lock_guard<std::mutex> lock(connection->mutex);
                connection->channel = channel;
                if (!connection->lastMeta.empty() && !connection->isOgg.load())
                    channel->setTag(BASS_TAGTYPE_META, connection->lastMeta);
            }
            publish(channel);
            return channel->handle;
        } catch (...) {
            Network::instance().remove(connection);
            throw;
        }
    }
}

BassQword urlFilePosition(Channel& channel, BassDword mode)
{
    UrlConnection& connection = *channel.urlState;
    uint64_t written = connection.written.load();
    uint64_t consumed = connection.consumed.load();
    switch (mode) {
    case BASS_FILEPOS_CURRENT:
        return static_cast<BassQword>(std::max<int64_t>(0, channel.fileRead.load()));
    case BASS_FILEPOS_DOWNLOAD:
        return written;
    case BASS_FILEPOS_END:
        return connection.ring->capacity();
    case BASS_FILEPOS_START:
        return 0;
    case BASS_FILEPOS_CONNECTED:
        return connection.connected.load() ? 1 : 0;
    case BASS_FILEPOS_BUFFER:
        return written > consumed ? written - consumed : 0;
    default:
        fail(BASS_ERR_ILLTYPE);
    }
}

void shutdownNetwork() { Network::instance().shutdown(); }

}  // namespace engine
