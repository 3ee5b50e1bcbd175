// libcurl's multi interface and the select-based wait on its sockets.

#include "wrappers/transfer/TCurlMulti.h"

#include <curl/curl.h>

#include <sys/select.h>

#include <algorithm>
#include <vector>

namespace transfer {

namespace {

// Drives a set of transfers through one libcurl multi handle. A usual round calls multiPerform to
// advance them, multiInfoRead until it gives Null to collect the finished ones, and multiSelect to
// wait for socket activity. The member list keeps the transfers referenced while libcurl works
// with their handles, and it is how a native message is traced back to its wrapper. Cleanup
// detaches the members before it frees the handle; after that the null handle makes the methods
// return early.
CURLM* handleOf(void* handle) { return static_cast<CURLM*>(handle); }

// Waits on the sockets libcurl reports for the multi handle.
int curlMultiSelect(CURLM* multi, double timeout)
{
    // Truncated, then taken modulo 2^32; a value no integer holds waits 0.
    double scaled = timeout * 1000000.0;
    // Converting a double outside the int64_t range is undefined, so the range is tested first;
    // 9.2e18 lies just inside the limit of about 9.22e18.
    bool representable = scaled > -9.2e18 && scaled < 9.2e18;  // false for NaN too
    auto micro = static_cast<uint32_t>(representable ? static_cast<int64_t>(scaled) : 0);
    fd_set readSet;
    fd_set writeSet;
    fd_set errorSet;
    // curl_multi_fdset only adds descriptors to the sets, so they must start out cleared.
    FD_ZERO(&readSet);
    FD_ZERO(&writeSet);
    FD_ZERO(&errorSet);
    int maxFd = -1;
    if (curl_multi_fdset(multi, &readSet, &writeSet, &errorSet, &maxFd) != CURLM_OK)
        return -1;
    if (maxFd < 0) {
        // No socket yet (a resolve or a retry pending): sleeping the whole time
        // would stall the transfer, so wait only as long as libcurl asks.
        long wanted = -1;
        // libcurl answers in milliseconds, and -1 means it has no wish, which leaves the full
        // wait. With a timeout of 1 second and an answer of 20, the wait drops from 1000000 to
        // 20000 microseconds. The comparison is done in 64 bits so that the product cannot wrap.
        if (curl_multi_timeout(multi, &wanted) == CURLM_OK && wanted >= 0)
            micro = std::min<uint64_t>(micro, static_cast<uint64_t>(wanted) * 1000);
    }
    timeval wait{};
    // select wants the microseconds below one million: 2500000 splits into 2 seconds and 500000
    // microseconds.
    wait.tv_sec = static_cast<time_t>(micro / 1000000);
    wait.tv_usec = static_cast<suseconds_t>(micro % 1000000);
    // With maxFd at -1 the descriptor count is 0, and select is a plain sleep for the chosen time.
    return select(maxFd + 1, &readSet, &writeSet, &errorSet, &wait);
}

}  // namespace

TCurlMulti::~TCurlMulti()
{
    multiCleanup();
}

void TCurlMulti::Delete()
{
    multiCleanup();
}

rt::Ref<TCurlMulti> TCurlMulti::Create()
{
    CURLM* handle = curl_multi_init();
    if (!handle)
        return {};
    rt::Ref<TCurlMulti> multi = rt::make<TCurlMulti>();
    multi->multiHandlePtr = handle;
    return multi;
}

rt::Ref<TCurlEasy> TCurlMulti::newEasy()
{
    if (!multiHandlePtr)
        return {};
    rt::Ref<TCurlEasy> easy = TCurlEasy::Create();
    if (easy)
        multiAdd(easy);
    return easy;
}

int32_t TCurlMulti::multiAdd(const rt::Ref<TCurlEasy>& easy)
{
    if (!multiHandlePtr || !easy || !easy->easyHandlePtr)
        return 0;
    easyHandles->addLast(easy);
    return curl_multi_add_handle(handleOf(multiHandlePtr), static_cast<CURL*>(easy->easyHandlePtr));
}

int32_t TCurlMulti::multiRemove(const rt::Ref<TCurlEasy>& easy)
{
    if (!multiHandlePtr || !easy || !easy->easyHandlePtr)
        return 0;
    // A new list replaces the old one, so every entry for this transfer goes, duplicates included,
    // and a list still held elsewhere is left unchanged.
    auto kept = rt::make<rt::List<rt::Ref<TCurlEasy>>>();
    for (const rt::Ref<TCurlEasy>& member : *easyHandles) {
        if (member != easy)
            kept->addLast(member);
    }
    // The reference held across the call: the list may have held the last one.
    rt::Ref<TCurlEasy> holder = easy;
    easyHandles = kept;
    return curl_multi_remove_handle(handleOf(multiHandlePtr), static_cast<CURL*>(holder->easyHandlePtr));
}

int32_t TCurlMulti::multiPerform(int32_t& running)
{
    if (!multiHandlePtr)
        return 0;
    // Callbacks may remove members or release this set: hold both for the call.
    rt::Ref<TCurlMulti> self(this);
    std::vector<rt::Ref<TCurlEasy>> members(easyHandles->begin(), easyHandles->end());
    // Clears what an earlier step left behind, so that only errors raised during this step are
    // rethrown below.
    for (const auto& member : members)
        member->callbackError = nullptr;
    int stillRunning = 0;
    CURLMcode status = curl_multi_perform(handleOf(multiHandlePtr), &stillRunning);
    // Stored before the rethrow loop, so the caller has the count even when an exception leaves
    // this method.
    running = stillRunning;
    // Exceptions must not unwind through libcurl's C frames, which is why they wait until here. If
    // one is thrown, the loop ends at that member and the status is not returned.
    for (const auto& member : members)
        member->rethrowCallbackError();
    return status;
}

int32_t TCurlMulti::multiSelect(double timeout)
{
    if (!multiHandlePtr)
        return 0;
    return curlMultiSelect(handleOf(multiHandlePtr), timeout);
}

rt::Ref<TCurlMultiMsg> TCurlMulti::multiInfoRead(int32_t& queued)
{
    if (!multiHandlePtr)
        return {};
    int left = 0;
    CURLMsg* native = curl_multi_info_read(handleOf(multiHandlePtr), &left);
    queued = left;
    if (!native)
        return {};
    // The native message belongs to libcurl and may not outlive the removal of its transfer, so
    // its fields are copied.
    rt::Ref<TCurlMultiMsg> message = rt::make<TCurlMultiMsg>();
    message->message = native->msg;
    // `data` is a union, and its `result` member is meaningful only for this kind of message.
    if (native->msg == CURLMSG_DONE)
        message->result = native->data.result;
    for (const rt::Ref<TCurlEasy>& member : *easyHandles) {
        if (member->easyHandlePtr == native->easy_handle) {
            message->easy = member;
            break;
        }
    }
    return message;
}

int32_t TCurlMulti::multiCleanup()
{
    if (!multiHandlePtr)
        return 0;
    // The local reference keeps the members alive through the loop, while the set itself already
    // shows an empty list.
    rt::ListRef<rt::Ref<TCurlEasy>> members = easyHandles;
    easyHandles = rt::make<rt::List<rt::Ref<TCurlEasy>>>();
    for (const rt::Ref<TCurlEasy>& member : *members) {
        if (member->easyHandlePtr)
            curl_multi_remove_handle(handleOf(multiHandlePtr), static_cast<CURL*>(member->easyHandlePtr));
    }
    curl_multi_cleanup(handleOf(multiHandlePtr));
    // Makes a repeated cleanup, such as the destructor's after Delete, return at once.
    multiHandlePtr = nullptr;
    return 0;
}

int32_t TCurlMulti::multiSetOptInt(int32_t option, int32_t value)
{
    // The value is widened because curl_multi_setopt is variadic and reads its numeric options as
    // long.
    if (multiHandlePtr)
        curl_multi_setopt(handleOf(multiHandlePtr), static_cast<CURLMoption>(option), static_cast<long>(value));
    return 0;
}

}  // namespace transfer
