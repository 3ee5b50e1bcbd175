#pragma once
// The channel-search dialog: the Network page over the station directories
// (genre filter, keyword search, channel list, back/forward history), and the
// Favourites and Custom pages that edit the display window's records. Made
// once, hidden, at start-up; a close request only hides it.

#include "player/forms/ChannelSearchDlgBase.h"

#include <vector>

namespace gui { class wxMenu; class wxMenuItem; class wxTimer; class wxTimerEvent; }

namespace player {

class TFavourite;
class TSearchHistory;

class ChannelSearchDlg : public ChannelSearchDlgBase {
public:
    static constexpr int32_t PREV_START = 2000;
    static constexpr int32_t PREV_MAX = 2999;
    static constexpr int32_t NEXT_START = 3000;
    static constexpr int32_t NEXT_MAX = 3999;

    rt::Ref<gui::wxTimer> updateTimer;
    rt::String currentGenre;
    int32_t favouriteModified = 0;
    rt::String modifiedFavouriteName;
    rt::String modifiedFavouriteUrl;
    int32_t customModified = 0;
    rt::String modifiedCustomName;
    rt::String modifiedCustomUrl;
    rt::Ref<gui::wxMenu> historyPopup;
    std::vector<rt::Ref<gui::wxMenuItem>> menuItems;  // the history popup's items

    // Creation: the title, the list columns, the first genre list, the timer
    // and the history menus' connections.
    int32_t OnInit() override;
    // Column sizing: the channel list's last column takes the rest of the width.
    void CheckSizes();
    int32_t GetColumnWidth(const rt::Ref<gui::wxListCtrl>& list, int32_t column, int32_t whole);

    int32_t OnDlgActivate(const rt::Ref<gui::wxActivateEvent>& event) override;
    int32_t OnClose(const rt::Ref<gui::wxCloseEvent>& event) override;
    int32_t OnSize(const rt::Ref<gui::wxSizeEvent>& event) override;
    int32_t OnText(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnGenreSelect(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnHistoryBackClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnHistoryBackRightDown(const rt::Ref<gui::wxMouseEvent>& event) override;
    int32_t OnHistoryForwardClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnHistoryForwardRightDown(const rt::Ref<gui::wxMouseEvent>& event) override;
    int32_t OnSearchText(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnSearchTextEnter(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnSearchClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnListColClick(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnChannelActivated(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnFavouriteColumnClick(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnFavouriteActivated(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnFavouriteDeselected(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnFavouriteSelected(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnFavouriteNameText(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnFavouriteURLText(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnSetAsFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnClearFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnCancelFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnSaveFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnCustomActivated(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnCustomDeselected(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnCustomSelected(const rt::Ref<gui::wxListEvent>& event) override;
    int32_t OnCustomNameText(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnCustomURLText(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnNewCustomClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnDeleteCustomClick(const rt::Ref<gui::wxCommandEvent>& event) override;
    int32_t OnSaveCustomClick(const rt::Ref<gui::wxCommandEvent>& event) override;

    static int32_t _OnTimer(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSelectPreviousHistory(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSelectNextHistory(const rt::Ref<gui::wxEvent>& event);
    virtual int32_t OnTimer(const rt::Ref<gui::wxTimerEvent>& event);
    virtual int32_t OnSelectPreviousHistory(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnSelectNextHistory(const rt::Ref<gui::wxCommandEvent>& event);

    // Network page.
    void FillGenres(const rt::String& filter);
    void CheckSearchText(const rt::String& text);
    void DoSearch();
    // Pulses the gauge of the dialog given as data; 0 lets the transfer go on.
    static int32_t progressCallback(rt::Ref<rt::Object> data, double downloadTotal,
                                    double downloaded, double uploadTotal, double uploaded);
    void ShowCount();
    void CheckHistory();
    void DoHistoryBack(int32_t n);
    void DoHistoryForward(int32_t n);
    // The current entry after a move: its text in the fields, its cached rows.
    void ShowHistoryEntry(const rt::Ref<TSearchHistory>& entry);
    void ShowGenre(const rt::String& genre);
    void ShowSearch(const rt::String& text);
    void ResetHistoryPopup();

    // Favourites page.
    int32_t DoMessageBox(const rt::String& message, const rt::String& caption, int32_t style);
    void UpdateFavourites();
    int32_t FavouritesButtonCheck();  // the selected slot, or -1
    int32_t GetFavouriteForItem(int32_t row);
    void PopulateFavouriteText(int32_t slot);
    int32_t CheckModifiedFavourite(int32_t row);  // 1 when it saved
    void DoSaveFavourite(int32_t row, int32_t slot);

    // Custom page.
    void PopulateCustomList();
    void CustomButtonCheck();
    void PopulateCustomText(const rt::Ref<TFavourite>& entry);
    void CheckModifiedCustom(const rt::Ref<TFavourite>& entry, int32_t row);
    void DoSaveCustom(int32_t selectionRow, const rt::Ref<TFavourite>& entry, int32_t row);
};

}  // namespace player
