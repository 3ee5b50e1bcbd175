#pragma once
// The client of the two station directories: the SHOUTcast genre list
// (blocking, once at start-up), station lists per genre or search text and
// the Icecast directory (polled from the search dialog's timer), with the
// Icecast genre-word index and local search.

#include "player/directory/TSearchHistory.h"

#include "runtime/Func.h"
#include "wrappers/transfer/TCurlMulti.h"  // a member: its release cleans the set up

#include <map>
#include <vector>

namespace gui { class wxListCtrl; }

namespace player {

using GenreList = rt::List<rt::String>;
// (data, download total, downloaded, upload total, uploaded) -> 0 to go on:
// the transfer's own progress function.
using DirectoryProgress = transfer::ProgressFunction;

class TChannelLoader : public rt::Object {
public:
    static const rt::String URL_GENRES;
    static const rt::String URL_SEARCH;
    static const rt::String URL_PLAY;
    static const rt::String ICE_LIST;
    static constexpr int32_t TYPE_GENRE = 1;
    static constexpr int32_t TYPE_SEARCH = 2;
    static constexpr int32_t TYPE_ICECAST = 3;

    rt::Ref<GenreList> genres = rt::make<GenreList>();
    rt::Ref<ChannelList> icecastList;
    std::map<rt::String, rt::Ref<ChannelList>> iceMap;
    rt::Ref<ChannelList> iceResults;
    rt::Ref<transfer::TCurlMulti> multi;
    int32_t retrieving = 0;
    int32_t fetching = 0;
    int32_t status = 0;
    int32_t running = 0;
    rt::Ref<TSearchHistory> search;

    int32_t GetGenres();
    int32_t GetStationList(const rt::String& url, DirectoryProgress progressFn,
                           rt::Ref<rt::Object> data, int32_t type, const rt::String& text);
    // One poll: the finished request's entry once, else Null.
    rt::Ref<TSearchHistory> Monitor();
    int32_t GetIceCastList(const rt::String& text);
    // Fills the channel list from a fresh answer's document text, or from a
    // history entry's cached rows (Null shows nothing); returns the rows shown.
    rt::Ref<ChannelList> updateChannels(const rt::Ref<gui::wxListCtrl>& list, const rt::String& document);
    rt::Ref<ChannelList> updateChannels(const rt::Ref<gui::wxListCtrl>& list,
                                        const rt::Ref<ChannelList>& rows);
    rt::Ref<ChannelList> DoSearchIce(const rt::String& text);
    static int32_t sortCallback(const rt::Ref<rt::Object>& a, const rt::Ref<rt::Object>& b,
                                const rt::Ref<rt::Object>& data);

private:
    std::vector<ChannelList*> genreLists(const rt::String& genre,
                                         std::map<rt::String, rt::String>& genreNames);
};

// Runs the HTTP, XML, list-control and application module set-ups first.
void directoryModuleInit();

}  // namespace player
