// Transfer information, read by libcurl's information numbers.

#include "wrappers/transfer/TCurlInfo.h"

#include "wrappers/transfer/TCurlEasy.h"

#include <curl/curl.h>

namespace transfer {

namespace {

// Answers questions about one transfer by passing an information number to curl_easy_getinfo. The
// named queries only pick a number and a helper; the helper's C type (string, long, double or
// list) has to be the one libcurl writes for that number, since the call is variadic and does not
// convert. Each helper fetches the handle anew, and without one it stores this status and returns
// an empty value. Every query overwrites `error`, so errorCode() has to be read before the next
// query.
constexpr int32_t kNotReadable = CURLE_BAD_FUNCTION_ARGUMENT;

}  // namespace

// Null both when no transfer was given and when the transfer's own handle is null; the queries
// treat the two alike.
void* TCurlInfo::easyHandlePtr() const
{
    return easy ? easy->easyHandlePtr : nullptr;
}

// The deprecated numbers (sizes and speeds as doubles, the last socket) are
// the ones callers of this interface read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

rt::String TCurlInfo::stringInfo(int32_t info)
{
    CURL* handle = static_cast<CURL*>(easyHandlePtr());
    if (!handle) {
        error = kNotReadable;
        return {};
    }
    // Can stay null although the status is CURLE_OK, for instance when the response had no content
    // type. The result is then "" with `error` at 0, so only `error` tells a failure from a
    // missing value.
    char* text = nullptr;
    error = curl_easy_getinfo(handle, static_cast<CURLINFO>(info), &text);
    // The text remains libcurl's property, so it is not freed here.
    return error == CURLE_OK && text ? rt::fromBytes(text) : rt::String();
}

int32_t TCurlInfo::longInfo(int32_t info)
{
    CURL* handle = static_cast<CURL*>(easyHandlePtr());
    if (!handle) {
        error = kNotReadable;
        return 0;
    }
    // Has to be a long: libcurl writes a whole C long through the pointer, which is 64 bits wide
    // on many platforms and would overrun an int32_t.
    long value = 0;
    error = curl_easy_getinfo(handle, static_cast<CURLINFO>(info), &value);
    return error == CURLE_OK ? static_cast<int32_t>(value) : 0;
}

double TCurlInfo::doubleInfo(int32_t info)
{
    CURL* handle = static_cast<CURL*>(easyHandlePtr());
    if (!handle) {
        error = kNotReadable;
        return 0.0;
    }
    double value = 0.0;
    error = curl_easy_getinfo(handle, static_cast<CURLINFO>(info), &value);
    return error == CURLE_OK ? value : 0.0;
}

std::vector<rt::String> TCurlInfo::listInfo(int32_t info)
{
    CURL* handle = static_cast<CURL*>(easyHandlePtr());
    if (!handle) {
        error = kNotReadable;
        return {};
    }
    // Allocated on the heap because curlSListToArray deletes the holder it is given.
    auto* holder = new CurlSListHolder;
    error = curl_easy_getinfo(handle, static_cast<CURLINFO>(info), &holder->head);
    if (error == CURLE_OK) {
        for (curl_slist* item = holder->head; item; item = item->next)
            ++holder->count;
    } else {
        // After a failure the head is set to null, so the conversion below finds no entries and
        // has only the holder to release.
        holder->head = nullptr;
    }
    return curlSListToArray(holder);  // frees the list libcurl made for us
}

rt::String TCurlInfo::effectiveURL() { return stringInfo(CURLINFO_EFFECTIVE_URL); }
int32_t TCurlInfo::responseCode() { return longInfo(CURLINFO_RESPONSE_CODE); }
double TCurlInfo::totalTime() { return doubleInfo(CURLINFO_TOTAL_TIME); }
double TCurlInfo::namelookupTime() { return doubleInfo(CURLINFO_NAMELOOKUP_TIME); }
double TCurlInfo::connectTime() { return doubleInfo(CURLINFO_CONNECT_TIME); }
double TCurlInfo::preTransferTime() { return doubleInfo(CURLINFO_PRETRANSFER_TIME); }
double TCurlInfo::sizeUpload() { return doubleInfo(CURLINFO_SIZE_UPLOAD); }
double TCurlInfo::sizeDownload() { return doubleInfo(CURLINFO_SIZE_DOWNLOAD); }
double TCurlInfo::speedDownload() { return doubleInfo(CURLINFO_SPEED_DOWNLOAD); }
double TCurlInfo::speedUpload() { return doubleInfo(CURLINFO_SPEED_UPLOAD); }
int32_t TCurlInfo::headerSize() { return longInfo(CURLINFO_HEADER_SIZE); }
int32_t TCurlInfo::requestSize() { return longInfo(CURLINFO_REQUEST_SIZE); }
int32_t TCurlInfo::sslVerifyResult() { return longInfo(CURLINFO_SSL_VERIFYRESULT); }
// libcurl gives -1, with an OK status, when the remote time is unknown.
int32_t TCurlInfo::FileTime() { return longInfo(CURLINFO_FILETIME); }
// An unknown length comes back from libcurl as -1 with an OK status, not as 0.
double TCurlInfo::contentLengthDownload() { return doubleInfo(CURLINFO_CONTENT_LENGTH_DOWNLOAD); }
double TCurlInfo::contentLengthUpload() { return doubleInfo(CURLINFO_CONTENT_LENGTH_UPLOAD); }
double TCurlInfo::startTransferTime() { return doubleInfo(CURLINFO_STARTTRANSFER_TIME); }
rt::String TCurlInfo::contentType() { return stringInfo(CURLINFO_CONTENT_TYPE); }
double TCurlInfo::redirectTime() { return doubleInfo(CURLINFO_REDIRECT_TIME); }
int32_t TCurlInfo::redirectCount() { return longInfo(CURLINFO_REDIRECT_COUNT); }
int32_t TCurlInfo::httpConnectCode() { return longInfo(CURLINFO_HTTP_CONNECTCODE); }
int32_t TCurlInfo::httpAuthAvail() { return longInfo(CURLINFO_HTTPAUTH_AVAIL); }
int32_t TCurlInfo::proxyAuthAvail() { return longInfo(CURLINFO_PROXYAUTH_AVAIL); }
int32_t TCurlInfo::osErrno() { return longInfo(CURLINFO_OS_ERRNO); }
int32_t TCurlInfo::numConnects() { return longInfo(CURLINFO_NUM_CONNECTS); }
std::vector<rt::String> TCurlInfo::sslEngines() { return listInfo(CURLINFO_SSL_ENGINES); }
std::vector<rt::String> TCurlInfo::cookieList() { return listInfo(CURLINFO_COOKIELIST); }
int32_t TCurlInfo::lastSocket() { return longInfo(CURLINFO_LASTSOCKET); }
rt::String TCurlInfo::ftpEntryPath() { return stringInfo(CURLINFO_FTP_ENTRY_PATH); }

#pragma GCC diagnostic pop

rt::Ref<rt::Object> TCurlInfo::privateData()
{
    CURL* handle = static_cast<CURL*>(easyHandlePtr());
    if (!handle) {
        error = kNotReadable;
        return {};
    }
    // CURLINFO_PRIVATE returns the pointer stored on the handle as a char*, whatever its real
    // type. The cast below therefore relies on an rt::Object* having been stored; with nothing
    // stored the pointer is null.
    char* pointer = nullptr;
    error = curl_easy_getinfo(handle, CURLINFO_PRIVATE, &pointer);
    // The transfer holds a counted reference to it, so the object is alive.
    return error == CURLE_OK ? rt::Ref<rt::Object>(reinterpret_cast<rt::Object*>(pointer))
                             : rt::Ref<rt::Object>();
}

}  // namespace transfer
