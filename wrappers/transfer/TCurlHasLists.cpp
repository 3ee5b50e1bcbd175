// String lists handed to libcurl.

#include "wrappers/transfer/TCurlHasLists.h"

#include <curl/curl.h>

namespace transfer {

// Frees the libcurl string lists an owner has collected, on request or at its destruction, and
// turns a single list into Strings, consuming it.
TCurlHasLists::~TCurlHasLists()
{
    freeLists();
}

int32_t TCurlHasLists::freeLists()
{
    for (CurlSListHolder* holder : sLists) {
        curl_slist_free_all(holder->head);
        delete holder;
    }
    // Emptied so that a later call, such as the destructor's, does not free the same holders
    // again.
    sLists.clear();
    return 0;
}

std::vector<rt::String> curlSListToArray(CurlSListHolder* holder)
{
    std::vector<rt::String> entries;
    if (!holder)
        return entries;
    for (curl_slist* item = holder->head; item; item = item->next)
        entries.push_back(item->data ? rt::fromBytes(item->data) : rt::String());
    curl_slist_free_all(holder->head);
    delete holder;
    return entries;
}

}  // namespace transfer
