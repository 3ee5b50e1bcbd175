// The fixture server's one thread: a poll loop over non-blocking sockets, each
// connection reading one request and then draining a scripted response.

#include "tests/support/http/FixtureServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// This limit is checked while the blank line that ends the head is still missing, so a client that
// never sends one cannot grow the input buffer without end.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
// Upper bound handed to a producer per call, so a long or endless body is made piece by piece as
// the socket takes it.
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::size_t kMaxConnections = 256;
// After the last byte the server half-closes and waits this long for the
// client to close, so unread request bytes never turn the close into a reset
// that would throw away response bytes the client has not read yet.
constexpr auto kLingerTime = std::chrono::seconds(2);
// The poll timeout while a producer waits, and so the grain of pacing: at 16000 bytes per second
// each step frees about 160 bytes.
constexpr auto kPollStep = std::chrono::milliseconds(10);

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The carriage return is stripped at the end only, because parseHead splits at line feeds and
// leaves one on each line that ended in CR LF.
std::string trimmed(const std::string& text)
{
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

const char* reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    // Any other code still gets a phrase, so the status line keeps its three parts whatever status
    // a test asks for.
    default: return "Status";
    }
}

// A null contentLength leaves the header out, and the client then has to take the end of the
// connection as the end of the body. Extra headers are appended as given, without a check for
// names already written above.
std::string responseHead(int status, const std::string& contentType,
                         const std::string* contentLength, const Headers& extra)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    if (!contentType.empty())
        head += "Content-Type: " + contentType + "\r\n";
    if (contentLength)
        head += "Content-Length: " + *contentLength + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& [name, value] : extra)
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

std::string documentResponse(int status, const std::string& contentType, const std::string& body,
                             const Headers& extra = {})
{
    std::string length = std::to_string(body.size());
    return responseHead(status, contentType, &length, extra) + body;
}

// Bytes a paced sender may have sent by now, at bytesPerSecond from start.
std::size_t paceAllowance(Clock::time_point start, Clock::time_point now, double bytesPerSecond)
{
    // The loop's clock reading can predate a producer made in the same round.
    if (now <= start)
        return 0;
    // The allowance is computed from the start and not from the previous call, so the fraction cut
    // off here is not lost: it shows up in a later, larger total.
    double seconds = std::chrono::duration<double>(now - start).count();
    return static_cast<std::size_t>(seconds * bytesPerSecond);
}

// What a connection sends after its first bytes. produce() appends at most max
// bytes that may go out now and returns false once the body is complete.
struct Producer {
    virtual ~Producer() = default;
    virtual bool produce(std::string& out, std::size_t max, Clock::time_point now) = 0;
};

// Sends nothing, ever; the idle timeout ends the connection.
struct Silence : Producer {
    bool produce(std::string&, std::size_t, Clock::time_point) override { return true; }
};

// Sends body at a fixed rate counted from its construction, which happens when the request is
// answered. At 1000 bytes per second, 30 ms after the start with 20 bytes sent, the next call adds
// 10.
struct Trickle : Producer {
    std::string body;
    double bytesPerSecond;
    Clock::time_point start = Clock::now();
    std::size_t sent = 0;

    Trickle(std::string bytes, double rate) : body(std::move(bytes)), bytesPerSecond(rate) {}
    bool produce(std::string& out, std::size_t max, Clock::time_point now) override
    {
        // Capping at the body size keeps the append in range however late the call comes; sent
        // never passes this cap, so the last call ends exactly at the end of the body.
        std::size_t allowed = std::min(paceAllowance(start, now, bytesPerSecond), body.size());
        std::size_t n = std::min(max, allowed > sent ? allowed - sent : 0);
        out.append(body, sent, n);
        sent += n;
        return sent < body.size();
    }
};

// Makes its bytes on demand, so a test can ask for a huge body without the server holding it in
// memory. A size of 0 selects the endless form.
struct Filler : Producer {
    std::size_t left;  // 0 with endless set
    bool endless;

    explicit Filler(std::size_t bytes) : left(bytes), endless(bytes == 0) {}
    bool produce(std::string& out, std::size_t max, Clock::time_point) override
    {
        std::size_t n = endless ? max : std::min(max, left);
        out.append(n, 'a');
        if (!endless)
            left -= n;
        return endless || left > 0;
    }
};

// Loops the audio and, when metadata is on, puts one block after every metaInterval audio bytes.
// The audio must not be empty, since position is taken modulo its size; addStream puts in the
// default audio when the options bring none.
struct IcyStream : Producer {
    StreamOptions options;
    std::shared_ptr<const std::string> audio;
    bool metadata;
    Clock::time_point start = Clock::now();
    std::size_t position = 0;  // in the looped audio
    std::size_t audioSent = 0;
    // Audio bytes left before the next block. It is reset as soon as it reaches 0, so with
    // metadata on every pass of the loop in produce() moves at least one byte.
    std::size_t untilMeta;
    std::size_t blocksSent = 0;
    std::string lastText;

    IcyStream(StreamOptions streamOptions, std::shared_ptr<const std::string> bytes, bool withMeta)
        : options(std::move(streamOptions)), audio(std::move(bytes)),
          metadata(withMeta && options.metaInterval > 0), untilMeta(options.metaInterval)
    {
    }

    std::string nextBlock(Clock::time_point now)
    {
        // Blocks are counted even when they turn out empty, because blocksPerTitle measures the
        // distance between titles in blocks sent.
        std::size_t block = blocksSent++;
        // A lone zero byte is a block of length 0. It must still be sent, since the client expects
        // a length byte at each interval and would otherwise read audio as metadata.
        if (options.titles.empty())
            return std::string(1, '\0');
        std::size_t step;
        // The division gives whole periods: with a period of 2 s, 5 s after the start gives step
        // 2, the third title. It cuts toward zero, so a clock reading just before start still
        // gives step 0.
        if (options.titlePeriod.count() > 0)
            step = static_cast<std::size_t>((now - start) / options.titlePeriod);
        else
            step = block / static_cast<std::size_t>(std::max(1, options.blocksPerTitle));
        std::string text = "StreamTitle='" + options.titles[step % options.titles.size()] + "';";
        // lastText starts out empty, so the first title is sent in full; after that an unchanged
        // title shrinks to the empty block unless repeatTitle is set.
        if (!options.repeatTitle && text == lastText)
            return std::string(1, '\0');
        lastText = text;
        return icyMetaBlock(text);
    }

    bool produce(std::string& out, std::size_t max, Clock::time_point now) override
    {
        bool bounded = options.totalBytes > 0;
        // The budget counts audio bytes only. Metadata blocks are added on top of it, so they
        // neither slow the audio down nor count towards totalBytes.
        std::size_t budget = max;
        if (options.realTime && options.bitRate > 0) {
            // bitRate is in kilobits per second: 128 becomes 128 * 1000 / 8 = 16000 bytes per
            // second.
            std::size_t allowed = paceAllowance(start, now, options.bitRate * 1000.0 / 8.0);
            budget = std::min(budget, allowed > audioSent ? allowed - audioSent : 0);
        }
        while (budget > 0 && (!bounded || audioSent < options.totalBytes)) {
            // Each piece stops at whichever comes first: the budget, the end of the audio, the
            // next metadata block or the total. With 1000 bytes of budget, 300 to the end of the
            // audio and 200 to the next block, the pass sends 200, then the block.
            std::size_t n = std::min(budget, audio->size() - position);
            if (metadata)
                n = std::min(n, untilMeta);
            if (bounded)
                n = std::min(n, options.totalBytes - audioSent);
            out.append(*audio, position, n);
            position = (position + n) % audio->size();
            audioSent += n;
            budget -= n;
            if (metadata) {
                untilMeta -= n;
                if (untilMeta == 0) {
                    out += nextBlock(now);
                    untilMeta = options.metaInterval;
                }
            }
        }
        return !bounded || audioSent < options.totalBytes;
    }
};

// What a route hands back: bytes go out first, then whatever more produces. A null more means the
// response ends with bytes. The producer holds the progress of one transfer, so a route has to
// make a new one for each request.
struct Response {
    std::string bytes;
    std::unique_ptr<Producer> more;
};

using Route = std::function<Response(const Request&)>;

// One client, from its request to the close. The phase only moves forward, from Reading to Writing
// to Lingering, so a connection serves a single request. The destructor closes the descriptor,
// which is why code that closes it early must set fd to -1.
struct Connection {
    enum class Phase { Reading, Writing, Lingering };

    int fd = -1;
    Phase phase = Phase::Reading;
    std::string input;
    bool continueSent = false;
    std::string output;
    std::size_t outputSent = 0;
    std::unique_ptr<Producer> producer;
    // Renewed by each successful receive or send; the idle timeout is measured from here in every
    // phase.
    Clock::time_point lastActivity = Clock::now();
    Clock::time_point lingerUntil;

    ~Connection()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

// Ignores case in the name and returns the first match when a header is repeated. A missing header
// and one with an empty value look the same to the caller.
std::string Request::header(const std::string& name) const
{
    std::string wanted = lowerAscii(name);
    for (const auto& [key, value] : headers)
        if (lowerAscii(key) == wanted)
            return value;
    return {};
}

std::string icyMetaBlock(const std::string& text)
{
    // The length byte counts 16-byte units, so a block holds at most 4080 bytes.
    std::string body = text.substr(0, 255 * 16);
    // Rounds up to whole units: 16 bytes of text give 1 unit and a block of 17 bytes with the
    // length byte, 17 bytes of text give 2 units and 33 bytes. Empty text gives the single zero
    // byte.
    std::size_t units = (body.size() + 15) / 16;
    body.resize(units * 16, '\0');
    return std::string(1, static_cast<char>(units)) + body;
}

// State shared between the test's threads and the server thread. The options, port, log flag and
// descriptors are set before the thread starts and are not changed while it runs, so they are read
// without the lock.
struct FixtureServer::Impl {
    ServerOptions options;
    int listenFd = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    uint16_t port = 0;
    bool log = false;
    std::atomic<bool> stopping{false};
    std::thread thread;

    mutable std::mutex mutex;  // guards routes and requests
    mutable std::condition_variable requestArrived;
    std::map<std::string, Route> routes;
    std::vector<Request> requests;
    // Also reached under the mutex; stays null until the first stream that brings no audio of its
    // own, and is then shared by later ones.
    std::shared_ptr<const std::string> defaultAudio;

    std::list<Connection> connections;  // server thread only

    void addRoute(const std::string& path, Route route)
    {
        std::lock_guard lock(mutex);
        // A second route for the same path replaces the first. Responses already being sent are
        // not affected, since they own their bytes and producer.
        routes[path] = std::move(route);
    }

    void run();
    void acceptAll();
    void readFrom(Connection& connection, Clock::time_point now);
    void writeTo(Connection& connection, Clock::time_point now);
    bool requestComplete(Connection& connection);
    void respond(Connection& connection, const std::string& head, std::size_t headEnd);
    Response routeFor(const Request& request);
    void finishWriting(Connection& connection, Clock::time_point now);
};

namespace {

// Splits the request head into a Request; false when its first line is not
// "METHOD TARGET VERSION".
bool parseHead(const std::string& head, Request& request)
{
    std::size_t lineEnd = head.find('\n');
    std::string line = trimmed(head.substr(0, lineEnd));
    std::size_t space1 = line.find(' ');
    // When the first space is missing, npos is carried over, so the one test below covers both a
    // line of one word and a line of two.
    std::size_t space2 = space1 == std::string::npos ? space1 : line.find(' ', space1 + 1);
    if (space2 == std::string::npos || space1 == 0)
        return false;
    request.method = line.substr(0, space1);
    request.target = line.substr(space1 + 1, space2 - space1 - 1);
    request.version = trimmed(line.substr(space2 + 1));
    // Two spaces in a row after the method leave an empty target, which is refused as well.
    if (request.target.empty())
        return false;

    while (lineEnd != std::string::npos && lineEnd + 1 < head.size()) {
        std::size_t start = lineEnd + 1;
        lineEnd = head.find('\n', start);
        std::string field = head.substr(start, lineEnd == std::string::npos ? std::string::npos
                                                                            : lineEnd - start);
        std::size_t colon = field.find(':');
        // A line without a colon is skipped and does not fail the request. Repeated headers are
        // all kept, in the order they came.
        if (colon == std::string::npos)
            continue;
        request.headers.emplace_back(trimmed(field.substr(0, colon)), trimmed(field.substr(colon + 1)));
    }

    std::string target = request.target;
    // Only the first eight characters are lowered, enough for the longer scheme, so the target
    // itself keeps its case.
    std::string scheme = lowerAscii(target.substr(0, 8));
    std::size_t schemeLength = scheme.starts_with("http://") ? 7 : scheme.starts_with("https://") ? 8 : 0;
    // A target with a scheme is the form clients send to a proxy. With a scheme in front of
    // h:81/a?b=1 the host is h:81, the path /a and the query b=1; without a slash the path becomes
    // "/". The Host header is used only for the plain form.
    if (schemeLength > 0) {
        request.proxyForm = true;
        std::size_t slash = target.find('/', schemeLength);
        request.host = target.substr(schemeLength, slash == std::string::npos ? std::string::npos
                                                                               : slash - schemeLength);
        target = slash == std::string::npos ? "/" : target.substr(slash);
    } else {
        request.host = request.header("Host");
    }
    // Only the first question mark splits, so later ones stay in the query.
    std::size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos)
        request.query = target.substr(question + 1);
    return true;
}

void logRequest(const Request& request)
{
    std::string text = "fixture-server: " + request.method + " " + request.target + " " +
                       request.version + "\n";
    for (const auto& [name, value] : request.headers)
        text += "  " + name + ": " + value + "\n";
    std::fputs(text.c_str(), stderr);
}

}  // namespace

FixtureServer::FixtureServer(ServerOptions options) : impl(std::make_unique<Impl>())
{
    impl->options = options;
    const char* logSetting = std::getenv("KESTRUNE_FIXTURE_LOG");
    // Logging is on for any value except an empty one and exactly "0".
    impl->log = logSetting && *logSetting && std::strcmp(logSetting, "0") != 0;

    // The pipe lets the destructor wake the server thread out of poll(). Both ends are
    // non-blocking, so run() can read until it is empty without getting stuck.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("fixture server: pipe failed");
    impl->wakeRead = pipeFds[0];
    impl->wakeWrite = pipeFds[1];

    impl->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers can run side by side; getsockname then
    // writes the chosen port back into address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (impl->listenFd < 0 ||
        ::bind(impl->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(impl->listenFd, 64) != 0 ||
        ::getsockname(impl->listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The text is taken before the closes below, which may change errno. They are needed
        // because a constructor that throws gets no destructor call for its object.
        std::string error = std::strerror(errno);
        if (impl->listenFd >= 0)
            ::close(impl->listenFd);
        ::close(impl->wakeRead);
        ::close(impl->wakeWrite);
        throw std::runtime_error("fixture server: cannot listen on loopback: " + error);
    }
    impl->port = ntohs(address.sin_port);
    // Started last, since run() uses the fields set above. The socket is already listening, so a
    // client may connect as soon as the constructor returns.
    impl->thread = std::thread([this] { impl->run(); });
}

FixtureServer::~FixtureServer()
{
    // Set before the wake-up byte is written, so the thread finds the flag when it wakes. Should
    // the write fail, the poll timeout still brings the thread back within about 100 ms.
    impl->stopping = true;
    char byte = 0;
    [[maybe_unused]] ssize_t ignored = ::write(impl->wakeWrite, &byte, 1);
    // The descriptors may be closed only after this, because until then the thread can still poll
    // or accept on them.
    impl->thread.join();
    ::close(impl->listenFd);
    ::close(impl->wakeRead);
    ::close(impl->wakeWrite);
}

uint16_t FixtureServer::port() const
{
    return impl->port;
}

std::string FixtureServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(impl->port) + path;
}

void FixtureServer::addDocument(const std::string& path, std::string body, std::string contentType,
                                int status, Headers extraHeaders)
{
    // The whole response is built once here, so every request for this path gets the same bytes.
    std::string bytes = documentResponse(status, contentType, body, extraHeaders);
    impl->addRoute(path, [bytes](const Request&) { return Response{bytes, nullptr}; });
}

void FixtureServer::addStream(const std::string& path, StreamOptions options)
{
    std::shared_ptr<const std::string> audio;
    if (!options.audio.empty()) {
        audio = std::make_shared<const std::string>(std::move(options.audio));
        options.audio.clear();
    } else {
        // The lock covers the check and the load, so the default audio is loaded once even when
        // two threads add streams. It ends with this block, as addRoute takes the same mutex,
        // which cannot be locked twice by one thread.
        std::lock_guard lock(impl->mutex);
        if (!impl->defaultAudio)
            impl->defaultAudio = std::make_shared<const std::string>(fixtureBytes("tone-44k.mp3"));
        audio = impl->defaultAudio;
    }
    impl->addRoute(path, [options, audio](const Request& request) {
        // Metadata is sent only to a client that asks for it. This one flag decides both the
        // icy-metaint header and the blocks in the body; if they disagreed, the client would take
        // metadata for audio or the reverse.
        bool metadata = trimmed(request.header("Icy-MetaData")) == "1" && options.metaInterval > 0;
        std::string head = options.statusLine == StatusLine::Icy ? "ICY 200 OK\r\n" : "HTTP/1.0 200 OK\r\n";
        auto field = [&head](const char* name, const std::string& value) {
            // An empty value leaves its header out, which is how a bit rate of 0 or metadata
            // turned off drops the line.
            if (!value.empty())
                head += std::string(name) + ": " + value + "\r\n";
        };
        field("Content-Type", options.contentType);
        field("icy-name", options.name);
        field("icy-genre", options.genre);
        field("icy-url", options.url);
        field("icy-br", options.bitRate > 0 ? std::to_string(options.bitRate) : "");
        field("icy-metaint", metadata ? std::to_string(options.metaInterval) : "");
        for (const auto& [name, value] : options.extraHeaders)
            head += name + ": " + value + "\r\n";
        head += "\r\n";
        return Response{head, std::make_unique<IcyStream>(options, audio, metadata)};
    });
}

void FixtureServer::addSlow(const std::string& path, std::string body, std::size_t bytesPerSecond,
                            std::string contentType)
{
    std::string length = std::to_string(body.size());
    std::string head = responseHead(200, contentType, &length, {});
    // Shared because routeFor copies the route for each request; the copy then costs a pointer and
    // not the body.
    auto shared = std::make_shared<const std::string>(std::move(body));
    // A rate of 0 is raised to 1 byte per second, so the body does end some day.
    double rate = static_cast<double>(std::max<std::size_t>(bytesPerSecond, 1));
    impl->addRoute(path, [head, shared, rate](const Request&) {
        return Response{head, std::make_unique<Trickle>(*shared, rate)};
    });
}

void FixtureServer::addStall(const std::string& path, Stall stall)
{
    // In the other case nothing is sent at all: the connection goes to Writing with empty output,
    // and Silence keeps it there until the idle timeout.
    std::string head = stall == Stall::AfterHeaders
                           ? "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n"
                           : std::string();
    impl->addRoute(path, [head](const Request&) { return Response{head, std::make_unique<Silence>()}; });
}

void FixtureServer::addHeldOpen(const std::string& path, std::string body, BodyLength length,
                                std::string contentType)
{
    std::string size = std::to_string(body.size());
    // The body goes out whole in both cases. With its length announced the client can tell it is
    // complete although the connection stays open; without it, the client keeps waiting for more.
    std::string bytes =
        responseHead(200, contentType, length == BodyLength::Announced ? &size : nullptr, {}) + body;
    impl->addRoute(path, [bytes](const Request&) { return Response{bytes, std::make_unique<Silence>()}; });
}

void FixtureServer::addDrop(const std::string& path, std::string body, std::size_t afterBytes,
                            std::string contentType)
{
    std::string length = std::to_string(body.size());
    // The header announces the whole body, but only a part follows: for 10 bytes with afterBytes 4
    // the client is promised 10 and gets 4. An afterBytes beyond the size sends everything.
    std::string bytes = responseHead(200, contentType, &length, {}) + body.substr(0, afterBytes);
    impl->addRoute(path, [bytes](const Request&) { return Response{bytes, nullptr}; });
}

void FixtureServer::addOversized(const std::string& path, std::size_t bytes, std::string contentType)
{
    std::string length = std::to_string(bytes);
    // An endless body has no length to announce, so 0 leaves the header out here just as it makes
    // Filler endless.
    std::string head = responseHead(200, contentType, bytes > 0 ? &length : nullptr, {});
    impl->addRoute(path, [head, bytes](const Request&) {
        return Response{head, std::make_unique<Filler>(bytes)};
    });
}

void FixtureServer::addRaw(const std::string& path, std::function<std::string(const Request&)> respond)
{
    // The callback's string is sent as it is, so it must hold the status line and headers too. It
    // runs on the server thread: while it blocks, no other connection moves, and data it shares
    // with the test needs its own guard. An exception becomes a 500 response.
    impl->addRoute(path, [respond](const Request& request) { return Response{respond(request), nullptr}; });
}

std::vector<Request> FixtureServer::requests() const
{
    // Returns a copy made under the lock, so the caller can walk through it while the server
    // thread adds more.
    std::lock_guard lock(impl->mutex);
    return impl->requests;
}

bool FixtureServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl->mutex);
    // The count covers all requests since the server started, not those after this call, so it
    // returns at once when enough are in. False means the timeout passed first.
    return impl->requestArrived.wait_for(lock, timeout, [&] { return impl->requests.size() >= count; });
}

void FixtureServer::Impl::run()
{
    Clock::time_point end = Clock::now() + options.lifetime;
    std::vector<pollfd> fds;
    while (!stopping) {
        Clock::time_point now = Clock::now();
        if (now >= end) {
            std::fputs("fixture-server: lifetime over, stopping\n", stderr);
            ::shutdown(listenFd, SHUT_RDWR);  // later connects are refused, not left waiting
            break;
        }
        // Rebuilt every round in a fixed order: the pipe at 0, the listener at 1, then the
        // connections in list order from 2. The walk below depends on that order to pair entries
        // with connections.
        fds.clear();
        fds.push_back({wakeRead, POLLIN, 0});
        fds.push_back({listenFd, POLLIN, 0});
        bool paced = false;
        for (Connection& connection : connections) {
            // Input is watched in every phase, so a client that closes is noticed while a response
            // is being sent or lingering.
            short events = POLLIN;
            if (connection.phase == Connection::Phase::Writing) {
                if (connection.outputSent < connection.output.size())
                    events |= POLLOUT;
                else
                    paced = true;  // a producer waiting for its next allowance
            }
            fds.push_back({connection.fd, events, 0});
        }
        int timeout = static_cast<int>(paced ? kPollStep.count() : 100);
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            char drain[64];
            while (::read(wakeRead, drain, sizeof drain) > 0) {
            }
        }
        if (fds[1].revents & POLLIN)
            acceptAll();

        // Read again because poll() may have waited; with the older value, pacing would fall
        // behind and activity times would be too early.
        now = Clock::now();
        std::size_t index = 2;
        for (auto it = connections.begin(); it != connections.end();) {
            Connection& connection = *it;
            // Connections accepted during this round have no poll entry yet.
            short revents = index < fds.size() && fds[index].fd == connection.fd ? fds[index].revents : 0;
            if (index < fds.size() && fds[index].fd == connection.fd)
                ++index;
            if (revents & (POLLIN | POLLHUP | POLLERR))
                readFrom(connection, now);
            // Runs in the same round as the read, so a fresh response starts at once. It does not
            // look at revents: a paced producer has to be asked again although its socket reports
            // nothing.
            if (connection.fd >= 0 && connection.phase == Connection::Phase::Writing)
                writeTo(connection, now);
            bool idle = now - connection.lastActivity > options.idleTimeout;
            bool lingerOver = connection.phase == Connection::Phase::Lingering && now >= connection.lingerUntil;
            if (connection.fd < 0 || idle || lingerOver)
                it = connections.erase(it);
            else
                ++it;
        }
    }
    // Whatever ended the loop, open connections are closed here by the thread that owns the list.
    connections.clear();
}

void FixtureServer::Impl::acceptAll()
{
    for (;;) {
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // Above the limit a client is accepted and closed right away; left in the queue it would
        // keep the listener readable and make poll() return at once.
        if (connections.size() >= kMaxConnections) {
            ::close(fd);
            continue;
        }
        connections.emplace_back().fd = fd;
    }
}

void FixtureServer::Impl::readFrom(Connection& connection, Clock::time_point now)
{
    // Reads until the socket is empty, the request is answered or the connection ends. Bytes left
    // in the socket after an answer make it readable again in the next round.
    char buffer[16 * 1024];
    for (;;) {
        ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            connection.lastActivity = now;
            // Once the request is read, whatever else the client sends is dropped.
            if (connection.phase == Connection::Phase::Reading)
                connection.input.append(buffer, static_cast<std::size_t>(n));
            if (connection.phase == Connection::Phase::Reading && requestComplete(connection))
                return;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n < 0 && errno == EINTR)
            continue;
        // The client closed or the socket failed: nothing more can be delivered.
        ::close(connection.fd);
        // Marks the connection for removal by run() and keeps the destructor from closing the
        // descriptor a second time.
        connection.fd = -1;
        return;
    }
}

// Answers once the head (and any announced body) is in; true when it answered.
bool FixtureServer::Impl::requestComplete(Connection& connection)
{
    std::string& input = connection.input;
    std::size_t headEnd = input.find("\r\n\r\n");
    std::size_t separator = 4;
    // Bare line feeds are accepted too, and the earlier of the two endings wins, so a blank line
    // inside the body is not taken for the end of the head. "GET / HTTP/1.0\n\n" ends at 14, and
    // its body starts at 16.
    std::size_t bareEnd = input.find("\n\n");
    if (bareEnd != std::string::npos && (headEnd == std::string::npos || bareEnd < headEnd)) {
        headEnd = bareEnd;
        separator = 2;
    }
    if (headEnd == std::string::npos) {
        if (input.size() > kMaxHeaderBytes) {
            connection.output = documentResponse(431, "text/plain", "request head too large\n");
            connection.phase = Connection::Phase::Writing;
            return true;
        }
        return false;
    }
    respond(connection, input.substr(0, headEnd), headEnd + separator);
    // respond() leaves the phase at Reading while body bytes are missing. The next bytes to arrive
    // then bring the whole input through here again.
    return connection.phase != Connection::Phase::Reading;
}

void FixtureServer::Impl::respond(Connection& connection, const std::string& head, std::size_t bodyStart)
{
    Request request;
    if (!parseHead(head, request)) {
        connection.output = documentResponse(400, "text/plain", "bad request line\n");
        connection.phase = Connection::Phase::Writing;
        return;
    }
    std::string lengthText = request.header("Content-Length");
    std::size_t length = 0;
    if (!lengthText.empty()) {
        char* end = nullptr;
        unsigned long long value = std::strtoull(lengthText.c_str(), &end, 10);
        // Refuses text that is not wholly a number, such as "12x", and anything above the limit. A
        // number too large for the type comes back as its maximum and is refused the same way.
        if (end == lengthText.c_str() || *end != '\0' || value > kMaxBodyBytes) {
            connection.output = documentResponse(413, "text/plain", "request body refused\n");
            connection.phase = Connection::Phase::Writing;
            return;
        }
        length = static_cast<std::size_t>(value);
    }
    if (connection.input.size() - bodyStart < length) {
        // Clients that asked to be told before sending the body wait for this.
        if (!connection.continueSent && lowerAscii(request.header("Expect")) == "100-continue") {
            // The head is parsed again with each piece of the body, so this flag keeps the interim
            // answer from being sent twice.
            connection.continueSent = true;
            std::string line = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] ssize_t ignored = ::send(connection.fd, line.data(), line.size(), MSG_NOSIGNAL);
        }
        return;
    }
    request.body = connection.input.substr(bodyStart, length);
    connection.input.clear();

    if (log)
        logRequest(request);
    {
        std::lock_guard lock(mutex);
        // Recorded before the route is looked up, so requests that end in a 404 or 500 count too,
        // and a waiting test may wake before the response has gone out. Requests refused above are
        // not recorded.
        requests.push_back(request);
    }
    requestArrived.notify_all();

    Response response = routeFor(request);
    connection.output = std::move(response.bytes);
    connection.producer = std::move(response.more);
    connection.phase = Connection::Phase::Writing;
}

Response FixtureServer::Impl::routeFor(const Request& request)
{
    Route route;
    {
        std::lock_guard lock(mutex);
        // A route added with its query wins over the bare path: for /a?x=1 the key "/a?x=1" is
        // tried first, then "/a". This lets a test answer one query in its own way.
        auto found = request.query.empty() ? routes.end() : routes.find(request.path + "?" + request.query);
        if (found == routes.end())
            found = routes.find(request.path);
        if (found != routes.end())
            route = found->second;
    }
    if (!route)
        return {documentResponse(404, "text/plain", "no route for " + request.path + "\n"), nullptr};
    try {
        return route(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fixture-server: route %s failed: %s\n", request.path.c_str(), error.what());
        return {documentResponse(500, "text/plain", "route failed\n"), nullptr};
    }
}

void FixtureServer::Impl::writeTo(Connection& connection, Clock::time_point now)
{
    // Alternates between sending what is queued and asking the producer for more, until the socket
    // is full, the producer has nothing for now or the response is complete.
    for (;;) {
        if (connection.outputSent == connection.output.size()) {
            connection.output.clear();
            connection.outputSent = 0;
            if (!connection.producer) {
                finishWriting(connection, now);
                return;
            }
            bool more = connection.producer->produce(connection.output, kChunkBytes, now);
            // The last call may have added bytes as well. They are sent first, and the next pass
            // then finds neither output nor producer and finishes.
            if (!more)
                connection.producer.reset();
            if (connection.output.empty()) {
                if (!connection.producer)
                    finishWriting(connection, now);
                return;  // paced or silent: try again next round
            }
        }
        ssize_t n = ::send(connection.fd, connection.output.data() + connection.outputSent,
                           connection.output.size() - connection.outputSent, MSG_NOSIGNAL);
        if (n > 0) {
            connection.outputSent += static_cast<std::size_t>(n);
            connection.lastActivity = now;
            continue;
        }
        // The unsent rest stays in output, with outputSent marking where to go on once the socket
        // takes more.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        ::close(connection.fd);
        connection.fd = -1;
        return;
    }
}

void FixtureServer::Impl::finishWriting(Connection& connection, Clock::time_point now)
{
    ::shutdown(connection.fd, SHUT_WR);
    // The descriptor stays open for reading, and run() removes the connection when the client
    // closes, the linger time is over or the idle timeout strikes.
    connection.phase = Connection::Phase::Lingering;
    connection.lingerUntil = now + kLingerTime;
}

}  // namespace testsupport
