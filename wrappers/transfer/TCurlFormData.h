#pragma once
// A multipart form for an HTTP post. The parts point into copies the form
// keeps, so the form must outlive the transfers that post it.

#include "wrappers/transfer/TCurlHasLists.h"

#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

struct curl_httppost;

namespace transfer {

struct CurlFormHolder {
    curl_httppost* first = nullptr;
    curl_httppost* last = nullptr;
};

class TCurlFormData : public TCurlHasLists {
public:
    TCurlFormData();
    ~TCurlFormData() override;
    void Delete() override;

    static rt::Ref<TCurlFormData> Create();

    // Each adds one part; an empty content type is left out. The headers are
    // not sent. All return 0.
    int32_t addContent(const rt::String& name, const rt::String& contents,
                       const rt::String& contentType, const std::vector<rt::String>& headers);
    int32_t addFile(const rt::String& name, const rt::String& fileName,
                    const rt::String& contentType, const std::vector<rt::String>& headers);
    int32_t addFileContent(const rt::String& name, const rt::String& fileName,
                           const rt::String& contentType, const std::vector<rt::String>& headers);
    // The buffer is borrowed: it must outlive the form.
    int32_t addBuffer(const rt::String& name, const rt::String& bufferName, const void* buffer,
                      int32_t length, const std::vector<rt::String>& headers);
    // Keeps a malloc'd pointer until free.
    int32_t addPtr(char* pointer);
    // Frees the parts, the kept copies and the lists; the form is then empty.
    int32_t free();

    curl_httppost* firstPart() const { return httppostPtr ? httppostPtr->first : nullptr; }

    CurlFormHolder* httppostPtr = nullptr;
    int32_t count = 0;
    std::vector<char*> ptrs;

private:
    char* keep(const rt::String& text);
};

}  // namespace transfer
