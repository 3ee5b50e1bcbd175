// Directory documents in the encodings the directories really send, fetched
// from the loopback server as the client fetches them: UTF-8 with or without
// a declaration and ISO 8859-1 with or without one all read in their real
// characters, in the rows, the genre-word index and the genre list.

#include "tests/player/directory/DirectoryTestFrame.h"

#include <ostream>

namespace {

using directorytests::DirectoryListTest;
using directorytests::genresOf;
using directorytests::namesOf;
using directorytests::ProxyTo;
using player::TChannelLoader;

const rt::String kName = u"\u00DCn\u00EFc\u00F6d\u00E9 FM";
const rt::String kGenre = u"\u00C9lectro";
const rt::String kSong = u"Caf\u00E9 M\u00FCller - \u00C9t\u00E9 \u00E0 Paris";

// The same texts as each encoding writes them.
struct Encoded {
    std::string name, genre, song;
};
const Encoded kUtf8{"\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 FM", "\xC3\x89lectro",
                    "Caf\xC3\xA9 M\xC3\xBCller - \xC3\x89t\xC3\xA9 \xC3\xA0 Paris"};
const Encoded kLatin1{"\xDCn\xEF" "c\xF6" "d\xE9 FM", "\xC9lectro",
                      "Caf\xE9 M\xFCller - \xC9t\xE9 \xE0 Paris"};

std::string icecastDirectory(const std::string& declaration, const Encoded& text)
{
    return declaration + "<directory><entry><server_name>" + text.name +
           "</server_name><listen_url>http://ice.invalid/one</listen_url><bitrate>128</bitrate>"
           "<genre>" + text.genre + " Rock</genre><current_song>" + text.song +
           "</current_song></entry></directory>\n";
}

std::string stationList(const std::string& declaration, const Encoded& text)
{
    return declaration + "<stationlist><station name=\"" + text.name +
           "\" mt=\"audio/mpeg\" id=\"7\" br=\"128\" lc=\"3\" ct=\"" + text.song +
           "\"/></stationlist>\n";
}

std::string genreList(const std::string& declaration, const Encoded& text)
{
    return declaration + "<genrelist><genre name=\"" + text.genre + "\"/><genre name=\"Rock\"/></genrelist>\n";
}

struct DocumentCase {
    const char* name;
    std::string declaration;
    const Encoded* text;
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }

class DirectoryText : public DirectoryListTest, public testing::WithParamInterface<DocumentCase> {
protected:
    // The document a request fetched, as the dialog hands it on.
    rt::String fetch(int32_t type, const rt::String& query)
    {
        int calls = 0;
        loader->GetStationList(query, countingProgress(&calls), {}, type, u"");
        rt::Ref<player::TSearchHistory> answer = pollToEnd();
        EXPECT_TRUE(answer);
        return answer ? answer->raw : rt::String();
    }

    testsupport::FixtureServer server;
};

TEST_P(DirectoryText, EveryDirectoryReadsInItsRealCharacters)
{
    const DocumentCase& c = GetParam();
    server.addDocument("/sbin/newxml.phtml", genreList(c.declaration, *c.text), "text/xml");
    server.addDocument("/sbin/newxml.phtml?genre=Rock", stationList(c.declaration, *c.text), "text/xml");
    server.addDocument("/yp.xml", icecastDirectory(c.declaration, *c.text), "text/xml");
    ProxyTo proxy(server.port());

    loader->GetGenres();
    EXPECT_EQ(genresOf(*loader), (std::vector<rt::String>{kGenre, u"Rock"}));

    loader->GetIceCastList(fetch(TChannelLoader::TYPE_ICECAST, u""));
    ASSERT_TRUE(loader->icecastList);
    ASSERT_EQ(loader->icecastList->size(), 1u);
    const rt::Ref<player::TChannelInfo>& ice = (*loader->icecastList)[0];
    EXPECT_EQ(ice->name, kName);
    EXPECT_EQ(ice->ct, kSong);
    EXPECT_EQ(ice->genre, kGenre + u" Rock");
    // The SHOUTcast form and the Icecast word are one genre.
    EXPECT_EQ(genresOf(*loader), (std::vector<rt::String>{u"Rock", kGenre}));
    EXPECT_TRUE(loader->iceMap.count(rt::toLowerAscii(kGenre)));

    rt::Ref<player::ChannelList> rows =
        loader->updateChannels(list, fetch(TChannelLoader::TYPE_GENRE, u"genre=Rock"));
    EXPECT_EQ(namesOf(rows), (std::vector<rt::String>{kName}));
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(cell(0, 0), kName);
    EXPECT_EQ(cell(0, 3), kSong);
}

INSTANTIATE_TEST_SUITE_P(Encodings, DirectoryText, testing::Values(
    DocumentCase{"Utf8Undeclared", "", &kUtf8},
    DocumentCase{"Utf8Declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", &kUtf8},
    DocumentCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n", &kUtf8},
    DocumentCase{"Latin1Declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", &kLatin1},
    DocumentCase{"Latin1Undeclared", "<?xml version=\"1.0\"?>\n", &kLatin1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
