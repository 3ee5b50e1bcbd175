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
#include "gui/core/ToolkitNumbers.h"
#include "gui/windows/wxSizer.h"
#include "player/DebugLog.h"
#include "player/Translate.h"

namespace player {

namespace {

// Margin in pixels, counted only on the sides an item's flags name. With wxALL it gives 5 on each
// side; with wxEXPAND or an alignment alone it adds nothing.
constexpr int32_t kBorder = 5;
// Vertical, arrow keys, wrapping round at the ends.
constexpr int32_t kSpinStyle = gui::wxSP_VERTICAL | gui::wxSP_ARROW_KEYS | gui::wxSP_WRAP;

// For events connected with the dialog as sink, which is every one in connectEvents but the close
// request.
rt::Ref<SettingsDlgBase> dialogOf(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<SettingsDlgBase>(event->sink);
}

// Logs, for example, "Please override SettingsDlg.OnOKClick()" and then lets the event go on. The
// name is plain text, so it must be changed by hand when a handler is renamed.
int32_t askForOverride(const rt::Ref<gui::wxEvent>& event, const char16_t* name)
{
    debugLog(rt::String(u"Please override SettingsDlg.") + name + u"()");
    return event->Skip(1);
}

// Translates the label itself, so callers pass the untranslated English text. The check box
// becomes a child of the given window; the sizer only places it.
rt::Ref<gui::wxCheckBox> checkBox(const rt::Ref<gui::wxWindow>& parent, const rt::String& label,
                                  const rt::Ref<gui::wxSizer>& box)
{
    rt::Ref<gui::wxCheckBox> check =
        gui::wxCheckBox::CreateCheckBox(parent, -1, tr(label), -1, -1, -1, -1, 0);
    box->Add(check, 0, gui::wxALL, kBorder);
    return check;
}

// Like the other box builders, this writes its controls into the dialog's public fields and
// returns only the sizer. connectEvents later uses those fields, so a control left out here must
// lose its connection there too.
rt::Ref<gui::wxSizer> generalBox(SettingsDlgBase& dialog, const rt::Ref<gui::wxWindow>& self)
{
    // The sizer makes its static box as it is created, before the check boxes it surrounds, so the
    // frame lies behind them and doesn't cover them.
    rt::Ref<gui::wxStaticBoxSizer> box =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(gui::wxVERTICAL, self, tr(u"General"));
    dialog.cbLastChannel = checkBox(self, u"Remember Last Played", box);
    dialog.cbStayOnTop = checkBox(self, u"Stay On Top", box);
    return box;
}

rt::Ref<gui::wxSizer> hideBox(SettingsDlgBase& dialog, const rt::Ref<gui::wxWindow>& self)
{
    rt::Ref<gui::wxStaticBoxSizer> box =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(gui::wxVERTICAL, self,
                                                    tr(u"Hide Search On Play"));
    // The order of these calls is the order from top to bottom on screen.
    dialog.cbHideSearch = checkBox(self, u"Search", box);
    dialog.cbHideFavourites = checkBox(self, u"Favourites", box);
    dialog.cbHideCustom = checkBox(self, u"Custom", box);
    return box;
}

// A label and a spin beside it, in a row of their own.
rt::Ref<gui::wxBoxSizer> spinRow(const rt::Ref<gui::wxWindow>& self,
                                 rt::Ref<gui::wxStaticText>& label,
                                 rt::Ref<gui::wxSpinButton>& spin)
{
    // Both controls go back through the reference parameters, so the caller hands over the dialog
    // fields to be filled, and the row itself is the return value.
    rt::Ref<gui::wxBoxSizer> row = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    // Starts blank. A wxSpinButton is only a pair of arrows with no number of its own, so this
    // text beside it is the place to show a value.
    label = gui::wxStaticText::CreateStaticText(self, -1, u"", -1, -1, -1, -1, 0);
    row->Add(label, 0, gui::wxALIGN_CENTER_VERTICAL | gui::wxALL, kBorder);
    // No range or value is set here, so the spin keeps the toolkit's default of 0 to 100 until
    // SetRange is called. With wrapping on, a step up from the maximum lands on the minimum.
    spin = gui::wxSpinButton::CreateSpinButton(self, -1, -1, -1, -1, -1, kSpinStyle);
    row->Add(spin, 0, gui::wxALIGN_CENTER_VERTICAL | gui::wxALL, kBorder);
    return row;
}

// Nests three levels: the titled box holds the grid and the button, and the grid holds two
// captions and two spin rows.
rt::Ref<gui::wxSizer> bufferBox(SettingsDlgBase& dialog, const rt::Ref<gui::wxWindow>& self)
{
    rt::Ref<gui::wxStaticBoxSizer> box =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(gui::wxVERTICAL, self, tr(u"Audio Buffer"));
    dialog.gSizer1 = rt::make<gui::wxGridSizer>();
    // Two rows by two columns without gaps. Cells fill from left to right, then down, so the four
    // additions below give the playback caption and its spin, then the stream caption and its
    // spin. Swapping two of them would put a caption beside the wrong spin. A plain grid sizer
    // also makes every cell as large as the largest.
    dialog.gSizer1->CreateRC(2, 2, 0, 0);
    // Holds alignment only and names no side, so the border passed along with it has no effect.
    constexpr int32_t kRightCentred = gui::wxALIGN_RIGHT | gui::wxALIGN_CENTER_VERTICAL;
    dialog.m_staticText7 = gui::wxStaticText::CreateStaticText(
        self, -1, tr(u"Playback Buffer (ms)"), -1, -1, -1, -1, 0);
    dialog.gSizer1->Add(dialog.m_staticText7, 1, kRightCentred, kBorder);
    // This row is kept in a field, so it can be reached again after the build; the stream row
    // below is handed straight to the grid.
    dialog.szPlayback = spinRow(self, dialog.stPlayback, dialog.spPlayback);
    dialog.gSizer1->AddSizer(dialog.szPlayback, 1, kRightCentred, kBorder);
    dialog.m_staticText8 = gui::wxStaticText::CreateStaticText(
        self, -1, tr(u"Stream Buffer (ms)"), -1, -1, -1, -1, 0);
    dialog.gSizer1->Add(dialog.m_staticText8, 1, kRightCentred, kBorder);
    dialog.gSizer1->AddSizer(spinRow(self, dialog.stStream, dialog.spStream), 1, kRightCentred,
                             kBorder);
    // Proportion 1 gives the grid the spare height of the box, while the button below keeps its
    // natural height.
    box->AddSizer(dialog.gSizer1, 1, gui::wxEXPAND, kBorder);
    dialog.btnDefaultBuffer = gui::wxButton::CreateButton(self, -1, tr(u"Reset to Default"), -1,
                                                          -1, -1, -1, 0);
    box->Add(dialog.btnDefaultBuffer, 0, gui::wxALIGN_CENTER_HORIZONTAL | gui::wxALL, kBorder);
    return box;
}

rt::Ref<gui::wxSizer> languageBox(SettingsDlgBase& dialog, const rt::Ref<gui::wxWindow>& self)
{
    rt::Ref<gui::wxStaticBoxSizer> box =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(gui::wxVERTICAL, self, tr(u"Language"));
    // The list starts with no entries and OnInit adds none, so the languages have to be filled in
    // after the form is built.
    dialog.cmbLanguages = gui::wxChoice::CreateChoice(self, -1, {}, -1, -1, -1, -1, 0);
    dialog.cmbLanguages->SetSelection(0);
    box->Add(dialog.cmbLanguages, 1, gui::wxEXPAND, kBorder);
    // Every caption is passed through tr once, while the form is being built, so a new language
    // choice doesn't alter the text already on screen.
    dialog.m_staticText6 = gui::wxStaticText::CreateStaticText(
        self, -1, tr(u"Restart to see changes"), -1, -1, -1, -1, gui::wxALIGN_CENTER_HORIZONTAL);
    box->Add(dialog.m_staticText6, 1, gui::wxEXPAND, kBorder);
    return box;
}

// Cancel and OK at the right, below the grid.
rt::Ref<gui::wxSizer> buttonColumn(SettingsDlgBase& dialog, const rt::Ref<gui::wxWindow>& self)
{
    // Two sizers are needed: the row sets the buttons side by side, and the vertical column around
    // it gives the row free width in which to align right.
    rt::Ref<gui::wxBoxSizer> column = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    rt::Ref<gui::wxBoxSizer> row = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    // Both buttons take the id -1 and not wxID_CANCEL or wxID_OK, so the dialog's built-in closing
    // for those ids isn't set off. Ending the dialog is up to the click handlers.
    dialog.btnCancel = gui::wxButton::CreateButton(self, -1, tr(u"Cancel"), -1, -1, -1, -1, 0);
    row->Add(dialog.btnCancel, 0, gui::wxALL, kBorder);
    dialog.btnOK = gui::wxButton::CreateButton(self, -1, tr(u"OK"), -1, -1, -1, -1, 0);
    row->Add(dialog.btnOK, 0, gui::wxALL, kBorder);
    column->AddSizer(row, 0, gui::wxALIGN_RIGHT, kBorder);
    return column;
}

// The close request is the dialog's own; the controls' events go to it.
void connectEvents(SettingsDlgBase& dialog)
{
    // Each event number must suit the cast in its static handler: check, click and choice events
    // arrive as wxCommandEvent, the two spins as wxSpinEvent. Each control is used without a
    // check, so every field must have been filled first.
    constexpr int32_t kCheck = gui::wxEVT_COMMAND_CHECKBOX_CLICKED;
    constexpr int32_t kClick = gui::wxEVT_COMMAND_BUTTON_CLICKED;
    using Form = SettingsDlgBase;
    // The empty last argument stands where the others have theirs before the sink. With no sink
    // given, _OnClose reads event->parent instead.
    dialog.ConnectNoId(gui::wxEVT_CLOSE_WINDOW, &Form::_OnClose, {});
    rt::Ref<gui::wxEvtHandler> sink(&dialog);
    dialog.cbLastChannel->ConnectAny(kCheck, &Form::_OnRememberLastCheck, {}, sink);
    dialog.cbStayOnTop->ConnectAny(kCheck, &Form::_OnStayOnTopCheck, {}, sink);
    dialog.cbHideSearch->ConnectAny(kCheck, &Form::_OnHideSearchCheck, {}, sink);
    dialog.cbHideFavourites->ConnectAny(kCheck, &Form::_OnHideFavouritesCheck, {}, sink);
    dialog.cbHideCustom->ConnectAny(kCheck, &Form::_OnHideCustomCheck, {}, sink);
    // Both spins send the same event number but go to separate handlers, so neither handler has to
    // ask which spin moved.
    dialog.spPlayback->ConnectAny(gui::wxEVT_SPIN, &Form::_OnPlaybackSpin, {}, sink);
    dialog.spStream->ConnectAny(gui::wxEVT_SPIN, &Form::_OnStreamSpin, {}, sink);
    dialog.btnDefaultBuffer->ConnectAny(kClick, &Form::_OnDefaultBufferClick, {}, sink);
    dialog.btnCancel->ConnectAny(kClick, &Form::_OnCancelClick, {}, sink);
    dialog.btnOK->ConnectAny(kClick, &Form::_OnOKClick, {}, sink);
    dialog.cmbLanguages->ConnectAny(gui::wxEVT_COMMAND_CHOICE_SELECTED, &Form::_OnLanguageChoice,
                                    {}, sink);
}

}  // namespace

// Builds the controls box by box, places them, sizes the dialog and only then connects events. The
// Tab key visits controls in the order they were created, so moving a builder call changes the
// keyboard order as well as the layout.
int32_t SettingsDlgBase::OnInit()
{
    rt::Ref<gui::wxWindow> self(this);
    rt::Ref<gui::wxBoxSizer> mainSizer = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    // A flexible grid sizes each row and column by its own largest item, so the wide buffer box
    // doesn't force the same height or width on all four cells.
    auto grid = rt::make<gui::wxFlexGridSizer>();
    grid->CreateRC(2, 2, 0, 0);
    grid->SetFlexibleDirection(gui::wxBOTH);
    // Only rows and columns marked as growable would stretch, and none is marked here, so the four
    // boxes keep their natural size if the dialog gets larger.
    grid->SetNonFlexibleGrowMode(gui::wxFLEX_GROWMODE_SPECIFIED);
    // Cells fill row by row: general and hide on play on top, audio buffer and language below.
    grid->AddSizer(generalBox(*this, self), 0, gui::wxEXPAND | gui::wxALL, kBorder);
    grid->AddSizer(hideBox(*this, self), 1, gui::wxEXPAND | gui::wxALL, kBorder);
    grid->AddSizer(bufferBox(*this, self), 1, gui::wxEXPAND | gui::wxALL, kBorder);
    // Without wxALL the border isn't applied, so this box fills its cell to the edge while the
    // other three keep a margin of 5.
    grid->AddSizer(languageBox(*this, self), 0, gui::wxEXPAND, kBorder);
    // The grid takes any spare height and the buttons none, which keeps them at the bottom edge.
    mainSizer->AddSizer(grid, 1, gui::wxEXPAND, kBorder);
    mainSizer->AddSizer(buttonColumn(*this, self), 0, gui::wxEXPAND, kBorder);

    SetSizer(mainSizer, 1);
    Layout();
    // Fits the dialog to what the sizers hold, so it has to come after the last item is added;
    // translated captions of other lengths are thereby allowed for.
    mainSizer->Fit(self);
    // Last, since it uses the control fields that the builders above have filled.
    connectEvents(*this);
    return 0;
}

int32_t SettingsDlgBase::_OnClose(const rt::Ref<gui::wxEvent>& event)
{
    // Connected on the dialog itself without a sink.
    return rt::cast<SettingsDlgBase>(event->parent)->OnClose(rt::cast<gui::wxCloseEvent>(event));
}

// The static handlers from here on follow one path: dialogOf gives the dialog, the event is cast
// to the type the virtual method wants, and the virtual call reaches a subclass's override. The
// result is passed back unchanged.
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

// A spin sends wxSpinEvent, which carries the new position, so the cast differs from that of the
// check boxes and buttons.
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

// After the skip the toolkit's default for a dialog takes over, which is to act as if Cancel had
// been chosen.
int32_t SettingsDlgBase::OnClose(const rt::Ref<gui::wxCloseEvent>& event)
{
    return askForOverride(event, u"OnClose");
}

// A check box has already changed its state when this event arrives, so an override reads the new
// value, not the old one.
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

// Resets nothing by itself; the spins and their texts keep what they show unless a subclass
// changes them.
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

// Neither this nor OnCancelClick ends the dialog, and nothing is stored, so a subclass has to
// override both for the buttons to have an effect.
int32_t SettingsDlgBase::OnOKClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return askForOverride(event, u"OnOKClick");
}

}  // namespace player
