// What the directory client reads out of its documents: station rows through
// the content-type filter, the Icecast directory's genre-word index and local
// search, and the channel list filled from a fresh answer or cached rows.

#include "tests/player/directory/DirectoryTestFrame.h"

#include "tests/support/directory/DirectoryDocuments.h"

#include <ostream>

namespace {

using directorytests::DirectoryListTest;
using directorytests::DirectoryTest;
using directorytests::genresOf;
using directorytests::namesOf;
using player::ChannelList;
using player::TChannelInfo;

const rt::String kCafeSix = u"Caf\u00E9 Six";  // sent as UTF-8

rt::String stationList() { return rt::fromBytes(testsupport::stationListDocument()); }
rt::String icecastDirectory() { return rt::fromBytes(testsupport::icecastDirectoryDocument()); }

struct FilterCase {
    const char* name;
    int32_t aac;
    std::vector<rt::String> rows;   // document order
    std::vector<rt::String> lines;  // sorted by name, Z to A
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class DirectoryStationFilter : public DirectoryListTest,
                               public testing::WithParamInterface<FilterCase> {};

// Only "station" elements of a playable type become rows; AAC ones only once
// the plug-in is there.
TEST_P(DirectoryStationFilter, KeepsPlayableStations)
{
    player::aacSupported = GetParam().aac;

    rt::Ref<ChannelList> rows = loader->updateChannels(list, stationList());

    EXPECT_EQ(namesOf(rows), GetParam().rows);
    EXPECT_EQ(shownNames(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Plugin, DirectoryStationFilter, testing::Values(
    FilterCase{"WithoutAac", 0, {u"Mpeg One", u"Ogg Two", kCafeSix}, {u"Ogg Two", u"Mpeg One", kCafeSix}},
    FilterCase{"WithAac", 1, {u"Mpeg One", u"Ogg Two", u"Aac Three", kCafeSix},
               {u"Ogg Two", u"Mpeg One", kCafeSix, u"Aac Three"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectoryListTest, StationRowsCarryTheirFields)
{
    rt::Ref<ChannelList> rows = loader->updateChannels(list, stationList());

    ASSERT_TRUE(rows);
    const rt::Ref<TChannelInfo>& mpeg = (*rows)[0];
    EXPECT_EQ(mpeg->name, u"Mpeg One");
    EXPECT_EQ(mpeg->id, u"101");
    EXPECT_EQ(mpeg->br, 128);
    EXPECT_EQ(mpeg->lc, 42);
    EXPECT_EQ(mpeg->ct, u"Song A");
    EXPECT_EQ(mpeg->isIce, 0);
    EXPECT_EQ(mpeg->sortName, u"mpeg one");
    const rt::Ref<TChannelInfo>& cafe = (*rows)[rows->size() - 1];
    EXPECT_EQ(cafe->name, kCafeSix);
    EXPECT_EQ(cafe->br, 0);  // "fast"
    EXPECT_EQ(cafe->lc, 0);

    // Each line holds its row and shows its numbers and track.
    for (int32_t line = 0; line < list->GetItemCount(); ++line) {
        auto row = rt::cast<TChannelInfo>(list->GetItemData(line));
        ASSERT_TRUE(row);
        SCOPED_TRACE(rt::toUtf8(row->name));
        EXPECT_EQ(cell(line, 0), row->name);
        EXPECT_EQ(cell(line, 1), rt::toString(static_cast<int64_t>(row->br)));
        EXPECT_EQ(cell(line, 2), rt::toString(static_cast<int64_t>(row->lc)));
        EXPECT_EQ(cell(line, 3), row->ct);
    }
    EXPECT_EQ(mpeg->refCount(), 2);  // the result list's and the line's
}

// A station list that does not parse still shows the request's Icecast rows,
// after the stations when it does.
TEST_F(DirectoryListTest, IcecastRowsFollowTheStations)
{
    loader->GetIceCastList(icecastDirectory());
    loader->iceResults = loader->iceMap.at(u"jazz");

    rt::Ref<ChannelList> broken = loader->updateChannels(list, u"<stationlist><station name=");
    EXPECT_EQ(namesOf(broken), (std::vector<rt::String>{u"Ice Rock", u"Second"}));
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_NE(broken, loader->iceResults);  // a list of its own

    rt::Ref<ChannelList> empty = loader->updateChannels(list, u"");
    EXPECT_EQ(namesOf(empty), (std::vector<rt::String>{u"Ice Rock", u"Second"}));

    rt::Ref<ChannelList> both = loader->updateChannels(list, stationList());
    EXPECT_EQ(namesOf(both),
              (std::vector<rt::String>{u"Mpeg One", u"Ogg Two", kCafeSix, u"Ice Rock", u"Second"}));
    EXPECT_EQ(list->GetItemCount(), 5);
}

TEST_F(DirectoryListTest, NothingToShowGivesNull)
{
    list->InsertStringItem(0, u"left over");
    struct Case { const char* name; rt::String text; };
    for (const Case& c : {Case{"Empty", u""}, Case{"Malformed", u"<stationlist>"},
                          Case{"WrongRoot", u"<genrelist><station name=\"A\" mt=\"audio/mpeg\"/></genrelist>"},
                          Case{"AllFiltered", u"<stationlist><station name=\"V\" mt=\"video/mp4\"/></stationlist>"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(loader->updateChannels(list, c.text));
        EXPECT_EQ(list->GetItemCount(), 0);
        EXPECT_EQ(list->IsShown(), 1);
    }
    EXPECT_FALSE(loader->updateChannels(list, rt::Ref<ChannelList>()));
    EXPECT_EQ(list->GetItemCount(), 0);
}

// Cached rows are shown again as they are, not copied.
TEST_F(DirectoryListTest, CachedRowsShowTheSameObjects)
{
    rt::Ref<ChannelList> first = loader->updateChannels(list, stationList());
    list->DeleteAllItems();

    rt::Ref<ChannelList> again = loader->updateChannels(list, first);

    EXPECT_EQ(again, first);
    ASSERT_EQ(list->GetItemCount(), static_cast<int32_t>(first->size()));
    for (const rt::Ref<TChannelInfo>& row : shownRows())
        EXPECT_NE(std::find(first->begin(), first->end(), row), first->end());
}

// Rows land in arrival order, or each at the top while the active column's
// flag is set; the sort then orders them, and equal rows keep that order.
TEST_F(DirectoryListTest, InsertPlaceFollowsTheActiveFlag)
{
    auto rows = rt::make<ChannelList>();
    for (const char16_t* name : {u"one", u"two", u"three"})
        rows->addLast(TChannelInfo::Create(u"Same", name, 64, 0, u""));

    player::sortColumn = 1;  // equal bit rates and names: the sort cannot tell them apart
    loader->updateChannels(list, rows);
    std::vector<rt::String> ids;
    for (const auto& row : shownRows())
        ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<rt::String>{u"one", u"two", u"three"}));

    player::sortFlags[1] = 1;
    loader->updateChannels(list, rows);
    ids.clear();
    for (const auto& row : shownRows())
        ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<rt::String>{u"three", u"two", u"one"}));
}

TEST_F(DirectoryListTest, FillEndsSortedByTheActiveColumn)
{
    player::aacSupported = 1;
    loader->updateChannels(list, stationList());
    EXPECT_EQ(shownNames(), (std::vector<rt::String>{u"Ogg Two", u"Mpeg One", kCafeSix, u"Aac Three"}));

    player::sortColumn = 2;
    loader->updateChannels(list, stationList());
    EXPECT_EQ(shownNames(), (std::vector<rt::String>{kCafeSix, u"Aac Three", u"Ogg Two", u"Mpeg One"}));
}

// The Icecast directory: every entry a row, each genre word of three or more
// characters filed under its lower-cased form, the SHOUTcast form offered
// when it has one, else the first one seen.
TEST_F(DirectoryTest, IcecastDirectoryIndexesGenreWords)
{
    loader->genres = rt::make<player::GenreList>(std::initializer_list<rt::String>{u"JAZZ", u"Blues", u"jazz"});

    EXPECT_EQ(loader->GetIceCastList(icecastDirectory()), 0);

    ASSERT_TRUE(loader->icecastList);
    ASSERT_EQ(loader->icecastList->size(), 4u);
    const auto& rows = *loader->icecastList;
    EXPECT_EQ(rows[0]->name, u"Ice Rock");
    EXPECT_EQ(rows[0]->sortName, u"ice rock");
    EXPECT_EQ(rows[0]->id, u"http://ice.invalid/rock");
    EXPECT_EQ(rows[0]->br, 192);
    EXPECT_EQ(rows[0]->lc, 0);
    EXPECT_EQ(rows[0]->ct, u"Riff");
    EXPECT_EQ(rows[0]->genre, u"Rock  rock Jazz");
    EXPECT_EQ(rows[1]->name, u"");  // no server_name
    EXPECT_EQ(rows[1]->sortName, u"");
    EXPECT_EQ(rows[1]->br, 0);
    EXPECT_EQ(rows[2]->id, u"");  // no children at all
    EXPECT_EQ(rows[3]->name, u"Second");  // the later element wins
    EXPECT_EQ(rows[3]->ct, u"Caf\u00E9");
    for (const auto& row : rows)
        EXPECT_EQ(row->isIce, 1);

    std::map<rt::String, std::vector<rt::String>> index;
    for (const auto& [key, filed] : loader->iceMap)
        for (const auto& row : *filed)
            index[key].push_back(row->id);
    const std::map<rt::String, std::vector<rt::String>> expected = {
        {u"electronic", {u"http://ice.invalid/nameless"}},
        {u"jazz", {u"http://ice.invalid/rock", u"http://ice.invalid/twice"}},
        {u"rock", {u"http://ice.invalid/rock"}},  // named twice, filed once
    };
    EXPECT_EQ(index, expected);  // "uk" and "80" are too short
    EXPECT_EQ(genresOf(*loader), (std::vector<rt::String>{u"Blues", u"Electronic", u"JAZZ", u"Rock"}));
}

// Pieces are trimmed of control characters and spaces only, and compared
// case-insensitively for ASCII letters only; a row is filed once per word
// however often its genre names it, also when another row has the same text.
TEST_F(DirectoryTest, IcecastWordKeepsItsFirstForm)
{
    loader->GetIceCastList(u"<directory><e><genre>metal Metal METAL</genre></e>"
                           u"<e><genre>\tMetal\u00A0 Ska</genre></e>"
                           u"<e><genre>metal Metal METAL</genre></e></directory>");

    EXPECT_EQ(genresOf(*loader), (std::vector<rt::String>{u"metal", u"Metal\u00A0", u"Ska"}));
    const auto& rows = *loader->icecastList;
    const auto& metal = *loader->iceMap.at(u"metal");
    ASSERT_EQ(metal.size(), 2u);
    EXPECT_EQ(metal[0], rows[0]);
    EXPECT_EQ(metal[1], rows[2]);
    EXPECT_EQ(loader->iceMap.at(u"metal\u00A0")->size(), 1u);
}

TEST_F(DirectoryTest, IcecastIndexGrowsOnASecondRead)
{
    loader->GetIceCastList(icecastDirectory());
    loader->GetIceCastList(icecastDirectory());

    EXPECT_EQ(loader->icecastList->size(), 4u);  // the last read
    EXPECT_EQ(loader->iceMap.at(u"rock")->size(), 2u);  // both reads
    EXPECT_EQ(genresOf(*loader), (std::vector<rt::String>{u"Electronic", u"Jazz", u"Rock"}));
}

TEST_F(DirectoryTest, IcecastDocumentThatIsNoDirectoryChangesNothing)
{
    loader->genres = rt::make<player::GenreList>(std::initializer_list<rt::String>{u"Kept"});
    for (const char16_t* text : {u"", u"<directory><entry>", u"<stationlist><entry/></stationlist>"}) {
        SCOPED_TRACE(rt::toUtf8(text));
        EXPECT_EQ(loader->GetIceCastList(text), 0);
        EXPECT_FALSE(loader->icecastList);
        EXPECT_TRUE(loader->iceMap.empty());
        EXPECT_EQ(genresOf(*loader), std::vector<rt::String>{u"Kept"});
    }
}

TEST_F(DirectoryTest, IcecastSearchMatchesGenreOrName)
{
    EXPECT_FALSE(loader->DoSearchIce(u"rock"));  // nothing read yet
    loader->GetIceCastList(icecastDirectory());

    struct Case { const char16_t* text; std::vector<rt::String> ids; };
    for (const Case& c : {Case{u"rock", {u"http://ice.invalid/rock"}},  // once, by name and genre
                          Case{u"jazz", {u"http://ice.invalid/twice"}},  // the genre keeps its case
                          Case{u"Jazz", {u"http://ice.invalid/rock"}},
                          Case{u"sec", {u"http://ice.invalid/twice"}},
                          Case{u"", {u"http://ice.invalid/rock", u"http://ice.invalid/nameless", u"",
                                     u"http://ice.invalid/twice"}},
                          Case{u"polka", {}}}) {
        SCOPED_TRACE(rt::toUtf8(c.text));
        rt::Ref<ChannelList> found = loader->DoSearchIce(c.text);
        std::vector<rt::String> ids;
        if (found)
            for (const auto& row : *found)
                ids.push_back(row->id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(static_cast<bool>(found), !c.ids.empty());
    }
}

}  // namespace
