// Favourite slots and custom channels in the configuration store: one group
// per slot ("/Favourites/<i>") and per custom channel ("/Custom/<n>"), each
// with "name" and "url".

#include "player/store/TFavourite.h"

#include "gui/system/wxConfigBase.h"
#include "player/PlayerGlobals.h"
#include "player/store/StoredText.h"

namespace player {

namespace {

rt::String favouriteGroup(int32_t slot) { return u"/Favourites/" + rt::toString(int64_t{slot}); }
rt::String customGroup(int32_t number) { return u"/Custom/" + rt::toString(int64_t{number}); }

// Moves the store's path into the group so that the two short names resolve there. The path stays
// there afterwards, which is why both load methods set it back to "/".
rt::Ref<TFavourite> readFavourite(const rt::String& group)
{
    config->SetPath(group);
    auto favourite = rt::make<TFavourite>();
    favourite->name = readStoredText(u"name");
    favourite->url = readStoredText(u"url");
    return favourite;
}

void writeFavourite(const rt::String& group, const TFavourite& favourite)
{
    config->SetPath(group);
    config->WriteString(u"name", favourite.name);
    config->WriteString(u"url", favourite.url);
}

}  // namespace

void TFavourite::LoadFavourites(FavouriteSlots& favourites)
{
    for (int32_t slot = 0; slot < kFavouriteSlots; ++slot) {
        rt::String group = favouriteGroup(slot);
        // The group names are absolute, so this test does not depend on where the previous slot's
        // read left the path.
        if (config->HasGroup(group))
            favourites[slot] = readFavourite(group);
    }
    config->SetPath(u"/");
}

void TFavourite::SaveFavourites(const FavouriteSlots& favourites)
{
    for (int32_t slot = 0; slot < kFavouriteSlots; ++slot) {
        rt::String group = favouriteGroup(slot);
        // LoadFavourites takes an existing group as a used slot, so a cleared slot's group has to
        // go or the favourite would return at the next start.
        if (!favourites[slot]) {
            if (config->HasGroup(group))
                config->DeleteGroup(group);
        } else {
            writeFavourite(group, *favourites[slot]);
        }
    }
}

void TFavourite::LoadCustom(CustomChannels& list)
{
    for (int32_t number = 0;; ++number) {
        rt::String group = customGroup(number);
        if (!config->HasGroup(group))
            break;
        list.addLast(readFavourite(group));
    }
    config->SetPath(u"/");
}

void TFavourite::SaveCustom(const CustomChannels& list)
{
    // Clearing everything first matters when the list has shrunk: with five channels stored and
    // three left, "/Custom/3" and "/Custom/4" would otherwise be loaded again.
    if (config->HasGroup(u"/Custom/"))
        config->DeleteGroup(u"/Custom/");
    int32_t number = 0;
    for (const rt::Ref<rt::Object>& element : list) {
        rt::Ref<TFavourite> favourite = rt::cast<TFavourite>(element);
        if (!favourite)
            continue;
        // The number rises only for an element that is written. A gap would make LoadCustom stop
        // early and lose the channels after it.
        writeFavourite(customGroup(number++), *favourite);
    }
}

}  // namespace player
