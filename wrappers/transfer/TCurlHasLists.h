#pragma once
// The base of the transfer types that hand libcurl string lists: the lists
// must outlive every use the library makes of them, so their owner keeps them.

#include "runtime/Object.h"
#include "runtime/String.h"

#include <vector>

struct curl_slist;

namespace transfer {

// One native string list, and its entry count when read back from libcurl.
struct CurlSListHolder {
    curl_slist* head = nullptr;
    int32_t count = 0;
};

class TCurlHasLists : public rt::Object {
public:
    ~TCurlHasLists() override;

    // Frees every kept list and empties sLists.
    int32_t freeLists();

    std::vector<CurlSListHolder*> sLists;
};

// A list's entries as Strings, one character per byte (a null entry gives
// ""); empty for a null holder. Frees the holder and its list.
std::vector<rt::String> curlSListToArray(CurlSListHolder* holder);

}  // namespace transfer
