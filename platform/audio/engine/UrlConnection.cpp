// The network thread's side of a connection: header lines, the body cut
// into audio and metadata, and the ring it writes.
#include "platform/audio/engine/UrlConnection.h"

#include "platform/audio/engine/AsciiCase.h"
#include "platform/audio/engine/Engine.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr size_t kMaxHeaderLine = 8192;
constexpr size_t kMaxHeaderLines = 100;
constexpr size_t kMaxMetaInterval = 1024 * 1024;
constexpr uint32_t kDefaultKbps = 128;
constexpr uint64_t kHealthyBytes = 64 * 1024;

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

UrlConnection::UrlConnection(std::string url, uint64_t offset, BassDownloadProc* proc, void* user)
    : url(std::move(url)), offset(offset), proc(proc), user(user),
      buffering(std::make_shared<Buffering>(theEngine().rate.load(), theEngine().config.netBuffer.load(),
          theEngine().config.netPrebuffer.load()))
{
    timeoutMs = std::max<BassDword>(theEngine().config.netTimeout.load(), 1);
}

void UrlConnection::notify()
{
    std::lock_guard<std::mutex> lock(mutex);
    changed.notify_all();
}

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
    kbps = kDefaultKbps;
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
    buffering->announcedRate(kbps);
    std::lock_guard<std::mutex> lock(mutex);
    if (headersDone)
        return;  // a reconnection keeps the first response's tags and ring
    buffering->openRing(kbps);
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
    if (!buffering->accepts(length)) {
        notify();  // a reader waiting for the pre-buffer takes a full ring as enough
        return CURL_WRITEFUNC_PAUSE;  // curl hands the same bytes again once resumed
    }
    connected.store(true);
    waitingToReconnect = false;
    received += length;
    // Only a connection that carried a good stretch earns a fresh reconnection
    // budget: a server that always breaks at once still runs out of it.
    if (received >= kHealthyBytes)
        attempts = 0;
    audio.clear();
    IcyReader::Result result = icy->feed(reinterpret_cast<const uint8_t*>(data), length,
        [&](const uint8_t* bytes, size_t count) { audio.insert(audio.end(), bytes, bytes + count); },
        [&](const std::string& text) { deliverMeta(text); });
    if (buffering->downloaded() == 0 && audio.size() >= 4 && std::memcmp(audio.data(), "OggS", 4) == 0)
        isOgg.store(true);
    buffering->write(audio.data(), audio.size());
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

}  // namespace engine
