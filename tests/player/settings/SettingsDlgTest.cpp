// The settings dialog driven through its real controls under the test
// display: the GTK widgets are moved as a user would move them, so the events
// take the whole road through the binding to the dialog's handlers.

#include "gui/controls/wxButton.h"
#include "gui/controls/wxCheckBox.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxSpinButton.h"
#include "gui/controls/wxStaticText.h"
#include "gui/core/wxTimer.h"
#include "gui/system/wxLanguageInfo.h"
#include "gui/system/wxLocale.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxSizer.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "player/PlayerGlobals.h"
#include "player/dialogs/ChannelSearchDlg.h"
#include "player/dialogs/SettingsDlg.h"
#include "player/display/KSMainFrame.h"
#include "player/display/TFloat.h"
#include "player/display/TScroller.h"
#include "player/forms/FormsModule.h"
#include "player/store/TSettings.h"
#include "tests/support/gui/GuiTest.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"
#include "wrappers/audio/TBassSyncData.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoSurface.h"
#include "wrappers/transfer/TCurlEasy.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int32_t kNoSoundDevice = 0;
constexpr int32_t kErrorAlready = 14;
constexpr int32_t kConfigBuffer = 0;
constexpr int32_t kConfigNetBuffer = 12;
constexpr int32_t kDialogStyle = 0x20001800;
constexpr int32_t kNoTaskBarButton = 0x0002;
constexpr int32_t kStayOnTop = 0x8000;
// The toolkit's message box answers.
constexpr int kAnswerYes = 5103;
constexpr int kAnswerNo = 5104;

using Values = std::array<int32_t, 7>;

// Flattens the settings for comparison in one EXPECT. The order is remember, stay on top, hide on
// search, on favourites, on custom, playback length, stream length; settingsWith reads the same
// order, so the two must change together.
Values valuesOf(const player::TSettings& s)
{
    return {s.rememberLastPlayed, s.stayOnTop,     s.hideOnSearch,  s.hideOnFavourites,
            s.hideOnCustom,       s.playbackBuffer, s.streamBuffer};
}

// The reverse of valuesOf, giving a new object on each call. In {1, 0, 1, 0, 1, -1, -1} the last
// two values leave both buffer lengths to the audio library.
rt::Ref<player::TSettings> settingsWith(const Values& v)
{
    auto s = rt::make<player::TSettings>();
    s->rememberLastPlayed = v[0];
    s->stayOnTop = v[1];
    s->hideOnSearch = v[2];
    s->hideOnFavourites = v[3];
    s->hideOnCustom = v[4];
    s->playbackBuffer = v[5];
    s->streamBuffer = v[6];
    return s;
}

int32_t languageCode(const rt::String& name)
{
    return gui::wxLocale::FindLanguageInfo(name)->GetLanguage();
}

// Signature is a plain function type such as void(void*, int). Nothing checks it against the real
// GTK function, so it must match exactly. EXPECT is used because ASSERT needs a function that
// returns void.
template <class Signature>
Signature* gtk(const char* name)
{
    auto* function = reinterpret_cast<Signature*>(dlsym(RTLD_DEFAULT, name));
    EXPECT_NE(function, nullptr) << name;
    return function;
}

// The display window without its own initialisation: a real frame whose
// style, settings and stream the dialog's OK applies to.
class BareDisplay : public player::KSMainFrame {
public:
    int32_t OnInit() override { return 0; }
};

// Prepares what both groups of tests share: the audio library with known buffer lengths of 500 and
// 5000, and a display window registered as the main frame. The library's configuration outlives a
// single test, so the lengths found at the start are put back at the end.
class AudioLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        audio::bassModuleInit();
        // A successful Init means this test must also free the library. If it was already
        // initialised, someone else holds it and TearDown leaves it running.
        ownLibrary = audio::TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr) != 0;
        ASSERT_TRUE(ownLibrary || audio::TBass::ErrorGetCode() == kErrorAlready);
        // The old lengths are read before the fixed ones replace them; in the other order TearDown
        // would restore 500 and 5000.
        savedBuffer = audio::TBass::GetConfig(kConfigBuffer);
        savedNetBuffer = audio::TBass::GetConfig(kConfigNetBuffer);
        audio::TBass::SetConfig(kConfigBuffer, 500);
        audio::TBass::SetConfig(kConfigNetBuffer, 5000);

        player::formsModuleInit();
        display = rt::make<BareDisplay>();
        // The style starts with the no-taskbar bit and without stay-on-top, which lets the tests
        // see one bit change while the other stays.
        display->Create({}, -1, u"Kestrune", -1, -1, 294, 119, kNoTaskBarButton);
        player::mainFrame = display;
    }

    void TearDown() override
    {
        // The global reference goes first, so nothing finds the window through it during
        // destruction. The check on display matters because TearDown also runs after an ASSERT in
        // SetUp has failed.
        player::mainFrame = {};
        if (display)
            display->Destroy();
        display = {};
        // The toolkit may put off deleting a top-level window until events are handled, so a few
        // are run before the audio library is freed.
        testsupport::pumpFor(std::chrono::milliseconds(10));
        audio::TBass::SetConfig(kConfigBuffer, savedBuffer);
        audio::TBass::SetConfig(kConfigNetBuffer, savedNetBuffer);
        if (ownLibrary)
            audio::TBass::Free();
    }

    rt::Ref<BareDisplay> display;
    bool ownLibrary = false;
    int32_t savedBuffer = 0;
    int32_t savedNetBuffer = 0;
};

// Adds a shown settings dialog to the display, with Spanish and Italian as the offered languages.
// The helpers move the GTK widgets and then wait for the dialog to notice.
class SettingsDialog : public AudioLibrary {
protected:
    void SetUp() override
    {
        AudioLibrary::SetUp();
        spanish = languageCode(u"es");
        italian = languageCode(u"it");
        // The two lists run in parallel: position 1 is Italian in both, so the current language
        // appears as selection 1. They are filled before the dialog is created and shown.
        player::languageIds = {spanish, italian};
        player::languageNames = {u"Spanish", u"Italian"};
        player::languageId = italian;

        dialog = rt::make<player::SettingsDlg>();
        dialog->Create_({}, -1, u"Setup", -1, -1, -1, -1, kDialogStyle);
        show(settingsWith({1, 0, 1, 0, 1, -1, -1}));
    }

    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
        dialog = {};
        player::languageIds.clear();
        player::languageNames.clear();
        player::languageId = -1;
        AudioLibrary::TearDown();
    }

    // As the SETUP button does: a fresh copy of the display's settings.
    void show(const rt::Ref<player::TSettings>& settings)
    {
        display->settings = settings;
        dialog->InitSettings(settings);
        dialog->Show(1);
    }

    // The flag is cleared first so that the wait ends on this move's own event and not on an
    // earlier change. The value must differ from the one shown, since GTK reports no change for an
    // equal value and the wait would then fail.
    void spinTo(const rt::Ref<gui::wxSpinButton>& spin, int32_t value)
    {
        dialog->settingsModified = 0;
        gtk<void(void*, double)>("gtk_spin_button_set_value")(spin->GetHandle(), value);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return dialog->settingsModified == 1; }));
    }

    // Sets the box to the opposite of its present state. Unlike spinTo it does not clear the flag,
    // so the wait proves something just when no change was pending before the call.
    void toggle(const rt::Ref<gui::wxCheckBox>& box)
    {
        int32_t before = box->GetValue();
        gtk<void(void*, int)>("gtk_toggle_button_set_active")(box->GetHandle(), before ? 0 : 1);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return dialog->settingsModified == 1; }));
    }

    // Waits for the selection and not for settingsModified, which may already be 1 from an earlier
    // choice. The tests check the flag themselves.
    void chooseLanguage(int32_t index)
    {
        gtk<void(void*, int)>("gtk_combo_box_set_active")(dialog->cmbLanguages->GetHandle(), index);
        testsupport::pumpUntil([&] { return dialog->cmbLanguages->GetSelection() == index; });
    }

    void click(const rt::Ref<gui::wxButton>& button)
    {
        gtk<void(void*)>("gtk_button_clicked")(button->GetHandle());
    }

    // Runs events until the dialog is no longer shown, because hiding need not be finished when
    // the click or close call returns.
    bool hidden()
    {
        return testsupport::pumpUntil([&] { return dialog->IsShown() == 0; });
    }

    rt::Ref<player::SettingsDlg> dialog;
    int32_t spanish = 0;
    int32_t italian = 0;
};

TEST_F(SettingsDialog, ShowsTheSettingsAndTheLibrarysLengthsForUnsetBuffers)
{
    EXPECT_EQ(dialog->cmbLanguages->GetStrings(), player::languageNames);
    EXPECT_EQ(dialog->cbLastChannel->GetValue(), 1);
    EXPECT_EQ(dialog->cbStayOnTop->GetValue(), 0);
    EXPECT_EQ(dialog->cbHideSearch->GetValue(), 1);
    EXPECT_EQ(dialog->cbHideFavourites->GetValue(), 0);
    EXPECT_EQ(dialog->cbHideCustom->GetValue(), 1);
    // Both lengths are -1 in the settings, so the spins show what the library uses, the 500 and
    // 5000 from AudioLibrary::SetUp.
    EXPECT_EQ(dialog->spPlayback->GetValue(), 500);
    EXPECT_EQ(dialog->spStream->GetValue(), 5000);
    EXPECT_EQ(dialog->stPlayback->GetLabel(), u"500");
    EXPECT_EQ(dialog->stStream->GetLabel(), u"5000");
    EXPECT_EQ(dialog->cmbLanguages->GetSelection(), 1);
    EXPECT_EQ(dialog->oldLanguage, 1);
    // Filling the controls must not count as a change by the user, or the close box would ask
    // about an untouched dialog.
    EXPECT_EQ(dialog->settingsModified, 0);

    // Each showing starts from the settings it is given.
    show(settingsWith({0, 1, 0, 1, 0, 800, 6000}));
    EXPECT_EQ(dialog->cbLastChannel->GetValue(), 0);
    EXPECT_EQ(dialog->cbStayOnTop->GetValue(), 1);
    EXPECT_EQ(dialog->spPlayback->GetValue(), 800);
    EXPECT_EQ(dialog->spStream->GetValue(), 6000);
    EXPECT_EQ(dialog->stStream->GetLabel(), u"6000");
}

// One move of one spin: the lengths shown, which spin moves and to what value, then both lengths
// expected afterwards.
struct SpinCase {
    const char* name;
    int32_t playback, stream;  // the settings shown
    bool movePlayback;         // else the stream spin
    int32_t to;
    int32_t wantPlayback, wantStream;
};

// The spin being moved keeps its value and the other gives way when less than 500 would lie
// between them. Playback at 4800 pushes a stream of 5000 to 5300; a stream of 2500 pushes a
// playback of 2100 down to 2000. A gap of exactly 500 is enough, so playback at 4500 leaves 5000
// alone.
TEST_F(SettingsDialog, TheStreamBufferStaysHalfASecondAboveThePlaybackBuffer)
{
    const SpinCase cases[] = {
        {"PlaybackPushesStreamUp", 2000, 5000, true, 4800, 4800, 5300},
        {"PlaybackAtTheGapMovesNothing", 2000, 5000, true, 4500, 4500, 5000},
        {"PlaybackBelowTheGap", 2000, 5000, true, 1000, 1000, 5000},
        {"StreamPushesPlaybackDown", 2100, 6000, false, 2500, 2000, 2500},
        {"StreamAtTheGapMovesNothing", 2000, 6000, false, 2500, 2000, 2500},
        {"StreamAboveTheGap", 2100, 6000, false, 9000, 2100, 9000},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        show(settingsWith({1, 0, 1, 1, 1, c.playback, c.stream}));
        // A single spin is moved by hand; any change in the other comes from the dialog's handler.
        spinTo(c.movePlayback ? dialog->spPlayback : dialog->spStream, c.to);
        EXPECT_EQ(dialog->tempSettings->playbackBuffer, c.wantPlayback);
        EXPECT_EQ(dialog->spPlayback->GetValue(), c.wantPlayback);
        EXPECT_EQ(dialog->stPlayback->GetLabel(), rt::toString(int64_t{c.wantPlayback}));
        EXPECT_EQ(dialog->spStream->GetValue(), c.wantStream);
        EXPECT_EQ(dialog->stStream->GetLabel(), rt::toString(int64_t{c.wantStream}));
        if (c.movePlayback && c.wantStream == c.stream)
            EXPECT_EQ(dialog->tempSettings->streamBuffer, c.stream);  // not touched
        else
            EXPECT_EQ(dialog->tempSettings->streamBuffer, c.wantStream);
        EXPECT_EQ(display->settings->playbackBuffer, c.playback);  // only the copy changed
    }
}

// The reset button gives 500 and 5000 to lengths that were set, and leaves a length of -1 as it
// is.
TEST_F(SettingsDialog, ResetToDefaultLeavesLibraryLengthsAlone)
{
    struct ResetCase {
        const char* name;
        int32_t playback, stream, wantPlayback, wantStream, wantModified;
    };
    // In the last case both lengths already equal the defaults, so the reset alters nothing and
    // the modified flag must stay 0.
    const ResetCase cases[] = {
        {"PlaybackOnly", 800, -1, 500, -1, 1},
        {"StreamOnly", -1, 7000, -1, 5000, 1},
        {"Both", 1200, 9000, 500, 5000, 1},
        {"AlreadyDefault", 500, 5000, 500, 5000, 0},
    };
    // The library's stream length is moved away from 5000 so that a library length can be told
    // from the default. AudioLibrary::TearDown restores it.
    audio::TBass::SetConfig(kConfigNetBuffer, 8000);
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        show(settingsWith({1, 0, 1, 1, 1, c.playback, c.stream}));
        click(dialog->btnDefaultBuffer);  // GTK delivers the click at once
        EXPECT_EQ(dialog->tempSettings->playbackBuffer, c.wantPlayback);
        EXPECT_EQ(dialog->tempSettings->streamBuffer, c.wantStream);
        EXPECT_EQ(dialog->settingsModified, c.wantModified);
        // A length left to the library still shows the library's.
        int32_t shownStream = c.wantStream < 0 ? 8000 : c.wantStream;
        // In PlaybackOnly the copy keeps -1 while the spin shows 8000; in Both it shows the
        // default 5000.
        EXPECT_EQ(dialog->spStream->GetValue(), shownStream);
        EXPECT_EQ(dialog->stStream->GetLabel(), rt::toString(int64_t{shownStream}));
    }
}

TEST_F(SettingsDialog, OkAppliesTheCopyAndKeepsAnUntouchedLibraryLength)
{
    // The reference is kept to show later that OK writes into this same object and does not put
    // another in its place.
    rt::Ref<player::TSettings> real = display->settings;
    toggle(dialog->cbStayOnTop);
    // Until OK is clicked the toggle has reached just the dialog's copy.
    EXPECT_EQ(real->stayOnTop, 0);
    click(dialog->btnOK);
    ASSERT_TRUE(hidden());

    EXPECT_EQ(display->settings.get(), real.get());
    // Stay-on-top became 1 while both lengths are still -1, although the spins showed 500 and
    // 5000: displayed library lengths are not saved as chosen ones. The extra parentheses keep the
    // macro from splitting the braces at their commas.
    EXPECT_EQ(valuesOf(*real), (Values{1, 1, 1, 0, 1, -1, -1}));
    EXPECT_EQ(dialog->settingsModified, 0);
    EXPECT_EQ(player::languageId, italian);
    // Applied at once: the window stays on top, the library keeps its lengths.
    EXPECT_NE(display->GetWindowStyleFlag() & kStayOnTop, 0);
    EXPECT_EQ(audio::TBass::GetConfig(kConfigBuffer), 500);
    EXPECT_EQ(audio::TBass::GetConfig(kConfigNetBuffer), 5000);
}

TEST_F(SettingsDialog, CancelDropsTheChanges)
{
    toggle(dialog->cbHideSearch);
    // A check box and a spin are both changed, so that a length as well as a flag has to be
    // dropped.
    spinTo(dialog->spPlayback, 3000);
    click(dialog->btnCancel);
    ASSERT_TRUE(hidden());
    EXPECT_EQ(valuesOf(*display->settings), (Values{1, 0, 1, 0, 1, -1, -1}));
    // The flag has to be cleared along with the changes, because the dialog object is kept and
    // shown again.
    EXPECT_EQ(dialog->settingsModified, 0);
}

TEST_F(SettingsDialog, TheCloseBoxAsksOnlyAfterAChangeAndOnlyYesSaves)
{
    struct CloseCase {
        const char* name;
        bool change;
        int answer;
        int wantQuestions;
        int32_t wantHideCustom;
    };
    // hideOnCustom starts at 1 and the toggle makes it 0 in the copy, so 0 in the display's
    // settings shows that the change was saved. The unchanged case has Yes ready, but no question
    // may come.
    const CloseCase cases[] = {
        {"Unchanged", false, kAnswerYes, 0, 1},
        {"No", true, kAnswerNo, 1, 1},
        {"Yes", true, kAnswerYes, 1, 0},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        show(settingsWith({1, 0, 1, 0, 1, -1, -1}));
        if (c.change)
            toggle(dialog->cbHideCustom);
        // The answerer must be in place before Close, since the question is modal and is put while
        // the close is handled.
        testsupport::ModalAnswerer answerer([&](const testsupport::ModalInfo&) { return c.answer; });
        // 0 asks for a close without force, which lets the dialog refuse destruction and hide
        // instead.
        dialog->Close(0);
        ASSERT_TRUE(hidden());
        EXPECT_EQ(answerer.count(), c.wantQuestions);
        if (answerer.count()) {
            EXPECT_EQ(answerer.last().message,
                      "Settings are modified. Do you want to save changes?");
            EXPECT_EQ(answerer.last().title, "Confirm");
        }
        EXPECT_EQ(display->settings->hideOnCustom, c.wantHideCustom);
        EXPECT_TRUE(dialog->wxObjectPtr);  // hidden, kept for the next SETUP

        // The next showing starts from what was saved.
        dialog->InitSettings(display->settings);
        // After No the box itself was still at 0, so seeing 1 here shows that InitSettings refills
        // it from the settings.
        EXPECT_EQ(dialog->cbHideCustom->GetValue(), c.wantHideCustom);
    }
}

TEST_F(SettingsDialog, TheChosenLanguageIsTakenOnOk)
{
    // Entry 0 is Spanish, while the showing began with Italian at entry 1.
    chooseLanguage(0);
    EXPECT_EQ(dialog->settingsModified, 1);
    click(dialog->btnOK);
    ASSERT_TRUE(hidden());
    EXPECT_EQ(player::languageId, spanish);

    // Going back to the language the showing began with still counts as a change.
    show(display->settings);
    // OK made Spanish current, so this showing begins at entry 0: the first choice leaves it and
    // the second returns to it.
    chooseLanguage(1);
    chooseLanguage(0);
    EXPECT_EQ(dialog->settingsModified, 1);
}

// English is not among the two offered ids, so no entry is selected. OK must then keep the current
// language and not take an id from the list.
TEST_F(SettingsDialog, ALanguageWithoutAnEntryIsNotReplacedByTheFirstEntry)
{
    int32_t english = languageCode(u"en");
    player::languageId = english;
    show(settingsWith({1, 0, 1, 0, 1, -1, -1}));
    EXPECT_EQ(dialog->cmbLanguages->GetSelection(), -1);
    // Another setting is changed as well; its saved value proves that OK did its work while the
    // language stayed.
    toggle(dialog->cbLastChannel);
    click(dialog->btnOK);
    ASSERT_TRUE(hidden());
    EXPECT_EQ(display->settings->rememberLastPlayed, 0);
    EXPECT_EQ(player::languageId, english);
}

// Calls UpdateSettings on the display directly, without a dialog in between.
class DisplaySettings : public AudioLibrary {};

TEST_F(DisplaySettings, AppliesStayOnTopAndTheBufferLengthsThatAreSet)
{
    struct ApplyCase {
        const char* name;
        int32_t stayOnTop, playback, stream;
        int32_t wantBuffer, wantNetBuffer;
    };
    // Lengths above zero are handed to the library, while -1 and 0 leave its own in force.
    // Stay-on-top alternates between the cases, so on the same window the style bit is both set
    // and cleared.
    const ApplyCase cases[] = {
        {"LibraryLengthsKept", 1, -1, -1, 500, 5000},
        {"BothSet", 0, 800, 6000, 800, 6000},
        {"ZeroIsUnset", 1, 0, 0, 500, 5000},
        {"StreamOnly", 0, -1, 12000, 500, 12000},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The library keeps a length until it is set again. Without this reset, ZeroIsUnset would
        // find the 800 and 6000 left by BothSet.
        audio::TBass::SetConfig(kConfigBuffer, 500);
        audio::TBass::SetConfig(kConfigNetBuffer, 5000);
        display->settings = settingsWith({1, c.stayOnTop, 1, 1, 1, c.playback, c.stream});
        display->UpdateSettings();
        EXPECT_EQ(audio::TBass::GetConfig(kConfigBuffer), c.wantBuffer);
        EXPECT_EQ(audio::TBass::GetConfig(kConfigNetBuffer), c.wantNetBuffer);
        int32_t style = display->GetWindowStyleFlag();
        // Both sides are reduced to true or false, because the masked style is 0x8000 and not 1
        // when the bit is set.
        EXPECT_EQ((style & kStayOnTop) != 0, c.stayOnTop != 0);
        EXPECT_NE(style & kNoTaskBarButton, 0);  // the other bits stay
    }
}

// Two kinds of unchanged lengths are tried: unset ones, and 500 and 5000, which equal what the
// library already uses. Neither may replace the stream object.
TEST_F(DisplaySettings, UnchangedLengthsDoNotReopenTheStream)
{
    auto stream = rt::make<audio::TBassStream>();
    display->audioStream = stream;
    // A channel and a name are given so that a reopening would have something to open.
    display->currentChannel = u"http://127.0.0.1:9/never-opened";
    display->chanName = u"Station";
    for (const Values& v : {Values{1, 0, 1, 1, 1, -1, -1}, Values{1, 0, 1, 1, 1, 500, 5000}}) {
        display->settings = settingsWith(v);
        display->UpdateSettings();
        // Comparing the pointers catches a new stream put in place of the old one, even if the two
        // looked alike.
        EXPECT_EQ(display->audioStream.get(), stream.get());
        EXPECT_EQ(audio::TBass::GetConfig(kConfigBuffer), 500);
        EXPECT_EQ(audio::TBass::GetConfig(kConfigNetBuffer), 5000);
    }
    // The display gives up the stream before TearDown destroys the window.
    display->audioStream = {};
}

}  // namespace
