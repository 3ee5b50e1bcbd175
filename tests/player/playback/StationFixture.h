#pragma once
// A real display window with the audio library on its no-sound device and a
// loopback station server: what the playback, closing and tray tests share.

#include "tests/player/display/DisplayFixture.h"
#include "player/tray/TaskBarIcon.h"
#include "tests/support/http/FixtureServer.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playbacktest {

constexpr int32_t kNoSoundDevice = 0;
constexpr int32_t kErrorAlready = 14;
constexpr int32_t kConfigNetPreBuffer = 15;
constexpr int32_t kVolumeAttribute = 2;

// The real tray icon, keeping the tooltips it was given: the test display
// has no tray to read them back from.
class TooltipIcon : public player::TaskBarIcon {
public:
    int32_t SetIcon(const rt::Ref<gui::wxIcon>& icon, const rt::String& tooltip) override
    {
        tooltips.push_back(tooltip);
        return TaskBarIcon::SetIcon(icon, tooltip);
    }
    std::vector<rt::String> tooltips;
};

class StationFixture : public displaytest::DisplayFixture {
protected:
    void SetUp() override
    {
        audio::bassModuleInit();
        ASSERT_TRUE(audio::TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr) != 0 ||
                    audio::TBass::ErrorGetCode() == kErrorAlready);
        // As the start-up sets it: a paced station starts without waiting.
        audio::TBass::SetConfig(kConfigNetPreBuffer, 0);
        DisplayFixture::SetUp();
    }

    void TearDown() override
    {
        if (frame)
            DisplayFixture::TearDown();
        audio::TBass::Free();
    }

    rt::String stationUrl(const std::string& path) const { return rt::fromUtf8(server.url(path)); }

    // The volume the current stream really plays at.
    float streamVolume() const
    {
        float value = -1;
        frame->audioStream->GetAttribute(kVolumeAttribute, &value);
        return value;
    }

    // Puts a tooltip-keeping tray icon in the display's place.
    rt::Ref<TooltipIcon> keepTooltips()
    {
        frame->tbIcon->Free();
        auto icon = rt::make<TooltipIcon>();
        icon->Create();
        frame->tbIcon = icon;
        return icon;
    }

    testsupport::FixtureServer server;
};

}  // namespace playbacktest
