// The channel-search dialog's Favourites page: the display window's seven
// slots as rows, edited through the name and URL fields, filled from the
// station that plays, cleared, or played by activating a row.

#include "player/dialogs/ChannelSearchDlg.h"

#include "gui/controls/StringObject.h"
#include "gui/controls/wxButton.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxListItem.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/windows/wxControl.h"
#include "player/PlayerGlobals.h"
#include "player/dialogs/PageQuestions.h"
#include "player/display/KSMainFrame.h"
#include "player/store/TFavourite.h"
#include "player/store/TSettings.h"

namespace player {

namespace {

bool isSlot(int32_t slot)
{
    return slot >= 0 && slot < kFavouriteSlots;
}

// The slot's record, or Null for an empty slot or a number that is no slot.
rt::Ref<TFavourite> favouriteIn(int32_t slot)
{
    return isSlot(slot) ? mainFrame->favourites[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace

int32_t ChannelSearchDlg::DoMessageBox(const rt::String& message, const rt::String& caption,
                                       int32_t style)
{
    return gui::wxMessageBox(message, caption, style, rt::Ref<gui::wxWindow>(this), -1, -1);
}

void ChannelSearchDlg::UpdateFavourites()
{
    // The refresh leaves no row selected, so that selecting the row again
    // reloads the fields. The row's pending edit ends with it: kept, it would
    // be saved into whatever row is selected next.
    const int32_t selected = selectedRow(listFavourites);
    if (selected >= 0) {
        favouriteModified = 0;
        listFavourites->SetItemState(selected, 0, gui::wxLIST_STATE_SELECTED);
    }
    // The seven rows are made once and then rewritten in place: emptying the
    // list from inside the toolkit's own selection change (a save answered on
    // leaving a row) would leave it a highlighted row that is not its current
    // one, and with that a second selected row in a single-selection list.
    if (listFavourites->GetItemCount() != kFavouriteSlots) {
        listFavourites->DeleteAllItems();
        for (int32_t slot = 0; slot < kFavouriteSlots; ++slot) {
            auto item = gui::wxListItem::CreateListItem();
            item->SetId(slot);
            item->SetText(u"");
            item->SetData(rt::make<gui::StringObject>(rt::toString(static_cast<int64_t>(slot))));
            listFavourites->InsertItem(item);
        }
    }
    for (int32_t row = 0; row < listFavourites->GetItemCount(); ++row) {
        rt::Ref<TFavourite> favourite = favouriteIn(GetFavouriteForItem(row));
        listFavourites->SetItemText(row, favourite ? favourite->name : rt::String(u"Empty"));
        listFavourites->SetStringItem(row, 1, favourite ? favourite->url : rt::String(), -1);
    }
    FavouritesButtonCheck();
}

int32_t ChannelSearchDlg::FavouritesButtonCheck()
{
    const int32_t row = selectedRow(listFavourites);
    const int32_t slot = GetFavouriteForItem(row);
    if (row < 0 || !isSlot(slot)) {
        txtFavouriteName->Enable(0);
        txtFavouriteURL->Enable(0);
        btnFavouriteClear->Enable(0);
        btnFavouriteCancel->Enable(0);
        btnFavouriteSave->Enable(0);
        btnSetAsFavourite->Enable(0);
        return -1;
    }
    rt::Ref<TFavourite> favourite = favouriteIn(slot);
    txtFavouriteName->Enable(1);
    txtFavouriteURL->Enable(1);
    btnFavouriteClear->Enable(favourite ? 1 : 0);
    btnFavouriteCancel->Enable(favouriteModified ? 1 : 0);
    btnFavouriteSave->Enable(favouriteModified ? 1 : 0);
    btnSetAsFavourite->Enable(favourite && favourite->name == mainFrame->chanName ? 0 : 1);
    return slot;
}

int32_t ChannelSearchDlg::GetFavouriteForItem(int32_t row)
{
    if (row < 0)
        return row;
    // A row without its slot number (none of ours) is treated as no row.
    auto number = rt::cast<gui::StringObject>(listFavourites->GetItemData(row));
    return number ? rt::toInt(number->value) : -1;
}

void ChannelSearchDlg::PopulateFavouriteText(int32_t slot)
{
    rt::Ref<TFavourite> favourite = favouriteIn(slot);
    txtFavouriteName->ChangeValue(favourite ? favourite->name : rt::String());
    txtFavouriteURL->ChangeValue(favourite ? favourite->url : rt::String());
}

int32_t ChannelSearchDlg::CheckModifiedFavourite(int32_t row)
{
    int32_t saved = 0;
    if (favouriteModified) {
        if (answeredYes(*this, u"Favourite is modified. Do you want to save changes?")) {
            DoSaveFavourite(-1, GetFavouriteForItem(row));
            saved = 1;
        }
    }
    favouriteModified = 0;
    return saved;
}

void ChannelSearchDlg::DoSaveFavourite(int32_t row, int32_t slot)
{
    if (row < 0)
        row = selectedRow(listFavourites);
    if (!isSlot(slot))
        return;
    auto& favourite = mainFrame->favourites[static_cast<size_t>(slot)];
    if (!favourite)
        favourite = rt::make<TFavourite>();
    favourite->name = modifiedFavouriteName;
    favourite->url = modifiedFavouriteUrl;
    favouriteModified = 0;
    mainFrame->UpdateFavourites();
    // Inside a deselection no row is selected, and there is none to select.
    if (row >= 0)
        listFavourites->SetItemState(row, gui::wxLIST_STATE_SELECTED, gui::wxLIST_STATE_SELECTED);
}

int32_t ChannelSearchDlg::OnFavouriteColumnClick(const rt::Ref<gui::wxListEvent>&)
{
    return 0;
}

int32_t ChannelSearchDlg::OnFavouriteActivated(const rt::Ref<gui::wxListEvent>& event)
{
    rt::Ref<TFavourite> favourite = favouriteIn(GetFavouriteForItem(event->GetIndex()));
    if (!favourite || favourite->url.empty())
        return 0;
    mainFrame->newTrack(favourite->url, favourite->name);
    if (mainFrame->settings && mainFrame->settings->hideOnFavourites)
        Hide();
    return 0;
}

int32_t ChannelSearchDlg::OnFavouriteDeselected(const rt::Ref<gui::wxListEvent>& event)
{
    CheckModifiedFavourite(event->GetIndex());
    FavouritesButtonCheck();
    if (selectedRow(listFavourites) < 0) {
        txtFavouriteName->ChangeValue(u"");
        txtFavouriteURL->ChangeValue(u"");
    }
    return 0;
}

int32_t ChannelSearchDlg::OnFavouriteSelected(const rt::Ref<gui::wxListEvent>& event)
{
    PopulateFavouriteText(GetFavouriteForItem(event->GetIndex()));
    FavouritesButtonCheck();
    return 0;
}

int32_t ChannelSearchDlg::OnFavouriteNameText(const rt::Ref<gui::wxCommandEvent>&)
{
    favouriteModified = 1;
    modifiedFavouriteName = txtFavouriteName->GetValue();
    modifiedFavouriteUrl = txtFavouriteURL->GetValue();
    FavouritesButtonCheck();
    return 0;
}

int32_t ChannelSearchDlg::OnFavouriteURLText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return OnFavouriteNameText(event);
}

int32_t ChannelSearchDlg::OnSetAsFavouriteClick(const rt::Ref<gui::wxCommandEvent>&)
{
    const int32_t row = selectedRow(listFavourites);
    const int32_t slot = GetFavouriteForItem(row);
    if (row < 0 || !isSlot(slot))
        return 0;
    if (!favouriteIn(slot)) {
        if (CheckModifiedFavourite(row))
            return 0;
    } else {
        if (!answeredYes(*this,
                         u"Do you really want to replace the favourite\nwith the current track?"))
            return 0;
    }
    auto& favourite = mainFrame->favourites[static_cast<size_t>(slot)];
    if (!favourite)
        favourite = rt::make<TFavourite>();
    favourite->name = mainFrame->chanName;
    favourite->url = mainFrame->currentChannel;
    favouriteModified = 0;
    mainFrame->UpdateFavourites();
    listFavourites->SetItemState(row, gui::wxLIST_STATE_SELECTED, gui::wxLIST_STATE_SELECTED);
    return 0;
}

int32_t ChannelSearchDlg::OnClearFavouriteClick(const rt::Ref<gui::wxCommandEvent>&)
{
    const int32_t row = selectedRow(listFavourites);
    const int32_t slot = GetFavouriteForItem(row);
    if (row < 0 || !isSlot(slot))
        return 0;
    if (!answeredYes(*this, u"Do you really want to remove the favourite?"))
        return 0;
    mainFrame->favourites[static_cast<size_t>(slot)].reset();
    mainFrame->UpdateFavourites();
    listFavourites->SetItemState(row, gui::wxLIST_STATE_SELECTED, gui::wxLIST_STATE_SELECTED);
    return 0;
}

int32_t ChannelSearchDlg::OnCancelFavouriteClick(const rt::Ref<gui::wxCommandEvent>&)
{
    favouriteModified = 0;
    PopulateFavouriteText(GetFavouriteForItem(selectedRow(listFavourites)));
    FavouritesButtonCheck();
    return 0;
}

int32_t ChannelSearchDlg::OnSaveFavouriteClick(const rt::Ref<gui::wxCommandEvent>&)
{
    const int32_t row = selectedRow(listFavourites);
    DoSaveFavourite(row, GetFavouriteForItem(row));
    return 0;
}

}  // namespace player
