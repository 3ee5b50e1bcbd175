#pragma once
// The settings dialog ("Setup"): edits a copy of the display window's
// settings; OK applies it at once, Cancel and No drop it. Made on the first
// SETUP and kept, hidden, until the player closes.

#include "player/forms/SettingsDlgBase.h"

namespace player {

class TSettings;

class SettingsDlg : public SettingsDlgBase {
public:
    rt::Ref<TSettings> tempSettings;
    rt::Ref<TSettings> realSettings;
    int32_t settingsModified = 0;
    int32_t oldLanguage = 0;
    int32_t DEFAULT_STREAM = 5000;
    int32_t DEFAULT_PLAYBACK = 500;

    int32_t OnInit() override;
    // Prepares one showing from a fresh copy of settings.
    void InitSettings(const rt::Ref<TSettings>& settings);
    // Applies the edited copy to the display window's settings.
    void SaveSettings();
    void UpdateBufferLabels(int32_t playback, int32_t stream);

    int32_t OnClose(const rt::Ref<gui::wxCloseEvent>& event) override;
    int32_t OnRememberLastCheck(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnStayOnTopCheck(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnHideSearchCheck(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnHideFavouritesCheck(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnHideCustomCheck(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnPlaybackSpin(const rt::Ref<gui::wxSpinEvent>& event) override;
    int32_t OnStreamSpin(const rt::Ref<gui::wxSpinEvent>& event) override;
    int32_t OnDefaultBufferClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnLanguageChoice(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnOKClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnCancelClick(const rt::Ref<gui::wxCommandEvent>& event) override { return onCancelClick(event); }
    int32_t onCancelClick(const rt::Ref<gui::wxCommandEvent>& event);
};

}  // namespace player
