// The one network thread: every URL stream's transfer on one curl multi
// handle, driven by poll with curl's wake-up for commands from other threads.
#pragma once

#include "platform/audio/engine/UrlConnection.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The one network thread and its curl multi handle. Other threads talk to it
// through the command list and curl's wake-up.
class Network {
public:
    static Network& instance();

    // Starts the thread on first use.
    void add(const std::shared_ptr<UrlConnection>& connection);
    // Takes the connection off the network; waits until no callback of it
    // can run, unless called on the network thread itself.
    void remove(const std::shared_ptr<UrlConnection>& connection);
    // A reader made room in a paused connection's ring.
    void unpause();
    // Drops every connection and joins the thread.
    void shutdown();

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

}  // namespace engine
