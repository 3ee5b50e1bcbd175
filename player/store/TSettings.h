#pragma once
// The player's seven integer settings, kept under "/Settings/" in the store.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace player {

class TSettings : public rt::Object {
public:
    int32_t rememberLastPlayed = 0;
    int32_t stayOnTop = 0;
    int32_t hideOnSearch = 0;
    int32_t hideOnFavourites = 0;
    int32_t hideOnCustom = 0;
    int32_t playbackBuffer = -1;  // ms; <= 0 leaves the audio library's value
    int32_t streamBuffer = -1;    // ms; <= 0 leaves the audio library's value

    // Read with the defaults of an empty store; the path ends at "/".
    static void LoadSettings(const rt::Ref<TSettings>& settings);
    // Deletes the group, then writes all seven; the path ends at "/".
    static void SaveSettings(const rt::Ref<TSettings>& settings);

    rt::Ref<TSettings> Copy() const;
    void Set(const TSettings& other);
};

}  // namespace player
