#pragma once
// An in-process HTTP server on loopback with scripted routes, so network code
// is tested against real sockets: documents, ICY streams, and broken servers.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Headers = std::vector<std::pair<std::string, std::string>>;

// One request as the server read it.
struct Request {
    std::string method;   // "GET"
    std::string target;   // as sent: "/a?b" or, from a proxy client, "http://host/a?b"
    std::string path;     // "/a", never the query or the scheme and host
    std::string query;    // "b" (without '?'), empty when there is none
    std::string host;     // from a proxy-form target, else the Host header
    std::string version;  // "HTTP/1.1"
    bool proxyForm = false;
    Headers headers;      // in the order received, names as sent
    std::string body;     // read by Content-Length (at most 1 MiB)

    // The first header of that name, compared ignoring ASCII case; "" when absent.
    std::string header(const std::string& name) const;
};

enum class StatusLine { Icy, Http10 };  // "ICY 200 OK" / "HTTP/1.0 200 OK"

struct StreamOptions {
    StatusLine statusLine = StatusLine::Icy;
    std::string name = "Fixture Radio";        // icy-name; empty leaves the header out
    std::string url = "http://fixture.invalid/"; // icy-url; empty leaves it out
    std::string genre = "Test";                // icy-genre; empty leaves it out
    int bitRate = 128;                         // icy-br in kbit/s; 0 leaves it out
    std::string contentType = "audio/mpeg";
    Headers extraHeaders{};

    // Bytes between metadata blocks. Blocks and the icy-metaint header are sent
    // only to a client that asked with "Icy-MetaData: 1"; 0 never sends them.
    std::size_t metaInterval = 8192;
    // Each block carries "StreamTitle='<title>';" padded to 16-byte units. Titles
    // advance every blocksPerTitle blocks, or every titlePeriod when that is set,
    // and wrap around after the last one.
    std::vector<std::string> titles = {"Fixture Title"};
    int blocksPerTitle = 1;
    std::chrono::milliseconds titlePeriod{0};
    // Like a real server, an unchanged title is sent as an empty block (length
    // byte 0); set this to repeat the full block every time.
    bool repeatTitle = false;

    // The audio bytes, looped; empty means the tone-44k.mp3 fixture's frames.
    std::string audio{};
    // Audio bytes to send before closing the connection; 0 never ends.
    std::size_t totalBytes = 0;
    // Pace the audio at bitRate (real time) instead of as fast as the client reads.
    bool realTime = false;
};

enum class Stall {
    BeforeHeaders,  // the request is read, nothing is ever answered
    AfterHeaders    // "HTTP/1.0 200 OK" and an audio/mpeg Content-Type, then no body
};

enum class BodyLength { Announced, Unannounced };  // whether Content-Length is sent

struct ServerOptions {
    // A connection with no bytes moving either way for this long is closed.
    std::chrono::milliseconds idleTimeout{std::chrono::seconds(30)};
    // The whole server closes its sockets and stops after this long, so a
    // forgotten test can never leave it running.
    std::chrono::milliseconds lifetime{std::chrono::minutes(10)};
};

// Starts listening on 127.0.0.1 at an ephemeral port in the constructor and
// serves from one thread; the destructor stops and joins it. Routes may be
// added at any time from any thread. A request whose path+query or path has
// no route gets 404. Every response closes its connection.
//
// Set KESTRUNE_FIXTURE_LOG=1 in the environment to log each request with its
// headers to standard error.
class FixtureServer {
public:
    explicit FixtureServer(ServerOptions options = {});
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    uint16_t port() const;
    std::string url(const std::string& path) const;  // "http://127.0.0.1:PORT" + path

    // A route's path is matched first with its query ("/list?genre=rock"), then
    // without. Adding a path again replaces its route.
    void addDocument(const std::string& path, std::string body,
                     std::string contentType = "text/plain", int status = 200,
                     Headers extraHeaders = {});
    void addStream(const std::string& path, StreamOptions options = {});

    // Faults.
    void addSlow(const std::string& path, std::string body, std::size_t bytesPerSecond,
                 std::string contentType = "text/plain");
    void addStall(const std::string& path, Stall stall = Stall::AfterHeaders);
    // Sends the whole body, then keeps the connection open without another
    // byte until the idle timeout.
    void addHeldOpen(const std::string& path, std::string body, BodyLength length,
                     std::string contentType = "text/plain");
    // Announces the whole body's Content-Length, then closes after afterBytes of it.
    void addDrop(const std::string& path, std::string body, std::size_t afterBytes,
                 std::string contentType = "text/plain");
    // A 200 body of filler bytes; bytes == 0 is endless and has no Content-Length.
    void addOversized(const std::string& path, std::size_t bytes,
                      std::string contentType = "application/octet-stream");
    // Anything malformed: the function returns the exact bytes to send (status
    // line and headers included); the server sends them and closes. It runs on
    // the server thread, so it must not block.
    void addRaw(const std::string& path, std::function<std::string(const Request&)> respond);

    // Every request read so far, oldest first.
    std::vector<Request> requests() const;
    // Waits until at least count requests arrived; false on timeout.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The length byte and the zero-padded text of one ICY metadata block, for raw
// routes that build their own streams.
std::string icyMetaBlock(const std::string& text);

// Absolute path of a file in tests/support/fixtures (tone-44k.mp3, tone-48k.ogg,
// tone-44k.aac), and its bytes; fixtureBytes throws std::runtime_error when the
// file cannot be read.
std::string fixturePath(const std::string& name);
std::string fixtureBytes(const std::string& name);

}  // namespace testsupport
