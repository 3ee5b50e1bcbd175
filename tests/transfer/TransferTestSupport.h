#pragma once
// Shared pieces of the transfer tests: libcurl set up once, no proxy from the
// environment, and a port that nothing listens on.

#include <cstdint>
#include <string>

namespace transfertest {

// Option numbers as libcurl defines them; the wrapper passes them through.
constexpr int32_t kUrl = 10002;
constexpr int32_t kTimeout = 13;
constexpr int32_t kConnectTimeout = 78;
constexpr int32_t kPost = 47;
constexpr int32_t kPostFieldSizeLarge = 30120;
constexpr int32_t kCookieFile = 10031;
constexpr int32_t kUserAgent = 10018;
constexpr int32_t kVerbose = 41;

// "http://127.0.0.1:PORT/" of a port that was just free and is closed again.
std::string closedPortUrl();

}  // namespace transfertest
