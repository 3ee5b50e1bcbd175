// The network thread's loop: starting, resuming, finishing and reconnecting transfers.
#include "platform/audio/engine/Network.h"

#include "platform/audio/engine/Engine.h"

#include <algorithm>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Runs the transfers on one thread that owns the curl work, while other threads leave commands in
// lists under the mutex and wake it. Each pass of run() takes the commands, drops and starts
// connections, resumes paused ones, lets curl move data, handles finished transfers, and then
// sleeps until the nearest timer. A finished transfer is either dropped for good or left in the
// live list with a time to reconnect. A connection's own mutex guards the state its waiting
// callers look at, and drop() is where they are told it is gone.
constexpr auto kFirstBackoff = std::chrono::milliseconds(500);
constexpr auto kReconnectBudget = std::chrono::seconds(30);
// The longest remove() waits for the network thread to let go of a connection.
constexpr auto kFreeWait = std::chrono::milliseconds(900);
constexpr char kUserAgent[] = "Kestrune/0.1";

// A live stream arrives a packet at a time; reading each as it comes costs a
// wake-up of this thread and the decoder's. While the stream's buffering
// says enough is ahead, the socket is left to collect a larger batch instead.
void maybeHold(UrlConnection& connection, Clock::time_point now)
{
    if (!connection.easy || !connection.bodyStarted || connection.waitingToReconnect || connection.cancelled.load())
        return;
    std::shared_ptr<Channel> channel;
    {
        // The lock covers just the weak pointer; the shared one taken here keeps the channel alive
        // for the rest of the function.
        std::lock_guard<std::mutex> lock(connection.mutex);
        channel = connection.channel.lock();
    }
    if (!channel || channel->deviceRate == 0)
        return;  // nothing plays yet, or any more
    // Two samples make a frame, so 88200 waiting samples at 44100 Hz are 1000 ms. The rate was
    // checked above because it is the divisor.
    auto decoded = std::chrono::milliseconds(channel->pcm.available() / 2 * 1000 / channel->deviceRate);
    // Not the output itself: a reference held here could outlive the mixer it plays.
    auto block = std::chrono::milliseconds(theEngine().outputLatencyMs());
    auto hold = connection.buffering->holdFor(decoded, block);
    // The hold is recorded after curl has accepted the pause, so a refused pause leaves no
    // deadline behind.
    if (hold.count() == 0 || curl_easy_pause(connection.easy, CURLPAUSE_RECV) != CURLE_OK)
        return;
    connection.buffering->holdUntil(now + hold);
}


// An exception must not unwind through curl's C code, so it becomes a short count, which curl
// treats as a failed write.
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

Network& Network::instance()
{
    static Network network;
    return network;
}

// The thread is not joinable before the first add and after a shutdown, so both cases set up a new
// multi handle and loop. The new thread's first step needs the mutex held here, so it finds this
// connection already queued.
void Network::add(const std::shared_ptr<UrlConnection>& connection)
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

// Marks the connection cancelled and wakes its waiters before queueing the removal, so they need
// not wait for the network thread to get round to it.
void Network::remove(const std::shared_ptr<UrlConnection>& connection)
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
    // The network thread itself sets removed, so waiting for it here would only run out the time.
    if (std::this_thread::get_id() == threadId.load())
        return;
    std::unique_lock<std::mutex> lock(connection->mutex);
    connection->changed.wait_for(lock, kFreeWait, [&] { return connection->removed; });
}

void Network::unpause()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (multi) {
        pendingUnpause = true;
        curl_multi_wakeup(multi);
    }
}

// Must be called from another thread, since a thread cannot join itself. A second call finds
// nothing joinable and returns.
void Network::shutdown()
{
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable())
            return;
        stopping = true;
        curl_multi_wakeup(multi);
        // Moved out so that the join happens without the mutex, which run() needs in order to see
        // the stop flag.
        ending = std::move(thread);
    }
    ending.join();
    std::lock_guard<std::mutex> lock(mutex);
    // The loop uses the multi handle until it ends, so it is freed after the join.
    curl_multi_cleanup(multi);
    multi = nullptr;
}

// Serves both first connections and reconnections, so it first clears what an earlier transfer
// left: the hold, the body flag, the partial block and the out-of-step mark.
void Network::start(const std::shared_ptr<UrlConnection>& connection)
{
    CURL* easy = curl_easy_init();
    if (!easy) {
        finishTransfer(connection, CURLE_OUT_OF_MEMORY);
        return;
    }
    connection->easy = easy;
    connection->buffering->endHold();
    connection->bodyStarted = false;
    connection->block.clear();
    connection->outOfStep = false;
    // Built once and kept across reconnections, because curl uses the list without copying it;
    // drop() frees it.
    if (!connection->requestHeaders)
        connection->requestHeaders = curl_slist_append(nullptr, "Icy-MetaData: 1");
    // Some radio servers answer with this line instead of an HTTP status line, and curl must be
    // told to accept it. One list serves the transfers together and stays allocated.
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
    // Keeps curl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, headerThunk);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, connection.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, bodyThunk);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, connection.get());
    // Lets run() find the connection from a finished easy handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, connection.get());
    // The start offset is asked for while nothing has been downloaded; a reconnection after data
    // has arrived goes without it.
    if (connection->offset > 0 && connection->buffering->downloaded() == 0)
        curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(connection->offset));
    curl_multi_add_handle(multi, easy);
}

// Ends a connection whether it is live, queued or already dropped: the null checks and the erase
// make a repeat harmless. The easy handle goes before the header list it points to.
void Network::drop(const std::shared_ptr<UrlConnection>& connection)
{
    if (connection->easy) {
        curl_multi_remove_handle(multi, connection->easy);
        curl_easy_cleanup(connection->easy);
        connection->easy = nullptr;
    }
    curl_slist_free_all(connection->requestHeaders);
    connection->requestHeaders = nullptr;
    // This erases from the live list, so callers looping over that list work on a copy of it.
    live.erase(std::remove(live.begin(), live.end(), connection), live.end());
    connection->finished.store(true);
    std::lock_guard<std::mutex> lock(connection->mutex);
    connection->removed = true;
    if (!connection->headersDone)
        connection->failed = true;  // an opening caller stops waiting
    connection->changed.notify_all();
}

// Decides between the end and another try. A connection that never got its headers has failed to
// open, a cancelled one is unwanted, and one with a known length is not a live stream; those are
// dropped.
void Network::finishTransfer(const std::shared_ptr<UrlConnection>& connection, CURLcode result)
{
    if (connection->easy) {
        curl_multi_remove_handle(multi, connection->easy);
        curl_easy_cleanup(connection->easy);
        connection->easy = nullptr;
    }
    connection->buffering->endHold();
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
        // The closing call with null data tells the user's proc that the download is over. It is
        // made after the drop, and skipped if the stream never opened or was cancelled.
        if (opened && connection->proc && !connection->cancelled.load())
            connection->proc(nullptr, 0, connection->user);
        return;
    }
    // A live stream that ended or failed: reconnect with a doubling pause
    // while the time budget lasts; out-of-step metadata reconnects at once.
    auto now = Clock::now();
    // The first failure of a run starts the clock that the time budget is measured against.
    if (connection->attempts == 0)
        connection->firstFailure = now;
    // The pauses are 500 ms, 1 s, 2 s, 4 s and 8 s. If each try failed at once, 15.5 s would have
    // passed, and the next pause of 16 s would reach 31.5 s, over the 30 s budget, so the stream
    // ends there.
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
    // The connection stays in the live list without an easy handle until run() sees that its time
    // has come.
    connection->waitingToReconnect = true;
}

void Network::run()
{
    threadId.store(std::this_thread::get_id());
    for (;;) {
        std::vector<std::shared_ptr<UrlConnection>> adds;
        std::vector<std::shared_ptr<UrlConnection>> removes;
        {
            // The lists are swapped out under the lock so that the curl work below runs without it
            // and other threads can go on queueing.
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) {
                removes = live;
                // Queued additions are dropped as well, which releases callers still waiting for
                // them to open.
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
        // Removals go before additions: a connection queued for both is cancelled here and so is
        // not started below.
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
            Buffering& buffering = *connection->buffering;
            if (connection->easy && buffering.holding() && *buffering.holdEnds() <= now) {
                buffering.endHold();
                curl_easy_pause(connection->easy, CURLPAUSE_CONT);
            }
            if (connection->easy && buffering.mayResume())
                curl_easy_pause(connection->easy, CURLPAUSE_CONT);
            if (connection->waitingToReconnect) {
                if (connection->reconnectAt <= now) {
                    connection->waitingToReconnect = false;
                    start(connection);
                }
            }
        }
        int running = 0;
        // The header and body callbacks run inside this call, on this thread.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            UrlConnection* raw = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
            // Copied now because the message does not survive the removal of its handle in
            // finishTransfer().
            CURLcode result = message->data.result;
            // The raw pointer is only compared; the match in the live list supplies the shared
            // pointer that keeps the connection alive while it is finished.
            for (auto& connection : std::vector<std::shared_ptr<UrlConnection>>(live))
                if (connection.get() == raw)
                    finishTransfer(connection, result);
        }
        now = Clock::now();
        for (auto& connection : live)
            maybeHold(*connection, now);
        // A paused transfer is resumed when its reader wakes this thread, or
        // at the latest on the next timer; reconnections set their own.
        auto nextTimer = Clock::now() + std::chrono::seconds(1);
        for (auto& connection : live)
            if (connection->waitingToReconnect)
                nextTimer = std::min(nextTimer, connection->reconnectAt);
            else if (std::optional<Clock::time_point> holdEnd = connection->buffering->holdEnds())
                nextTimer = std::min(nextTimer, *holdEnd);
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextTimer - Clock::now());  // never wakes early to spin
        long curlTimeout = -1;
        curl_multi_timeout(multi, &curlTimeout);
        // Curl answers -1 when it has no timer of its own.
        if (curlTimeout >= 0)
            wait = std::min(wait, std::chrono::milliseconds(curlTimeout));
        // A timer already past gives a zero wait. Socket activity or a wake-up from another thread
        // ends the poll early.
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max<int64_t>(0, wait.count())), nullptr);
    }
    live.clear();
    // A default id matches no running thread, so later calls to remove() are not mistaken for
    // calls on the network thread.
    threadId.store(std::thread::id());
}

}  // namespace engine
