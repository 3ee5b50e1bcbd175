// The back and forward history of directory requests, the channel list's sort
// state and whether AAC stations can be offered.

#include "player/directory/TSearchHistory.h"

namespace player {
namespace {

rt::Ref<TSearchHistory> current()
{
    return searchHistory->empty() ? rt::Ref<TSearchHistory>() : (*searchHistory)[searchHistory->size() - 1];
}

}  // namespace

rt::Ref<HistoryList> searchHistory;
rt::Ref<HistoryList> forwardHistory;
int32_t sortColumn = 0;
int32_t sortFlags[4] = {0, 0, 0, 0};
int32_t aacSupported = 0;

rt::Ref<TSearchHistory> TSearchHistory::NewSearch(const rt::String& text, int32_t type)
{
    auto entry = rt::make<TSearchHistory>();
    entry->text = text;
    entry->searchType = type;
    searchHistory->addLast(entry);
    forwardHistory->clear();
    return entry;
}

int32_t TSearchHistory::CanGoBack()
{
    return searchHistory->size() > 1 ? 1 : 0;
}

int32_t TSearchHistory::CanGoForward()
{
    return forwardHistory->empty() ? 0 : 1;
}

rt::Ref<TSearchHistory> TSearchHistory::MoveBack(int32_t n)
{
    // The current entry always stays, so a step too many cannot empty the list.
    for (int32_t i = 0; i < n && searchHistory->size() > 1; ++i)
        forwardHistory->addFirst(*searchHistory->removeLast());
    return current();
}

rt::Ref<TSearchHistory> TSearchHistory::MoveForward(int32_t n)
{
    for (int32_t i = 0; i < n && !forwardHistory->empty(); ++i)
        searchHistory->addLast(*forwardHistory->removeFirst());
    return current();
}

}  // namespace player
