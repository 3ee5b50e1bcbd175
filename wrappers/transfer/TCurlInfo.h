#pragma once
// What libcurl knows about one transfer. Each query stores its status in
// `error` and returns 0, 0.0, "" or Null when it fails.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

namespace transfer {

class TCurlEasy;

class TCurlInfo : public rt::Object {
public:
    // Holds the transfer, so a query after its cleanup fails instead of
    // reading a freed handle.
    explicit TCurlInfo(rt::Ref<TCurlEasy> transfer) : easy(std::move(transfer)) {}

    int32_t errorCode() const { return error; }

    rt::String effectiveURL();
    int32_t responseCode();
    double totalTime();
    double namelookupTime();
    double connectTime();
    double preTransferTime();
    double sizeUpload();
    double sizeDownload();
    double speedDownload();
    double speedUpload();
    int32_t headerSize();
    int32_t requestSize();
    int32_t sslVerifyResult();
    int32_t FileTime();
    double contentLengthDownload();
    double contentLengthUpload();
    double startTransferTime();
    rt::String contentType();
    double redirectTime();
    int32_t redirectCount();
    // The object given to setPrivate, Null when none.
    rt::Ref<rt::Object> privateData();
    int32_t httpConnectCode();
    int32_t httpAuthAvail();
    int32_t proxyAuthAvail();
    int32_t osErrno();
    int32_t numConnects();
    std::vector<rt::String> sslEngines();
    std::vector<rt::String> cookieList();
    int32_t lastSocket();
    rt::String ftpEntryPath();

    // The handle of the transfer read; null once the transfer is cleaned up.
    void* easyHandlePtr() const;

    int32_t error = 0;

private:
    rt::String stringInfo(int32_t info);
    int32_t longInfo(int32_t info);
    double doubleInfo(int32_t info);
    std::vector<rt::String> listInfo(int32_t info);

    rt::Ref<TCurlEasy> easy;
};

}  // namespace transfer
