#pragma once
// The transfer library's options, codes and flags that callers of the transfer
// wrappers pass or read, under the library's names. The wrappers hand them to
// the library as they are (checked in CurlNumbers.cpp). Some of these names are
// macros in the library's header, so a file that includes it includes this one
// only first.

#include <cstdint>

namespace transfer {

// Library start-up (curlGlobalInit).
inline constexpr int32_t CURL_GLOBAL_ALL = 3;

// Transfer options (TCurlEasy::setopt).
inline constexpr int32_t CURLOPT_TIMEOUT = 13;  // seconds, the whole transfer
inline constexpr int32_t CURLOPT_LOW_SPEED_LIMIT = 19;  // bytes per second
inline constexpr int32_t CURLOPT_LOW_SPEED_TIME = 20;  // seconds
inline constexpr int32_t CURLOPT_FOLLOWLOCATION = 52;
inline constexpr int32_t CURLOPT_CONNECTTIMEOUT = 78;  // seconds
inline constexpr int32_t CURLOPT_URL = 10002;

// Results of a transfer and of the multi interface.
inline constexpr int32_t CURLE_OK = 0;
inline constexpr int32_t CURLM_CALL_MULTI_PERFORM = -1;
inline constexpr int32_t CURLM_OUT_OF_MEMORY = 3;
inline constexpr int32_t CURLMSG_DONE = 1;

}  // namespace transfer
