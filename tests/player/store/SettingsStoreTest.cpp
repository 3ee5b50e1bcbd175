// The seven settings against a real configuration file.

#include "gui/system/wxConfigBase.h"
#include "player/PlayerGlobals.h"
#include "player/store/TSettings.h"
#include "tests/player/store/StoreHome.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using player::config;
using Values = std::array<int32_t, 7>;

// Checks loading, saving and copying of TSettings by flattening the object into one array, so a
// single comparison covers all seven values. The order in valuesOf gives each number in the
// expected lists its meaning: five flags, then the playback and stream buffers. The store tests
// work through config, while the copy test touches no store and needs no fixture.
Values valuesOf(const player::TSettings& s)
{
    return {s.rememberLastPlayed, s.stayOnTop,     s.hideOnSearch,  s.hideOnFavourites,
            s.hideOnCustom,       s.playbackBuffer, s.streamBuffer};
}

class SettingsStore : public storetest::StoreHome {};

TEST_F(SettingsStore, AnEmptyStoreGivesTheFirstRunDefaultsNotTheConstructionValues)
{
    auto settings = rt::make<player::TSettings>();
    EXPECT_EQ(valuesOf(*settings), (Values{0, 0, 0, 0, 0, -1, -1}));
    config->SetPath(u"/Global");
    player::TSettings::LoadSettings(settings);
    // Four flags turn from 0 to 1 although nothing is stored: an absent key gives the first-run
    // default and does not leave the field as it was.
    EXPECT_EQ(valuesOf(*settings), (Values{1, 0, 1, 1, 1, -1, -1}));
    EXPECT_EQ(config->GetPath(), u"");
}

TEST_F(SettingsStore, SavedValuesComeBackAndNothingElseStaysInTheGroup)
{
    // SaveSettings does not write this key, so it disappears only if saving clears the old group.
    config->WriteInt(u"/Settings/obsolete", 7);
    auto settings = rt::make<player::TSettings>();
    // Four of the five flags and both buffers differ from the first-run defaults, so a key that
    // was not saved would show up as a wrong value after loading.
    settings->rememberLastPlayed = 0;
    settings->stayOnTop = 1;
    settings->hideOnSearch = 0;
    settings->hideOnFavourites = 1;
    settings->hideOnCustom = 0;
    settings->playbackBuffer = 800;
    settings->streamBuffer = 6000;
    player::TSettings::SaveSettings(settings);
    EXPECT_EQ(config->GetPath(), u"");
    reopen();

    EXPECT_EQ(config->HasEntry(u"/Settings/obsolete"), 0);
    auto loaded = rt::make<player::TSettings>();
    player::TSettings::LoadSettings(loaded);
    EXPECT_EQ(valuesOf(*loaded), valuesOf(*settings));
}

TEST(SettingsCopy, CopyAndSetTakeAllSevenValues)
{
    auto original = rt::make<player::TSettings>();
    original->rememberLastPlayed = 1;
    original->hideOnCustom = 1;
    original->playbackBuffer = 700;
    original->streamBuffer = 9000;
    rt::Ref<player::TSettings> copy = original->Copy();
    ASSERT_NE(copy.get(), original.get());
    EXPECT_EQ(valuesOf(*copy), valuesOf(*original));

    // The copy must share no state with the original: this change may reach it only through Set,
    // which then also brings the stream buffer from 9000 to 3000.
    copy->stayOnTop = 1;
    copy->streamBuffer = 3000;
    EXPECT_EQ(original->stayOnTop, 0);
    original->Set(*copy);
    EXPECT_EQ(valuesOf(*original), valuesOf(*copy));
}

}  // namespace
