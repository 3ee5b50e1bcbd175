// Activating a favourite or a custom channel plays it on the display window
// through the real audio library from a loopback stream, and hides the
// dialog when the user's option says so; a row without a URL plays nothing.

#include "player/store/TFavourite.h"
#include "player/store/TSettings.h"
#include "tests/player/pages/PagesFixture.h"
#include "tests/support/http/FixtureServer.h"
#include "wrappers/audio/TBass.h"

#include <string>

namespace {

using pagestest::PagesFixture;

constexpr int32_t kNoSoundDevice = 0;

enum class Page { Favourites, Custom };

struct PlayCase {
    const char* name;
    Page page;
    bool withUrl;  // the row's record has the stream's URL, else an empty one
    bool hideOption;
    bool plays;
};

class PlayFromPages : public PagesFixture, public testing::WithParamInterface<PlayCase> {
protected:
    void SetUp() override
    {
        ASSERT_NE(audio::TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr), 0)
            << audio::TBass::ErrorGetCode();
        testsupport::StreamOptions options;
        options.name = "";  // the row's own name is shown
        server.addStream("/live.mp3", options);
        PagesFixture::SetUp();
    }

    void TearDown() override
    {
        PagesFixture::TearDown();
        audio::TBass::Free();
    }

    void fillRecords() override
    {
        const rt::String url = GetParam().withUrl ? streamUrl() : rt::String();
        auto record = rt::make<player::TFavourite>();
        record->name = u"Loopback Radio";
        record->url = url;
        if (GetParam().page == Page::Favourites)
            frame->favourites[1] = record;
        else
            frame->customList->addLast(record);
        // The other page's option is the opposite, so only the right one can hide.
        const int32_t hide = GetParam().hideOption ? 1 : 0;
        const bool favourites = GetParam().page == Page::Favourites;
        frame->settings->hideOnFavourites = favourites ? hide : 1 - hide;
        frame->settings->hideOnCustom = favourites ? 1 - hide : hide;
    }

    int32_t page() const override { return GetParam().page == Page::Favourites ? 1 : 2; }

    rt::String streamUrl() const { return rt::fromUtf8(server.url("/live.mp3")); }

    testsupport::FixtureServer server;
};

TEST_P(PlayFromPages, PlaysTheRowAndHidesByTheOption)
{
    const PlayCase& c = GetParam();
    frame->currentChannel = u"http://before.invalid/";
    frame->chanName = u"Before";
    if (c.page == Page::Favourites)
        activate(dialog->listFavourites, 1);
    else
        activate(dialog->listCustom, 0);

    if (c.plays) {
        EXPECT_EQ(frame->currentChannel, streamUrl());
        EXPECT_EQ(frame->chanName, u"Loopback Radio");
        EXPECT_EQ(frame->playing, 1);
        EXPECT_GE(server.requests().size(), 1u);
    } else {
        EXPECT_EQ(frame->currentChannel, u"http://before.invalid/");
        EXPECT_EQ(frame->chanName, u"Before");
        EXPECT_TRUE(server.requests().empty());
    }
    EXPECT_EQ(dialog->IsShown() != 0, !(c.plays && c.hideOption));
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayFromPages, testing::Values(
    PlayCase{"Favourite", Page::Favourites, true, false, true},
    PlayCase{"FavouriteHides", Page::Favourites, true, true, true},
    PlayCase{"FavouriteWithoutUrl", Page::Favourites, false, true, false},
    PlayCase{"Custom", Page::Custom, true, false, true},
    PlayCase{"CustomHides", Page::Custom, true, true, true},
    PlayCase{"CustomWithoutUrl", Page::Custom, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class PlayFromEmptySlot : public PagesFixture {};

TEST_F(PlayFromEmptySlot, PlaysNothingAndStaysShown)
{
    frame->settings->hideOnFavourites = 1;
    frame->currentChannel = u"http://before.invalid/";
    activate(dialog->listFavourites, 3);
    EXPECT_EQ(frame->currentChannel, u"http://before.invalid/");
    EXPECT_FALSE(frame->audioStream);
    EXPECT_TRUE(dialog->IsShown());
}

}  // namespace
