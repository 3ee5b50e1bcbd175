// Checks the wrappers' copies of the transfer library's numbers against it.
// Ours are read before the library's header, which makes some of the same names
// into macros; after it, each name reads as the library's value.

#include "wrappers/transfer/CurlNumbers.h"

#define KESTRUNE_CURL_NUMBERS(X)                                                               \
    X(CURL_GLOBAL_ALL) X(CURLOPT_TIMEOUT) X(CURLOPT_LOW_SPEED_LIMIT) X(CURLOPT_LOW_SPEED_TIME) \
    X(CURLOPT_FOLLOWLOCATION) X(CURLOPT_CONNECTTIMEOUT) X(CURLOPT_URL)                          \
    X(CURLE_OK) X(CURLM_CALL_MULTI_PERFORM) X(CURLM_OUT_OF_MEMORY) X(CURLMSG_DONE)

// `ours_` keeps the name as written (## does not expand it).
#define KESTRUNE_KEEP(name) constexpr long ours_##name = transfer::name;
namespace {
KESTRUNE_CURL_NUMBERS(KESTRUNE_KEEP)
}  // namespace

#include <curl/curl.h>

#define KESTRUNE_CHECK(name) \
    static_assert(ours_##name == static_cast<long>(name), #name " differs from the library's");
KESTRUNE_CURL_NUMBERS(KESTRUNE_CHECK)
