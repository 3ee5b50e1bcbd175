// Directory documents built to blow up when read: an entity referenced from
// every entry, station name or genre name. The client treats each as a
// document that does not parse, in bounded time and memory, measured from the
// process's own counters.

#include "tests/player/directory/DirectoryTestFrame.h"

#include "tests/support/PeakMemory.h"
#include "tests/support/directory/EntityDocuments.h"

#include <ostream>

namespace {

using directorytests::DirectoryListTest;
using directorytests::genresOf;
using directorytests::ProxyTo;

constexpr auto kTimeLimit = std::chrono::seconds(1);
constexpr int64_t kMemoryLimit = 100 * 1024 * 1024;

struct EntityCase {
    const char* name;
    std::string (*document)();
    // Reads the document the way the client does; checks it was read as one that does not parse.
    void (*read)(DirectoryListTest& test, const std::string& document);
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const EntityCase& c, std::ostream* out) { *out << c.name; }

class DirectoryEntities : public DirectoryListTest, public testing::WithParamInterface<EntityCase> {
public:
    rt::Ref<player::TChannelLoader>& client() { return loader; }
    rt::Ref<gui::wxListCtrl>& channels() { return list; }
};

void readIcecastDirectory(DirectoryListTest& test, const std::string& document)
{
    auto& loader = static_cast<DirectoryEntities&>(test).client();
    loader->genres = rt::make<player::GenreList>(std::initializer_list<rt::String>{u"Kept"});
    EXPECT_EQ(loader->GetIceCastList(rt::fromBytes(document)), 0);
    EXPECT_FALSE(loader->icecastList);
    EXPECT_TRUE(loader->iceMap.empty());
    EXPECT_EQ(genresOf(*loader), std::vector<rt::String>{u"Kept"});
}

void readStationList(DirectoryListTest& test, const std::string& document)
{
    auto& entities = static_cast<DirectoryEntities&>(test);
    EXPECT_FALSE(entities.client()->updateChannels(entities.channels(), rt::fromBytes(document)));
    EXPECT_EQ(entities.channels()->GetItemCount(), 0);
}

void readGenreList(DirectoryListTest& test, const std::string& document)
{
    auto& loader = static_cast<DirectoryEntities&>(test).client();
    testsupport::FixtureServer server;
    server.addDocument("/sbin/newxml.phtml", document, "text/xml");
    ProxyTo proxy(server.port());
    loader->genres = rt::make<player::GenreList>(std::initializer_list<rt::String>{u"Kept"});
    EXPECT_EQ(loader->GetGenres(), 0);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(genresOf(*loader), std::vector<rt::String>{u"Kept"});
}

TEST_P(DirectoryEntities, ReadAsNotParsingInBoundedTimeAndMemory)
{
    const std::string document = GetParam().document();
    const testsupport::PeakMemory memory;
    const auto start = std::chrono::steady_clock::now();

    GetParam().read(*this, document);

    EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeLimit);
    EXPECT_LT(memory.riseBytes(), kMemoryLimit);
}

INSTANTIATE_TEST_SUITE_P(Documents, DirectoryEntities, testing::Values(
    EntityCase{"IcecastDirectory", testsupport::entityIcecastDirectory, readIcecastDirectory},
    EntityCase{"StationList", testsupport::entityStationList, readStationList},
    EntityCase{"GenreList", testsupport::entityGenreList, readGenreList}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
