#pragma once
// One HTTP transfer over libcurl's easy handle: options, callbacks, the
// download into a string, escaping. Releasing the wrapper cleans it up.

#include "wrappers/transfer/TCurlHasLists.h"

#include "runtime/Func.h"
#include "runtime/Ref.h"
#include "runtime/Stream.h"
#include "runtime/String.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <vector>

namespace transfer {

class TCurlFormData;
class TCurlInfo;

// A kept 8-bit copy of a string option; `s` is null when the option is unset.
class TCurlInt : public rt::Object {
public:
    ~TCurlInt() override;
    static rt::Ref<TCurlInt> set(int32_t opt, char* s);

    int32_t opt = 0;
    char* s = nullptr;  // malloc'd, owned
};

using DebugFunction = rt::Func<int32_t(rt::Ref<rt::Object> data, int32_t type, rt::String text)>;
// Returns the bytes it took (a write or header function; anything else stops
// the transfer) or gave (a read function).
using BufferFunction = rt::Func<int32_t(uint8_t* buffer, int32_t length, rt::Ref<rt::Object> data)>;
// A non-zero result aborts the transfer with status 42.
using ProgressFunction = rt::Func<int32_t(rt::Ref<rt::Object> data, double downloadTotal,
                                          double downloaded, double uploadTotal, double uploaded)>;

class TCurlEasy : public TCurlHasLists {
public:
    // The most a download into the string keeps; past it the transfer fails
    // with a write error (23), so a server cannot grow our memory without end.
    static constexpr size_t kWriteStringLimit = 32u * 1024 * 1024;

    TCurlEasy() = default;
    ~TCurlEasy() override;
    void Delete() override;

    // Null when libcurl cannot make a handle. The transfer opens only http
    // and https URLs and follows redirects only to them; reset keeps that.
    static rt::Ref<TCurlEasy> Create();

    // Every method below does nothing and returns 0, "" or Null once the
    // handle is gone. Setters return 0 whatever libcurl answers.
    int32_t setOpt(int32_t option, void* pointer);
    int32_t setOptBytePtr(int32_t option, void* pointer);
    int32_t setOptInt(int32_t option, int32_t value);
    int32_t setOptLong(int32_t option, int64_t value);
    // Keeps the copy until the next call for the option or cleanup; "" unsets.
    int32_t setOptString(int32_t option, const rt::String& text);
    // The transfer keeps a counted reference until cleanup.
    int32_t setPrivate(rt::Ref<rt::Object> object);

    // Blocks until the transfer ends; libcurl's status. An exception raised by
    // one of our callbacks aborted the transfer and is rethrown here.
    int32_t perform();
    // Idempotent. Frees the handle, lists and kept strings and forgets the
    // callbacks; `data` stays readable.
    int32_t cleanup();
    int32_t reset();

    // The data is not kept alive by the transfer; Null data keeps the earlier.
    int32_t setProgressCallback(ProgressFunction function, rt::Ref<rt::Object> data);
    int32_t setDebugCallback(DebugFunction function, rt::Ref<rt::Object> data);
    // The stream is borrowed: the caller keeps it alive while the transfer runs.
    int32_t setWriteStream(rt::Stream* stream);
    int32_t setWriteCallback(BufferFunction function, rt::Ref<rt::Object> data);
    // Collects the body into `data`, one character per byte, up to the limit.
    int32_t setWriteString();
    static int32_t writeStringFunction(uint8_t* buffer, int32_t length, const rt::Ref<rt::Object>& transfer);
    int32_t setReadStream(rt::Stream* stream);
    int32_t setReadCallback(BufferFunction function, rt::Ref<rt::Object> data);
    int32_t setHeaderCallback(BufferFunction function, rt::Ref<rt::Object> data);

    // libcurl's C callbacks; `user` is the transfer.
    static int dbCallback(void* handle, int type, char* text, size_t length, void* user) noexcept;
    static size_t writeStreamCallback(char* buffer, size_t size, size_t count, void* user) noexcept;
    static size_t wrCallback(char* buffer, size_t size, size_t count, void* user) noexcept;
    static size_t readStreamCallback(char* buffer, size_t size, size_t count, void* user) noexcept;
    static size_t rdCallback(char* buffer, size_t size, size_t count, void* user) noexcept;
    static size_t hrCallback(char* buffer, size_t size, size_t count, void* user) noexcept;
    static int progressCallback(void* user, double downloadTotal, double downloaded,
                                double uploadTotal, double uploaded) noexcept;

    // The transfer keeps the form alive while it may post it.
    int32_t httpPost(rt::Ref<TCurlFormData> form);
    // An empty array clears the option.
    int32_t httpHeader(const std::vector<rt::String>& strings);
    int32_t http200Aliases(const std::vector<rt::String>& strings);
    int32_t preQuote(const std::vector<rt::String>& strings);
    int32_t quote(const std::vector<rt::String>& strings);
    int32_t postQuote(const std::vector<rt::String>& strings);
    int32_t telnetOptions(const std::vector<rt::String>& strings);
    int32_t processArray(int32_t option, const std::vector<rt::String>& strings);

    rt::Ref<TCurlInfo> getInfo();

    // Escapes the text's 8-bit copy; "" when libcurl fails.
    rt::String escape(const rt::String& text);
    // One character per byte; decoded NULs stay.
    rt::String unEscape(const rt::String& text);
    rt::String toString() const { return data; }

    void* easyHandlePtr = nullptr;  // libcurl's CURL*
    std::map<rt::String, rt::Ref<TCurlInt>> stringMap;
    rt::String data;
    rt::Ref<rt::Object> dbData;
    DebugFunction dbFunction;
    rt::Ref<rt::Object> wrData;
    BufferFunction wrFunction;
    rt::Ref<rt::Object> rdData;
    BufferFunction rdFunction;
    rt::Ref<rt::Object> hrData;
    BufferFunction hrFunction;

private:
    friend class TCurlMulti;

    // Rethrows what a callback raised during the last libcurl call, once.
    void rethrowCallbackError();
    template <class Body>
    auto guarded(Body body, decltype(body()) failValue) noexcept -> decltype(body());

    ProgressFunction progressFunction;
    rt::Object* progressData = nullptr;  // borrowed
    rt::Stream* writeStream = nullptr;   // borrowed
    rt::Stream* readStream = nullptr;    // borrowed
    rt::Ref<rt::Object> privateObject;
    rt::Ref<TCurlFormData> postForm;
    std::exception_ptr callbackError;
};

}  // namespace transfer
