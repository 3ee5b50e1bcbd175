// How long a directory host can hold the client: the genre list that the
// first window waits for, and the polled requests that keep every later
// request out while they run, against hosts that never answer or that
// trickle a byte a second.

#include "tests/player/directory/DirectoryTestFrame.h"

#include <ostream>

namespace {

using directorytests::DirectoryTest;
using directorytests::genresOf;
using directorytests::ProxyTo;
using player::TChannelLoader;
using namespace std::chrono_literals;

// A body far longer than any bound at a byte a second.
std::string longGenreList()
{
    std::string body = "<genrelist>";
    for (int i = 0; i < 100; ++i)
        body += "<genre name=\"Genre" + std::to_string(i) + "\"/>";
    return body + "</genrelist>";
}

testsupport::ServerOptions patientServer()
{
    testsupport::ServerOptions options;
    options.idleTimeout = 3min;  // the server itself never gives up first
    return options;
}

struct SlowHostCase {
    const char* name;
    bool trickles;  // else it takes the request and never answers
};
void PrintTo(const SlowHostCase& c, std::ostream* out) { *out << c.name; }

class GenresFromASlowHost : public DirectoryTest, public testing::WithParamInterface<SlowHostCase> {};

// The start-up blocks on this fetch, so it must end within a few seconds
// whatever the host does, and leave the list as it was.
TEST_P(GenresFromASlowHost, GiveUpWithinSeconds)
{
    testsupport::FixtureServer server(patientServer());
    if (GetParam().trickles)
        server.addSlow("/sbin/newxml.phtml", longGenreList(), 1, "text/xml");
    else
        server.addStall("/sbin/newxml.phtml", testsupport::Stall::BeforeHeaders);
    ProxyTo proxy(server.port());
    loader->genres = rt::make<player::GenreList>(std::initializer_list<rt::String>{u"Kept"});

    const auto start = std::chrono::steady_clock::now();
    loader->GetGenres();
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_LT(waited, 5s);
    EXPECT_EQ(genresOf(*loader), std::vector<rt::String>{u"Kept"});
    EXPECT_EQ(server.requests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Hosts, GenresFromASlowHost,
                         testing::Values(SlowHostCase{"NeverAnswers", false},
                                         SlowHostCase{"TricklesAByteASecond", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TrickleCase {
    const char* name;
    int32_t type;
    const char* path;
    std::chrono::seconds bound;  // the request's whole-transfer limit
};
void PrintTo(const TrickleCase& c, std::ostream* out) { *out << c.name; }

class PolledFromATrickle : public DirectoryTest, public testing::WithParamInterface<TrickleCase> {};

// A byte a second is never a stall, yet it must not keep the client busy
// for ever: the request ends without an answer at its limit and the next
// one starts.
TEST_P(PolledFromATrickle, EndsAtItsLimitAndLetsTheNextRequestIn)
{
    const TrickleCase& param = GetParam();
    testsupport::FixtureServer server(patientServer());
    server.addSlow(param.path, std::string(1000, ' '), 1, "text/xml");
    ProxyTo proxy(server.port());
    int progressCalls = 0;

    const auto start = std::chrono::steady_clock::now();
    loader->GetStationList(param.type == TChannelLoader::TYPE_ICECAST ? u"" : u"search=x",
                           countingProgress(&progressCalls), {}, param.type, u"x");
    EXPECT_FALSE(pollToEnd(param.bound + 20s));
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(loader->retrieving, 0);
    EXPECT_GE(waited, param.bound - 2s);
    EXPECT_LT(waited, param.bound + 5s);

    server.addDocument("/sbin/newxml.phtml", "<stationlist/>", "text/xml");
    loader->GetStationList(u"search=y", countingProgress(&progressCalls), {},
                           TChannelLoader::TYPE_SEARCH, u"y");
    EXPECT_EQ(loader->retrieving, 1);
    rt::Ref<player::TSearchHistory> answer = pollToEnd();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->raw, u"<stationlist/>");
}

INSTANTIATE_TEST_SUITE_P(Requests, PolledFromATrickle, testing::Values(
    TrickleCase{"StationList", TChannelLoader::TYPE_SEARCH, "/sbin/newxml.phtml", 30s},
    TrickleCase{"IcecastDirectory", TChannelLoader::TYPE_ICECAST, "/yp.xml", 60s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
