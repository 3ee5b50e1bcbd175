// One easy transfer: options, callbacks through trampolines, the download
// into a string.

#include "wrappers/transfer/TCurlEasy.h"

#include "wrappers/transfer/TCurlFormData.h"
#include "wrappers/transfer/TCurlInfo.h"

#include <curl/curl.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace transfer {

namespace {

// Drives one libcurl easy handle. Setters store a function, stream, string or list in the
// transfer, then give libcurl a pointer to it, or a static callback with the transfer as user
// pointer. While perform runs, libcurl calls those callbacks, which run the stored functions
// through guarded; an exception is parked in callbackError and perform rethrows it. Create makes
// the handle the other calls need. The write setters share one libcurl slot, as do the read
// setters, so the last one set wins. cleanup closes the handle first and then releases what it
// pointed to.
CURL* handleOf(void* handle) { return static_cast<CURL*>(handle); }

// The cast from void* is valid only if the pointer was registered as a TCurlEasy*, so the setters
// must pass `this` itself and not a pointer to a base class.
TCurlEasy* transferOf(void* user) { return static_cast<TCurlEasy*>(user); }

// A malloc'd NUL-terminated 8-bit copy.
char* byteCopy(const rt::String& text)
{
    std::string bytes = rt::toBytes(text);
    // One byte more for the terminator: "abc" allocates and copies 4 bytes. The result must go
    // back through std::free, as TCurlInt does.
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (copy)
        std::memcpy(copy, bytes.c_str(), bytes.size() + 1);
    return copy;
}

// The directories, the genre list and the tune-in playlists are web
// documents: neither a URL nor a server's redirect may take a transfer to
// another scheme (ftp, file, ...); a redirect elsewhere fails the transfer
// (status 1, unsupported protocol).
void allowOnlyWeb(CURL* handle)
{
    // Covers the URL the caller sets. Redirect targets are checked against a separate list, so the
    // second option is needed too.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
}

// Has C linkage to match libcurl's callback type, and turns curl_infotype into an int so that the
// header can declare dbCallback without including libcurl's.
extern "C" int debugTrampoline(CURL* handle, curl_infotype type, char* text, size_t length,
                               void* user)
{
    return TCurlEasy::dbCallback(handle, static_cast<int>(type), text, length, user);
}

}  // namespace

// Runs when the entry leaves stringMap, so clearing the map frees the kept strings. A null `s` is
// fine for free.
TCurlInt::~TCurlInt()
{
    std::free(s);
}

// Takes ownership of `s`, which must come from malloc or be null.
rt::Ref<TCurlInt> TCurlInt::set(int32_t opt, char* s)
{
    rt::Ref<TCurlInt> entry = rt::make<TCurlInt>();
    entry->opt = opt;
    entry->s = s;
    return entry;
}

TCurlEasy::~TCurlEasy()
{
    cleanup();
}

// Ends the transfer early while references to it remain; the destructor's later cleanup then finds
// no handle.
void TCurlEasy::Delete()
{
    cleanup();
}

// The scheme limits are set before the handle is handed out, so no caller sees it without them. A
// transfer made without Create has a null handle, and its setters do nothing.
rt::Ref<TCurlEasy> TCurlEasy::Create()
{
    CURL* handle = curl_easy_init();
    if (!handle)
        return {};
    allowOnlyWeb(handle);
    rt::Ref<TCurlEasy> easy = rt::make<TCurlEasy>();
    easy->easyHandlePtr = handle;
    return easy;
}

// Runs a callback's body and gives libcurl failValue when it throws or an earlier one did. Each
// callback picks the failValue that libcurl reads as a stop; for debug output, which cannot stop a
// transfer, it is 0, and the next callback of another kind does the stopping.
template <class Body>
auto TCurlEasy::guarded(Body body, decltype(body()) failValue) noexcept -> decltype(body())
{
    // libcurl is a C frame: nothing may unwind through it. The first error is
    // kept for perform (or the multi perform) to rethrow; later calls just stop.
    if (callbackError)
        return failValue;
    try {
        return body();
    } catch (...) {
        callbackError = std::current_exception();
        return failValue;
    }
}

// The exchange empties callbackError before throwing, so the same error is not raised twice and
// guarded lets callbacks run again.
void TCurlEasy::rethrowCallbackError()
{
    if (callbackError)
        std::rethrow_exception(std::exchange(callbackError, nullptr));
}

// libcurl's setopt is variadic and reads its argument by the option's type, so the caller must
// choose the setter that matches: this one for pointers, setOptInt for long options, setOptLong
// for curl_off_t options.
int32_t TCurlEasy::setOpt(int32_t option, void* pointer)
{
    if (easyHandlePtr)
        curl_easy_setopt(handleOf(easyHandlePtr), static_cast<CURLoption>(option), pointer);
    return 0;
}

int32_t TCurlEasy::setOptBytePtr(int32_t option, void* pointer)
{
    return setOpt(option, pointer);
}

int32_t TCurlEasy::setOptInt(int32_t option, int32_t value)
{
    // The cast to long matters: libcurl reads a long here, and a plain int32_t passed through the
    // variadic call would have the wrong size where long is 64 bits.
    if (easyHandlePtr)
        curl_easy_setopt(handleOf(easyHandlePtr), static_cast<CURLoption>(option),
                         static_cast<long>(value));
    return 0;
}

// Only for options that take a curl_off_t, such as the _LARGE sizes; an ordinary numeric option
// goes through setOptInt.
int32_t TCurlEasy::setOptLong(int32_t option, int64_t value)
{
    if (easyHandlePtr)
        curl_easy_setopt(handleOf(easyHandlePtr), static_cast<CURLoption>(option),
                         static_cast<curl_off_t>(value));
    return 0;
}

// libcurl copies many string options itself but keeps just the pointer for some, such as
// CURLOPT_POSTFIELDS, so our copy has to outlive the call.
int32_t TCurlEasy::setOptString(int32_t option, const rt::String& text)
{
    if (!easyHandlePtr)
        return 0;
    // One entry per option, keyed by its number as text: CURLOPT_URL is "10002". Setting the
    // option again replaces the string in that entry. The reference stays valid because map nodes
    // do not move.
    rt::Ref<TCurlInt>& entry = stringMap[rt::toString(static_cast<int64_t>(option))];
    if (!entry)
        entry = TCurlInt::set(option, nullptr);
    char* copy = text.empty() ? nullptr : byteCopy(text);
    // Set first, free after: libcurl may still hold the old copy until then.
    curl_easy_setopt(handleOf(easyHandlePtr), static_cast<CURLoption>(option), copy);
    std::free(entry->s);
    entry->s = copy;
    return 0;
}

int32_t TCurlEasy::setPrivate(rt::Ref<rt::Object> object)
{
    if (!easyHandlePtr)
        return 0;
    // libcurl stores only the raw pointer, so this reference is what keeps the object alive.
    privateObject = std::move(object);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_PRIVATE, static_cast<void*>(privateObject.get()));
    return 0;
}

int32_t TCurlEasy::perform()
{
    if (!easyHandlePtr)
        return 0;
    // Drops an error left from earlier use; otherwise guarded would refuse the first callback and
    // end the new transfer at once.
    callbackError = nullptr;
    rt::Ref<TCurlEasy> self(this);  // a callback may drop the caller's reference
    CURLcode status = curl_easy_perform(handleOf(easyHandlePtr));
    // Comes before the return, so a callback's exception replaces the status libcurl made from the
    // failValue.
    rethrowCallbackError();
    return status;
}

// The handle goes first because it still points at the lists, strings, form and private object
// released below. Nulling easyHandlePtr makes a second call skip the close and turns later setters
// into no-ops.
int32_t TCurlEasy::cleanup()
{
    if (easyHandlePtr) {
        curl_easy_cleanup(handleOf(easyHandlePtr));
        easyHandlePtr = nullptr;
    }
    freeLists();
    stringMap.clear();
    dbData.reset();
    dbFunction = nullptr;
    wrData.reset();
    wrFunction = nullptr;
    rdData.reset();
    rdFunction = nullptr;
    hrData.reset();
    hrFunction = nullptr;
    progressFunction = nullptr;
    progressData = nullptr;
    writeStream = nullptr;
    readStream = nullptr;
    privateObject.reset();
    postForm.reset();
    return 0;
}

// Puts libcurl's options back to their defaults but keeps the handle. The functions, lists and
// strings stored here stay until they are replaced or cleaned up, though libcurl no longer refers
// to them, so callbacks must be set again.
int32_t TCurlEasy::reset()
{
    if (easyHandlePtr) {
        curl_easy_reset(handleOf(easyHandlePtr));
        allowOnlyWeb(handleOf(easyHandlePtr));  // a reset must not widen the schemes
    }
    return 0;
}

// The progress interface the player's callers expect is libcurl's older one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
int32_t TCurlEasy::setProgressCallback(ProgressFunction function, rt::Ref<rt::Object> data)
{
    if (!easyHandlePtr)
        return 0;
    progressFunction = std::move(function);
    if (data)
        progressData = data.get();
    CURL* handle = handleOf(easyHandlePtr);
    // libcurl calls no progress function while NOPROGRESS is on, which is its default.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_PROGRESSFUNCTION, &TCurlEasy::progressCallback);
    curl_easy_setopt(handle, CURLOPT_PROGRESSDATA, static_cast<void*>(this));
    return 0;
}
#pragma GCC diagnostic pop

int TCurlEasy::progressCallback(void* user, double downloadTotal, double downloaded,
                                double uploadTotal, double uploaded) noexcept
{
    TCurlEasy* easy = transferOf(user);
    return easy->guarded(
        [&] {
            // Takes a counted reference for the length of the call. The transfer itself holds only
            // a raw pointer, so the caller must keep the object alive between calls.
            rt::Ref<rt::Object> data(easy->progressData);
            // Works on a copy, so a function that sets another progress callback while it runs
            // does not replace the one being executed.
            ProgressFunction function = easy->progressFunction;
            return static_cast<int>(function(data, downloadTotal, downloaded, uploadTotal, uploaded));
        },
        1);
}

// libcurl calls the function only while CURLOPT_VERBOSE is on, which the caller sets separately.
int32_t TCurlEasy::setDebugCallback(DebugFunction function, rt::Ref<rt::Object> data)
{
    if (!easyHandlePtr)
        return 0;
    dbFunction = std::move(function);
    dbData = std::move(data);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_DEBUGFUNCTION, debugTrampoline);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_DEBUGDATA, static_cast<void*>(this));
    return 0;
}

int TCurlEasy::dbCallback(void*, int type, char* text, size_t length, void* user) noexcept
{
    TCurlEasy* easy = transferOf(user);
    return easy->guarded(
        [&] {
            DebugFunction function = easy->dbFunction;
            // The text has no terminator, so its length must be passed along.
            return static_cast<int>(
                function(easy->dbData, type, rt::fromBytes(std::string_view(text, length))));
        },
        0);
}

// Replaces an earlier write callback or setWriteString, since they use the same libcurl option.
int32_t TCurlEasy::setWriteStream(rt::Stream* stream)
{
    if (!easyHandlePtr)
        return 0;
    writeStream = stream;
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_WRITEFUNCTION, &TCurlEasy::writeStreamCallback);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_WRITEDATA, static_cast<void*>(this));
    return 0;
}

size_t TCurlEasy::writeStreamCallback(char* buffer, size_t size, size_t count, void* user) noexcept
{
    TCurlEasy* easy = transferOf(user);
    return easy->guarded(
        [&] {
            // A missing stream or a negative result counts as 0 bytes taken. Any count short of
            // size * count makes libcurl end the transfer with a write error: 1000 written of 1400
            // offered stops it.
            int64_t written = easy->writeStream
                                  ? easy->writeStream->write(buffer, static_cast<int64_t>(size * count))
                                  : 0;
            return static_cast<size_t>(written < 0 ? 0 : written);
        },
        size_t(0));
}

int32_t TCurlEasy::setWriteCallback(BufferFunction function, rt::Ref<rt::Object> data)
{
    if (!easyHandlePtr)
        return 0;
    wrFunction = std::move(function);
    wrData = std::move(data);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_WRITEFUNCTION, &TCurlEasy::wrCallback);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_WRITEDATA, static_cast<void*>(this));
    return 0;
}

size_t TCurlEasy::wrCallback(char* buffer, size_t size, size_t count, void* user) noexcept
{
    TCurlEasy* easy = transferOf(user);
    return easy->guarded(
        [&] {
            BufferFunction function = easy->wrFunction;
            int32_t taken = function(reinterpret_cast<uint8_t*>(buffer),
                                     static_cast<int32_t>(size * count), easy->wrData);
            // A negative result turns into a huge count, -1 into 4294967295, which cannot equal
            // the length offered, so libcurl stops the transfer.
            return static_cast<size_t>(static_cast<uint32_t>(taken));
        },
        size_t(0));
}

int32_t TCurlEasy::setWriteString()
{
    if (!easyHandlePtr)
        return 0;
    // Starts empty, so a transfer used again does not append to the earlier body unless this call
    // is left out.
    data.clear();
    // The function finds its transfer through the capture, not through a data
    // reference: a transfer that held itself would never be released.
    return setWriteCallback(
        [this](uint8_t* buffer, int32_t length, rt::Ref<rt::Object>) {
            return writeStringFunction(buffer, length, rt::Ref<rt::Object>(this));
        },
        nullptr);
}

// Returns the length when it took the whole block and 0 when it took none; it never keeps part of
// a block.
int32_t TCurlEasy::writeStringFunction(uint8_t* buffer, int32_t length, const rt::Ref<rt::Object>& transfer)
{
    rt::Ref<TCurlEasy> easy = rt::cast<TCurlEasy>(transfer);
    if (!easy || length < 0)
        return 0;
    size_t size = static_cast<size_t>(length);
    // Characters stand for bytes here, so the sizes add up directly. With 33,554,000 kept, a block
    // of 16,384 would make 33,570,384, above the limit of 33,554,432, and is refused; reaching the
    // limit exactly is allowed.
    if (easy->data.size() + size > kWriteStringLimit)
        return 0;  // libcurl ends the transfer with a write error
    easy->data.append(rt::fromBytes(std::string_view(reinterpret_cast<const char*>(buffer), size)));
    return length;
}

int32_t TCurlEasy::setReadStream(rt::Stream* stream)
{
    if (!easyHandlePtr)
        return 0;
    readStream = stream;
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_READFUNCTION, &TCurlEasy::readStreamCallback);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_READDATA, static_cast<void*>(this));
    return 0;
}

size_t TCurlEasy::readStreamCallback(char* buffer, size_t size, size_t count, void* user) noexcept
{
    TCurlEasy* easy = transferOf(user);
    return easy->guarded(
        [&] {
            // Returning 0 tells libcurl the upload has ended, so a missing stream or a negative
            // result sends no more data. An exception returns the abort code instead, so it is not
            // taken for a normal end.
            int64_t read = easy->readStream
                               ? easy->readStream->read(buffer, static_cast<int64_t>(size * count))
                               : 0;
            return static_cast<size_t>(read < 0 ? 0 : read);
        },
        size_t(CURL_READFUNC_ABORT));
}

// The function fills the buffer with at most `length` bytes and returns how many; 0 ends the
// upload.
int32_t TCurlEasy::setReadCallback(BufferFunction function, rt::Ref<rt::Object> data)
{
    if (!easyHandlePtr)
        return 0;
    rdFunction = std::move(function);
    rdData = std::move(data);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_READFUNCTION, &TCurlEasy::rdCallback);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_READDATA, static_cast<void*>(this));
    return 0;
}

size_t TCurlEasy::rdCallback(char* buffer, size_t size, size_t count, void* user) noexcept
{
    TCurlEasy* easy = transferOf(user);
    return easy->guarded(
        [&] {
            BufferFunction function = easy->rdFunction;
            int32_t given = function(reinterpret_cast<uint8_t*>(buffer),
                                     static_cast<int32_t>(size * count), easy->rdData);
            return static_cast<size_t>(static_cast<uint32_t>(given));
        },
        size_t(CURL_READFUNC_ABORT));
}

// libcurl passes one complete header line per call, and the function must return its full length
// for the transfer to go on.
int32_t TCurlEasy::setHeaderCallback(BufferFunction function, rt::Ref<rt::Object> data)
{
    if (!easyHandlePtr)
        return 0;
    hrFunction = std::move(function);
    hrData = std::move(data);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_HEADERFUNCTION, &TCurlEasy::hrCallback);
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_HEADERDATA, static_cast<void*>(this));
    return 0;
}

size_t TCurlEasy::hrCallback(char* buffer, size_t size, size_t count, void* user) noexcept
{
    TCurlEasy* easy = transferOf(user);
    return easy->guarded(
        [&] {
            BufferFunction function = easy->hrFunction;
            int32_t taken = function(reinterpret_cast<uint8_t*>(buffer),
                                     static_cast<int32_t>(size * count), easy->hrData);
            return static_cast<size_t>(static_cast<uint32_t>(taken));
        },
        size_t(0));
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
int32_t TCurlEasy::httpPost(rt::Ref<TCurlFormData> form)
{
    if (!easyHandlePtr)
        return 0;
    // Kept because libcurl holds only a pointer into the form's chain of parts. A null form clears
    // the option.
    postForm = std::move(form);
    curl_httppost* first = postForm ? postForm->firstPart() : nullptr;
    curl_easy_setopt(handleOf(easyHandlePtr), CURLOPT_HTTPPOST, first);
    return 0;
}
#pragma GCC diagnostic pop

// Builds a new list for the option. An empty array leaves the option as it was; listOption handles
// clearing.
int32_t TCurlEasy::processArray(int32_t option, const std::vector<rt::String>& strings)
{
    if (!easyHandlePtr || strings.empty())
        return 0;
    auto* holder = new CurlSListHolder;
    for (const rt::String& text : strings) {
        // libcurl copies each entry, so our copy lives only for the call.
        if (curl_slist* grown = curl_slist_append(holder->head, rt::toBytes(text).c_str()))
            holder->head = grown;
    }
    curl_easy_setopt(handleOf(easyHandlePtr), static_cast<CURLoption>(option), holder->head);
    // libcurl does not copy the list, so the holder is kept until cleanup. Setting the same option
    // again adds another holder and the earlier one waits there too.
    sLists.push_back(holder);
    return 0;
}

namespace {

int32_t listOption(TCurlEasy& easy, int32_t option, const std::vector<rt::String>& strings)
{
    if (!easy.easyHandlePtr)
        return 0;
    if (strings.empty()) {
        // The null must have pointer type, because a variadic call does not convert it.
        curl_easy_setopt(handleOf(easy.easyHandlePtr), static_cast<CURLoption>(option),
                         static_cast<curl_slist*>(nullptr));
        return 0;
    }
    return easy.processArray(option, strings);
}

}  // namespace

int32_t TCurlEasy::httpHeader(const std::vector<rt::String>& strings)
{
    return listOption(*this, CURLOPT_HTTPHEADER, strings);
}

int32_t TCurlEasy::http200Aliases(const std::vector<rt::String>& strings)
{
    return listOption(*this, CURLOPT_HTTP200ALIASES, strings);
}

int32_t TCurlEasy::preQuote(const std::vector<rt::String>& strings)
{
    return listOption(*this, CURLOPT_PREQUOTE, strings);
}

int32_t TCurlEasy::quote(const std::vector<rt::String>& strings)
{
    return listOption(*this, CURLOPT_QUOTE, strings);
}

int32_t TCurlEasy::postQuote(const std::vector<rt::String>& strings)
{
    return listOption(*this, CURLOPT_POSTQUOTE, strings);
}

int32_t TCurlEasy::telnetOptions(const std::vector<rt::String>& strings)
{
    return listOption(*this, CURLOPT_TELNETOPTIONS, strings);
}

// The info object is given a counted reference to this transfer, so it can be used after the
// caller drops its own.
rt::Ref<TCurlInfo> TCurlEasy::getInfo()
{
    if (!easyHandlePtr)
        return {};
    return rt::make<TCurlInfo>(rt::Ref<TCurlEasy>(this));
}

rt::String TCurlEasy::escape(const rt::String& text)
{
    if (!easyHandlePtr)
        return {};
    std::string bytes = rt::toBytes(text);
    char* escaped = curl_easy_escape(handleOf(easyHandlePtr), bytes.c_str(), static_cast<int>(bytes.size()));
    if (!escaped)
        return {};
    rt::String result = rt::fromBytes(escaped);
    // The string was allocated by libcurl and must be released with curl_free, after the copy is
    // made.
    curl_free(escaped);
    return result;
}

rt::String TCurlEasy::unEscape(const rt::String& text)
{
    if (!easyHandlePtr)
        return {};
    std::string bytes = rt::toBytes(text);
    int length = 0;
    char* plain = curl_easy_unescape(handleOf(easyHandlePtr), bytes.c_str(),
                                     static_cast<int>(bytes.size()), &length);
    if (!plain)
        return {};
    // Built from the returned length, not up to the first NUL: "a%00b" gives three characters.
    rt::String result = rt::fromBytes(std::string_view(plain, static_cast<size_t>(length)));
    curl_free(plain);
    return result;
}

}  // namespace transfer
