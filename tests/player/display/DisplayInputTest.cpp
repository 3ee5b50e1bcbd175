// The display window under the test display: its form, its hit areas, and the
// mouse input that the panel's real events carry to the window's handlers.

#include "tests/player/display/DisplayFixture.h"

#include "gui/controls/wxPanel.h"
#include "gui/system/wxLocale.h"
#include "gui/windows/wxMenu.h"
#include "player/dialogs/SettingsDlg.h"
#include "player/store/TFavourite.h"
#include "tests/support/http/FixtureServer.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using displaytest::DisplayFixture;

constexpr int32_t kNoSoundDevice = 0;
constexpr int32_t kVolumeAttribute = 2;
constexpr int32_t kAlreadyInitialised = 14;

// Points on the skin: each knob, each kind of button, empty skin.
constexpr int kEmptyX = 150, kEmptyY = 20;
constexpr int kVolumeX = 28, kVolumeY = 60;
constexpr int kPowerX = 265, kPowerY = 60;
constexpr int kFindX = 65, kFindY = 40;
constexpr int kSetupX = 225, kSetupY = 40;
constexpr int kAboutX = 225, kAboutY = 60;
constexpr int kHideX = 225, kHideY = 80;

rt::Ref<player::TFavourite> favourite(const char16_t* name, const std::string& url)
{
    auto made = rt::make<player::TFavourite>();
    made->name = name;
    made->url = rt::fromUtf8(url);
    return made;
}

class DisplayInput : public DisplayFixture {
protected:
    ::wxWindow* panel() const { return frame->pnlMain->nativeWindow(); }

    // One mouse event on the panel, as the toolkit delivers it. Returns
    // whether a handler took it (a skipped event counts as not taken).
    bool mouse(wxEventType type, int x, int y, bool leftDown = false, int rotation = 0)
    {
        ::wxMouseEvent event(type);
        event.SetEventObject(panel());
        event.SetId(panel()->GetId());
        event.SetPosition(::wxPoint(x, y));
        event.SetLeftDown(leftDown);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        return panel()->GetEventHandler()->ProcessEvent(event);
    }

    void press(int x, int y) { mouse(wxEVT_LEFT_DOWN, x, y, true); }
    void drag(int x, int y) { mouse(wxEVT_MOTION, x, y, true); }
    void release(int x, int y) { mouse(wxEVT_LEFT_UP, x, y); }
    void click(int x, int y)
    {
        press(x, y);
        release(x, y);
    }

    void framePosition(int32_t& x, int32_t& y) { frame->GetPosition(x, y); }
};

TEST_F(DisplayInput, TheFormIsOneSkinPanelThatThePaintHandlerCovers)
{
    int32_t width = 0, height = 0;
    frame->GetClientSize(width, height);
    EXPECT_EQ(width, 294);
    EXPECT_EQ(height, 119);
    frame->pnlMain->GetSize(width, height);
    EXPECT_EQ(width, 294);
    EXPECT_EQ(height, 119);
    EXPECT_EQ(panel()->GetParent(), frame->nativeWindow());
    EXPECT_EQ(panel()->GetWindowStyleFlag() & (wxTAB_TRAVERSAL | wxWANTS_CHARS),
              wxTAB_TRAVERSAL | wxWANTS_CHARS);
    EXPECT_EQ(panel()->GetBackgroundStyle(), wxBG_STYLE_PAINT);
    ASSERT_TRUE(frame->timer);
    EXPECT_EQ(frame->timer->IsRunning(), 1);
    EXPECT_EQ(frame->timer->GetInterval(), 50);
    EXPECT_EQ(frame->timer->IsOneShot(), 0);
    EXPECT_FLOAT_EQ(frame->volume, 0.5f);  // nothing stored yet
    EXPECT_TRUE(frame->tbIcon && frame->tbIcon->wxObjectPtr);
    EXPECT_TRUE(frame->defaultSurface && frame->cairo && frame->encoder && frame->syncData);
    EXPECT_TRUE(frame->customList && frame->customList->empty());
}

TEST_F(DisplayInput, KeysGoOnToTheToolkit)
{
    ::wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'A';
    key.SetEventObject(panel());
    EXPECT_FALSE(panel()->GetEventHandler()->ProcessEvent(key));
}

class StoredVolume : public DisplayFixture {
protected:
    void writeStore() override { player::config->WriteInt(u"/Global/volume", 80); }
};

TEST_F(StoredVolume, IsReadInHundredths)
{
    EXPECT_FLOAT_EQ(frame->volume, 0.8f);
}

struct HitCase {
    int x, y;
    int32_t id, volume, power;
};

TEST_F(DisplayInput, HitAreasInTheirOrderWithInclusiveEdges)
{
    const HitCase cases[] = {
        {6, 39, -1, 1, 0},    {49, 84, -1, 1, 0},    {5, 60, -1, 0, 0},    {28, 85, -1, 0, 0},
        {244, 39, -1, 0, 1},  {287, 84, -1, 0, 1},   {288, 60, -1, 0, 0},  {243, 60, -1, 0, 0},
        {51, 31, 0, 0, 0},    {84, 51, 0, 0, 0},     {50, 60, -1, 0, 0},   {85, 40, -1, 0, 0},
        {210, 31, 1, 0, 0},   {242, 51, 1, 0, 0},    {84, 71, 2, 0, 0},    {84, 72, -1, 0, 0},
        {210, 52, 3, 0, 0},   {51, 72, 4, 0, 0},     {83, 91, 4, 0, 0},    {242, 91, 5, 0, 0},
        {36, 91, 6, 0, 0},    {67, 114, 6, 0, 0},    {68, 100, 7, 0, 0},   {99, 100, 7, 0, 0},
        {131, 100, 8, 0, 0},  {162, 100, 9, 0, 0},   {194, 100, 10, 0, 0}, {226, 100, 11, 0, 0},
        {257, 114, 12, 0, 0}, {258, 114, -1, 0, 0},  {150, 115, -1, 0, 0}, {35, 100, -1, 0, 0},
        {150, 20, -1, 0, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // A knob flag left over from the previous point must not survive.
        frame->volButton = 1;
        frame->powButton = 1;
        EXPECT_EQ(frame->GetButtonId(c.x, c.y), c.id);
        EXPECT_EQ(frame->volButton, c.volume);
        EXPECT_EQ(frame->powButton, c.power);
    }
}

TEST_F(DisplayInput, AButtonActsOnlyWhenPressedAndReleasedOnIt)
{
    press(kFindX, kFindY);
    EXPECT_EQ(frame->clickButton, 0);
    EXPECT_TRUE(frame->pnlMain->HasCapture());
    release(kSetupX, kSetupY);
    EXPECT_FALSE(frame->pnlMain->HasCapture());
    EXPECT_EQ(frame->clickButton, -1);
    EXPECT_FALSE(frame->setup);

    // The press was forgotten: a release on SETUP alone does nothing either.
    release(kSetupX, kSetupY);
    EXPECT_FALSE(frame->setup);

    click(kHideX, kHideY);
    EXPECT_EQ(frame->IsShown(), 0);
}

TEST_F(DisplayInput, ThePowerKnobTogglesPauseOnlyWhenReleasedOnIt)
{
    int32_t startX = 0, startY = 0;
    framePosition(startX, startY);

    press(kPowerX, kPowerY);
    drag(kEmptyX, kEmptyY);
    drag(kPowerX - 5, kPowerY + 5);
    release(kPowerX - 5, kPowerY + 5);
    EXPECT_EQ(frame->makePaused, 1);

    press(kPowerX, kPowerY);
    drag(kEmptyX, kEmptyY);
    release(kEmptyX, kEmptyY);
    EXPECT_EQ(frame->makePaused, 1);

    click(kPowerX, kPowerY);
    EXPECT_EQ(frame->makePaused, 0);

    // A release on the knob after a press elsewhere is no click on it.
    press(kEmptyX, kEmptyY);
    release(kPowerX, kPowerY);
    EXPECT_EQ(frame->makePaused, 0);

    int32_t x = 0, y = 0;
    framePosition(x, y);
    EXPECT_EQ(x, startX);
    EXPECT_EQ(y, startY);
}

TEST_F(DisplayInput, ADragOnEmptySkinMovesTheWindowWithTheMouse)
{
    frame->Move(200, 150);
    int32_t startX = 0, startY = 0;
    framePosition(startX, startY);

    press(kEmptyX, kEmptyY);
    drag(kEmptyX + 30, kEmptyY + 12);
    int32_t x = 0, y = 0;
    framePosition(x, y);
    EXPECT_EQ(x, startX + 30);
    EXPECT_EQ(y, startY + 12);
    release(kEmptyX + 30, kEmptyY + 12);

    // Without the left button down a motion is no drag.
    mouse(wxEVT_MOTION, kEmptyX + 60, kEmptyY);
    framePosition(x, y);
    EXPECT_EQ(x, startX + 30);
    EXPECT_EQ(frame->lastX, kEmptyX + 60);
}

TEST_F(DisplayInput, ADragStartingOnAButtonOrThePowerKnobMovesNothing)
{
    int32_t startX = 0, startY = 0;
    framePosition(startX, startY);
    for (auto [x, y] : {std::pair{kFindX, kFindY}, std::pair{kPowerX, kPowerY}}) {
        press(x, y);
        drag(x + 40, y + 20);
        release(x + 40, y + 20);
        int32_t nowX = 0, nowY = 0;
        framePosition(nowX, nowY);
        EXPECT_EQ(nowX, startX);
        EXPECT_EQ(nowY, startY);
    }
    EXPECT_FLOAT_EQ(frame->volume, 0.5f);
}

TEST_F(DisplayInput, AMotionAfterTheReleaseIsNoDrag)
{
    int32_t startX = 0, startY = 0;
    framePosition(startX, startY);
    press(kEmptyX, kEmptyY);
    release(kEmptyX, kEmptyY);
    // A left button seen down without our capture (the press went elsewhere).
    drag(kEmptyX + 25, kEmptyY + 25);
    int32_t x = 0, y = 0;
    framePosition(x, y);
    EXPECT_EQ(x, startX);
    EXPECT_EQ(y, startY);
}

// The window with a real stream of the audio library's no-sound device, so
// volume steps reach a channel.
class DisplayWithStream : public DisplayInput {
protected:
    void SetUp() override
    {
        bassModuleInit();
        if (TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr))
            ownsEngine = true;
        else
            ASSERT_EQ(TBass::ErrorGetCode(), kAlreadyInitialised);
        DisplayInput::SetUp();
        frame->audioStream = TBassStream::StreamCreateFile(
            rt::fromUtf8(testsupport::fixturePath("tone-44k.mp3")), 0, 0, 0);
        ASSERT_TRUE(frame->audioStream) << TBass::ErrorGetCode();
    }
    void TearDown() override
    {
        if (frame && frame->audioStream)
            frame->audioStream->Free();
        DisplayInput::TearDown();
        if (ownsEngine)
            TBass::Free();
    }

    float streamVolume()
    {
        float value = -1;
        frame->audioStream->GetAttribute(kVolumeAttribute, &value);
        return value;
    }

    bool ownsEngine = false;
};

struct KnobDrag {
    const char* name;
    int dx, dy;
    int steps;  // of 0.025
};

TEST_F(DisplayWithStream, AVolumeKnobDragStepsOncePerMotionAndTheWindowStays)
{
    const KnobDrag drags[] = {
        {"Left", -3, 0, -1},  {"Down", 0, 4, -1},       {"Right", 5, 0, 1},
        {"Up", 0, -2, 1},     {"LeftAndUp", -1, -1, -1}, {"RightAndDown", 2, 2, -1},
        {"Still", 0, 0, 0},
    };
    int32_t startX = 0, startY = 0;
    framePosition(startX, startY);
    for (const KnobDrag& d : drags) {
        SCOPED_TRACE(d.name);
        press(kVolumeX, kVolumeY);
        const float before = frame->volume;
        drag(kVolumeX + d.dx, kVolumeY + d.dy);
        EXPECT_NEAR(frame->volume - before, d.steps * 0.025f, 1e-4);
        EXPECT_NEAR(streamVolume(), frame->volume, 1e-4);
        // Each motion is one step, measured from the previous motion.
        drag(kVolumeX + 2 * d.dx, kVolumeY + 2 * d.dy);
        EXPECT_NEAR(frame->volume - before, 2 * d.steps * 0.025f, 1e-4);
        release(kVolumeX, kVolumeY);
    }
    int32_t x = 0, y = 0;
    framePosition(x, y);
    EXPECT_EQ(x, startX);
    EXPECT_EQ(y, startY);
}

TEST_F(DisplayWithStream, TheWheelStepsTheVolumeOnlyOverTheKnob)
{
    const float start = frame->volume;
    mouse(wxEVT_MOUSEWHEEL, kVolumeX, kVolumeY, false, -120);
    EXPECT_NEAR(frame->volume, start - 0.025f, 1e-4);
    mouse(wxEVT_MOUSEWHEEL, kVolumeX, kVolumeY, false, 240);
    mouse(wxEVT_MOUSEWHEEL, kVolumeX, kVolumeY, false, 1);
    EXPECT_NEAR(frame->volume, start + 0.025f, 1e-4);
    mouse(wxEVT_MOUSEWHEEL, kEmptyX, kEmptyY, false, 120);
    mouse(wxEVT_MOUSEWHEEL, kPowerX, kPowerY, false, 120);
    EXPECT_NEAR(frame->volume, start + 0.025f, 1e-4);
}

TEST_F(DisplayWithStream, ADoubleClickOnTheVolumeKnobTogglesMute)
{
    // The toolkit's order: DOWN, UP, DCLICK, UP; the last release holds no
    // capture, and releasing one not held would assert.
    click(kVolumeX, kVolumeY);
    mouse(wxEVT_LEFT_DCLICK, kVolumeX, kVolumeY, true);
    release(kVolumeX, kVolumeY);
    EXPECT_EQ(frame->muted, 1);
    EXPECT_FLOAT_EQ(streamVolume(), 0.0f);
    EXPECT_EQ(frame->makePaused, 0);
    mouse(wxEVT_LEFT_DCLICK, kEmptyX, kEmptyY, true);
    EXPECT_EQ(frame->muted, 1);
}

TEST_F(DisplayInput, ADoubleClickOnThePowerKnobPausesThenCloses)
{
    press(kPowerX, kPowerY);
    release(kPowerX, kPowerY);
    EXPECT_EQ(frame->makePaused, 1);
    mouse(wxEVT_LEFT_DCLICK, kPowerX, kPowerY, true);
    // The window goes at the next idle time, after the click's last release.
    ASSERT_TRUE(frame->wxObjectPtr);
    release(kPowerX, kPowerY);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
}

TEST_F(DisplayInput, AboutShowsTheProgramsDescriptionModally)
{
    testsupport::ModalAnswerer answerer([](const testsupport::ModalInfo&) { return wxID_OK; });
    click(kAboutX, kAboutY);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last().title, "About Kestrune");
    const std::string& text = answerer.last().message;
    for (const char* part :
         {"Kestrune", "0.11 beta", "Internet Radio - Just for fun!\n\n- wxWidgets -\n",
          "libcurl - libxml - BASS - Cairo - Growl", "2026 the Kestrune developers",
          "Lucía Ferrer (es)", "Marco Bellini (it)"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST_F(DisplayInput, SetupMakesTheSettingsDialogOnceAndShowsItEachTime)
{
    click(kSetupX, kSetupY);
    ASSERT_TRUE(frame->setup);
    rt::Ref<player::SettingsDlg> first = frame->setup;
    EXPECT_EQ(first->IsShown(), 1);
    EXPECT_EQ(first->GetTitle(), u"Setup");
    const int32_t titleBar = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    EXPECT_EQ(first->GetWindowStyleFlag() & titleBar, titleBar);
    first->Hide();
    click(kSetupX, kSetupY);
    EXPECT_EQ(frame->setup.get(), first.get());
    EXPECT_EQ(first->IsShown(), 1);
}

class StoredSetupPosition : public DisplayInput {
protected:
    void writeStore() override
    {
        player::config->WriteInt(u"/Global/setupX", 40);
        player::config->WriteInt(u"/Global/setupY", 30);
    }
};

TEST_F(StoredSetupPosition, PlacesTheSettingsDialogThere)
{
    click(kSetupX, kSetupY);
    ASSERT_TRUE(frame->setup);
    int32_t x = 0, y = 0;
    frame->setup->GetPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
}

// Closes the popup that the right click opened, as a user with the keyboard
// would; the popup runs its own loop until then.
class PopupCloser : public gui::wxTimer {
public:
    int32_t Notify() override
    {
        ::wxUIActionSimulator().Char(WXK_ESCAPE);
        return 0;
    }
};

struct ShownItem {
    std::u16string label;
    int32_t id;
    int32_t enabled;
    bool operator==(const ShownItem&) const = default;
};

void PrintTo(const ShownItem& item, std::ostream* out)
{
    *out << rt::toUtf8(item.label) << " #" << item.id << (item.enabled ? " on" : " off");
}

class FavouriteMenu : public DisplayInput {
protected:
    void SetUp() override
    {
        DisplayInput::SetUp();
        closer = rt::make<PopupCloser>();
        closer->Create({}, -1);
    }
    void TearDown() override
    {
        closer->Stop();
        DisplayInput::TearDown();
    }

    // A right click on a favourite button; the popup is closed at once.
    void rightClick(int x, int y)
    {
        closer->Start(150, 0);
        mouse(wxEVT_RIGHT_DOWN, x, y);
        closer->Stop();
    }

    std::vector<ShownItem> shown()
    {
        std::vector<ShownItem> items;
        for (const rt::Ref<gui::wxMenuItem>& item : frame->favPopup->GetMenuItems())
            items.push_back({item->IsSeparator() ? u"-" : item->GetText(),
                             item->IsSeparator() ? 0 : item->GetId(), item->IsEnabled()});
        return items;
    }

    int slotX(int slot) const { return player::buttonRects[6 + slot][0] + 10; }
    static constexpr int kSlotY = 100;

    rt::Ref<PopupCloser> closer;
};

TEST_F(FavouriteMenu, IsBuiltForTheSlotUnderTheMouseAndRebuiltEachTime)
{
    rightClick(kFindX, kFindY);
    EXPECT_FALSE(frame->favPopup);

    frame->chanName = u"Jazz Radio";
    frame->favourites[1] = favourite(u"Jazz Radio", "http://127.0.0.1:1/jazz");
    frame->favourites[2] = favourite(u"Rock Radio", "http://127.0.0.1:1/rock");

    rightClick(slotX(1), kSlotY);
    ASSERT_TRUE(frame->favPopup);
    EXPECT_EQ(frame->favButton, 1);
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u"Jazz Radio", 1003, 0},
                                               {u"-", 0, 1},
                                               {u"Set As Favourite", 1001, 0},
                                               {u"Remove from Favourite", 1002, 1}}));
    rt::Ref<gui::wxMenu> popup = frame->favPopup;

    rightClick(slotX(2), kSlotY);
    EXPECT_EQ(frame->favPopup.get(), popup.get());
    EXPECT_EQ(frame->favButton, 2);
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u"Rock Radio", 1003, 1},
                                               {u"-", 0, 1},
                                               {u"Set As Favourite", 1001, 1},
                                               {u"Remove from Favourite", 1002, 1}}));

    rightClick(slotX(6), kSlotY);
    EXPECT_EQ(frame->favButton, 6);
    std::vector<ShownItem> empty = shown();
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(empty[0].label, u"Empty");
    EXPECT_EQ(empty[0].enabled, 0);
    EXPECT_EQ(empty[2], (ShownItem{u"Set As Favourite", 1001, 1}));
    EXPECT_EQ(frame->favMenuItems.size(), 3u);
}

TEST_F(FavouriteMenu, ItsTextsAreTranslated)
{
    gui::wxLocale::AddCatalogLookupPathPrefix(u"locale");
    rt::Ref<gui::wxLocale> spanish = gui::wxLocale::CreateLocale(wxLANGUAGE_SPANISH, 2);
    ASSERT_EQ(spanish->AddCatalog(u"Kestrune"), 1);
    frame->favourites[5] = favourite(u"Radio", "http://127.0.0.1:1/");

    rightClick(slotX(5), kSlotY);
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u"Radio", 1003, 1},
                                               {u"-", 0, 1},
                                               {u"Guardar como favorito", 1001, 1},
                                               {u"Quitar de favoritos", 1002, 1}}));
    rightClick(slotX(6), kSlotY);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0].label, u"Vacío");
    spanish.reset();
}

TEST_F(FavouriteMenu, CommandsSetRemoveAndSelectTheSlotOfTheLastRightClick)
{
    auto command = [&](int32_t id) {
        ::wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame->nativeWindow());
        frame->nativeWindow()->GetEventHandler()->ProcessEvent(event);
    };
    frame->currentChannel = u"http://127.0.0.1:1/now";
    frame->chanName = u"Now Radio";
    rightClick(slotX(3), kSlotY);
    command(player::KSMainFrame::MENU_SETASFAVOURITE);
    ASSERT_TRUE(frame->favourites[3]);
    EXPECT_EQ(frame->favourites[3]->url, u"http://127.0.0.1:1/now");
    EXPECT_EQ(frame->favourites[3]->name, u"Now Radio");

    command(player::KSMainFrame::MENU_REMOVEFAVOURITE);
    EXPECT_FALSE(frame->favourites[3]);
    command(player::KSMainFrame::MENU_REMOVEFAVOURITE);  // an empty slot stays empty
    EXPECT_FALSE(frame->favourites[3]);

    // Nothing plays: the slot still takes the empty station.
    frame->currentChannel.clear();
    frame->chanName.clear();
    command(player::KSMainFrame::MENU_SETASFAVOURITE);
    ASSERT_TRUE(frame->favourites[3]);
    EXPECT_EQ(frame->favourites[3]->url, u"");
    EXPECT_EQ(frame->favourites[3]->name, u"");
    // A slot without a url is not played.
    command(player::KSMainFrame::MENU_SELECTFAVOURITE);
    EXPECT_EQ(frame->currentChannel, u"");

    // Its menu names it with the empty name, which is the station now.
    rightClick(slotX(3), kSlotY);
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u" ", 1003, 0},
                                               {u"-", 0, 1},
                                               {u"Set As Favourite", 1001, 0},
                                               {u"Remove from Favourite", 1002, 1}}));
}

// Favourite buttons and the select command open the slot's station for real.
class FavouritePlay : public FavouriteMenu {
protected:
    void SetUp() override
    {
        bassModuleInit();
        if (TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr))
            ownsEngine = true;
        else
            ASSERT_EQ(TBass::ErrorGetCode(), kAlreadyInitialised);
        server.addStream("/live", testsupport::StreamOptions{});
        FavouriteMenu::SetUp();
    }
    void TearDown() override
    {
        if (frame && frame->audioStream)
            frame->audioStream->Free();
        FavouriteMenu::TearDown();
        if (ownsEngine)
            TBass::Free();
    }

    testsupport::FixtureServer server;
    bool ownsEngine = false;
};

TEST_F(FavouritePlay, AFavouriteButtonPlaysItsSlotUnlessItIsTheCurrentStation)
{
    const std::string live = server.url("/live");
    frame->favourites[0] = favourite(u"Slot Name", live);
    frame->favourites[1] = favourite(u"No Address", "");
    click(slotX(1), kSlotY);
    click(slotX(2), kSlotY);  // empty slot
    EXPECT_EQ(server.requests().size(), 0u);

    click(slotX(0), kSlotY);
    EXPECT_EQ(frame->currentChannel, rt::fromUtf8(live));
    EXPECT_EQ(frame->chanName, u" Fixture Radio");  // the stream's header, as sent
    ASSERT_EQ(server.requests().size(), 1u);

    // Playing a favourite named like the current station does nothing.
    frame->favourites[0]->name = frame->chanName;
    click(slotX(0), kSlotY);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(FavouritePlay, TheSelectCommandPlaysTheSlot)
{
    const std::string live = server.url("/live");
    frame->favourites[4] = favourite(u"Menu Pick", live);
    rightClick(slotX(4), kSlotY);
    ::wxCommandEvent event(wxEVT_MENU, player::KSMainFrame::MENU_SELECTFAVOURITE);
    frame->nativeWindow()->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(frame->currentChannel, rt::fromUtf8(live));
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
