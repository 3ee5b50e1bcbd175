// The seven settings under "/Settings/". A value missing from the store takes
// the default a first run should have, not the construction value.

#include "player/store/TSettings.h"

#include "gui/system/wxConfigBase.h"
#include "player/PlayerGlobals.h"

namespace player {

// Fills the object it is given instead of making a new one, so other holders of the same settings
// see the loaded values. The key names must match those in SaveSettings: a key spelt differently
// reads as missing and silently yields its default.
void TSettings::LoadSettings(const rt::Ref<TSettings>& settings)
{
    config->SetPath(u"/Settings/");
    settings->rememberLastPlayed = config->ReadInt(u"rememberLastPlayed", 1);
    settings->stayOnTop = config->ReadInt(u"stayOnTop", 0);
    settings->hideOnSearch = config->ReadInt(u"hideOnSearch", 1);
    settings->hideOnFavourites = config->ReadInt(u"hideOnFavourites", 1);
    settings->hideOnCustom = config->ReadInt(u"hideOnCustom", 1);
    settings->playbackBuffer = config->ReadInt(u"playbackBuffer", -1);
    settings->streamBuffer = config->ReadInt(u"streamBuffer", -1);
    config->SetPath(u"/");
}

void TSettings::SaveSettings(const rt::Ref<TSettings>& settings)
{
    // Dropping the group first also removes any key that is not among those written below.
    config->DeleteGroup(u"/Settings/");
    config->SetPath(u"/Settings/");
    config->WriteInt(u"rememberLastPlayed", settings->rememberLastPlayed);
    config->WriteInt(u"stayOnTop", settings->stayOnTop);
    config->WriteInt(u"hideOnSearch", settings->hideOnSearch);
    config->WriteInt(u"hideOnFavourites", settings->hideOnFavourites);
    config->WriteInt(u"hideOnCustom", settings->hideOnCustom);
    config->WriteInt(u"playbackBuffer", settings->playbackBuffer);
    config->WriteInt(u"streamBuffer", settings->streamBuffer);
    config->SetPath(u"/");
}

// The copy is a separate object, so changing it leaves the original alone until Set carries the
// values back.
rt::Ref<TSettings> TSettings::Copy() const
{
    auto copy = rt::make<TSettings>();
    copy->Set(*this);
    return copy;
}

// Copies field by field into the existing object. A new setting needs a line here as well as in
// LoadSettings and SaveSettings, or Copy loses it.
void TSettings::Set(const TSettings& other)
{
    rememberLastPlayed = other.rememberLastPlayed;
    stayOnTop = other.stayOnTop;
    hideOnSearch = other.hideOnSearch;
    hideOnFavourites = other.hideOnFavourites;
    hideOnCustom = other.hideOnCustom;
    playbackBuffer = other.playbackBuffer;
    streamBuffer = other.streamBuffer;
}

}  // namespace player
