// The channel-search dialog's Custom page: the display window's own channels
// as rows that carry their records, edited through the name and URL fields,
// added, deleted, or played by activating a row.

#include "player/dialogs/ChannelSearchDlg.h"

#include "gui/controls/wxButton.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxListItem.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/ToolkitNumbers.h"
#include "player/PlayerGlobals.h"
#include "player/dialogs/PageQuestions.h"
#include "player/display/KSMainFrame.h"
#include "player/store/TFavourite.h"
#include "player/store/TSettings.h"

#include <vector>

namespace player {

namespace {

// Null when no row is selected (-1) or when the row's data is not a TFavourite, so callers can
// pass selectedRow's result straight in.
rt::Ref<TFavourite> entryOf(const rt::Ref<gui::wxListCtrl>& list, int32_t row)
{
    return row < 0 ? nullptr : rt::cast<TFavourite>(list->GetItemData(row));
}

// Compares by identity, not by content: of two channels with the same name and URL only the chosen
// one goes. The same list object is emptied and refilled in its old order.
void removeEntry(CustomChannels& channels, const rt::Ref<TFavourite>& entry)
{
    std::vector<rt::Ref<rt::Object>> kept;
    for (const auto& element : channels)
        if (element.get() != entry.get())
            kept.push_back(element);
    channels.clear();
    for (auto& element : kept)
        channels.addLast(std::move(element));
}

}  // namespace

// Rebuilds the rows from customList. An element that is not a TFavourite gets no row and uses up
// no number: if the second of three is skipped, the others become rows 0 and 1. A row number is
// therefore no index into customList, and the record has to be read from the row itself.
void ChannelSearchDlg::PopulateCustomList()
{
    listCustom->DeleteAllItems();
    int32_t next = 0;
    for (const auto& element : *mainFrame->customList) {
        auto entry = rt::cast<TFavourite>(element);
        if (!entry)
            continue;
        auto item = gui::wxListItem::CreateListItem();
        item->SetId(next);
        item->SetText(entry->name);
        // The row refers to the same record as customList, so a save through the row changes the
        // stored channel too.
        item->SetData(entry);
        const int32_t row = listCustom->InsertItem(item);
        if (row < 0)
            continue;
        listCustom->SetStringItem(row, 1, entry->url, -1);
        ++next;
    }
    CustomButtonCheck();
}

// Derives the state of the buttons and fields from the selection and customModified, so it has to
// run again after either changes. Save needs both a selected row and a pending edit.
void ChannelSearchDlg::CustomButtonCheck()
{
    const int32_t selected = selectedRow(listCustom) >= 0 ? 1 : 0;
    btnCustomNew->Enable(1);
    btnCustomDelete->Enable(selected);
    btnCustomSave->Enable(selected && customModified ? 1 : 0);
    txtCustomName->Enable(selected);
    txtCustomURL->Enable(selected);
}

// ChangeValue raises no text event; SetValue would run OnCustomNameText and mark a channel as
// modified just for being shown.
void ChannelSearchDlg::PopulateCustomText(const rt::Ref<TFavourite>& entry)
{
    txtCustomName->ChangeValue(entry ? entry->name : rt::String());
    txtCustomURL->ChangeValue(entry ? entry->url : rt::String());
}

// Settles a pending edit before its row is left. Either answer clears the flag, so a refused edit
// is dropped and not asked about again.
void ChannelSearchDlg::CheckModifiedCustom(const rt::Ref<TFavourite>& entry, int32_t row)
{
    if (customModified) {
        if (answeredYes(*this, u"Channel information is modified. Do you want to save changes?"))
            DoSaveCustom(-1, entry, row);
    }
    customModified = 0;
}

// Writes the copies taken at the last keystroke, not the fields' present text. It should run only
// while an edit is pending, since otherwise the copies may still hold the text of a channel edited
// earlier.
void ChannelSearchDlg::DoSaveCustom(int32_t selectionRow, const rt::Ref<TFavourite>& entry,
                                    int32_t row)
{
    if (selectionRow < 0)
        selectionRow = selectedRow(listCustom);
    if (!entry)
        return;
    entry->name = modifiedCustomName;
    entry->url = modifiedCustomUrl;
    if (row >= 0) {
        listCustom->SetStringItem(row, 0, entry->name, -1);
        listCustom->SetStringItem(row, 1, entry->url, -1);
    }
    // Cleared before the row is selected, so a selection handler run by that call finds no edit
    // pending.
    customModified = 0;
    // Inside a deselection no row is selected, and there is none to select.
    if (selectionRow >= 0)
        listCustom->SetItemState(selectionRow, gui::wxLIST_STATE_SELECTED,
                                 gui::wxLIST_STATE_SELECTED);
}

int32_t ChannelSearchDlg::OnCustomActivated(const rt::Ref<gui::wxListEvent>& event)
{
    rt::Ref<TFavourite> entry = entryOf(listCustom, event->GetIndex());
    // A channel just added has an empty URL until one is saved, and activating it does nothing.
    if (!entry || entry->url.empty())
        return 0;
    mainFrame->newTrack(entry->url, entry->name);
    if (mainFrame->settings && mainFrame->settings->hideOnCustom)
        Hide();
    return 0;
}

int32_t ChannelSearchDlg::OnCustomDeselected(const rt::Ref<gui::wxListEvent>& event)
{
    const int32_t row = event->GetIndex();
    // The event names the row being left, which is the one the edit belongs to. The question comes
    // first because its outcome decides the state of the Save button.
    CheckModifiedCustom(entryOf(listCustom, row), row);
    CustomButtonCheck();
    // If another row is already selected, the fields are left alone, as they may hold that row's
    // text.
    if (selectedRow(listCustom) < 0) {
        txtCustomName->ChangeValue(u"");
        txtCustomURL->ChangeValue(u"");
    }
    return 0;
}

int32_t ChannelSearchDlg::OnCustomSelected(const rt::Ref<gui::wxListEvent>& event)
{
    PopulateCustomText(entryOf(listCustom, event->GetIndex()));
    CustomButtonCheck();
    return 0;
}

// Serves both fields: whichever one was typed in, both texts are copied, so a save always has a
// matching name and URL.
int32_t ChannelSearchDlg::OnCustomNameText(const rt::Ref<gui::wxCommandEvent>&)
{
    customModified = 1;
    modifiedCustomName = txtCustomName->GetValue();
    modifiedCustomUrl = txtCustomURL->GetValue();
    CustomButtonCheck();
    return 0;
}

int32_t ChannelSearchDlg::OnCustomURLText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return OnCustomNameText(event);
}

int32_t ChannelSearchDlg::OnNewCustomClick(const rt::Ref<gui::wxCommandEvent>&)
{
    const int32_t selected = selectedRow(listCustom);
    if (selected >= 0) {
        // Asked before the row is deselected: OnCustomDeselected then finds customModified at 0
        // and does not ask a second time.
        CheckModifiedCustom(entryOf(listCustom, selected), selected);
        listCustom->SetItemState(selected, 0, gui::wxLIST_STATE_SELECTED);
    }
    auto entry = rt::make<TFavourite>();
    entry->name = u"New Custom Channel";
    mainFrame->customList->addLast(entry);
    auto item = gui::wxListItem::CreateListItem();
    // Appends the row: with four rows, numbered 0 to 3, the new one gets 4.
    item->SetId(listCustom->GetItemCount());
    item->SetText(entry->name);
    item->SetData(entry);
    const int32_t row = listCustom->InsertItem(item);
    if (row >= 0) {
        listCustom->SetStringItem(row, 1, entry->url, -1);
        listCustom->EnsureVisible(row);
        listCustom->SetItemState(row, gui::wxLIST_STATE_SELECTED, gui::wxLIST_STATE_SELECTED);
    }
    CustomButtonCheck();
    txtCustomName->SetFocus();
    // The range -1, -1 selects the whole text, so typing replaces the placeholder name.
    txtCustomName->SetSelection(-1, -1);
    return 0;
}

int32_t ChannelSearchDlg::OnDeleteCustomClick(const rt::Ref<gui::wxCommandEvent>&)
{
    const int32_t row = selectedRow(listCustom);
    if (row < 0)
        return 0;
    if (!answeredYes(*this, u"Are you sure you want to delete this custom channel?"))
        return 0;
    // The record is fetched while the row still exists; after DeleteItem the same number would
    // name the following row.
    removeEntry(*mainFrame->customList, entryOf(listCustom, row));
    listCustom->DeleteItem(row);
    // A pending edit belonged to the deleted channel; with the flag left set, a later deselection
    // would offer to save it into another one.
    customModified = 0;
    CustomButtonCheck();
    return 0;
}

int32_t ChannelSearchDlg::OnSaveCustomClick(const rt::Ref<gui::wxCommandEvent>&)
{
    const int32_t row = selectedRow(listCustom);
    // With no row selected the entry is null, and DoSaveCustom returns without writing anything.
    DoSaveCustom(row, entryOf(listCustom, row), row);
    return 0;
}

}  // namespace player
