// The settings dialog's form: four boxes in a two by two grid (general,
// hide on play, audio buffers, language) above Cancel and OK, and the twelve
// events that reach the dialog's handlers.

#include "player/forms/SettingsDlgBase.h"

#include "gui/controls/ControlEvents.h"
#include "gui/controls/wxButton.h"
#include "gui/controls/wxCheckBox.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxSpinButton.h"
#include "gui/controls/wxStaticBox.h"
#include "gui/controls/wxStaticText.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/system/Translation.h"
#include "gui/windows/wxSizer.h"
#include "player/DebugLog.h"

namespace player {

namespace {

constexpr int32_t kHorizontal = 4;
constexpr int32_t kVertical = 8;
constexpr int32_t kBothDirections = 12;
constexpr int32_t kGrowSpecified = 1;
constexpr int32_t kAll = 0xF0;
constexpr int32_t kExpand = 0x2000;
constexpr int32_t kAlignRight = 0x200;
constexpr int32_t kCentreVertical = 0x800;
constexpr int32_t kCentreHorizontal = 0x100;
constexpr int32_t kBorder = 5;
constexpr int32_t kCentredText = 0x100;
// Vertical, arrow keys, wrapping round at the ends.
constexpr int32_t kSpinStyle = 0x0008 | 0x4000 | 0x8000;

rt::String tr(const rt::String& text) { return gui::wxGetTranslation(text, u""); }

rt::Ref<SettingsDlgBase> dialogOf(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<SettingsDlgBase>(event->sink);
}

int32_t askForOverride(const rt::Ref<gui::wxEvent>& event, const char16_t* name)
{
    debugLog(rt::String(u"Please override SettingsDlg.") + name + u"()");
    return event->Skip(1);
}

}  // namespace

int32_t SettingsDlgBase::OnInit()
{
    rt::Ref<gui::wxWindow> self(this);
    rt::Ref<gui::wxBoxSizer> mainSizer = gui::wxBoxSizer::CreateBoxSizer(kVertical);
    auto grid = rt::make<gui::wxFlexGridSizer>();
    grid->CreateRC(2, 2, 0, 0);
    grid->SetFlexibleDirection(kBothDirections);
    grid->SetNonFlexibleGrowMode(kGrowSpecified);

    rt::Ref<gui::wxStaticBoxSizer> general =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(kVertical, self, tr(u"General"));
    cbLastChannel = gui::wxCheckBox::CreateCheckBox(self, -1, tr(u"Remember Last Played"), -1, -1,
                                                    -1, -1, 0);
    general->Add(cbLastChannel, 0, kAll, kBorder);
    cbStayOnTop = gui::wxCheckBox::CreateCheckBox(self, -1, tr(u"Stay On Top"), -1, -1, -1, -1, 0);
    general->Add(cbStayOnTop, 0, kAll, kBorder);
    grid->AddSizer(general, 0, kExpand | kAll, kBorder);

    rt::Ref<gui::wxStaticBoxSizer> hide =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(kVertical, self, tr(u"Hide Search On Play"));
    cbHideSearch = gui::wxCheckBox::CreateCheckBox(self, -1, tr(u"Search"), -1, -1, -1, -1, 0);
    hide->Add(cbHideSearch, 0, kAll, kBorder);
    cbHideFavourites =
        gui::wxCheckBox::CreateCheckBox(self, -1, tr(u"Favourites"), -1, -1, -1, -1, 0);
    hide->Add(cbHideFavourites, 0, kAll, kBorder);
    cbHideCustom = gui::wxCheckBox::CreateCheckBox(self, -1, tr(u"Custom"), -1, -1, -1, -1, 0);
    hide->Add(cbHideCustom, 0, kAll, kBorder);
    grid->AddSizer(hide, 1, kExpand | kAll, kBorder);

    rt::Ref<gui::wxStaticBoxSizer> buffers =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(kVertical, self, tr(u"Audio Buffer"));
    gSizer1 = rt::make<gui::wxGridSizer>();
    gSizer1->CreateRC(2, 2, 0, 0);
    m_staticText7 = gui::wxStaticText::CreateStaticText(self, -1, tr(u"Playback Buffer (ms)"), -1,
                                                        -1, -1, -1, 0);
    gSizer1->Add(m_staticText7, 1, kAlignRight | kCentreVertical | kAll, kBorder);
    szPlayback = gui::wxBoxSizer::CreateBoxSizer(kHorizontal);
    stPlayback = gui::wxStaticText::CreateStaticText(self, -1, u"", -1, -1, -1, -1, 0);
    szPlayback->Add(stPlayback, 0, kCentreVertical | kAll, kBorder);
    spPlayback = gui::wxSpinButton::CreateSpinButton(self, -1, -1, -1, -1, -1, kSpinStyle);
    szPlayback->Add(spPlayback, 0, kCentreVertical | kAll, kBorder);
    gSizer1->AddSizer(szPlayback, 1, kAlignRight | kCentreVertical, kBorder);
    m_staticText8 = gui::wxStaticText::CreateStaticText(self, -1, tr(u"Stream Buffer (ms)"), -1, -1,
                                                        -1, -1, 0);
    gSizer1->Add(m_staticText8, 1, kAlignRight | kCentreVertical | kAll, kBorder);
    rt::Ref<gui::wxBoxSizer> szStream = gui::wxBoxSizer::CreateBoxSizer(kHorizontal);
    stStream = gui::wxStaticText::CreateStaticText(self, -1, u"", -1, -1, -1, -1, 0);
    szStream->Add(stStream, 0, kCentreVertical | kAll, kBorder);
    spStream = gui::wxSpinButton::CreateSpinButton(self, -1, -1, -1, -1, -1, kSpinStyle);
    szStream->Add(spStream, 0, kCentreVertical | kAll, kBorder);
    gSizer1->AddSizer(szStream, 1, kAlignRight | kCentreVertical, kBorder);
    buffers->AddSizer(gSizer1, 1, kExpand, kBorder);
    btnDefaultBuffer = gui::wxButton::CreateButton(self, -1, tr(u"Reset to Default"), -1, -1, -1,
                                                   -1, 0);
    buffers->Add(btnDefaultBuffer, 0, kCentreHorizontal | kAll, kBorder);
    grid->AddSizer(buffers, 1, kExpand | kAll, kBorder);

    rt::Ref<gui::wxStaticBoxSizer> language =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(kVertical, self, tr(u"Language"));
    cmbLanguages = gui::wxChoice::CreateChoice(self, -1, {}, -1, -1, -1, -1, 0);
    cmbLanguages->SetSelection(0);
    language->Add(cmbLanguages, 1, kExpand | kAll, kBorder);
    m_staticText6 = gui::wxStaticText::CreateStaticText(self, -1, tr(u"Restart to see changes"), -1,
                                                        -1, -1, -1, kCentredText);
    language->Add(m_staticText6, 1, kExpand | kAll, kBorder);
    grid->AddSizer(language, 0, kExpand | kAll, kBorder);

    mainSizer->AddSizer(grid, 1, kExpand, kBorder);
    rt::Ref<gui::wxBoxSizer> buttonColumn = gui::wxBoxSizer::CreateBoxSizer(kVertical);
    rt::Ref<gui::wxBoxSizer> buttonRow = gui::wxBoxSizer::CreateBoxSizer(kHorizontal);
    btnCancel = gui::wxButton::CreateButton(self, -1, tr(u"Cancel"), -1, -1, -1, -1, 0);
    buttonRow->Add(btnCancel, 0, kAll, kBorder);
    btnOK = gui::wxButton::CreateButton(self, -1, tr(u"OK"), -1, -1, -1, -1, 0);
    buttonRow->Add(btnOK, 0, kAll, kBorder);
    buttonColumn->AddSizer(buttonRow, 0, kAlignRight, kBorder);
    mainSizer->AddSizer(buttonColumn, 0, kExpand, kBorder);

    SetSizer(mainSizer, 1);
    Layout();
    mainSizer->Fit(self);

    // The close request is the dialog's own; the controls' events go to it.
    ConnectNoId(gui::wxEVT_CLOSE_WINDOW, &SettingsDlgBase::_OnClose, {});
    rt::Ref<gui::wxEvtHandler> sink(this);
    cbLastChannel->ConnectAny(gui::wxEVT_COMMAND_CHECKBOX_CLICKED,
                              &SettingsDlgBase::_OnRememberLastCheck, {}, sink);
    cbStayOnTop->ConnectAny(gui::wxEVT_COMMAND_CHECKBOX_CLICKED,
                            &SettingsDlgBase::_OnStayOnTopCheck, {}, sink);
    cbHideSearch->ConnectAny(gui::wxEVT_COMMAND_CHECKBOX_CLICKED,
                             &SettingsDlgBase::_OnHideSearchCheck, {}, sink);
    cbHideFavourites->ConnectAny(gui::wxEVT_COMMAND_CHECKBOX_CLICKED,
                                 &SettingsDlgBase::_OnHideFavouritesCheck, {}, sink);
    cbHideCustom->ConnectAny(gui::wxEVT_COMMAND_CHECKBOX_CLICKED,
                             &SettingsDlgBase::_OnHideCustomCheck, {}, sink);
    spPlayback->ConnectAny(gui::wxEVT_SPIN, &SettingsDlgBase::_OnPlaybackSpin, {}, sink);
    spStream->ConnectAny(gui::wxEVT_SPIN, &SettingsDlgBase::_OnStreamSpin, {}, sink);
    btnDefaultBuffer->ConnectAny(gui::wxEVT_COMMAND_BUTTON_CLICKED,
                                 &SettingsDlgBase::_OnDefaultBufferClick, {}, sink);
    btnCancel->ConnectAny(gui::wxEVT_COMMAND_BUTTON_CLICKED, &SettingsDlgBase::_OnCancelClick, {},
                          sink);
    btnOK->ConnectAny(gui::wxEVT_COMMAND_BUTTON_CLICKED, &SettingsDlgBase::_OnOKClick, {}, sink);
    cmbLanguages->ConnectAny(gui::wxEVT_COMMAND_CHOICE_SELECTED,
                             &SettingsDlgBase::_OnLanguageChoice, {}, sink);
    return 0;
}

int32_t SettingsDlgBase::_OnClose(const rt::Ref<gui::wxEvent>& event)
{
    // Connected on the dialog itself without a sink.
    return rt::cast<SettingsDlgBase>(event->parent)->OnClose(rt::cast<gui::wxCloseEvent>(event));
}

int32_t SettingsDlgBase::_OnRememberLastCheck(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnRememberLastCheck(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnStayOnTopCheck(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnStayOnTopCheck(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnHideSearchCheck(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnHideSearchCheck(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnHideFavouritesCheck(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnHideFavouritesCheck(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnHideCustomCheck(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnHideCustomCheck(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnPlaybackSpin(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnPlaybackSpin(rt::cast<gui::wxSpinEvent>(event));
}

int32_t SettingsDlgBase::_OnStreamSpin(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnStreamSpin(rt::cast<gui::wxSpinEvent>(event));
}

int32_t SettingsDlgBase::_OnDefaultBufferClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnDefaultBufferClick(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnLanguageChoice(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnLanguageChoice(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnCancelClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnCancelClick(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::_OnOKClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnOKClick(rt::cast<gui::wxCommandEvent>(event));
}

int32_t SettingsDlgBase::OnClose(const rt::Ref<gui::wxCloseEvent>& event)
{
    return askForOverride(event, u"OnClose");
}

int32_t SettingsDlgBase::OnRememberLastCheck(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnRememberLastCheck");
}

int32_t SettingsDlgBase::OnStayOnTopCheck(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnStayOnTopCheck");
}

int32_t SettingsDlgBase::OnHideSearchCheck(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnHideSearchCheck");
}

int32_t SettingsDlgBase::OnHideFavouritesCheck(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnHideFavouritesCheck");
}

int32_t SettingsDlgBase::OnHideCustomCheck(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnHideCustomCheck");
}

int32_t SettingsDlgBase::OnPlaybackSpin(const rt::Ref<gui::wxSpinEvent>& event)
{
    return askForOverride(event, u"OnPlaybackSpin");
}

int32_t SettingsDlgBase::OnStreamSpin(const rt::Ref<gui::wxSpinEvent>& event)
{
    return askForOverride(event, u"OnStreamSpin");
}

int32_t SettingsDlgBase::OnDefaultBufferClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnDefaultBufferClick");
}

int32_t SettingsDlgBase::OnLanguageChoice(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnLanguageChoice");
}

int32_t SettingsDlgBase::OnCancelClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnCancelClick");
}

int32_t SettingsDlgBase::OnOKClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnOKClick");
}

}  // namespace player
