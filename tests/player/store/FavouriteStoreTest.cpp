// Favourite slots and custom channels against a real configuration file.

#include "gui/system/wxConfigBase.h"
#include "player/PlayerGlobals.h"
#include "player/store/TFavourite.h"
#include "tests/player/store/StoreHome.h"

#include <gtest/gtest.h>

namespace {

using player::config;

// Takes favourite slots and custom channels through the configuration file and back. Each test
// fills config or saves records through TFavourite, calls reopen() so that later checks read the
// file and not memory, then compares records or looks for groups. The two kinds number their
// groups differently: under /Favourites the number is a fixed slot and gaps are kept, while under
// /Custom the numbers run from 0 without a gap. reopen() puts a new store into config, so the
// current path set before it is not carried over.
rt::Ref<player::TFavourite> favourite(const rt::String& name, const rt::String& url)
{
    auto record = rt::make<player::TFavourite>();
    record->name = name;
    record->url = url;
    return record;
}

// Writes the two keys directly instead of through a save method, so a test can lay out gaps and
// stale groups that saving would not leave. The group is an absolute path, which makes the write
// independent of config's current path.
void storeChannel(const rt::String& group, const rt::String& name, const rt::String& url)
{
    config->WriteString(group + u"/name", name);
    config->WriteString(group + u"/url", url);
}

std::vector<rt::String> namesOf(const player::CustomChannels& list)
{
    std::vector<rt::String> names;
    for (const rt::Ref<rt::Object>& element : list)
        names.push_back(rt::cast<player::TFavourite>(element)->name);
    return names;
}

class FavouriteStore : public storetest::StoreHome {};

TEST_F(FavouriteStore, OnlySlotsWithAGroupAreLoaded)
{
    storeChannel(u"/Favourites/0", u"Jazz FM", u"http://jazz.example/listen.pls?id=1&x=2");
    storeChannel(u"/Favourites/4", u"No URL", u"");
    reopen();

    player::FavouriteSlots slots;
    auto kept = favourite(u"Kept", u"http://kept.example/");
    slots[2] = kept;
    // Loading starts away from the root, so the empty path checked at the end shows that
    // LoadFavourites uses absolute groups and returns to the root itself.
    config->SetPath(u"/Favourites");
    player::TFavourite::LoadFavourites(slots);

    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->name, u"Jazz FM");
    EXPECT_EQ(slots[0]->url, u"http://jazz.example/listen.pls?id=1&x=2");
    // An empty URL is still a used slot.
    ASSERT_TRUE(slots[4]);
    EXPECT_EQ(slots[4]->name, u"No URL");
    EXPECT_EQ(slots[4]->url, u"");
    EXPECT_EQ(slots[2].get(), kept.get());  // no group: left as it was
    for (int slot : {1, 3, 5, 6})
        EXPECT_FALSE(slots[slot]) << "slot " << slot;
    EXPECT_EQ(config->GetPath(), u"");
}

TEST_F(FavouriteStore, SavingDeletesTheGroupsOfEmptySlotsOnly)
{
    player::FavouriteSlots slots;
    for (int slot = 0; slot < player::kFavouriteSlots; ++slot)
        slots[slot] = favourite(u"Station " + rt::toString(int64_t{slot}),
                                u"http://s" + rt::toString(int64_t{slot}) + u".example/");
    // Slot 6 is empty from the start and never gets a group, so the last group written is that of
    // slot 5 and the path stays there.
    slots[6] = {};
    player::TFavourite::SaveFavourites(slots);
    EXPECT_EQ(config->GetPath(), u"/Favourites/5");  // the last written group
    reopen();

    // Slot 3 has a group in the file from the first save and slot 6 has none. The second save must
    // delete the one and cope with the absence of the other.
    slots[3] = {};
    player::TFavourite::SaveFavourites(slots);
    reopen();

    player::FavouriteSlots loaded;
    player::TFavourite::LoadFavourites(loaded);
    for (int slot = 0; slot < player::kFavouriteSlots; ++slot) {
        SCOPED_TRACE(slot);
        if (slot == 3 || slot == 6) {
            EXPECT_FALSE(loaded[slot]);
            EXPECT_EQ(config->HasGroup(u"/Favourites/" + rt::toString(int64_t{slot})), 0);
        } else {
            ASSERT_TRUE(loaded[slot]);
            EXPECT_EQ(loaded[slot]->name, slots[slot]->name);
            EXPECT_EQ(loaded[slot]->url, slots[slot]->url);
        }
    }
}

class CustomStore : public storetest::StoreHome {};

TEST_F(CustomStore, LoadingStopsAtTheFirstMissingNumberAndSavingRenumbers)
{
    storeChannel(u"/Custom/0", u"Zero", u"http://zero.example/");
    storeChannel(u"/Custom/1", u"One", u"http://one.example/");
    // Number 2 is left out: loading reads 0 and 1, finds no group 2 and stops, so Three is not
    // read although its group exists.
    storeChannel(u"/Custom/3", u"Three", u"http://three.example/");
    reopen();

    auto list = rt::make<player::CustomChannels>();
    // Loading appends and does not clear the list, so Zero lands at index 1 and One at index 2.
    list->addLast(favourite(u"Already there", u"http://before.example/"));
    player::TFavourite::LoadCustom(*list);
    EXPECT_EQ(namesOf(*list), (std::vector<rt::String>{u"Already there", u"Zero", u"One"}));
    EXPECT_EQ(rt::cast<player::TFavourite>((*list)[2])->url, u"http://one.example/");
    EXPECT_EQ(config->GetPath(), u"");

    // Numbers are given anew from the list order: Already there becomes 0, Zero 1 and One 2. The
    // old group 3 has to go, or a later list of exactly three channels would pick it up as a
    // fourth.
    player::TFavourite::SaveCustom(*list);
    reopen();
    EXPECT_EQ(config->HasGroup(u"/Custom/3"), 0);
    auto again = rt::make<player::CustomChannels>();
    player::TFavourite::LoadCustom(*again);
    EXPECT_EQ(namesOf(*again), namesOf(*list));
}

TEST_F(CustomStore, OnlyFavouritesTakeANumber)
{
    auto list = rt::make<player::CustomChannels>();
    list->addLast(favourite(u"First", u"http://first.example/"));
    // A plain object and a null reference stand between the favourites. If either used up a
    // number, Second would be stored as 3 or 2, and loading would stop at the gap before it.
    list->addLast(rt::make<rt::Object>());
    list->addLast(rt::Ref<rt::Object>());
    list->addLast(favourite(u"Second", u"http://second.example/"));
    player::TFavourite::SaveCustom(*list);
    reopen();

    EXPECT_EQ(config->ReadString(u"/Custom/1/name", u""), u"Second");
    EXPECT_EQ(config->HasGroup(u"/Custom/2"), 0);
}

TEST_F(CustomStore, AnEmptyListLeavesNoGroup)
{
    storeChannel(u"/Custom/0", u"Old", u"http://old.example/");
    storeChannel(u"/Custom/1", u"Older", u"http://older.example/");
    reopen();

    player::TFavourite::SaveCustom(*rt::make<player::CustomChannels>());
    reopen();
    // Not even an empty parent group may remain. The search through the file's text checks this
    // without relying on the store's own view of its groups.
    EXPECT_EQ(config->HasGroup(u"/Custom"), 0);
    EXPECT_EQ(fileText().find("Custom"), std::string::npos);
}

}  // namespace
