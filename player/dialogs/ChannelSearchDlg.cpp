// The Network page of the channel-search dialog: the genre filter, the
// keyword search, the channel list with its count and sort, and the
// back/forward history with its popups. The directory client does the
// requests; the dialog's timer polls it.

#include "player/dialogs/ChannelSearchDlg.h"

#include "gui/controls/wxButton.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxStaticText.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/wxMouseEvent.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxSizer.h"
#include "player/ByteText.h"
#include "player/PlayerGlobals.h"
#include "player/Translate.h"
#include "player/directory/TChannelLoader.h"
#include "player/display/KSMainFrame.h"
#include "player/store/TSettings.h"
#include "wrappers/transfer/TCurlEasy.h"

#include <vector>

namespace player {

namespace {

constexpr int32_t kSearchPollMs = 20;
// Bounds the index into sortFlags and matches the four columns that OnInit gives listChannel.
constexpr int32_t kColumns = 4;
// Each popup numbers its items inside its own id range, so it lists at most
// this many entries (the nearest ones); older ones stay reachable by stepping.
constexpr int32_t kPopupEntries = ChannelSearchDlg::PREV_MAX - ChannelSearchDlg::PREV_START + 1;

// A genre or search text as the directory's query wants it: its UTF-8 bytes,
// percent-escaped ("café" gives "caf%C3%A9").
rt::String queryText(const rt::String& text)
{
    return mainFrame->encoder->escape(utf8ByteText(text));
}

// The entry's text as it was typed: a menu label takes "&" for the mnemonic
// that follows it, "&&" for the character itself.
rt::String popupLabel(const TSearchHistory& entry)
{
    // Splitting at each ampersand and joining with two doubles them all: "R&B" becomes "R&&B",
    // which the menu shows as "R&B".
    rt::String text = rt::join(rt::split(entry.text, u"&"), u"&&");
    if (entry.searchType == TChannelLoader::TYPE_GENRE)
        return text + u"   (" + tr(u"Genre") + u")";
    return text;
}

}  // namespace

int32_t ChannelSearchDlg::OnText(const rt::Ref<gui::wxCommandEvent>&)
{
    FillGenres(txtGenreSearch->GetValue());
    return 0;
}

// Lists the genres that begin with the filter, ignoring ASCII case: "ja" finds "Jazz", and an
// empty filter lists them all. Refilling also loses the list box's selection, so a caller that
// wants a genre selected must do that afterwards.
void ChannelSearchDlg::FillGenres(const rt::String& filter)
{
    rt::String prefix = rt::toLowerAscii(filter);
    std::vector<rt::String> shown;
    for (const rt::String& genre : *loader->genres)
        if (prefix.empty() || rt::startsWith(rt::toLowerAscii(genre), prefix))
            shown.push_back(genre);
    // Hidden while it fills, so the list box does not repaint for each genre.
    lbGenre->Show(0);
    lbGenre->Clear();
    if (!shown.empty()) {
        lbGenre->AppendItems(shown);
        lbGenre->SetFirstItem(0);
    }
    lbGenre->Show(1);
}

int32_t ChannelSearchDlg::OnGenreSelect(const rt::Ref<gui::wxCommandEvent>&)
{
    // One request at a time: the Icecast directory or a search may still load.
    if (loader->retrieving == 1)
        return 0;
    // The event can also arrive with nothing selected, and then there is no genre to ask for.
    if (lbGenre->GetSelection() < 0)
        return 0;
    txtStationSearch->ChangeValue(u"");
    currentGenre = lbGenre->GetStringSelection();
    // The request advances only through OnTimer's calls to Monitor, so the timer has to run for as
    // long as it is open. Starting it here also replaces the slower period that CreateSearch set
    // for the Icecast download.
    updateTimer->Start(kSearchPollMs, 0);
    gaProgress->Enable(1);
    // The genre goes out twice: escaped inside the query, and as plain text in the last argument.
    loader->GetStationList(u"genre=" + queryText(currentGenre),
                           &ChannelSearchDlg::progressCallback, rt::Ref<rt::Object>(this),
                           TChannelLoader::TYPE_GENRE, currentGenre);
    return 0;
}

int32_t ChannelSearchDlg::OnSearchText(const rt::Ref<gui::wxCommandEvent>&)
{
    CheckSearchText(txtStationSearch->GetValue());
    return 0;
}

void ChannelSearchDlg::CheckSearchText(const rt::String& text)
{
    btnStationSearch->Enable(text.empty() ? 0 : 1);
}

int32_t ChannelSearchDlg::OnSearchTextEnter(const rt::Ref<gui::wxCommandEvent>&)
{
    DoSearch();
    return 0;
}

int32_t ChannelSearchDlg::OnSearchClick(const rt::Ref<gui::wxCommandEvent>&)
{
    DoSearch();
    return 0;
}

void ChannelSearchDlg::DoSearch()
{
    rt::String text = txtStationSearch->GetValue();
    // The Enter key arrives here too, whatever the state of the search button, so the empty text
    // is tested again.
    if (text.empty() || loader->retrieving == 1)
        return;
    // The list is about to show search results, so no genre may stay marked as their source.
    lbGenre->SetSelection(-1);
    updateTimer->Start(kSearchPollMs, 0);
    gaProgress->Enable(1);
    loader->GetStationList(u"search=" + queryText(text),
                           &ChannelSearchDlg::progressCallback, rt::Ref<rt::Object>(this),
                           TChannelLoader::TYPE_SEARCH, text);
    CheckHistory();
}

// The handler gets only the event; its sink is the dialog that was connected, and the call is
// passed on to that.
int32_t ChannelSearchDlg::_OnTimer(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<ChannelSearchDlg>(event->sink)->OnTimer(rt::cast<gui::wxTimerEvent>(event));
}

// One polling step. Monitor gives null until an answer is complete. An Icecast answer goes to the
// loader and refreshes the genre list; a genre or search answer fills the channel list.
int32_t ChannelSearchDlg::OnTimer(const rt::Ref<gui::wxTimerEvent>&)
{
    if (loader->retrieving == 1) {
        rt::Ref<TSearchHistory> answer = loader->Monitor();
        if (answer) {
            if (loader->fetching == TChannelLoader::TYPE_ICECAST) {
                loader->GetIceCastList(answer->raw);
                FillGenres(u"");
            } else {
                // The result is kept in the history entry, from which ShowHistoryEntry can fill
                // the list again without a new request.
                answer->result = loader->updateChannels(listChannel, answer->raw);
                ShowCount();
            }
        }
    }
    // Tested afresh rather than as an else branch: Monitor may have ended the retrieval in this
    // very step, and the timer then stops at once.
    if (loader->retrieving == 0) {
        updateTimer->Stop();
        gaProgress->Enable(0);
        gaProgress->SetValue(0);
    }
    // Brings the back and forward buttons to life again once the retrieval is over.
    CheckHistory();
    return 0;
}

// Ignores the transfer's figures and only pulses the gauge, so no total size is needed. The result
// 0 lets the transfer go on; libcurl takes any other value as a request to abort.
int32_t ChannelSearchDlg::progressCallback(rt::Ref<rt::Object> data, double, double, double, double)
{
    if (rt::Ref<ChannelSearchDlg> dialog = rt::cast<ChannelSearchDlg>(data))
        dialog->gaProgress->Pulse();
    return 0;
}

void ChannelSearchDlg::ShowCount()
{
    int32_t count = listChannel->GetItemCount();
    // Only a count of 1 takes the singular, so an empty list reads "0 channels".
    stRecords->SetLabel(rt::toString(int64_t{count}) + u" " +
                        (count == 1 ? tr(u"channel") : tr(u"channels")));
    // The label's width changes with its text, so the row is laid out again.
    sizerProgress->Layout();
}

int32_t ChannelSearchDlg::OnChannelActivated(const rt::Ref<gui::wxListEvent>& event)
{
    rt::Ref<TChannelInfo> channel =
        rt::cast<TChannelInfo>(listChannel->GetItemData(event->GetIndex()));
    if (!channel)
        return 0;
    // An Icecast channel's id is passed on as the address to play; for the others the id is only
    // the tail that completes URL_PLAY.
    if (channel->isIce == 1)
        mainFrame->newTrack(channel->id, channel->name);
    else
        mainFrame->newTrack(TChannelLoader::URL_PLAY + channel->id, channel->name);
    if (mainFrame->settings->hideOnSearch)
        Hide();
    return 0;
}

int32_t ChannelSearchDlg::OnListColClick(const rt::Ref<gui::wxListEvent>& event)
{
    int32_t column = event->GetColumn();
    // A click beside the last header names no column that has a direction flag.
    if (column < 0 || column >= kColumns)
        return 0;
    // Only a second click on the same column reverses it. Coming from another column, the first
    // click sorts in the direction this column had last, as each keeps its own flag.
    if (column == sortColumn)
        sortFlags[column] = sortFlags[column] == 0 ? 1 : 0;
    // Set before SortItems, whose callback is handed no data of its own and so cannot be told the
    // column through the call.
    sortColumn = column;
    listChannel->SortItems(&TChannelLoader::sortCallback, {});
    return 0;
}

// Stepping is locked during a retrieval; otherwise the answer could arrive after a step and
// replace the list just shown.
void ChannelSearchDlg::CheckHistory()
{
    if (loader->retrieving == 1) {
        btnHistoryBack->Enable(0);
        btnHistoryForward->Enable(0);
        return;
    }
    btnHistoryBack->Enable(TSearchHistory::CanGoBack());
    btnHistoryForward->Enable(TSearchHistory::CanGoForward());
}

int32_t ChannelSearchDlg::OnHistoryBackClick(const rt::Ref<gui::wxCommandEvent>&)
{
    DoHistoryBack(1);
    return 0;
}

int32_t ChannelSearchDlg::OnHistoryForwardClick(const rt::Ref<gui::wxCommandEvent>&)
{
    DoHistoryForward(1);
    return 0;
}

void ChannelSearchDlg::DoHistoryBack(int32_t n)
{
    // The last entry of searchHistory is the one on display, so four entries allow at most three
    // steps back.
    if (!TSearchHistory::CanGoBack() || n < 1 || n > searchHistory->count() - 1)
        return;
    ShowHistoryEntry(TSearchHistory::MoveBack(n));
}

void ChannelSearchDlg::DoHistoryForward(int32_t n)
{
    // The entry on display is not part of forwardHistory, so its full count can be stepped
    // through.
    if (!TSearchHistory::CanGoForward() || n < 1 || n > forwardHistory->count())
        return;
    ShowHistoryEntry(TSearchHistory::MoveForward(n));
}

// Restores the inputs that belong to the entry, then fills the list from its stored result;
// nothing is requested from the directory. An entry of another type leaves the inputs as they are.
void ChannelSearchDlg::ShowHistoryEntry(const rt::Ref<TSearchHistory>& entry)
{
    if (entry->searchType == TChannelLoader::TYPE_GENRE)
        ShowGenre(entry->text);
    else if (entry->searchType == TChannelLoader::TYPE_SEARCH)
        ShowSearch(entry->text);
    loader->updateChannels(listChannel, entry->result);
    ShowCount();
    CheckHistory();
}

void ChannelSearchDlg::ShowGenre(const rt::String& genre)
{
    txtGenreSearch->ChangeValue(u"");
    // ChangeValue raises no text event, so the unfiltered list has to be asked for here. Without
    // it FindString could miss a genre that the old filter had hidden.
    FillGenres(u"");
    txtStationSearch->ChangeValue(u"");
    CheckSearchText(u"");
    int32_t index = lbGenre->FindString(genre, 0);
    // A genre that is no longer listed gives -1, which leaves nothing selected.
    lbGenre->SetSelection(index);
    // Five genres of context above the chosen one.
    if (index - 5 >= 0)
        lbGenre->SetFirstItem(index - 5);
}

void ChannelSearchDlg::ShowSearch(const rt::String& text)
{
    txtGenreSearch->ChangeValue(u"");
    // Refilling the list also removes the mark from a genre chosen earlier.
    FillGenres(u"");
    txtStationSearch->ChangeValue(text);
    CheckSearchText(text);
}

int32_t ChannelSearchDlg::OnHistoryBackRightDown(const rt::Ref<gui::wxMouseEvent>&)
{
    if (!TSearchHistory::CanGoBack())
        return 0;
    ResetHistoryPopup();
    // From the entry before the current one back to the oldest.
    int32_t k = 0;
    // With four entries this lists indexes 2, 1 and 0 under PREV_START + 0, + 1 and + 2: the
    // offset is one less than the steps back.
    for (int32_t i = searchHistory->count() - 2; i >= 0 && k < kPopupEntries; --i, ++k)
        menuItems.push_back(
            historyPopup->Append(PREV_START + k, popupLabel(*(*searchHistory)[i]), u"", 0));
    PopupMenu(historyPopup, -1, -1);
    return 0;
}

int32_t ChannelSearchDlg::OnHistoryForwardRightDown(const rt::Ref<gui::wxMouseEvent>&)
{
    if (!TSearchHistory::CanGoForward())
        return 0;
    ResetHistoryPopup();
    int32_t k = 0;
    // The entries are taken in stored order, the first being one step forward, so the offset from
    // NEXT_START again is one less than the steps.
    for (const rt::Ref<TSearchHistory>& entry : *forwardHistory) {
        if (k >= kPopupEntries)
            break;
        menuItems.push_back(historyPopup->Append(NEXT_START + k, popupLabel(*entry), u"", 0));
        ++k;
    }
    PopupMenu(historyPopup, -1, -1);
    return 0;
}

// Both buttons share one menu, so the items of the previous popup have to go before new ones are
// appended. A menu just made has none.
void ChannelSearchDlg::ResetHistoryPopup()
{
    if (!historyPopup) {
        historyPopup = gui::wxMenu::CreateMenu(u"", 0);
        return;
    }
    for (const rt::Ref<gui::wxMenuItem>& item : menuItems)
        historyPopup->DestroyItem(item);
    // The destroyed items must be forgotten, or the next reset would destroy them again.
    menuItems.clear();
}

int32_t ChannelSearchDlg::_OnSelectPreviousHistory(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<ChannelSearchDlg>(event->sink)
        ->OnSelectPreviousHistory(rt::cast<gui::wxCommandEvent>(event));
}

int32_t ChannelSearchDlg::_OnSelectNextHistory(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<ChannelSearchDlg>(event->sink)
        ->OnSelectNextHistory(rt::cast<gui::wxCommandEvent>(event));
}

int32_t ChannelSearchDlg::OnSelectPreviousHistory(const rt::Ref<gui::wxCommandEvent>& event)
{
    // Undoes the numbering of the popup: PREV_START + 2 is the third item and means three steps
    // back.
    DoHistoryBack(event->GetId() - PREV_START + 1);
    return 0;
}

int32_t ChannelSearchDlg::OnSelectNextHistory(const rt::Ref<gui::wxCommandEvent>& event)
{
    DoHistoryForward(event->GetId() - NEXT_START + 1);
    return 0;
}

int32_t ChannelSearchDlg::OnDlgActivate(const rt::Ref<gui::wxActivateEvent>&)
{
    // Both states are worked out again whenever the dialog is activated or deactivated, from the
    // current text and history.
    CheckSearchText(txtStationSearch->GetValue());
    CheckHistory();
    return 0;
}

int32_t ChannelSearchDlg::OnClose(const rt::Ref<gui::wxCloseEvent>&)
{
    // Made once per run: a close only hides it; the display destroys it at exit.
    Hide();
    return 0;
}

int32_t ChannelSearchDlg::OnSize(const rt::Ref<gui::wxSizeEvent>& event)
{
    CheckSizes();
    // Skipping passes the event on, so the toolkit's own handling of the new size still takes
    // place.
    event->Skip(1);
    return 0;
}

}  // namespace player
