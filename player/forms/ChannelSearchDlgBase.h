/*
 * The form is split in two layers for events: static handlers that take the plain event type, and
 * virtual ones that take the type the event really has. The two lists run in the same order under
 * the same names, the static one with a leading underscore, so _OnSearchClick belongs to
 * OnSearchClick. OnInit comes first, since it fills the control fields that a derived dialog then
 * reads and changes. A derived dialog adds its behaviour by overriding the virtual handlers and
 * leaves the static ones alone.
 */
#pragma once
// The channel-search dialog's generated form: a notebook of the Network,
// Favourites and Custom pages, every control of them, and the handler pairs
// their events reach. The base handlers only log that they want overriding
// and let the event go on.

#include "gui/windows/wxDialog.h"

namespace gui {
// Naming the classes is enough for the Ref fields and handler signatures below. A source file that
// calls into a control or reads an event has to include that class's own header as well.
class wxBitmapButton; class wxBoxSizer; class wxButton; class wxGauge; class wxListBox;
class wxListCtrl; class wxNotebook; class wxPanel; class wxStaticText; class wxTextCtrl;
class wxActivateEvent; class wxCloseEvent; class wxCommandEvent; class wxListEvent; class wxMouseEvent; class wxSizeEvent;
}

namespace player {

// Made to be derived from: the controls are public and the handlers virtual, so a subclass
// supplies the behaviour while layout and event wiring stay here.
class ChannelSearchDlgBase : public gui::wxDialog {
public:
    // No constructor is declared here to fill these fields, so code that runs before OnInit can't
    // count on a control being there. They are public, so code outside the class can reach them
    // too.
    rt::Ref<gui::wxNotebook> m_notebook1;
    rt::Ref<gui::wxPanel> m_panel2;
    rt::Ref<gui::wxTextCtrl> txtGenreSearch;
    rt::Ref<gui::wxListBox> lbGenre;
    rt::Ref<gui::wxBitmapButton> btnHistoryBack;
    rt::Ref<gui::wxBitmapButton> btnHistoryForward;
    rt::Ref<gui::wxTextCtrl> txtStationSearch;
    rt::Ref<gui::wxButton> btnStationSearch;
    rt::Ref<gui::wxListCtrl> listChannel;
    rt::Ref<gui::wxBoxSizer> sizerProgress;
    rt::Ref<gui::wxGauge> gaProgress;
    rt::Ref<gui::wxStaticText> stRecords;
    rt::Ref<gui::wxPanel> m_panel4;
    rt::Ref<gui::wxListCtrl> listFavourites;
    rt::Ref<gui::wxStaticText> m_staticText371;
    // The favourite controls put the subject first (btnFavouriteClear) while the handlers put the
    // verb first (OnClearFavouriteClick), so a search by name has to try both orders.
    rt::Ref<gui::wxTextCtrl> txtFavouriteName;
    rt::Ref<gui::wxStaticText> m_staticText381;
    rt::Ref<gui::wxTextCtrl> txtFavouriteURL;
    rt::Ref<gui::wxButton> btnSetAsFavourite;
    rt::Ref<gui::wxButton> btnFavouriteClear;
    rt::Ref<gui::wxButton> btnFavouriteCancel;
    rt::Ref<gui::wxButton> btnFavouriteSave;
    rt::Ref<gui::wxPanel> m_panel3;
    // The custom controls mirror the favourites in list, name and URL, but their buttons are New,
    // Delete and Save, with no Cancel among them.
    rt::Ref<gui::wxListCtrl> listCustom;
    rt::Ref<gui::wxStaticText> m_staticText37;
    rt::Ref<gui::wxTextCtrl> txtCustomName;
    rt::Ref<gui::wxStaticText> m_staticText38;
    rt::Ref<gui::wxTextCtrl> txtCustomURL;
    rt::Ref<gui::wxButton> btnCustomNew;
    rt::Ref<gui::wxButton> btnCustomDelete;
    rt::Ref<gui::wxButton> btnCustomSave;

    // Builds the three pages and connects every control's events.
    int32_t OnInit() override;

    // These are static so that each can be passed as a plain function address when an event is
    // connected. Having no dialog of their own, they must get it from the event they are given.
    // They share one signature, whatever kind of event they carry.
    static int32_t _OnDlgActivate(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnClose(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSize(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnText(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnGenreSelect(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnHistoryBackClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnHistoryBackRightDown(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnHistoryForwardClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnHistoryForwardRightDown(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSearchText(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSearchTextEnter(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSearchClick(const rt::Ref<gui::wxEvent>& event);
    // Column clicks have a pair here and another for the favourites. There is no such pair named
    // for the custom list, so a subclass that wants one must add both halves and a connection.
    static int32_t _OnListColClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnChannelActivated(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnFavouriteColumnClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnFavouriteActivated(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnFavouriteDeselected(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnFavouriteSelected(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnFavouriteNameText(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnFavouriteURLText(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSetAsFavouriteClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnClearFavouriteClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnCancelFavouriteClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSaveFavouriteClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnCustomActivated(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnCustomDeselected(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnCustomSelected(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnCustomNameText(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnCustomURLText(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnNewCustomClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnDeleteCustomClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSaveCustomClick(const rt::Ref<gui::wxEvent>& event);

    // An override must repeat the parameter type exactly, or it becomes a separate method and the
    // base one keeps running. Marking it override lets the compiler catch that.
    virtual int32_t OnDlgActivate(const rt::Ref<gui::wxActivateEvent>& event);
    virtual int32_t OnClose(const rt::Ref<gui::wxCloseEvent>& event);
    virtual int32_t OnSize(const rt::Ref<gui::wxSizeEvent>& event);
    virtual int32_t OnText(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnGenreSelect(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnHistoryBackClick(const rt::Ref<gui::wxCommandEvent>& event);
    // A right press is a raw mouse event, not a command, so this takes wxMouseEvent while the
    // click handler of the same button takes wxCommandEvent. The forward button is split in the
    // same way.
    virtual int32_t OnHistoryBackRightDown(const rt::Ref<gui::wxMouseEvent>& event);
    virtual int32_t OnHistoryForwardClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnHistoryForwardRightDown(const rt::Ref<gui::wxMouseEvent>& event);
    virtual int32_t OnSearchText(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnSearchTextEnter(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnSearchClick(const rt::Ref<gui::wxCommandEvent>& event);
    // The handlers for list controls take wxListEvent, which can tell the row or column concerned;
    // a wxCommandEvent parameter would hide that.
    virtual int32_t OnListColClick(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnChannelActivated(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnFavouriteColumnClick(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnFavouriteActivated(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnFavouriteDeselected(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnFavouriteSelected(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnFavouriteNameText(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnFavouriteURLText(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnSetAsFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnClearFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnCancelFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnSaveFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnCustomActivated(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnCustomDeselected(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnCustomSelected(const rt::Ref<gui::wxListEvent>& event);
    virtual int32_t OnCustomNameText(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnCustomURLText(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnNewCustomClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnDeleteCustomClick(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnSaveCustomClick(const rt::Ref<gui::wxCommandEvent>& event);
};

}  // namespace player
