// Multipart forms through libcurl's form interface, which the post option
// still takes.

#include "wrappers/transfer/TCurlFormData.h"

#include <curl/curl.h>

#include <cstdlib>
#include <cstring>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace transfer {

// Builds a multipart form as libcurl's linked chain of parts, whose first and last pointers live
// in a holder made here and deleted by the destructor. The add methods copy their strings with
// keep, which records each copy in ptrs, and then append a part that may point straight at them.
// The copies must therefore outlive the chain, and free releases the chain before the strings. A
// transfer given the form reads the chain while it posts, so free must wait until that is over.
TCurlFormData::TCurlFormData() : httppostPtr(new CurlFormHolder) {}

// free empties the holder but leaves it allocated, so it is deleted separately here.
TCurlFormData::~TCurlFormData()
{
    free();
    delete httppostPtr;
}

void TCurlFormData::Delete()
{
    free();
}

rt::Ref<TCurlFormData> TCurlFormData::Create()
{
    return rt::make<TCurlFormData>();
}

// Takes ownership of a malloc'd pointer, which free later releases; `count` follows the size of
// ptrs.
int32_t TCurlFormData::addPtr(char* pointer)
{
    ptrs.push_back(pointer);
    count = static_cast<int32_t>(ptrs.size());
    return 0;
}

// Returns a copy owned by the form, or null when memory runs out, in which case nothing is
// recorded.
char* TCurlFormData::keep(const rt::String& text)
{
    std::string bytes = rt::toBytes(text);
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (copy) {
        std::memcpy(copy, bytes.c_str(), bytes.size() + 1);
        addPtr(copy);
    }
    return copy;
}

int32_t TCurlFormData::addContent(const rt::String& name, const rt::String& contents,
                                  const rt::String& contentType, const std::vector<rt::String>&)
{
    char* n = keep(name);
    char* c = keep(contents);
    if (contentType.empty()) {
        // PTRNAME and PTRCONTENTS store the pointers without copying, which is why both strings go
        // through keep.
        curl_formadd(&httppostPtr->first, &httppostPtr->last, CURLFORM_PTRNAME, n,
                     CURLFORM_PTRCONTENTS, c, CURLFORM_END);
    } else {
        curl_formadd(&httppostPtr->first, &httppostPtr->last, CURLFORM_PTRNAME, n,
                     CURLFORM_PTRCONTENTS, c, CURLFORM_CONTENTTYPE, keep(contentType), CURLFORM_END);
    }
    return 0;
}

int32_t TCurlFormData::addFile(const rt::String& name, const rt::String& fileName,
                               const rt::String& contentType, const std::vector<rt::String>&)
{
    char* n = keep(name);
    char* f = keep(fileName);
    if (contentType.empty()) {
        // FILE makes a file upload part: the file is read when the form is posted, so it must
        // still exist then.
        curl_formadd(&httppostPtr->first, &httppostPtr->last, CURLFORM_PTRNAME, n, CURLFORM_FILE, f,
                     CURLFORM_END);
    } else {
        curl_formadd(&httppostPtr->first, &httppostPtr->last, CURLFORM_PTRNAME, n, CURLFORM_FILE, f,
                     CURLFORM_CONTENTTYPE, keep(contentType), CURLFORM_END);
    }
    return 0;
}

int32_t TCurlFormData::addFileContent(const rt::String& name, const rt::String& fileName,
                                      const rt::String& contentType, const std::vector<rt::String>&)
{
    char* n = keep(name);
    char* f = keep(fileName);
    if (contentType.empty()) {
        // FILECONTENT sends what the file holds as an ordinary field value, without presenting it
        // as an uploaded file.
        curl_formadd(&httppostPtr->first, &httppostPtr->last, CURLFORM_PTRNAME, n,
                     CURLFORM_FILECONTENT, f, CURLFORM_END);
    } else {
        curl_formadd(&httppostPtr->first, &httppostPtr->last, CURLFORM_PTRNAME, n,
                     CURLFORM_FILECONTENT, f, CURLFORM_CONTENTTYPE, keep(contentType), CURLFORM_END);
    }
    return 0;
}

int32_t TCurlFormData::addBuffer(const rt::String& name, const rt::String& bufferName,
                                 const void* buffer, int32_t length, const std::vector<rt::String>&)
{
    // The part shows the buffer as a file called bufferName. The buffer itself is not copied, so
    // the caller must keep it alive until the form is freed. A negative length is sent as 0.
    curl_formadd(&httppostPtr->first, &httppostPtr->last, CURLFORM_PTRNAME, keep(name),
                 CURLFORM_BUFFER, keep(bufferName), CURLFORM_BUFFERPTR, buffer,
                 CURLFORM_BUFFERLENGTH, static_cast<long>(length < 0 ? 0 : length), CURLFORM_END);
    return 0;
}

int32_t TCurlFormData::free()
{
    if (httppostPtr) {
        // Must precede freeing ptrs, whose strings the parts point at. Clearing both ends
        // afterwards lets the form be filled again and makes a second call harmless.
        curl_formfree(httppostPtr->first);
        httppostPtr->first = nullptr;
        httppostPtr->last = nullptr;
    }
    for (char* pointer : ptrs)
        std::free(pointer);
    ptrs.clear();
    count = 0;
    freeLists();
    return 0;
}

}  // namespace transfer

#pragma GCC diagnostic pop
