// The fixture server seen through libcurl and raw sockets, the way the
// transfer and audio tests will see it.

#include "tests/support/http/FixtureServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

using testsupport::FixtureServer;
using testsupport::Request;
using testsupport::StatusLine;
using testsupport::StreamOptions;

namespace {

// What one transfer gave. status stays 0 when no response arrived, and body keeps whatever came
// before an error, so a cut or timed-out transfer can still be checked.
struct Fetched {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string head;  // raw header lines, status line first
    std::string body;
};

// Call sites fill this with designated initialisers, which must follow the declaration order: a
// call that gives requestHeaders and then maxBody stops compiling if the two are swapped here.
struct FetchSetup {
    std::vector<std::string> requestHeaders{};
    std::string proxy{};
    long timeoutMs = 10000;
    std::size_t maxBody = 0;  // stop the transfer after this many bytes; 0 reads to the end
    std::string postFields{};
};

struct Sink {
    Fetched* result;
    std::size_t maxBody;
};

// libcurl hands over the body piece by piece. Returning less than was offered makes it abort with
// CURLE_WRITE_ERROR, which is how maxBody ends an endless stream. The last piece is appended whole
// before the check, so body can end up longer than maxBody.
extern "C" size_t collectBody(char* data, size_t size, size_t count, void* user)
{
    auto& sink = *static_cast<Sink*>(user);
    sink.result->body.append(data, size * count);
    if (sink.maxBody > 0 && sink.result->body.size() >= sink.maxBody)
        return 0;
    return size * count;
}

// libcurl passes complete header lines with their line ends, so tests can search head for "Name:
// value\r\n" and be sure the value ends there.
extern "C" size_t collectHead(char* data, size_t size, size_t count, void* user)
{
    static_cast<Fetched*>(user)->head.append(data, size * count);
    return size * count;
}

// Runs one blocking transfer on a fresh handle. libcurl keeps only pointers to the lists, the sink
// and the result, so they all have to outlive curl_easy_perform; the lists are freed after the
// handle.
Fetched fetch(const std::string& url, const FetchSetup& setup = {})
{
    Fetched result;
    Sink sink{&result, setup.maxBody};
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    for (const std::string& line : setup.requestHeaders)
        headers = curl_slist_append(headers, line.c_str());
    // "ICY 200 OK" is not an HTTP status line. The alias makes libcurl take it as a 200 response
    // and parse the lines after it as headers.
    curl_slist* aliases = curl_slist_append(nullptr, "ICY 200 OK");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_HTTP200ALIASES, aliases);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, collectHead);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &result);
    // This limits the whole transfer, not a silence within it, so an endless stream read without
    // maxBody ends in CURLE_OPERATION_TIMEDOUT.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, setup.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_PROXY, setup.proxy.c_str());  // "" means no proxy at all
    // Setting the fields is what turns the request into a POST, so an empty string has to leave
    // the option alone. libcurl does not copy the data; setup holds it until the transfer is over.
    if (!setup.postFields.empty())
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, setup.postFields.c_str());
    result.code = curl_easy_perform(easy);
    // Read after a failed transfer too: a body that was cut or timed out still had a status.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    curl_slist_free_all(aliases);
    return result;
}

// Audio and titles of an ICY body cut at interval; a trailing partial block is dropped.
struct IcyParts {
    std::string audio;
    std::vector<std::string> blocks;  // the text of each block, "" for an empty one
};

// Walks rounds of interval audio bytes, one length byte and length byte times 16 bytes of text.
// With an interval of 5000 and a length byte of 2, the next audio starts at 5000 + 1 + 32 = 5033.
// Audio ahead of a cut-off block is kept, but a last run of audio with no length byte after it is
// dropped.
IcyParts splitIcy(const std::string& body, std::size_t interval)
{
    IcyParts parts;
    std::size_t at = 0;
    // Strictly less, so that the length byte right after the audio is inside the body.
    while (at + interval < body.size()) {
        parts.audio.append(body, at, interval);
        at += interval;
        // Plain char may be signed, and a length byte above 127 would then turn negative before
        // the multiplication.
        std::size_t length = static_cast<unsigned char>(body[at]) * 16u;
        if (at + 1 + length > body.size())
            break;
        std::string text = body.substr(at + 1, length);
        // Removes the zero padding. When the block is empty or all zeros the search gives npos,
        // and npos + 1 wraps to 0, so the whole text goes.
        text.erase(text.find_last_not_of('\0') + 1);
        parts.blocks.push_back(text);
        at += 1 + length;
    }
    return parts;
}

// The looped fixture, as many bytes as the stream sent.
std::string loopedAudio(const std::string& audio, std::size_t size)
{
    // Appends whole copies until there are enough bytes, then cuts the excess. audio must not be
    // empty unless size is 0, or the loop would never end.
    std::string looped;
    while (looped.size() < size)
        looped += audio;
    looped.resize(size);
    return looped;
}

// Gives a blocking socket that the caller has to close, or -1 when the connection is refused.
int connectTo(uint16_t port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising SIGPIPE,
// which would end the test program. A failed ASSERT_EQ returns from this function only; the
// calling test carries on.
void sendAll(int fd, const std::string& bytes)
{
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

// Everything the peer sends until it closes, or until timeoutMs passes quietly.
std::string readUntilClosed(int fd, int timeoutMs = 5000)
{
    std::string bytes;
    char buffer[4096];
    pollfd entry{fd, POLLIN, 0};
    // The timeout starts again with each piece, so it limits the silence and not the total time. A
    // quiet timeout, a close and a reset all end in the same return.
    while (::poll(&entry, 1, timeoutMs) > 0) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own server, no
// routes and an empty request log. That is why tests can index requests() from 0.
class FixtureServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
    FixtureServer server;
};

// The Rock query has its own route and gets it, while the Jazz query has none and falls back to
// /list. The three fetches run one after the other, so index 1 in the log is the Rock request.
TEST_F(FixtureServerTest, DocumentRoutesMatchQueryBeforePathAndRecordTheRequest)
{
    server.addDocument("/list", "<genrelist/>", "text/xml");
    server.addDocument("/list?genre=Rock", "<stationlist/>", "text/xml", 200, {{"X-Extra", "yes"}});

    Fetched plain = fetch(server.url("/list"));
    ASSERT_EQ(plain.code, CURLE_OK);
    EXPECT_EQ(plain.status, 200);
    EXPECT_EQ(plain.body, "<genrelist/>");
    EXPECT_NE(plain.head.find("Content-Type: text/xml\r\n"), std::string::npos);

    Fetched query = fetch(server.url("/list?genre=Rock"), {.requestHeaders = {"X-Probe: 1"}});
    EXPECT_EQ(query.body, "<stationlist/>");
    EXPECT_NE(query.head.find("X-Extra: yes\r\n"), std::string::npos);
    EXPECT_EQ(fetch(server.url("/list?genre=Jazz")).body, "<genrelist/>");

    std::vector<Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].target, "/list?genre=Rock");
    EXPECT_EQ(requests[1].path, "/list");
    EXPECT_EQ(requests[1].query, "genre=Rock");
    EXPECT_EQ(requests[1].host, "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_FALSE(requests[1].proxyForm);
    // Asked for in lower case though sent as "X-Probe", since the lookup ignores case.
    EXPECT_EQ(requests[1].header("x-probe"), "1");
}

TEST_F(FixtureServerTest, ProxyFormTargetsRouteByPathAndKeepTheHost)
{
    server.addDocument("/sbin/newxml.phtml", "<genrelist/>", "text/xml");
    // Given a proxy, libcurl sends the absolute URL in the request line and leaves the host name
    // to the proxy, so the .invalid name is never resolved.
    Fetched result = fetch("http://directory.invalid/sbin/newxml.phtml", {.proxy = server.url("")});
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.body, "<genrelist/>");

    Request request = server.requests().at(0);
    EXPECT_TRUE(request.proxyForm);
    EXPECT_EQ(request.target, "http://directory.invalid/sbin/newxml.phtml");
    EXPECT_EQ(request.path, "/sbin/newxml.phtml");
    EXPECT_EQ(request.host, "directory.invalid");
}

TEST_F(FixtureServerTest, PostBodyIsRecorded)
{
    server.addDocument("/form", "ok");
    // Above curl's Expect: 100-continue threshold, so that path is taken too.
    std::string fields = "name=" + std::string(4000, 'x');
    Fetched result = fetch(server.url("/form"), {.postFields = fields});
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.body, "ok");
    Request request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // All 4005 bytes have to be there: 5 for "name=" and 4000 of filler.
    EXPECT_EQ(request.body, fields);
}

struct StreamCase {
    const char* name;
    StatusLine statusLine;
    const char* statusText;
};

// Names the case in CTest's test names instead of its raw bytes.
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class IcyStreamTest : public FixtureServerTest, public testing::WithParamInterface<StreamCase> {};

// With two blocks a title, the second of each pair repeats the title and is therefore sent empty.
// The fifth block shows the list wrapping back to "First".
TEST_P(IcyStreamTest, MetadataBlocksInterleaveTheLoopedAudioWithChangingTitles)
{
    StreamOptions options;
    options.statusLine = GetParam().statusLine;
    options.name = "Loop FM";
    options.metaInterval = 5000;  // not a divisor of the fixture's length, so blocks fall mid-loop
    options.titles = {"First", "Second"};
    options.blocksPerTitle = 2;
    server.addStream("/stream", options);

    // Each title here takes a 32-byte block, so six rounds need 6 * 5000 + 3 * 33 + 3 * 1 = 30102
    // bytes and 60000 leaves ample room.
    Fetched result = fetch(server.url("/stream"), {.requestHeaders = {"Icy-MetaData: 1"}, .maxBody = 60000});
    ASSERT_EQ(result.code, CURLE_WRITE_ERROR);  // we stopped the endless stream
    // rfind with position 0 can match only at the start, so the status text has to be the very
    // first bytes.
    EXPECT_EQ(result.head.rfind(GetParam().statusText, 0), 0u) << result.head;
    for (const char* line : {"icy-name: Loop FM\r\n", "icy-metaint: 5000\r\n", "icy-br: 128\r\n",
                             "Content-Type: audio/mpeg\r\n"})
        EXPECT_NE(result.head.find(line), std::string::npos) << line;

    IcyParts parts = splitIcy(result.body, 5000);
    ASSERT_GE(parts.blocks.size(), 6u);
    std::vector<std::string> expected = {"StreamTitle='First';", "", "StreamTitle='Second';", "",
                                         "StreamTitle='First';", ""};
    EXPECT_EQ(std::vector<std::string>(parts.blocks.begin(), parts.blocks.begin() + 6), expected);
    // Compared byte for byte: a metadata byte left in the audio, or an audio byte lost around a
    // block, would shift everything after it.
    EXPECT_EQ(parts.audio, loopedAudio(testsupport::fixtureBytes("tone-44k.mp3"), parts.audio.size()));
}

// The lambda's result becomes part of the test name, so each case name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(StatusLines, IcyStreamTest,
                         testing::Values(StreamCase{"Icy", StatusLine::Icy, "ICY 200 OK\r\n"},
                                         StreamCase{"Http10", StatusLine::Http10, "HTTP/1.0 200 OK\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The client does not ask for metadata, so the default metaInterval must have no effect. A single
// block among the 40000 bytes would break the comparison.
TEST_F(FixtureServerTest, StreamWithoutMetadataRequestIsPureAudioAndEndsAfterItsBytes)
{
    StreamOptions options;
    options.totalBytes = 40000;
    server.addStream("/stream", options);
    Fetched result = fetch(server.url("/stream"));
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.head.find("icy-metaint"), std::string::npos);
    EXPECT_EQ(result.body, loopedAudio(testsupport::fixtureBytes("tone-44k.mp3"), 40000));
}

TEST_F(FixtureServerTest, RealTimeStreamIsPacedByBitRate)
{
    StreamOptions options;
    options.realTime = true;
    options.bitRate = 64;  // 8000 bytes a second
    options.totalBytes = 4000;
    server.addStream("/stream", options);
    auto start = std::chrono::steady_clock::now();
    Fetched result = fetch(server.url("/stream"));
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.body.size(), 4000u);
    // 4000 bytes at 8000 a second take 500 ms, so the bound leaves 100 ms of slack. There is no
    // upper bound, so a slow machine cannot fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

TEST_F(FixtureServerTest, TimedTitlesFollowTheClockInARealTimeStream)
{
    StreamOptions options;
    options.realTime = true;
    options.metaInterval = 1600;  // ten blocks a second at 128 kbit/s
    options.titles = {"Early", "Late"};
    options.titlePeriod = std::chrono::milliseconds(400);
    // Without this an unchanged title would arrive as an empty block and count as a change in the
    // list built below.
    options.repeatTitle = true;
    server.addStream("/stream", options);

    // A round is 1600 + 1 + 32 = 1633 bytes, so nine whole ones fit into 16000, enough for the
    // eight asked for. At 16000 bytes a second this takes about one second and spans more than one
    // title period.
    Fetched result = fetch(server.url("/stream"), {.requestHeaders = {"Icy-MetaData: 1"}, .maxBody = 16000});
    IcyParts parts = splitIcy(result.body, 1600);
    ASSERT_GE(parts.blocks.size(), 8u);
    // About four blocks a title: the clock, not the block count, moves them on.
    std::vector<std::string> changes;
    for (const std::string& block : parts.blocks)
        if (changes.empty() || changes.back() != block)
            changes.push_back(block);
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[0], "StreamTitle='Early';");
    EXPECT_EQ(changes[1], "StreamTitle='Late';");
    // Fewer changes than blocks means that some neighbouring blocks carried the same title.
    EXPECT_LT(changes.size(), parts.blocks.size());
}

// route sets up the fault at /fault; the other fields are what the client has to report, with body
// holding the bytes that arrived before any failure.
struct FaultCase {
    const char* name;
    std::function<void(FixtureServer&)> route;
    CURLcode code;
    long status;
    std::string body;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class FaultTest : public FixtureServerTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, ClientSeesTheFault)
{
    GetParam().route(server);
    // The stalled and held-open cases run into this timeout. It has to stay above the slow body's
    // 9 bytes at 20 a second, about 450 ms, and below the server's default idle timeout of 30 s,
    // or the server would close those connections first.
    Fetched result = fetch(server.url("/fault"), {.timeoutMs = 1500});
    EXPECT_EQ(result.code, GetParam().code) << curl_easy_strerror(result.code);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.body, GetParam().body);
}

// The dropped body fails as partial because 10 bytes were announced and 4 came. A held-open body
// with a length is complete after its 4 bytes although the connection stays open; without one only
// a close could end it, so the client times out with the bytes in hand.
INSTANTIATE_TEST_SUITE_P(
    Routes, FaultTest,
    testing::Values(
        FaultCase{"NoRoute", [](FixtureServer&) {}, CURLE_OK, 404, "no route for /fault\n"},
        FaultCase{"ServerError",
                  [](FixtureServer& s) { s.addDocument("/fault", "broken", "text/plain", 500); },
                  CURLE_OK, 500, "broken"},
        FaultCase{"Dropped", [](FixtureServer& s) { s.addDrop("/fault", "0123456789", 4); },
                  CURLE_PARTIAL_FILE, 200, "0123"},
        FaultCase{"StallAfterHeaders", [](FixtureServer& s) { s.addStall("/fault"); },
                  CURLE_OPERATION_TIMEDOUT, 200, ""},
        FaultCase{"StallBeforeHeaders",
                  [](FixtureServer& s) { s.addStall("/fault", testsupport::Stall::BeforeHeaders); },
                  CURLE_OPERATION_TIMEDOUT, 0, ""},
        FaultCase{"HeldOpenWithLengthEndsAtIt",
                  [](FixtureServer& s) { s.addHeldOpen("/fault", "held", testsupport::BodyLength::Announced); },
                  CURLE_OK, 200, "held"},
        FaultCase{"HeldOpenWithoutLengthNeverEnds",
                  [](FixtureServer& s) { s.addHeldOpen("/fault", "held", testsupport::BodyLength::Unannounced); },
                  CURLE_OPERATION_TIMEDOUT, 200, "held"},
        FaultCase{"SlowArrivesWhole", [](FixtureServer& s) { s.addSlow("/fault", "slow body", 20); },
                  CURLE_OK, 200, "slow body"},
        FaultCase{"Oversized", [](FixtureServer& s) { s.addOversized("/fault", 3'000'000); },
                  CURLE_OK, 200, std::string(3'000'000, 'a')},
        FaultCase{"Raw",
                  [](FixtureServer& s) {
                      // The reply has no Content-Length, so the server's close marks the end of
                      // the body. Echoing the path shows that the function is given the parsed
                      // request.
                      s.addRaw("/fault", [](const Request& r) {
                          return "HTTP/1.0 200 OK\r\n\r\n" + r.path;
                      });
                  },
                  CURLE_OK, 200, "/fault"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixtureServerTest, EndlessOversizedBodyHasNoLength)
{
    server.addOversized("/huge", 0);
    // Only the client's own limit ends this transfer, hence the write error expected next.
    Fetched result = fetch(server.url("/huge"), {.maxBody = 5'000'000});
    EXPECT_EQ(result.code, CURLE_WRITE_ERROR);
    EXPECT_GE(result.body.size(), 5'000'000u);
    EXPECT_EQ(result.head.find("Content-Length"), std::string::npos);
}

// The first byte counts 16-byte units, so empty text is a lone zero byte and 16 characters need no
// padding. The 17 characters of the 'xy' title round up to two units: 1 + 32 = 33 bytes, with 15
// zeros from offset 18.
TEST_F(FixtureServerTest, IcyMetaBlockPadsToSixteenByteUnits)
{
    EXPECT_EQ(testsupport::icyMetaBlock(""), std::string(1, '\0'));
    std::string block = testsupport::icyMetaBlock("StreamTitle='x';");  // exactly 16
    EXPECT_EQ(block, std::string(1, '\1') + "StreamTitle='x';");
    block = testsupport::icyMetaBlock("StreamTitle='xy';");
    ASSERT_EQ(block.size(), 33u);
    EXPECT_EQ(block[0], '\2');
    EXPECT_EQ(block.substr(18), std::string(15, '\0'));
    // One byte counts at most 255 units, so 5000 characters are cut to 255 * 16 = 4080.
    EXPECT_EQ(testsupport::icyMetaBlock(std::string(5000, 'z')).size(), 1u + 255 * 16);
}

// Clients that never finish their request or never read must not hold up the
// others, and the server still stops at once with them connected.
TEST(FixtureServerRobustness, MisbehavingClientsNeitherBlockOthersNorTheDestructor)
{
    // These tests use no fixture class, so the global libcurl set-up is done here.
    curl_global_init(CURL_GLOBAL_ALL);
    // Held by pointer so that the test can destroy the server midway, with clients still
    // connected, and time it.
    auto server = std::make_unique<FixtureServer>();
    server->addDocument("/doc", "fine");
    server->addStream("/stream");

    int halfRequest = connectTo(server->port());
    ASSERT_GE(halfRequest, 0);
    // The blank line that would end the head is left out, so the server keeps waiting for the
    // rest.
    sendAll(halfRequest, "GET /doc HTTP/1.1\r\nHost: x\r\n");
    int neverReads = connectTo(server->port());
    ASSERT_GE(neverReads, 0);
    sendAll(neverReads, "GET /stream HTTP/1.0\r\nIcy-MetaData: 1\r\n\r\n");
    int garbage = connectTo(server->port());
    ASSERT_GE(garbage, 0);
    sendAll(garbage, std::string(70000, 'G'));  // a head that never ends

    // Fetched while the three other connections are open, which shows that none of them holds up
    // the serving thread.
    EXPECT_EQ(fetch(server->url("/doc")).body, "fine");
    EXPECT_NE(readUntilClosed(garbage).find(" 431 "), std::string::npos);

    auto start = std::chrono::steady_clock::now();
    server.reset();
    // Far below the default idle timeout of 30 s, so a destructor that waited for the open
    // connections to expire would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(readUntilClosed(halfRequest), "");  // closed without an answer
    ::close(halfRequest);
    ::close(neverReads);
    ::close(garbage);
}

TEST(FixtureServerRobustness, IdleConnectionsAndTheServerItselfTimeOut)
{
    FixtureServer server({.idleTimeout = std::chrono::milliseconds(300),
                          .lifetime = std::chrono::milliseconds(1500)});
    server.addStall("/stall", testsupport::Stall::BeforeHeaders);
    int stalled = connectTo(server.port());
    ASSERT_GE(stalled, 0);
    sendAll(stalled, "GET /stall HTTP/1.0\r\n\r\n");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readUntilClosed(stalled), "");
    // readUntilClosed also returns an empty string after 5 s of silence; the time limit is what
    // shows that the server closed the connection.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ::close(stalled);

    // A stalled request is still recorded, although it never gets an answer.
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(1)));
    // Longer than the 1500 ms lifetime by itself, so the server is past its end however quickly
    // the steps above went.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    int late = connectTo(server.port());
    // A refused connection is as good a result as one that gets no answer.
    if (late >= 0) {
        ::send(late, "GET / HTTP/1.0\r\n\r\n", 18, MSG_NOSIGNAL);
        EXPECT_EQ(readUntilClosed(late, 1000), "");
        ::close(late);
    }
}

}  // namespace
