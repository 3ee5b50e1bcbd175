// The settings dialog: edits a copy of the display window's settings, keeps
// the stream buffer at least 500 ms above the playback buffer, and applies
// the copy on OK or on a confirmed close.

#include "player/dialogs/SettingsDlg.h"

#include "gui/controls/ControlEvents.h"
#include "gui/controls/wxButton.h"
#include "gui/controls/wxCheckBox.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxSpinButton.h"
#include "gui/controls/wxStaticText.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/windows/wxSizer.h"
#include "player/PlayerGlobals.h"
#include "player/Translate.h"
#include "player/display/KSMainFrame.h"
#include "player/store/TSettings.h"
#include "wrappers/audio/BassNumbers.h"
#include "wrappers/audio/TBass.h"

namespace player {

namespace {

// Milliseconds by which the stream spinner must exceed the playback spinner; the two spin handlers
// keep it by moving the other spinner. A difference of exactly 500 is allowed.
constexpr int32_t kBufferGap = 500;

}  // namespace

int32_t SettingsDlg::OnInit()
{
    SettingsDlgBase::OnInit();
    // The position of a name here is later used as an index into languageIds, so both lists must
    // stay in the same order.
    cmbLanguages->AppendItems(languageNames);
    // With these ranges a correction lands inside the other spinner's range: the lowest stream,
    // 2500, pushes playback down to 2000, and the highest playback, 5000, pushes stream up to
    // 5500.
    spPlayback->SetRange(500, 5000);
    spStream->SetRange(2500, 15000);
    return 0;
}

// Must run before each showing, with settings not null: the handlers write to tempSettings and
// SaveSettings writes through realSettings, and both are set here.
void SettingsDlg::InitSettings(const rt::Ref<TSettings>& settings)
{
    settingsModified = 0;
    realSettings = settings;
    tempSettings = settings->Copy();

    cbLastChannel->SetValue(tempSettings->rememberLastPlayed);
    cbStayOnTop->SetValue(tempSettings->stayOnTop);
    cbHideSearch->SetValue(tempSettings->hideOnSearch);
    cbHideFavourites->SetValue(tempSettings->hideOnFavourites);
    cbHideCustom->SetValue(tempSettings->hideOnCustom);

    // A setting left to the library shows the library's current length.
    int32_t playback = tempSettings->playbackBuffer;
    // Only the spinner gets the library's length. The copy keeps its negative value, so saving
    // without touching the buffers still leaves the choice to the library.
    spPlayback->SetValue(playback < 0 ? audio::TBass::GetConfig(audio::BASS_OPTION_PLAYBACK_BUFFER)
                                      : playback);
    int32_t stream = tempSettings->streamBuffer;
    spStream->SetValue(stream < 0 ? audio::TBass::GetConfig(audio::BASS_OPTION_NET_BUFFER) : stream);
    UpdateBufferLabels(spPlayback->GetValue(), spStream->GetValue());

    // A language with no entry selects none, so that OK cannot silently
    // switch to whichever entry happened to be selected.
    oldLanguage = -1;
    for (size_t i = 0; i < languageIds.size(); ++i) {
        if (languageIds[i] == languageId) {
            oldLanguage = static_cast<int32_t>(i);
            break;
        }
    }
    cmbLanguages->SetSelection(oldLanguage);
}

void SettingsDlg::SaveSettings()
{
    // Copies the values into the existing settings object instead of replacing it, so other
    // holders of that object see them too.
    realSettings->Set(*tempSettings);
    // With no selection (-1) the current language stays as it is.
    int32_t selection = cmbLanguages->GetSelection();
    if (selection >= 0 && selection < static_cast<int32_t>(languageIds.size()))
        languageId = languageIds[selection];
    // Comes after both the settings and languageId are written, so the window updates from the new
    // values.
    mainFrame->UpdateSettings();
    settingsModified = 0;
}

void SettingsDlg::UpdateBufferLabels(int32_t playback, int32_t stream)
{
    stPlayback->SetLabel(rt::toString(int64_t{playback}));
    stStream->SetLabel(rt::toString(int64_t{stream}));
}

int32_t SettingsDlg::OnClose(const rt::Ref<gui::wxCloseEvent>&)
{
    // Answering No leaves the edited copy and the flag as they are; the next InitSettings replaces
    // the copy and resets the flag.
    if (settingsModified) {
        int32_t answer =
            gui::wxMessageBox(tr(u"Settings are modified. Do you want to save changes?"),
                              tr(u"Confirm"), gui::wxYES_NO | gui::wxICON_QUESTION,
                              rt::Ref<gui::wxWindow>(this), -1, -1);
        if (answer == gui::wxYES)
            SaveSettings();
    }
    // Hidden, not destroyed: the next SETUP shows the same dialog.
    Hide();
    return 0;
}

int32_t SettingsDlg::OnRememberLastCheck(const rt::Ref<gui::wxCommandEvent>&)
{
    // Like the other check boxes, this changes only the copy. Ticking and unticking still counts
    // as modified, because the flag isn't compared with the original value.
    tempSettings->rememberLastPlayed = cbLastChannel->GetValue();
    settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnStayOnTopCheck(const rt::Ref<gui::wxCommandEvent>&)
{
    tempSettings->stayOnTop = cbStayOnTop->GetValue();
    settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnHideSearchCheck(const rt::Ref<gui::wxCommandEvent>&)
{
    tempSettings->hideOnSearch = cbHideSearch->GetValue();
    settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnHideFavouritesCheck(const rt::Ref<gui::wxCommandEvent>&)
{
    tempSettings->hideOnFavourites = cbHideFavourites->GetValue();
    settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnHideCustomCheck(const rt::Ref<gui::wxCommandEvent>&)
{
    tempSettings->hideOnCustom = cbHideCustom->GetValue();
    settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnPlaybackSpin(const rt::Ref<gui::wxSpinEvent>& event)
{
    int32_t playback = event->GetPosition();
    tempSettings->playbackBuffer = playback;
    // Playback 4800 with stream 5000: 4500 is below 4800, so stream moves up to 5300. This also
    // turns a stream length left to the library into a fixed one.
    if (spStream->GetValue() - kBufferGap < playback) {
        tempSettings->streamBuffer = playback + kBufferGap;
        spStream->SetValue(tempSettings->streamBuffer);
    }
    // The stream value is read back after the possible correction, so its label shows the moved
    // spinner.
    UpdateBufferLabels(playback, spStream->GetValue());
    gSizer1->Layout();
    settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnStreamSpin(const rt::Ref<gui::wxSpinEvent>& event)
{
    int32_t stream = event->GetPosition();
    tempSettings->streamBuffer = stream;
    // The mirror case, where playback gives way: stream 3000 with playback 4000 is below 4500, so
    // playback drops to 2500.
    if (stream < spPlayback->GetValue() + kBufferGap) {
        tempSettings->playbackBuffer = stream - kBufferGap;
        spPlayback->SetValue(tempSettings->playbackBuffer);
    }
    UpdateBufferLabels(spPlayback->GetValue(), stream);
    gSizer1->Layout();
    settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnDefaultBufferClick(const rt::Ref<gui::wxCommandEvent>&)
{
    // A length left to the library (-1) stays so.
    if (tempSettings->streamBuffer > 0 && tempSettings->streamBuffer != DEFAULT_STREAM) {
        // The flag is set only when a length really changes, so pressing the button on default
        // values causes no question on closing.
        tempSettings->streamBuffer = DEFAULT_STREAM;
        spStream->SetValue(DEFAULT_STREAM);
        settingsModified = 1;
    }
    if (tempSettings->playbackBuffer > 0 && tempSettings->playbackBuffer != DEFAULT_PLAYBACK) {
        tempSettings->playbackBuffer = DEFAULT_PLAYBACK;
        spPlayback->SetValue(DEFAULT_PLAYBACK);
        settingsModified = 1;
    }
    // Taken from the spinners, not the copy, which may hold -1.
    UpdateBufferLabels(spPlayback->GetValue(), spStream->GetValue());
    gSizer1->Layout();
    return 0;
}

int32_t SettingsDlg::OnLanguageChoice(const rt::Ref<gui::wxCommandEvent>& event)
{
    // Returning to the first language doesn't clear the flag, since other settings may have been
    // edited meanwhile. When oldLanguage is -1, picking any entry counts as a change.
    if (event->GetSelection() != oldLanguage)
        settingsModified = 1;
    return 0;
}

int32_t SettingsDlg::OnOKClick(const rt::Ref<gui::wxCommandEvent>&)
{
    if (settingsModified)
        SaveSettings();
    Hide();
    return 0;
}

int32_t SettingsDlg::onCancelClick(const rt::Ref<gui::wxCommandEvent>&)
{
    // The controls and the copy keep the dropped edits while hidden; InitSettings refills them for
    // the next showing.
    settingsModified = 0;
    Hide();
    return 0;
}

}  // namespace player
