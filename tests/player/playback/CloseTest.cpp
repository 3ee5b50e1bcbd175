// Closing the display window: what reaches the real configuration file, and
// that the tray icon and the window are gone afterwards.

#include "tests/player/playback/StationFixture.h"

#include "gui/controls/wxPanel.h"
#include "player/dialogs/SettingsDlg.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/window.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using playbacktest::StationFixture;

class PlaybackClose : public StationFixture {
protected:
    // A settings dialog position left by an earlier run.
    void writeStore() override
    {
        player::config->WriteInt(u"/Global/setupX", 17);
        player::config->WriteInt(u"/Global/setupY", 23);
    }

    void closeAndWait()
    {
        frame->GetPosition(mainX, mainY);
        frame->DoClose();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    }

    // The store file as Flush left it.
    std::string storeFile() const
    {
        std::ifstream file(displaytest::storeHome() / ".Kestrune");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    int32_t mainX = 0, mainY = 0;
};

TEST_F(PlaybackClose, FirstRunStoresTheLanguageVolumeAndPosition)
{
    player::languageId = 175;
    frame->Move(40, 60);
    testsupport::pumpFor(std::chrono::milliseconds(50));

    closeAndWait();

    const std::string file = storeFile();
    EXPECT_NE(file.find("[Global]"), std::string::npos) << file;
    EXPECT_NE(file.find("languageId=175"), std::string::npos) << file;
    EXPECT_NE(file.find("volume=50"), std::string::npos) << file;
    EXPECT_NE(file.find("mainX=" + std::to_string(mainX)), std::string::npos) << file;
    EXPECT_NE(file.find("mainY=" + std::to_string(mainY)), std::string::npos) << file;
    EXPECT_NE(file.find("[Settings]"), std::string::npos) << file;

    rt::Ref<gui::wxConfigBase> store = player::config;
    EXPECT_EQ(store->GetPath(), u"");
    EXPECT_EQ(store->HasEntry(u"/Global/lastChannel"), 1);
    EXPECT_EQ(store->ReadString(u"/Global/lastChannel", u"unset"), u"");
    EXPECT_EQ(store->ReadString(u"/Global/lastChannelName", u"unset"), u"");
    // The settings dialog never opened and there is no search dialog.
    EXPECT_EQ(store->ReadInt(u"/Global/setupX", -1), 17);
    EXPECT_EQ(store->ReadInt(u"/Global/setupY", -1), 23);
    EXPECT_EQ(store->HasEntry(u"/Global/searchX"), 0);

    EXPECT_EQ(frame->tbIcon->wxObjectPtr, nullptr);
    EXPECT_EQ(frame->timer->IsRunning(), 0);
}

TEST_F(PlaybackClose, AStationThatFailedToOpenIsStoredAsAskedFor)
{
    server.addStream("/station");
    frame->newTrack(stationUrl("/station"), u"Caller");
    ASSERT_EQ(frame->playing, 1);
    frame->newTrack(stationUrl("/missing"), u"Other");
    frame->volume = 0.525f;  // half, plus one step

    closeAndWait();

    // One bad open does not lose the user's station: the next start tries it.
    rt::Ref<gui::wxConfigBase> store = player::config;
    EXPECT_EQ(store->ReadString(u"/Global/lastChannel", u""), stationUrl("/missing"));
    EXPECT_EQ(store->ReadString(u"/Global/lastChannelName", u""), u"Other");
    EXPECT_EQ(store->ReadInt(u"/Global/volume", -1), 52);
}

TEST_F(PlaybackClose, AVolumeStepsReachedIsStoredAsShownNotOneLower)
{
    // The volume knob's steps as the window takes them, up from the start.
    for (int step = 0; step < 20; ++step)
        frame->volume = std::min(frame->volume + 0.025f, 1.0f);

    closeAndWait();

    rt::Ref<gui::wxConfigBase> store = player::config;
    EXPECT_EQ(store->ReadInt(u"/Global/volume", -1), 100);
}

TEST_F(PlaybackClose, AnOpenedSettingsDialogKeepsItsPosition)
{
    // A click on SETUP, as the toolkit delivers it to the panel.
    ::wxWindow* panel = frame->pnlMain->nativeWindow();
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        ::wxMouseEvent event(type);
        event.SetEventObject(panel);
        event.SetPosition(::wxPoint(220, 40));
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    ASSERT_TRUE(frame->setup);
    rt::Ref<player::SettingsDlg> setup = frame->setup;
    setup->Move(120, 90);
    testsupport::pumpFor(std::chrono::milliseconds(50));
    int32_t x = 0, y = 0;
    setup->GetPosition(x, y);

    closeAndWait();

    EXPECT_EQ(player::config->ReadInt(u"/Global/setupX", -1), x);
    EXPECT_EQ(player::config->ReadInt(u"/Global/setupY", -1), y);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !setup->wxObjectPtr; }));
}

TEST_F(PlaybackClose, ACloseRequestClosesThroughTheSameSteps)
{
    frame->Close(0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    EXPECT_EQ(player::config->ReadInt(u"/Global/volume", -1), 50);
    EXPECT_EQ(frame->tbIcon->wxObjectPtr, nullptr);
}

}  // namespace
