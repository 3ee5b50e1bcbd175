/*
 * Declares the form as a class meant to be derived from: the controls are public fields, and each
 * event has two methods that share a name apart from a leading underscore. The static one takes
 * the plain wxEvent and can be handed to a connection as a function address; the virtual one takes
 * the typed event and is the place for a derived dialog's behaviour. OnInit comes first, since it
 * builds the layout and makes the connections.
 */
#pragma once
// The settings dialog's generated form: the general and hide-on-play check
// boxes, the two buffer spins, the language choice and OK / Cancel, with the
// handler pairs their events reach. The base handlers only log that they
// want overriding and let the event go on.

#include "gui/windows/wxDialog.h"

namespace gui {
// Forward declarations are enough while the header only names these types inside rt::Ref; code
// that calls a member of a control or an event has to include that class's own header.
class wxBoxSizer; class wxButton; class wxCheckBox; class wxChoice; class wxGridSizer;
class wxSpinButton; class wxStaticText;
class wxCloseEvent; class wxCommandEvent; class wxSpinEvent;
}

namespace player {

class SettingsDlgBase : public gui::wxDialog {
public:
    rt::Ref<gui::wxCheckBox> cbLastChannel;
    rt::Ref<gui::wxCheckBox> cbStayOnTop;
    rt::Ref<gui::wxCheckBox> cbHideSearch;
    rt::Ref<gui::wxCheckBox> cbHideFavourites;
    rt::Ref<gui::wxCheckBox> cbHideCustom;
    rt::Ref<gui::wxGridSizer> gSizer1;
    rt::Ref<gui::wxStaticText> m_staticText7;
    rt::Ref<gui::wxBoxSizer> szPlayback;
    rt::Ref<gui::wxStaticText> stPlayback;
    rt::Ref<gui::wxSpinButton> spPlayback;
    rt::Ref<gui::wxStaticText> m_staticText8;
    rt::Ref<gui::wxStaticText> stStream;
    rt::Ref<gui::wxSpinButton> spStream;
    rt::Ref<gui::wxButton> btnDefaultBuffer;
    rt::Ref<gui::wxChoice> cmbLanguages;
    rt::Ref<gui::wxStaticText> m_staticText6;
    rt::Ref<gui::wxButton> btnCancel;
    rt::Ref<gui::wxButton> btnOK;

    // Builds the layout and connects the twelve events.
    int32_t OnInit() override;

    // Being static, these have no object of their own and must find the dialog through the event.
    // The matching pairs in TaskBarIcon do so by casting event->sink.
    static int32_t _OnClose(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnRememberLastCheck(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnStayOnTopCheck(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnHideSearchCheck(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnHideFavouritesCheck(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnHideCustomCheck(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnPlaybackSpin(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnStreamSpin(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnDefaultBufferClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnLanguageChoice(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnCancelClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnOKClick(const rt::Ref<gui::wxEvent>& event);

    // An override must repeat the signature exactly. Mark it override, or a wrong event type
    // quietly declares a new method and the base handler goes on running.
    virtual int32_t OnClose(const rt::Ref<gui::wxCloseEvent>& event);
    virtual int32_t OnRememberLastCheck(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnStayOnTopCheck(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnHideSearchCheck(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnHideFavouritesCheck(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnHideCustomCheck(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnPlaybackSpin(const rt::Ref<gui::wxSpinEvent>& event);
    virtual int32_t OnStreamSpin(const rt::Ref<gui::wxSpinEvent>& event);
    virtual int32_t OnDefaultBufferClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnLanguageChoice(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnCancelClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnOKClick(const rt::Ref<gui::wxCommandEvent>& event);
};

}  // namespace player
