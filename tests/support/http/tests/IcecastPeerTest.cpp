// The Icecast peer read over a plain socket: what the audio engine's network
// code will meet from a real server.

#include "tests/support/http/IcecastPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

using testsupport::IcecastPeer;

namespace {

using Clock = std::chrono::steady_clock;

// One listener connection; every read gives up at the deadline.
class Listener {
public:
    // Connects and sends the request at once. If either step fails, connected stays false and
    // later reads return without waiting. The deadline is fixed here, so patience covers all reads
    // together and not each one.
    Listener(uint16_t port, const std::string& mount, std::chrono::seconds patience)
        : deadline(Clock::now() + patience)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return;
        std::string request = "GET " + mount + " HTTP/1.0\r\nHost: 127.0.0.1\r\nIcy-MetaData: 1\r\n\r\n";
        connected = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    }
    ~Listener() { ::close(fd); }

    // The response head, without the blank line; "" when none came.
    std::string head()
    {
        // Bytes received past the blank line already belong to the body and stay in buffer for
        // take(), so head() has to be called before the first take().
        std::size_t end;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos)
            if (!fill())
                return {};
        std::string text = buffer.substr(0, end);
        buffer.erase(0, end + 4);
        return text;
    }

    // Exactly count bytes of the body; false at the deadline or the end.
    bool take(std::size_t count, std::string& out)
    {
        // On failure out is left untouched and the bytes received so far stay in buffer.
        while (buffer.size() < count)
            if (!fill())
                return false;
        out = buffer.substr(0, count);
        buffer.erase(0, count);
        return true;
    }

    bool connected = false;

private:
    // Adds one recv of up to 8192 bytes to buffer. A missing connection, the deadline, the end of
    // the stream and an error all give false.
    bool fill()
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd entry{fd, POLLIN, 0};
        // The check on left comes before poll because a negative timeout would make poll wait
        // without limit.
        if (!connected || left <= 0 || ::poll(&entry, 1, static_cast<int>(left)) <= 0)
            return false;
        char chunk[8192];
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    int fd = -1;
    Clock::time_point deadline;
    std::string buffer;
};

// Matches the name only at the start of a line after the status line, with its case exactly as
// given. A missing header gives "".
std::string headerValue(const std::string& head, const std::string& name)
{
    std::size_t at = head.find("\r\n" + name + ":");
    if (at == std::string::npos)
        return {};
    // Skips the name plus three bytes: the two of the line break and the colon.
    at += name.size() + 3;
    std::size_t end = head.find("\r\n", at);
    // The last header has no line break after it, since head() cuts the text before the blank
    // line; its value then runs to the end.
    std::string value = head.substr(at, end == std::string::npos ? std::string::npos : end - at);
    value.erase(0, value.find_first_not_of(' '));
    return value;
}

// One peer serves the whole suite, as starting it is costly. A failed start leaves the pointer
// null, and SetUp then fails each test with the stored reason. The reset in the tear-down stops
// the server once the last test is done.
class IcecastPeerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { peer = testsupport::startIcecastPeer(peerError); }
    static void TearDownTestSuite() { peer.reset(); }
    void SetUp() override { ASSERT_TRUE(peer) << "the Icecast peer did not start: " << peerError; }
    static std::unique_ptr<IcecastPeer> peer;
    static std::string peerError;
};

std::unique_ptr<IcecastPeer> IcecastPeerTest::peer;
std::string IcecastPeerTest::peerError;

TEST_F(IcecastPeerTest, MountsAnswerWithIcyHeadersAndTheirContentTypes)
{
    struct Mount { const char* path; const char* contentType; };
    for (Mount mount : {Mount{"/mp3", "audio/mpeg"}, Mount{"/ogg", "application/ogg"},
                        Mount{"/aac", "audio/aacp"}}) {
        SCOPED_TRACE(mount.path);
        Listener listener(peer->port(), mount.path, std::chrono::seconds(10));
        std::string head = listener.head();
        EXPECT_EQ(head.rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << head;
        EXPECT_EQ(headerValue(head, "Content-Type"), mount.contentType);
        EXPECT_EQ(headerValue(head, "icy-name"), peer->name());
        EXPECT_EQ(headerValue(head, "icy-genre"), peer->genre());
        std::string body;
        // Headers alone could come from a mount with no source behind it; 4096 body bytes show
        // that audio is flowing.
        EXPECT_TRUE(listener.take(4096, body));
    }
}

TEST_F(IcecastPeerTest, TitleUpdateArrivesInAMetadataBlock)
{
    Listener listener(peer->port(), "/mp3", std::chrono::seconds(20));
    std::string head = listener.head();
    // A missing header gives an empty string and so 0, which the check below stops before it is
    // used to cut the stream.
    long interval = std::atol(headerValue(head, "icy-metaint").c_str());
    ASSERT_GT(interval, 0) << head;

    // A multi-byte UTF-8 character and single quotes, the same quotes that enclose the title in
    // the block, must come through unchanged.
    const std::string title = "Peer Tone \xE2\x80\x93 'Second'";
    // Sent while the listener is connected, so the change has to show up in a running stream.
    peer->setTitle("/mp3", title);
    // A listener starts inside the server's burst of older audio, so the new
    // title comes a few blocks later.
    std::string audio;
    std::string lengthByte;
    std::string block;
    bool seen = false;
    // The reads must keep this order, audio then length byte then text, or the position in the
    // stream is lost. A length byte of 0 makes the next take() succeed with an empty block, so
    // blocks without a title simply pass by.
    while (!seen && listener.take(static_cast<std::size_t>(interval), audio) && listener.take(1, lengthByte)) {
        std::size_t length = static_cast<unsigned char>(lengthByte[0]) * 16u;
        ASSERT_TRUE(listener.take(length, block));
        seen = block.find("StreamTitle='" + title + "';") != std::string::npos;
    }
    EXPECT_TRUE(seen);
}

}  // namespace
