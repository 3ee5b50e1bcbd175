// The Network page against the loopback directories: the genre filter, genre
// choices and searches (refused while a request runs), the count, the header
// sort, the history with its buttons and popups, and playing a row.

#include "tests/player/search/SearchFixture.h"

#include "gui/system/Translation.h"
#include "player/store/TSettings.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"

#include <wx/listbox.h>
#include <wx/listctrl.h>


namespace {

using searchtest::PlayingSearchFixture;
using searchtest::SearchFixture;
using ChannelSearchNetwork = SearchFixture;
using searchtest::stationList;

// Builds the expected label through the same translation lookup, so that the tests do not depend
// on the language. Just 1 takes the singular: "1 channel", but "0 channels" and "25 channels".
std::string countText(int n)
{
    return std::to_string(n) + " " +
           rt::toUtf8(gui::wxGetTranslation(n == 1 ? u"channel" : u"channels", u""));
}

TEST_F(ChannelSearchNetwork, FiltersGenresByTheirStartInAnyCase)
{
    createSearch();
    // The SHOUTcast genres and the Icecast words, each once.
    const std::vector<std::string> all = {"Electronic", "Jazz", "Pop",  "Prog Rock",
                                          "Rock",       "ROMANCE", "roots"};
    // The order ignores case: by plain byte values ROMANCE would come before Rock.
    EXPECT_EQ(genreItems(), all);

    // The typed text must match the start of the whole genre, so "r" does not find Prog Rock by
    // its second word. The last filter follows one that matches nothing, so the list must also
    // recover from being empty.
    const struct {
        const char* typed;
        std::vector<std::string> shown;
    } filters[] = {
        {"r", {"Rock", "ROMANCE", "roots"}},
        {"ro", {"Rock", "ROMANCE", "roots"}},
        {"RO", {"Rock", "ROMANCE", "roots"}},
        {"roc", {"Rock"}},
        {"x", {}},
        {"", all},
    };
    for (const auto& f : filters) {
        SCOPED_TRACE(f.typed);
        type(dialog()->txtGenreSearch, f.typed);
        EXPECT_EQ(genreItems(), f.shown);
        // The list stays visible even when the filter leaves it without items.
        EXPECT_EQ(dialog()->lbGenre->IsShown(), 1);
    }
}

// Holds the directory request open and tries a genre, the button and Enter; none may replace the
// running request or leave a trace in the history.
TEST_F(ChannelSearchNetwork, RefusesGenresAndSearchesWhileTheIcecastDirectoryLoads)
{
    // Set up before the dialog is created, because creating it starts the loading.
    server.addStall("/yp.xml", testsupport::Stall::BeforeHeaders);
    createSearch(false);
    // The genre list, then the directory, sent while the dialog's timer polls.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.requests().size() >= 2; },
                                       kRequestTimeout));
    // Fatal: without a request in progress the attempts below would be accepted and the test would
    // show something else.
    ASSERT_EQ(player::loader->retrieving, 1);

    chooseGenre("Rock");
    type(dialog()->txtStationSearch, "abc");
    click(dialog()->btnStationSearch);
    pressEnter(dialog()->txtStationSearch);
    // Gives a wrongly accepted search time to reach the server before the requests are counted.
    testsupport::pumpFor(std::chrono::milliseconds(300));

    EXPECT_EQ(player::loader->fetching, player::TChannelLoader::TYPE_ICECAST);
    EXPECT_EQ(player::searchHistory->count(), 0);
    // Still the genre list and the directory; a third request would mean that a search got
    // through.
    EXPECT_EQ(server.requests().size(), 2u);
    // The refusal does not undo the selection: the clicked genre stays marked although nothing was
    // fetched for it.
    EXPECT_EQ(rt::toUtf8(dialog()->lbGenre->GetStringSelection()), "Rock");
    EXPECT_EQ(dialog()->btnHistoryBack->IsEnabled(), 0);
    EXPECT_EQ(dialog()->btnHistoryForward->IsEnabled(), 0);
}

TEST_F(ChannelSearchNetwork, EnterInAnEmptySearchDoesNothing)
{
    createSearch();
    // Creating the dialog has already caused requests, so the later check compares with this count
    // and not with zero.
    const size_t before = server.requests().size();
    // A letter is typed and removed again, which shows that the button follows the text and was
    // not simply disabled from the start.
    type(dialog()->txtStationSearch, "a");
    EXPECT_EQ(dialog()->btnStationSearch->IsEnabled(), 1);
    type(dialog()->txtStationSearch, "");
    EXPECT_EQ(dialog()->btnStationSearch->IsEnabled(), 0);
    pressEnter(dialog()->txtStationSearch);
    click(dialog()->btnStationSearch);
    testsupport::pumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_EQ(player::loader->retrieving, 0);
    EXPECT_EQ(player::searchHistory->count(), 0);
    // The timer polls a running request, so a stopped timer is one more sign that none was begun.
    EXPECT_EQ(dialog()->updateTimer->IsRunning(), 0);
}

// Adds directory answers of known length, plus one request that fails. The documents are
// registered under path and query together, so each search text gets its own answer.
class ChannelSearchCounts : public SearchFixture {
protected:
    void serveMore() override
    {
        server.addDocument("/sbin/newxml.phtml?search=zero", stationList(0, "Zero"), "text/xml");
        server.addDocument("/sbin/newxml.phtml?search=single", stationList(1, "Single"),
                           "text/xml");
        server.addDocument("/sbin/newxml.phtml?search=many", stationList(25, "Many"), "text/xml");
        // Closed without a byte of answer: the transfer fails.
        server.addRaw("/sbin/newxml.phtml?search=broken",
                      [](const testsupport::Request&) { return std::string(); });
    }
};

// Runs four searches in a row, then steps back and forward through the history they leave.
TEST_F(ChannelSearchCounts, ShowOneChannelOrSomeChannels)
{
    createSearch();
    const struct {
        const char* text;
        int rows;
    } searches[] = {{"single", 1}, {"zero", 0}, {"many", 25}, {"broken", 25}};
    for (const auto& s : searches) {
        SCOPED_TRACE(s.text);
        type(dialog()->txtStationSearch, s.text);
        pressEnter(dialog()->txtStationSearch);
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(dialog()->listChannel->GetItemCount(), s.rows);
        EXPECT_EQ(rt::toUtf8(dialog()->stRecords->GetLabel()), countText(s.rows));
        EXPECT_EQ(dialog()->gaProgress->IsEnabled(), 0);
        // The gauge must be back at 0 and disabled after a failure as well, not just after a
        // complete answer.
        EXPECT_EQ(dialog()->gaProgress->GetValue(), 0);
    }
    // The failed request is still an entry to come back to, with nothing in it.
    EXPECT_EQ(player::searchHistory->count(), 4);
    // The current entry is the failed one, so one step back leads to "many" and its stored rows.
    click(dialog()->btnHistoryBack);
    EXPECT_EQ(rt::toUtf8(dialog()->txtStationSearch->GetValue()), "many");
    EXPECT_EQ(dialog()->listChannel->GetItemCount(), 25);
    // Going forward shows the failed entry's own result, which is empty, unlike the 25 old rows
    // left on screen when the request failed.
    click(dialog()->btnHistoryForward);
    EXPECT_EQ(dialog()->listChannel->GetItemCount(), 0);
    EXPECT_EQ(rt::toUtf8(dialog()->stRecords->GetLabel()), countText(0));
}

TEST_F(ChannelSearchNetwork, HeaderClicksFlipOnlyTheActiveColumn)
{
    createSearch();
    chooseGenre("Rock");
    ASSERT_TRUE(waitIdle());
    // The Icecast row's genre names "rock" twice (Rock, rock): it shows once.
    // Names from Z to A at first.
    const std::string cafe = "Caf\xC3\xA9 Six";
    // The accented name is in UTF-8 and sorts under C, which puts it last from Z to A.
    const std::vector<std::string> zToA = {"Ogg Two", "Mpeg One", "Ice Rock", cafe};
    const std::vector<std::string> aToZ = {cafe, "Ice Rock", "Mpeg One", "Ogg Two"};
    EXPECT_EQ(channelNames(), zToA);

    const auto& list = dialog()->listChannel;
    // The arguments are row -1, as no row is involved, and then the column. Names are already the
    // active column, so the first click turns the order round.
    listEvent(list, wxEVT_LIST_COL_CLICK, -1, 0);
    EXPECT_EQ(channelNames(), aToZ);
    // Checking the last row is enough to show the change: Mpeg One has the most listeners, whereas
    // by name Ogg Two was last.
    listEvent(list, wxEVT_LIST_COL_CLICK, -1, 2);  // listeners, ascending
    EXPECT_EQ(channelNames().back(), "Mpeg One");
    // Directions are remembered per column: names come back from A to Z as they were left.
    listEvent(list, wxEVT_LIST_COL_CLICK, -1, 0);  // back to names: no flip
    EXPECT_EQ(channelNames(), aToZ);
    listEvent(list, wxEVT_LIST_COL_CLICK, -1, 0);  // the active column flips
    EXPECT_EQ(channelNames(), zToA);
    // Column -1 means that no header was hit. Both the active column and its direction must stay;
    // flag 0 goes with the Z to A order reached by the click before.
    listEvent(list, wxEVT_LIST_COL_CLICK, -1, -1);  // beside the headers
    EXPECT_EQ(player::sortColumn, 0);
    EXPECT_EQ(player::sortFlags[0], 0);
}

class ChannelSearchHistory : public SearchFixture {
protected:
    void serveMore() override
    {
        // The search text "rock & roll" in escaped form: %20 for the spaces and %26 for the
        // ampersand, which unescaped would end the search parameter after "rock ".
        server.addDocument("/sbin/newxml.phtml?search=rock%20%26%20roll",
                           stationList(1, "Roll On"), "text/xml");
    }
};

// Makes three entries, A, B and C, then moves from C to A, to B and to C again. After each move
// the two history lists, the fields and the rows must agree on the current entry.
TEST_F(ChannelSearchHistory, PopupsListTheEntriesNearestFirstAndChoosingMovesThere)
{
    createSearch();
    showDialog();
    chooseGenre("Jazz");  // A: one station and the two Icecast rows filed under jazz
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(dialog()->listChannel->GetItemCount(), 3);
    type(dialog()->txtStationSearch, "rock & roll");  // B
    click(dialog()->btnStationSearch);
    ASSERT_TRUE(waitIdle());
    std::vector<testsupport::Request> searches = requestsFor("/sbin/newxml.phtml");
    ASSERT_FALSE(searches.empty());
    EXPECT_EQ(searches.back().query, "search=rock%20%26%20roll");
    EXPECT_EQ(channelNames(), std::vector<std::string>{"Roll On 0"});
    chooseGenre("Rock");  // C
    ASSERT_TRUE(waitIdle());
    // Choosing a genre empties the search field, so that the text of B does not stay beside the
    // results of C.
    EXPECT_EQ(rt::toUtf8(dialog()->txtStationSearch->GetValue()), "");
    EXPECT_EQ(dialog()->btnHistoryBack->IsEnabled(), 1);
    EXPECT_EQ(dialog()->btnHistoryForward->IsEnabled(), 0);

    using Items = std::vector<std::pair<int, std::string>>;
    // C is current and not listed. The others are numbered from 2000, nearest first: B is 2000 and
    // A is 2001.
    EXPECT_EQ(popupAfterRightDown(dialog()->btnHistoryBack),
              (Items{{2000, "rock & roll"}, {2001, "Jazz   (Genre)"}}));

    // This filter hides Jazz, so the move to A has to clear it before that genre can be selected
    // again.
    type(dialog()->txtGenreSearch, "po");
    chooseMenuItem(2001);  // A, two entries back
    // The current entry is the last in searchHistory: with A current just A remains there, while B
    // and C have gone to forwardHistory.
    ASSERT_EQ(player::searchHistory->count(), 1);
    EXPECT_EQ(rt::toUtf8((*player::searchHistory)[0]->text), "Jazz");
    ASSERT_EQ(player::forwardHistory->count(), 2);
    EXPECT_EQ(rt::toUtf8(dialog()->txtGenreSearch->GetValue()), "");
    EXPECT_EQ(rt::toUtf8(dialog()->txtStationSearch->GetValue()), "");
    EXPECT_EQ(genreItems().size(), 7u);
    EXPECT_EQ(rt::toUtf8(dialog()->lbGenre->GetStringSelection()), "Jazz");
    EXPECT_EQ(dialog()->listChannel->GetItemCount(), 3);
    EXPECT_EQ(rt::toUtf8(dialog()->stRecords->GetLabel()), countText(3));
    EXPECT_EQ(dialog()->btnHistoryBack->IsEnabled(), 0);
    EXPECT_EQ(dialog()->btnHistoryForward->IsEnabled(), 1);

    // Forward entries count from 3000, again nearest first: from A that is B, then C.
    EXPECT_EQ(popupAfterRightDown(dialog()->btnHistoryForward),
              (Items{{3000, "rock & roll"}, {3001, "Rock   (Genre)"}}));

    click(dialog()->btnHistoryForward);  // B: its text back in the field, no genre chosen
    EXPECT_EQ(rt::toUtf8(dialog()->txtStationSearch->GetValue()), "rock & roll");
    EXPECT_EQ(dialog()->btnStationSearch->IsEnabled(), 1);
    // B was a text search, so Jazz must not stay selected from the entry before it.
    EXPECT_EQ(dialog()->lbGenre->GetSelection(), -1);
    EXPECT_EQ(channelNames(), std::vector<std::string>{"Roll On 0"});
    EXPECT_EQ(dialog()->btnHistoryBack->IsEnabled(), 1);
    EXPECT_EQ(dialog()->btnHistoryForward->IsEnabled(), 1);

    // The number is relative to the current entry. 3000 stood for B in the popup above, but B is
    // current now and the same number means C.
    chooseMenuItem(3000);  // C, one ahead
    EXPECT_EQ(rt::toUtf8(dialog()->lbGenre->GetStringSelection()), "Rock");
    EXPECT_EQ(player::forwardHistory->count(), 0);
    EXPECT_EQ(dialog()->listChannel->GetItemCount(), 4);  // three stations and the Icecast row
}

// Fills the history beyond what a popup can show and checks both ends of the list, then chooses
// the farthest item to prove that the last number still leads to the right entry.
TEST_F(ChannelSearchNetwork, APopupListsTheThousandNearestEntriesInsideItsIdRange)
{
    createSearch();
    showDialog();
    // Entries s0 to s1001 are made directly, without a request each. With s1001 current there are
    // 1001 behind it, one more than the popup takes.
    for (int i = 0; i < 1002; ++i)  // the last one is current
        player::TSearchHistory::NewSearch(u"s" + rt::toString(int64_t{i}), 2);
    auto items = popupAfterRightDown(dialog()->btnHistoryBack);
    ASSERT_EQ(items.size(), 1000u);
    // Nearest first from s1000 at 2000 down to s1 at 2999, so s0 is left out. One more item would
    // get 3000, the first number of the forward entries.
    EXPECT_EQ(items.front(), std::make_pair(2000, std::string("s1000")));
    EXPECT_EQ(items.back(), std::make_pair(2999, std::string("s1")));
    chooseMenuItem(2999);
    EXPECT_EQ(rt::toUtf8(dialog()->txtStationSearch->GetValue()), "s1");
    // From s1, the entries s2 to s1001 lie ahead, which makes 1000: the move takes them all along,
    // not just those the popup listed.
    EXPECT_EQ(player::forwardHistory->count(), 1000);
}

// Playing a row through the real audio library on its no-sound device.
class ChannelSearchPlay : public PlayingSearchFixture {
protected:
    // Serves two streams and the playlist that leads to the second, so a directory row needs a
    // further step before it can play.
    void serveMore() override
    {
        testsupport::StreamOptions stream;
        stream.name = "";  // the row's name stands
        server.addStream("/rock", stream);
        server.addStream("/tuned", stream);
        server.addDocument("/sbin/tunein-station.pls",
                           "[playlist]\nNumberOfEntries=1\nFile1=" + server.url("/tuned") +
                               "\nLength1=-1\nVersion=2\n",
                           "audio/x-scpls");
    }
};

TEST_F(ChannelSearchPlay, AnIcecastRowPlaysItsStreamAndADirectoryRowItsTuneIn)
{
    createSearch();
    chooseGenre("Rock");
    ASSERT_TRUE(waitIdle());
    // An Icecast row carries the address of its stream, while a directory row is asked for by its
    // number. The host is therefore checked for the first and the query for the second; a null
    // host selects between them.
    const struct {
        const char* row;
        int32_t hide;
        std::string url;
        const char* path;
        const char* host;
    } plays[] = {
        {"Ice Rock", 1, "http://ice.invalid/rock", "/rock", "ice.invalid"},
        {"Mpeg One", 0, rt::toUtf8(player::TChannelLoader::URL_PLAY) + "101",
         "/sbin/tunein-station.pls", nullptr},
    };
    for (const auto& p : plays) {
        SCOPED_TRACE(p.row);
        // The first row hides the dialog when it plays, so it has to be shown again for the
        // second.
        showDialog();
        frame->settings->hideOnSearch = p.hide;
        // Looked up by name, because a row's position depends on the sort order.
        const int row = rowNamed(p.row);
        ASSERT_GE(row, 0);
        listEvent(dialog()->listChannel, wxEVT_LIST_ITEM_ACTIVATED, row, 0);
        std::vector<testsupport::Request> asked = requestsFor(p.path);
        ASSERT_FALSE(asked.empty());
        // The request came with a full URL, as sent to a proxy. That is how a host that does not
        // resolve, ice.invalid, can reach the loopback server.
        EXPECT_TRUE(asked[0].proxyForm);
        if (p.host)
            EXPECT_EQ(asked[0].host, p.host);
        else
            EXPECT_EQ(asked[0].query, "id=101");
        // For the directory row this stays the tune-in address with the station's number, not the
        // stream address found in the playlist.
        EXPECT_EQ(rt::toUtf8(frame->currentChannel), p.url);
        EXPECT_EQ(rt::toUtf8(frame->chanName), p.row);
        EXPECT_EQ(frame->playing, 1);
        // The dialog goes away after a start just when hideOnSearch is set; the two rows cover
        // both settings.
        EXPECT_EQ(dialog()->IsShown(), p.hide ? 0 : 1);
    }
}

}  // namespace
