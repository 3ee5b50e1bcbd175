// The display window under the test display: its form, its hit areas, and the
// mouse input that the panel's real events carry to the window's handlers.

#include "tests/player/display/PanelInput.h"

#include "player/dialogs/SettingsDlg.h"
#include "tests/support/http/FixtureServer.h"
#include "wrappers/audio/TBassStream.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/toplevel.h>

#include <string>
#include <utility>

namespace {

using namespace displaytest;

// Drives the display window with hand-made events and reads the results back from the window's
// fields, its native window and the settings store. A press passes through the hit areas, which
// give a button id or raise a knob flag; the motion and release that follow are judged by where
// the press began and whether the panel still holds the mouse capture. A press therefore has to
// come before the drags and releases that belong to it. Fixtures with stored values write them
// before the window reads the store, and the volume tests add a real stream so that a step can be
// read back from the channel itself.
constexpr int32_t kVolumeAttribute = 2;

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
    // Masking with both flags and comparing with both makes the check fail if either one is
    // missing; a bare non-zero test would pass with one of them.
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

TEST_F(DisplayInput, ACloseRequestReachesTheWindowsOwnClose)
{
    frame->Close(0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    // The toolkit's own close would destroy the window too, but save nothing.
    EXPECT_EQ(player::config->ReadInt(u"/Global/volume", -1), 50);
}

// ProcessEvent returns false when no handler takes the event or when a handler skips it, so a key
// swallowed by the panel would turn this result true.
TEST_F(DisplayInput, KeysGoOnToTheToolkit)
{
    ::wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'A';
    key.SetEventObject(panel());
    EXPECT_FALSE(panel()->GetEventHandler()->ProcessEvent(key));
}

class DisplayStoredVolume : public DisplayFixture {
protected:
    // The store keeps the volume as whole hundredths, so 80 has to arrive in the window as 0.8f.
    void writeStore() override { player::config->WriteInt(u"/Global/volume", 80); }
};

TEST_F(DisplayStoredVolume, IsReadInHundredths)
{
    EXPECT_FLOAT_EQ(frame->volume, 0.8f);
}

// One point on the panel with what GetButtonId must return and leave behind. A knob has no id of
// its own: it returns -1 like empty skin, and the volume or power flag alone tells them apart.
struct HitCase {
    int x, y;
    int32_t id, volume, power;
};

TEST_F(DisplayInput, HitAreasInTheirOrderWithInclusiveEdges)
{
    // The pairs sit on both sides of an edge: the volume knob takes x from 6 to 49, so 6 and 49
    // hit while 5 and 50 miss. The order shows at y = 91, a row where (36, 91) already belongs to
    // button 6 but (83, 91) still gives button 4. The button areas also differ in width, as (84,
    // 71) is button 2 while (84, 72), one pixel lower, hits nothing.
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

// The id found at the press is kept in clickButton and compared with the place of the release.
// Pressing FIND and letting go on SETUP must run neither of them, and must still give back the
// capture and reset clickButton to -1.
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

    // The test display has no tray to hide into: HIDE minimises the window
    // and gives it a task-bar button to come back by.
    ASSERT_NE(frame->GetWindowStyleFlag() & kNoTaskBarButton, 0);
    click(kHideX, kHideY);
    // The shown flag stays 1 here, which tells a minimised window from a hidden one.
    EXPECT_EQ(frame->IsShown(), 1);
    EXPECT_EQ(frame->GetWindowStyleFlag() & kNoTaskBarButton, 0);
}

TEST_F(DisplayInput, ThePowerKnobTogglesPauseOnlyWhenReleasedOnIt)
{
    int32_t startX = 0, startY = 0;
    framePosition(startX, startY);

    // The mouse leaves the knob and comes back before the release. The release point (260, 65)
    // differs from the press point (265, 60) but is still within the knob, so the pause toggles:
    // just the two ends of the gesture count, not the path between them.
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

    // The drags above crossed empty skin at (150, 20), yet they began on the knob, so the window
    // must be where it started.
    int32_t x = 0, y = 0;
    framePosition(x, y);
    EXPECT_EQ(x, startX);
    EXPECT_EQ(y, startY);
}

TEST_F(DisplayInput, ADragOnEmptySkinMovesTheWindowWithTheMouse)
{
    frame->Move(200, 150);
    // The position is read back after the move and not taken as 200, 150, since a window manager
    // may place the frame elsewhere; the checks below compare distances from this point.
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
    // The position of the mouse is recorded even when nothing is dragged: lastX becomes 150 + 60 =
    // 210 while the window stays put.
    EXPECT_EQ(frame->lastX, kEmptyX + 60);
}

TEST_F(DisplayInput, ADragStartingOnAButtonOrThePowerKnobMovesNothing)
{
    int32_t startX = 0, startY = 0;
    framePosition(startX, startY);
    // The releases miss on purpose: from FIND the mouse ends at (105, 60), which is no button, and
    // from the power knob at (305, 80), to the right of the knob's last column 287. Neither
    // gesture therefore sets off an action that could disturb the position check.
    for (auto [x, y] : {std::pair{kFindX, kFindY}, std::pair{kPowerX, kPowerY}}) {
        press(x, y);
        drag(x + 40, y + 20);
        release(x + 40, y + 20);
        int32_t nowX = 0, nowY = 0;
        framePosition(nowX, nowY);
        EXPECT_EQ(nowX, startX);
        EXPECT_EQ(nowY, startY);
    }
    // A drag from the power knob must not be taken for one on the volume knob.
    EXPECT_FLOAT_EQ(frame->volume, 0.5f);
}

// The left button's state in a motion event is not enough for a drag. The release gave up the
// capture, so the later motion must leave the window alone although it reports the button as down.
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
        // The library has to be running before a stream can be made. A failed ASSERT inside
        // start() leaves just that function, so the fatal failure is looked up here to stop the
        // set-up as well.
        engine.start();
        if (HasFatalFailure())
            return;
        DisplayInput::SetUp();
        frame->audioStream = audio::TBassStream::StreamCreateFile(
            rt::fromUtf8(testsupport::fixturePath("tone-44k.mp3")), 0, 0, 0);
        ASSERT_TRUE(frame->audioStream) << audio::TBass::ErrorGetCode();
    }
    void TearDown() override
    {
        // The stream is freed while the window and the engine still exist. GoogleTest runs
        // TearDown even after a failed SetUp, so the frame or the stream may not be there.
        if (frame && frame->audioStream)
            frame->audioStream->Free();
        DisplayInput::TearDown();
    }

    float streamVolume()
    {
        // The start value -1 is no volume a test expects, so a read that leaves it untouched fails
        // the comparison.
        float value = -1;
        frame->audioStream->GetAttribute(kVolumeAttribute, &value);
        return value;
    }

    displaytest::NoSoundEngine engine;  // outlives the window's stream
};


// One drag on the volume knob, as an offset in pixels from the press point. Panel y grows
// downwards, so a positive dy moves the mouse down. The sign of steps is the direction in which
// the volume must go.
struct KnobDrag {
    const char* name;
    int dx, dy;
    int steps;  // of 0.025
};

TEST_F(DisplayWithStream, AVolumeKnobDragStepsOncePerMotionAndTheWindowStays)
{
    // The distance does not matter, only the direction: 5 pixels to the right give one step, the
    // same as 2 pixels up. When the two directions disagree, the one that lowers the volume wins,
    // so left with up and right with down both give -1.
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
        // The volume carries over from one case to the next, so each case measures from its own
        // start. Beginning at 0.5, the cases end at 0.45, 0.40, 0.45, 0.50, 0.45, 0.40 and 0.40,
        // well away from both ends of the range.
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
    // The sign of the rotation counts and not its size: -120 takes one step down, then 240 and 1
    // take one step up each, which leaves the volume one step, 0.025, above the start.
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
    // The silence is read from the channel, since the window's muted flag alone would not show
    // that the stream was told.
    EXPECT_FLOAT_EQ(streamVolume(), 0.0f);
    EXPECT_EQ(frame->makePaused, 0);
    mouse(wxEVT_LEFT_DCLICK, kEmptyX, kEmptyY, true);
    EXPECT_EQ(frame->muted, 1);
}

// The first click of the pair already toggles the pause, as the window cannot know that a second
// one follows. The double click then asks for the close, and the panel must still be there to
// receive the release that ends it.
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
    // The answerer has to be in place before the click, because a modal dialog holds up the click
    // handler until something answers it.
    testsupport::ModalAnswerer answerer([](const testsupport::ModalInfo&) { return wxID_OK; });
    click(kAboutX, kAboutY);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last().title, "About Kestrune");
    const std::string& text = answerer.last().message;
    // The parts are searched for one by one, so the text between them and their order are not
    // fixed by this test.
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
    // Holding the first dialog keeps its address taken, so a second dialog made in its place could
    // not pass the pointer comparison below by chance.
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

class DisplayStoredSetupPosition : public DisplayInput {
protected:
    void writeStore() override
    {
        // The position must be in the store before SETUP is clicked, since the dialog is made and
        // placed at the first click.
        player::config->WriteInt(u"/Global/setupX", 40);
        player::config->WriteInt(u"/Global/setupY", 30);
    }
};

TEST_F(DisplayStoredSetupPosition, PlacesTheSettingsDialogThere)
{
    click(kSetupX, kSetupY);
    ASSERT_TRUE(frame->setup);
    int32_t x = 0, y = 0;
    frame->setup->GetPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
}

}  // namespace
