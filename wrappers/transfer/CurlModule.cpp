// Library-wide calls of the HTTP wrapper.

#include "wrappers/transfer/CurlModule.h"

#include <curl/curl.h>

namespace transfer {

void libcurlModuleInit()
{
    // Types register through RTTI and the module builds no globals.
}

int32_t curlGlobalInit(int32_t flags)
{
    return curl_global_init(flags);
}

rt::String curlEasyStrError(int32_t code)
{
    return rt::fromBytes(curl_easy_strerror(static_cast<CURLcode>(code)));
}

}  // namespace transfer
