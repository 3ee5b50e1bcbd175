// Accented texts on the Network page against the loopback directories: a
// UTF-8 Icecast directory shows its names, genres and songs in their real
// characters, genre and search texts reach the SHOUTcast directory escaped
// from UTF-8, and a row's stream URL is asked for as its UTF-8 bytes.

#include "tests/player/search/SearchFixture.h"

#include "player/store/TSettings.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"

#include <algorithm>

namespace {

using searchtest::PlayingSearchFixture;

const std::string kName = "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 FM";  // Ünïcödé FM
const std::string kGenre = "\xC3\x89lectro";                               // Électro
const std::string kSong = "\xC3\x89t\xC3\xA9 \xC3\xA0 Paris";              // Été à Paris
const std::string kStreamPath = "/caf\xC3\xA9";                            // /café

class SearchText : public PlayingSearchFixture {
protected:
    void serveMore() override
    {
        server.addDocument("/yp.xml",
                           "<directory><entry><server_name>" + kName +
                               "</server_name><listen_url>http://ice.invalid" + kStreamPath +
                               "</listen_url><bitrate>128</bitrate><genre>" + kGenre +
                               "</genre><current_song>" + kSong + "</current_song></entry></directory>\n",
                           "text/xml");
        testsupport::StreamOptions stream;
        stream.name = "";  // the row's name stands
        server.addStream(kStreamPath, stream);
    }
};

TEST_F(SearchText, AUtf8DirectoryShowsAndPlaysInItsRealCharacters)
{
    createSearch();
    std::vector<std::string> genres = genreItems();
    EXPECT_NE(std::find(genres.begin(), genres.end(), kGenre), genres.end());

    chooseGenre(kGenre);
    ASSERT_TRUE(waitIdle());
    std::vector<testsupport::Request> lists = requestsFor("/sbin/newxml.phtml");
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().query, "genre=%C3%89lectro");
    ASSERT_EQ(channelNames(), std::vector<std::string>{kName});
    EXPECT_EQ(native<::wxListCtrl>(dialog()->listChannel)->GetItemText(0, 3).utf8_string(), kSong);

    frame->settings->hideOnSearch = 0;
    listEvent(dialog()->listChannel, wxEVT_LIST_ITEM_ACTIVATED, 0, 0);
    EXPECT_EQ(frame->playing, 1);
    EXPECT_EQ(rt::toUtf8(frame->chanName), kName);
    EXPECT_EQ(rt::toUtf8(frame->currentChannel), "http://ice.invalid" + kStreamPath);
    std::vector<testsupport::Request> streams = requestsFor(kStreamPath);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].host, "ice.invalid");
    EXPECT_EQ(streams[0].target, "http://ice.invalid" + kStreamPath);  // the request line as sent
}

TEST_F(SearchText, ASearchIsSentEscapedFromUtf8)
{
    createSearch();

    type(dialog()->txtStationSearch, "caf\xC3\xA9");
    click(dialog()->btnStationSearch);
    ASSERT_TRUE(waitIdle());

    std::vector<testsupport::Request> searches = requestsFor("/sbin/newxml.phtml");
    ASSERT_FALSE(searches.empty());
    EXPECT_EQ(searches.back().query, "search=caf%C3%A9");
    EXPECT_EQ(rt::toUtf8((*player::searchHistory)[0]->text), "caf\xC3\xA9");  // kept as typed
}

}  // namespace
