// Transfers keep to the web: a URL or a server's redirect to another scheme
// fails the transfer before anything is contacted there.

#include "wrappers/transfer/TCurlEasy.h"
#include "wrappers/transfer/TCurlMulti.h"

#include "tests/support/http/FixtureServer.h"
#include "tests/transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

using namespace transfertest;
using transfer::TCurlEasy;
using transfer::TCurlMulti;

constexpr int32_t kFollowRedirects = 52;
constexpr int32_t kUnsupportedProtocol = 1;

// A loopback port that listens but never answers, like an FTP server that
// has not greeted yet: a client that went there is seen in the backlog.
class SilentListener {
public:
    SilentListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, 4) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd); }

    bool contacted() const
    {
        pollfd waiting{fd, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 1;
    }

    int fd = -1;
    uint16_t port = 0;
};

enum class Start { Redirect, Direct };
enum class Reset { No, Yes };

struct SchemeCase {
    const char* name;
    std::string scheme;
    Start start;
    Reset reset;
};

// Sets up a following download of `url`; a reset first, when asked, must keep
// the schemes as narrow as a new transfer has them.
void prepare(TCurlEasy& easy, const std::string& url, Reset reset)
{
    if (reset == Reset::Yes) {
        easy.setOptString(kUrl, u"http://127.0.0.1:1/");
        easy.reset();
    }
    easy.setWriteString();
    easy.setOptString(kUrl, rt::fromBytes(url));
    easy.setOptInt(kFollowRedirects, 1);
    easy.setOptInt(kTimeout, 5);  // without the bound a failing run ends here
}

TEST(TransferSchemes, OnlyHttpAndHttpsAreFollowedOrOpened)
{
    const SchemeCase cases[] = {
        {"RedirectToFtp", "ftp", Start::Redirect, Reset::No},
        {"RedirectToFtpAfterReset", "ftp", Start::Redirect, Reset::Yes},
        {"RedirectToFtps", "ftps", Start::Redirect, Reset::No},
        {"FtpUrl", "ftp", Start::Direct, Reset::No},
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::FixtureServer server;
        SilentListener elsewhere;
        const std::string target =
            c.scheme + "://127.0.0.1:" + std::to_string(elsewhere.port) + "/pub/genres.xml";
        server.addDocument("/moved", "moved", "text/plain", 302, {{"Location", target}});

        rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
        prepare(*easy, c.start == Start::Redirect ? server.url("/moved") : target, c.reset);
        EXPECT_EQ(easy->perform(), kUnsupportedProtocol);
        EXPECT_FALSE(elsewhere.contacted());
        EXPECT_EQ(easy->toString(), u"");
        easy->cleanup();
    }
}

TEST(TransferSchemes, RedirectWithinTheWebIsStillFollowed)
{
    testsupport::FixtureServer server;
    server.addDocument("/moved", "moved", "text/plain", 302, {{"Location", server.url("/genres")}});
    server.addDocument("/genres", "<genrelist/>", "text/xml");
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    prepare(*easy, server.url("/moved"), Reset::No);
    EXPECT_EQ(easy->perform(), 0);
    EXPECT_EQ(easy->toString(), u"<genrelist/>");
    easy->cleanup();
}

// The directory client's way: a polled transfer ends with a failed message,
// which it takes as no answer.
TEST(TransferSchemes, PolledRedirectToFtpEndsAsAFailedTransfer)
{
    testsupport::FixtureServer server;
    SilentListener elsewhere;
    server.addDocument("/yp.xml", "moved", "text/plain", 302,
                       {{"Location", "ftp://127.0.0.1:" + std::to_string(elsewhere.port) + "/yp.xml"}});
    rt::Ref<TCurlMulti> multi = TCurlMulti::Create();
    rt::Ref<TCurlEasy> easy = multi->newEasy();
    prepare(*easy, server.url("/yp.xml"), Reset::No);

    int32_t running = 1;
    int32_t status = 0;
    for (int polls = 0; running != 0 && status == 0 && polls < 10; ++polls) {
        multi->multiSelect(1.0);
        do {
            status = multi->multiPerform(running);
        } while (status == -1);
    }
    ASSERT_EQ(running, 0);
    int32_t queued = 0;
    rt::Ref<transfer::TCurlMultiMsg> message = multi->multiInfoRead(queued);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->result, kUnsupportedProtocol);
    EXPECT_FALSE(elsewhere.contacted());
    multi->multiRemove(easy);
    easy->cleanup();
    multi->multiCleanup();
}

}  // namespace
