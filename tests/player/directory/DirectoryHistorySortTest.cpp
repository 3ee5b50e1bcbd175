// The back and forward history of requests, and the channel comparator's
// order for every column and direction.

#include "tests/player/directory/DirectoryTestFrame.h"

#include <ostream>

namespace {

using directorytests::DirectoryTest;
using player::HistoryList;
using player::TChannelInfo;
using player::TChannelLoader;
using player::TSearchHistory;

// Flattens a history list to its texts in list order, so one comparison checks both content and
// order. The list is dereferenced unchecked: it may be empty, but it must exist.
std::vector<rt::String> textsOf(const rt::Ref<HistoryList>& entries)
{
    std::vector<rt::String> texts;
    for (const auto& entry : *entries)
        texts.push_back(entry->text);
    return texts;
}

// One running scenario: each step starts from the lists the step before left behind, so the steps
// can't be reordered. The last entry of searchHistory is the current request.
TEST_F(DirectoryTest, HistoryMovesBetweenTheLists)
{
    TSearchHistory::NewSearch(u"A", TChannelLoader::TYPE_GENRE);
    // A single entry is the current request itself, so going back takes at least two.
    EXPECT_EQ(TSearchHistory::CanGoBack(), 0);
    EXPECT_EQ(TSearchHistory::CanGoForward(), 0);
    TSearchHistory::NewSearch(u"B", TChannelLoader::TYPE_SEARCH);
    rt::Ref<TSearchHistory> c = TSearchHistory::NewSearch(u"C", TChannelLoader::TYPE_GENRE);
    EXPECT_EQ(c->searchType, TChannelLoader::TYPE_GENRE);
    EXPECT_FALSE(c->result);
    EXPECT_EQ(c->raw, u"");

    // From A, B, C two steps back leave A as current. The entries passed over become B, C in the
    // forward list, nearest first, so that a single step forward gives B and not C.
    EXPECT_EQ(TSearchHistory::MoveBack(2)->text, u"A");
    EXPECT_EQ(textsOf(player::searchHistory), std::vector<rt::String>{u"A"});
    EXPECT_EQ(textsOf(player::forwardHistory), (std::vector<rt::String>{u"B", u"C"}));
    EXPECT_EQ(TSearchHistory::CanGoBack(), 0);
    EXPECT_EQ(TSearchHistory::CanGoForward(), 1);

    EXPECT_EQ(TSearchHistory::MoveForward(1)->text, u"B");
    EXPECT_EQ(textsOf(player::forwardHistory), std::vector<rt::String>{u"C"});
    EXPECT_EQ(TSearchHistory::CanGoBack(), 1);

    // C is still ahead at this point. A new request goes in after the current B and drops what lay
    // ahead.
    TSearchHistory::NewSearch(u"D", TChannelLoader::TYPE_SEARCH);
    EXPECT_EQ(textsOf(player::searchHistory), (std::vector<rt::String>{u"A", u"B", u"D"}));
    EXPECT_TRUE(player::forwardHistory->empty());
    EXPECT_EQ(TSearchHistory::CanGoForward(), 0);
    EXPECT_EQ(TSearchHistory::MoveForward(1)->text, u"D");  // nothing ahead: stays
    // Only two steps are possible from A, B, D; a larger count stops at A instead of emptying the
    // list.
    EXPECT_EQ(TSearchHistory::MoveBack(5)->text, u"A");     // the first entry always stays
}

struct SortCase {
    const char* name;
    int32_t column;
    int32_t flag;
    // Two rows (name, br, lc, ct) and the sign the comparator gives for (a, b).
    rt::String aName; int32_t aBr; int32_t aLc; rt::String aCt;
    rt::String bName; int32_t bBr; int32_t bLc; rt::String bCt;
    // -1 when a sorts before b, 1 when after, 0 when the comparator can't tell them apart.
    int32_t sign;
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }

class DirectorySort : public DirectoryTest, public testing::WithParamInterface<SortCase> {};

TEST_P(DirectorySort, OrdersByTheActiveColumn)
{
    const SortCase& c = GetParam();
    player::sortColumn = c.column;
    // The mask keeps the index within 0 to 3; the columns in the table are already in that range.
    player::sortFlags[c.column & 3] = c.flag;
    auto a = TChannelInfo::Create(c.aName, u"1", c.aBr, c.aLc, c.aCt);
    auto b = TChannelInfo::Create(c.bName, u"2", c.bBr, c.bLc, c.bCt);

    const int32_t ab = TChannelLoader::sortCallback(a, b, {});
    const int32_t ba = TChannelLoader::sortCallback(b, a, {});

    // Only the sign counts, so the result is reduced to -1, 0 or 1: an ab of -7 gives 0 - 1 = -1.
    EXPECT_EQ((ab > 0) - (ab < 0), c.sign);
    EXPECT_EQ((ba > 0) - (ba < 0), -c.sign);  // the same order either way round
}

// A clear flag means descending for the text columns (0 name, 3 track) but ascending for the
// numeric ones (1 bit rate, 2 listeners). Equal bit rates fall back to the name, Z to A whatever
// the flag; equal listeners have no such fallback, so "a" and "z" with 5 each give 0. Text
// compares by code unit: U+00E9 (233) comes after "z" (122), and "b" (98) after "B" (66).
INSTANTIATE_TEST_SUITE_P(Columns, DirectorySort, testing::Values(
    // Names by their key: lower-cased, trimmed, Z to A first.
    SortCase{"NameFlagClearIsDescending", 0, 0, u"apple", 0, 0, u"", u"Banana", 0, 0, u"", 1},
    SortCase{"NameFlagSetIsAscending", 0, 1, u"apple", 0, 0, u"", u"Banana", 0, 0, u"", -1},
    SortCase{"NameKeyIgnoresCaseAndBlanks", 0, 1, u"  ROCK", 0, 0, u"", u"rock\t", 0, 0, u"", 0},
    SortCase{"NamePrefixIsSmaller", 0, 1, u"rock", 0, 0, u"", u"rock fm", 0, 0, u"", -1},
    SortCase{"NameByCodeUnits", 0, 1, u"\u00E9", 0, 0, u"", u"z", 0, 0, u"", 1},
    SortCase{"RateFlagClearIsAscending", 1, 0, u"a", 64, 0, u"", u"b", 128, 0, u"", -1},
    SortCase{"RateFlagSetIsDescending", 1, 1, u"a", 64, 0, u"", u"b", 128, 0, u"", 1},
    SortCase{"EqualRateNamesDescendingFlagClear", 1, 0, u"a", 64, 0, u"", u"b", 64, 0, u"", 1},
    SortCase{"EqualRateNamesDescendingFlagSet", 1, 1, u"a", 64, 0, u"", u"b", 64, 0, u"", 1},
    SortCase{"EqualRateAndNameFlagClear", 1, 0, u"Same", 64, 1, u"x", u"same", 64, 9, u"y", 0},
    SortCase{"EqualRateAndNameFlagSet", 1, 1, u"Same", 64, 1, u"x", u"same", 64, 9, u"y", 0},
    SortCase{"ListenersFlagClearIsAscending", 2, 0, u"a", 0, 5, u"", u"b", 0, 50, u"", -1},
    SortCase{"ListenersFlagSetIsDescending", 2, 1, u"a", 0, 5, u"", u"b", 0, 50, u"", 1},
    SortCase{"EqualListeners", 2, 1, u"a", 0, 5, u"", u"z", 0, 5, u"", 0},
    SortCase{"TrackFlagClearIsDescending", 3, 0, u"a", 0, 0, u"Alpha", u"b", 0, 0, u"beta", 1},
    SortCase{"TrackFlagSetIsAscending", 3, 1, u"a", 0, 0, u"Alpha", u"b", 0, 0, u"beta", -1},
    SortCase{"TrackKeepsItsCase", 3, 1, u"a", 0, 0, u"b", u"b", 0, 0, u"B", 1},
    SortCase{"EqualTracks", 3, 0, u"a", 0, 0, u"t", u"b", 0, 0, u"t", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectoryTest, NoColumnOrNoRowsCompareEqual)
{
    // The rows differ in every sortable field, so a 0 below can't come from equal values.
    auto a = TChannelInfo::Create(u"a", u"1", 1, 1, u"a");
    auto b = TChannelInfo::Create(u"b", u"2", 2, 2, u"b");
    for (int32_t column : {-1, 4, 100}) {
        player::sortColumn = column;
        EXPECT_EQ(TChannelLoader::sortCallback(a, b, {}), 0) << column;
    }
    // Back to a valid column, so the 0 now comes from the second argument: first null, then an
    // object that is not a channel row.
    player::sortColumn = 0;
    EXPECT_EQ(TChannelLoader::sortCallback(a, {}, {}), 0);
    EXPECT_EQ(TChannelLoader::sortCallback(a, rt::make<rt::Object>(), {}), 0);
}

TEST_F(DirectoryTest, RowKeyIsLowerCasedAndTrimmed)
{
    struct Case { rt::String name; rt::String key; };
    // Only ASCII letters are lower-cased, so U+00C9 stays as it is, and a no-break space is not
    // trimmed.
    for (const Case& c : {Case{u"  Rock FM\t", u"rock fm"}, Case{u"\u00C9T\u00C9", u"\u00C9t\u00C9"},
                          Case{u"\u00A0x\u00A0", u"\u00A0x\u00A0"}, Case{u"", u""}}) {
        auto row = TChannelInfo::Create(c.name, u"id", 1, 2, u"ct");
        EXPECT_EQ(row->sortName, c.key) << rt::toUtf8(c.name);
        // The key is kept apart from the name, which stays as given for display.
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->isIce, 0);
        EXPECT_EQ(row->genre, u"");
    }
}

}  // namespace
