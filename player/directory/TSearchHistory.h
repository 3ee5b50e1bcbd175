#pragma once
// One directory request of the search dialog, and the back and forward
// history of them (module state of the directory).

#include "player/directory/TChannelInfo.h"

namespace player {

class TSearchHistory;
using HistoryList = rt::List<rt::Ref<TSearchHistory>>;

class TSearchHistory : public rt::Object {
public:
    rt::String text;           // the genre or the search text, as chosen
    int32_t searchType = 0;    // 1 genre, 2 search; 0 for the Icecast request
    rt::Ref<ChannelList> result;  // the rows shown for it; Null until an answer with rows
    rt::String raw;            // the downloaded document, one character per byte

    // A new current entry; the forward history is dropped.
    static rt::Ref<TSearchHistory> NewSearch(const rt::String& text, int32_t type);
    static int32_t CanGoBack();
    static int32_t CanGoForward();
    // Callers keep 1 <= n <= what CanGoBack / CanGoForward allow.
    static rt::Ref<TSearchHistory> MoveBack(int32_t n);
    static rt::Ref<TSearchHistory> MoveForward(int32_t n);
};

// Oldest first; the last entry is the current one.
extern rt::Ref<HistoryList> searchHistory;
// The first entry is the one a step forward returns to.
extern rt::Ref<HistoryList> forwardHistory;
// The channel list's active sort column (0 name, 1 bit rate, 2 listeners,
// 3 current track) and one direction flag per column.
extern int32_t sortColumn;
extern int32_t sortFlags[4];
// 1 once the audio library's AAC plug-in loaded: "audio/aacp" stations are listed.
extern int32_t aacSupported;

}  // namespace player
