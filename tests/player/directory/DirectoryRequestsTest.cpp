// The directory client's transfers against a loopback server standing in for
// both directory hosts: the blocking genre list, the polled requests, the
// escaped queries that reach the server, and every way a request can end.

#include "tests/player/directory/DirectoryTestFrame.h"

#include "player/ByteText.h"
#include "tests/support/directory/DirectoryDocuments.h"
#include "wrappers/transfer/TCurlEasy.h"

#include <ostream>

namespace {

using directorytests::DirectoryTest;
using directorytests::genresOf;
using directorytests::ProxyTo;
using player::TChannelLoader;

constexpr const char* kGenresPath = "/sbin/newxml.phtml";

struct GenresCase {
    const char* name;
    std::optional<std::string> body;           // no value: nothing listens
    std::optional<std::vector<rt::String>> genres;  // no value: left as it was
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const GenresCase& c, std::ostream* out) { *out << c.name; }

class DirectoryGenres : public DirectoryTest, public testing::WithParamInterface<GenresCase> {};

TEST_P(DirectoryGenres, ReadsOnlyAGenreList)
{
    const GenresCase& param = GetParam();
    testsupport::FixtureServer server;
    const uint16_t port = param.body ? server.port() : directorytests::closedPort();
    if (param.body)
        server.addDocument(kGenresPath, *param.body, "text/xml");
    ProxyTo proxy(port);
    const std::vector<rt::String> before = {u"Kept"};
    loader->genres = rt::make<player::GenreList>(std::initializer_list<rt::String>{u"Kept"});

    EXPECT_EQ(loader->GetGenres(), 0);

    EXPECT_EQ(genresOf(*loader), param.genres.value_or(before));
    if (param.body) {
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0].host, "yp.shoutcast.com");
    }
    EXPECT_EQ(loader->retrieving, 0);
    EXPECT_EQ(player::searchHistory->size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Documents, DirectoryGenres, testing::Values(
    GenresCase{"EveryElementChildInOrder", testsupport::genreListDocument(),
               std::vector<rt::String>{u"Rock", u"Jazz", u"Ambient", u"", u"Rock"}},
    GenresCase{"NoChildrenGiveNoGenres", "<genrelist>text only<!-- c --></genrelist>",
               std::vector<rt::String>{}},
    GenresCase{"Malformed", "<genrelist><genre name=\"Rock\"></genrelist>", std::nullopt},
    GenresCase{"WrongRoot", "<stationlist><genre name=\"Rock\"/></stationlist>", std::nullopt},
    GenresCase{"NotXml", "Service unavailable", std::nullopt},
    GenresCase{"TransferFails", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectoryTest, GenreListFollowsARedirect)
{
    testsupport::FixtureServer server;
    server.addDocument(kGenresPath, "", "text/html", 302,
                       {{"Location", "http://yp.shoutcast.com/moved.xml"}});
    server.addDocument("/moved.xml", "<genrelist><g name=\"Blues\"/></genrelist>", "text/xml");
    ProxyTo proxy(server.port());

    loader->GetGenres();

    EXPECT_EQ(genresOf(*loader), std::vector<rt::String>{u"Blues"});
}

// A station-list request goes out at once, is answered through the polls, and
// leaves its entry current with the downloaded text.
TEST_F(DirectoryTest, StationListRequestAnswersOnce)
{
    testsupport::FixtureServer server;
    server.addDocument("/sbin/newxml.phtml?genre=Rock", testsupport::stationListDocument(), "text/xml");
    ProxyTo proxy(server.port());
    int progressCalls = 0;
    EXPECT_FALSE(loader->Monitor());  // idle: nothing to poll, nothing changes
    EXPECT_EQ(loader->retrieving, 0);
    EXPECT_EQ(loader->fetching, 0);
    EXPECT_FALSE(loader->multi);

    EXPECT_EQ(loader->GetStationList(u"genre=Rock", countingProgress(&progressCalls), {},
                                     TChannelLoader::TYPE_GENRE, u"Rock"),
              0);
    EXPECT_EQ(loader->retrieving, 1);
    EXPECT_EQ(loader->fetching, TChannelLoader::TYPE_GENRE);
    ASSERT_EQ(player::searchHistory->size(), 1u);
    EXPECT_EQ(loader->search, (*player::searchHistory)[0]);
    EXPECT_EQ(loader->search->text, u"Rock");
    EXPECT_EQ(loader->search->searchType, TChannelLoader::TYPE_GENRE);
    EXPECT_FALSE(loader->iceResults);  // no Icecast directory read yet

    rt::Ref<player::TSearchHistory> answer = pollToEnd();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer, loader->search);
    EXPECT_EQ(answer->raw, rt::fromBytes(testsupport::stationListDocument()));
    EXPECT_FALSE(answer->result);
    EXPECT_GT(progressCalls, 0);
    EXPECT_EQ(loader->fetching, TChannelLoader::TYPE_GENRE);

    EXPECT_FALSE(loader->Monitor());  // answered once; idle polls change nothing
    EXPECT_EQ(loader->retrieving, 0);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].host, "yp.shoutcast.com");
}

// The Icecast request's entry stays out of the history, and its answer is the
// directory, read one character per byte.
TEST_F(DirectoryTest, IcecastRequestStaysOutOfTheHistory)
{
    testsupport::FixtureServer server;
    server.addDocument("/yp.xml", testsupport::icecastDirectoryDocument(), "text/xml");
    ProxyTo proxy(server.port());
    int progressCalls = 0;

    loader->GetStationList(u"", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_ICECAST, u"");
    rt::Ref<player::TSearchHistory> answer = pollToEnd();

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->searchType, 0);
    EXPECT_EQ(answer->raw, rt::fromBytes(testsupport::icecastDirectoryDocument()));
    EXPECT_EQ(loader->fetching, TChannelLoader::TYPE_ICECAST);
    EXPECT_EQ(player::searchHistory->size(), 0u);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].host, "dir.xiph.org");
    EXPECT_EQ(server.requests()[0].path, "/yp.xml");
}

// A transfer that cannot connect ends the request without an answer; its
// entry stays in the history, and the next request starts normally.
TEST_F(DirectoryTest, FailedConnectEndsWithoutAnAnswer)
{
    std::optional<ProxyTo> proxy(std::in_place, directorytests::closedPort());
    int progressCalls = 0;
    loader->GetStationList(u"search=x", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_SEARCH, u"x");

    EXPECT_FALSE(pollToEnd());
    EXPECT_EQ(loader->retrieving, 0);
    ASSERT_EQ(player::searchHistory->size(), 1u);
    EXPECT_EQ((*player::searchHistory)[0]->raw, u"");
    EXPECT_FALSE((*player::searchHistory)[0]->result);
    EXPECT_FALSE(loader->Monitor());
    EXPECT_EQ(loader->retrieving, 0);

    testsupport::FixtureServer server;
    server.addDocument("/sbin/newxml.phtml", "<stationlist/>", "text/xml");
    proxy.reset();  // the old value comes back before the new one is set
    proxy.emplace(server.port());
    loader->GetStationList(u"search=y", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_SEARCH, u"y");
    rt::Ref<player::TSearchHistory> answer = pollToEnd();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->raw, u"<stationlist/>");
    EXPECT_EQ(player::searchHistory->size(), 2u);
}

TEST_F(DirectoryTest, HttpErrorCountsAsAnAnswer)
{
    testsupport::FixtureServer server;  // no route: 404 with a text body
    ProxyTo proxy(server.port());
    int progressCalls = 0;

    loader->GetStationList(u"genre=None", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_GENRE, u"None");
    rt::Ref<player::TSearchHistory> answer = pollToEnd();

    ASSERT_TRUE(answer);
    EXPECT_NE(answer->raw.find(u"no route"), rt::String::npos);
}

TEST_F(DirectoryTest, RequestWhileBusyIsDropped)
{
    testsupport::FixtureServer server;
    server.addStall("/sbin/newxml.phtml", testsupport::Stall::BeforeHeaders);
    ProxyTo proxy(server.port());
    int progressCalls = 0;

    loader->GetStationList(u"genre=Rock", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_GENRE, u"Rock");
    rt::Ref<player::TSearchHistory> first = loader->search;
    EXPECT_EQ(loader->GetStationList(u"search=jazz", countingProgress(&progressCalls), {},
                                     TChannelLoader::TYPE_SEARCH, u"jazz"),
              0);

    EXPECT_EQ(loader->search, first);
    EXPECT_EQ(loader->fetching, TChannelLoader::TYPE_GENRE);
    EXPECT_EQ(loader->retrieving, 1);
    EXPECT_EQ(player::searchHistory->size(), 1u);
    EXPECT_FALSE(loader->Monitor());
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
    testsupport::pumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].query, "genre=Rock");
}

// A server that takes the request and never answers would keep every later
// request out; the stalled transfer ends like a failed one.
TEST_F(DirectoryTest, StalledServerEndsTheRequest)
{
    testsupport::ServerOptions options;
    options.idleTimeout = std::chrono::minutes(3);  // the server itself never gives up first
    testsupport::FixtureServer server(options);
    server.addStall("/yp.xml", testsupport::Stall::AfterHeaders);
    ProxyTo proxy(server.port());
    int progressCalls = 0;

    const auto start = std::chrono::steady_clock::now();
    loader->GetStationList(u"", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_ICECAST, u"");
    EXPECT_FALSE(pollToEnd(std::chrono::seconds(90)));

    EXPECT_EQ(loader->retrieving, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

struct QueryCase {
    const char* name;
    int32_t type;
    rt::String text;
    std::string query;  // as the server receives it
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const QueryCase& c, std::ostream* out) { *out << c.name; }

class DirectoryQuery : public DirectoryTest, public testing::WithParamInterface<QueryCase> {};

// The dialog escapes the text's UTF-8 bytes and the client appends them to
// the station-list URL.
TEST_P(DirectoryQuery, ReachesTheServerEscaped)
{
    const QueryCase& param = GetParam();
    testsupport::FixtureServer server;
    server.addDocument("/sbin/newxml.phtml", "<stationlist/>", "text/xml");
    ProxyTo proxy(server.port());
    rt::Ref<transfer::TCurlEasy> encoder = transfer::TCurlEasy::Create();
    const rt::String key = param.type == TChannelLoader::TYPE_GENRE ? u"genre=" : u"search=";
    int progressCalls = 0;

    loader->GetStationList(key + encoder->escape(player::utf8ByteText(param.text)), countingProgress(&progressCalls), {},
                           param.type, param.text);
    ASSERT_TRUE(pollToEnd());

    ASSERT_EQ(server.requests().size(), 1u);
    const testsupport::Request request = server.requests()[0];
    EXPECT_EQ(request.host, "yp.shoutcast.com");
    EXPECT_EQ(request.path, "/sbin/newxml.phtml");
    EXPECT_EQ(request.query, param.query);
    EXPECT_EQ(loader->search->text, param.text);  // the entry keeps the text unescaped
}

INSTANTIATE_TEST_SUITE_P(Texts, DirectoryQuery, testing::Values(
    QueryCase{"GenreWithSpace", TChannelLoader::TYPE_GENRE, u"Hip Hop", "genre=Hip%20Hop"},
    QueryCase{"GenreWithAmpersand", TChannelLoader::TYPE_GENRE, u"R&B", "genre=R%26B"},
    QueryCase{"SearchWithSpacesAndAmpersand", TChannelLoader::TYPE_SEARCH, u"rock & roll",
              "search=rock%20%26%20roll"},
    QueryCase{"Latin1LetterAsUtf8", TChannelLoader::TYPE_SEARCH, u"caf\u00E9", "search=caf%C3%A9"},
    QueryCase{"AboveLatin1AsUtf8", TChannelLoader::TYPE_SEARCH, u"a\u0126b\u20AC",
              "search=a%C4%A6b%E2%82%AC"},
    QueryCase{"GenreAsUtf8", TChannelLoader::TYPE_GENRE, u"\u00C9lectro", "genre=%C3%89lectro"}),
    [](const auto& info) { return std::string(info.param.name); });

// Genre and search requests take their Icecast rows from the directory as it
// was read when they started.
TEST_F(DirectoryTest, RequestsChooseTheirIcecastRows)
{
    testsupport::FixtureServer server;
    server.addDocument("/sbin/newxml.phtml", "<stationlist/>", "text/xml");
    ProxyTo proxy(server.port());
    loader->GetIceCastList(rt::fromBytes(testsupport::icecastDirectoryDocument()));
    int progressCalls = 0;

    loader->GetStationList(u"genre=JAZZ", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_GENRE, u"JAZZ");
    EXPECT_EQ(loader->iceResults, loader->iceMap.at(u"jazz"));
    pollToEnd();

    loader->GetStationList(u"search=Ice", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_SEARCH, u"Ice");
    EXPECT_EQ(directorytests::namesOf(loader->iceResults), std::vector<rt::String>{u"Ice Rock"});
    pollToEnd();

    loader->GetStationList(u"genre=Polka", countingProgress(&progressCalls), {}, TChannelLoader::TYPE_GENRE, u"Polka");
    EXPECT_FALSE(loader->iceResults);
    pollToEnd();
}

}  // namespace
