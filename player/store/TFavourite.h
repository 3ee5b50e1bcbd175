#pragma once
// A favourite slot or a custom channel: a shown name and a stream or playlist
// URL. The seven slots and the custom list load from the configuration store
// at start-up and are written back only when the player closes.

#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <array>

namespace player {

class TFavourite;

constexpr int kFavouriteSlots = 7;
using FavouriteSlots = std::array<rt::Ref<TFavourite>, kFavouriteSlots>;  // Null: an empty slot
using CustomChannels = rt::List<rt::Ref<rt::Object>>;  // TFavourite elements, in the user's order

class TFavourite : public rt::Object {
public:
    rt::String url;
    rt::String name;

    // Slots whose group "/Favourites/<i>" exists become used; others stay as
    // they are. Leaves the store's path at "/".
    static void LoadFavourites(FavouriteSlots& favourites);
    // Used slots written, empty slots' groups deleted; the path is left at the
    // last written group.
    static void SaveFavourites(const FavouriteSlots& favourites);
    // Appends "/Custom/0", "/Custom/1" ... up to the first missing number.
    static void LoadCustom(CustomChannels& list);
    // Deletes "/Custom/" and writes the list's TFavourite elements from 0.
    static void SaveCustom(const CustomChannels& list);
};

}  // namespace player
