// One URL stream's connection: what the network thread fills in (headers,
// the download ring, metadata) and what readers wait on.
#pragma once

#include "platform/audio/AudioApi.h"
#include "platform/audio/engine/Buffering.h"
#include "platform/audio/engine/Channel.h"
#include "platform/audio/engine/IcyReader.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class UrlConnection {
public:
    // Takes the network settings in force now.
    UrlConnection(std::string url, uint64_t offset, BassDownloadProc* proc, void* user);

    // Fixed at creation.
    const std::string url;
    const uint64_t offset;
    BassDownloadProc* const proc;
    void* const user;
    BassDword timeoutMs;
    // The ring and every decision about it; the channel plays by it too.
    const std::shared_ptr<Buffering> buffering;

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
    std::atomic<bool> isOgg{false};

    // Network thread only.
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    std::vector<std::string> block;
    bool blockIcy = false;
    bool bodyStarted = false;
    int64_t contentLength = -1;
    uint32_t kbps = 128;  // icy-br, else a guess
    uint64_t received = 0;
    std::unique_ptr<IcyReader> icy;
    bool outOfStep = false;
    int attempts = 0;
    std::chrono::steady_clock::time_point firstFailure{};
    std::chrono::steady_clock::time_point reconnectAt{};
    bool waitingToReconnect = false;
    std::vector<uint8_t> audio;  // one chunk's audio bytes, kept for its capacity

    void notify();

    size_t onHeader(const char* data, size_t length);
    size_t onBody(const char* data, size_t length);
    void startBody();
    void deliverMeta(const std::string& text);
};

}  // namespace engine
