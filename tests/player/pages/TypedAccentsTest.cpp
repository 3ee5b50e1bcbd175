// A favourite named with accents in the page's fields is saved, written to
// the configuration file, read back from it and shown as it was typed.

#include "gui/system/wxConfigBase.h"
#include "player/PlayerGlobals.h"
#include "player/store/TFavourite.h"
#include "tests/player/pages/PagesFixture.h"

namespace {

using pagestest::PagesFixture;

class TypedAccents : public PagesFixture {};

TEST_F(TypedAccents, AFavouriteKeepsItsAccentsThroughTheStore)
{
    const rt::String name = u"Caf\u00E9 M\u00FCller \u0141\u00F3d\u017A \U0001F3B5";
    const rt::String url = u"http://radio.invalid/caf\u00E9";
    select(dialog->listFavourites, 3);
    type(dialog->txtFavouriteName, name);
    type(dialog->txtFavouriteURL, url);
    click(dialog->btnFavouriteSave);
    ASSERT_TRUE(frame->favourites[3]);
    EXPECT_EQ(frame->favourites[3]->name, name);

    player::TFavourite::SaveFavourites(frame->favourites);
    player::config->SetPath(u"/");
    player::config->Flush(0);
    player::config->Free();  // the next store is read from the file
    displaytest::ensureStore();
    frame->favourites = {};
    player::TFavourite::LoadFavourites(frame->favourites);
    frame->UpdateFavourites();

    ASSERT_TRUE(frame->favourites[3]);
    EXPECT_EQ(frame->favourites[3]->name, name);
    EXPECT_EQ(frame->favourites[3]->url, url);
    EXPECT_EQ(cell(dialog->listFavourites, 3, 0), name);
    EXPECT_EQ(cell(dialog->listFavourites, 3, 1), url);
}

}  // namespace
