// libcurl's global set-up for the transfer tests.

#include "tests/transfer/TransferTestSupport.h"

#include "wrappers/transfer/CurlModule.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace transfertest {

namespace {

class CurlEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // The fixture server is on loopback; a proxy from the environment
        // would take the requests elsewhere.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
        transfer::libcurlModuleInit();
        ASSERT_EQ(transfer::curlGlobalInit(3), 0);
    }
};

const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new CurlEnvironment);

}  // namespace

std::string closedPortUrl()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

}  // namespace transfertest
