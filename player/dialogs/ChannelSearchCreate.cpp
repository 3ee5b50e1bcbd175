// Making the channel-search dialog: the display window builds it once,
// hidden, places it, fills its pages and starts the Icecast directory's
// download; the dialog completes its form with the title, the list columns,
// the poll timer and the history menus, and keeps its columns sized.

#include "player/dialogs/ChannelSearchDlg.h"

#include "gui/controls/wxButton.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxListItem.h"
#include "gui/controls/wxNotebook.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxStaticText.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/core/wxFont.h"
#include "gui/core/wxTimer.h"
#include "gui/system/wxConfigBase.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxSizer.h"
#include "player/PlayerGlobals.h"
#include "player/Translate.h"
#include "player/directory/TChannelLoader.h"
#include "player/display/KSMainFrame.h"

#include <algorithm>

namespace player {

namespace {

constexpr int32_t kMinColumnWidth = 20;
// The header draws its text this far in from either edge of the column.
constexpr int32_t kHeaderTextMargin = 5;
constexpr int32_t kCurrentColumn = 3;

constexpr int32_t kSearchStyle = gui::wxCAPTION | gui::wxSYSTEM_MENU | gui::wxCLOSE_BOX |
                                 gui::wxMINIMIZE_BOX | gui::wxMAXIMIZE_BOX | gui::wxRESIZE_BORDER;
constexpr int32_t kSearchWidth = 700;
constexpr int32_t kSearchHeight = 480;

constexpr int32_t kIcecastPollMs = 80;

struct ColumnHeader {
    rt::Ref<gui::wxListCtrl> ChannelSearchDlgBase::*list;
    int32_t column;
    const char16_t* header;
    int32_t width;
    int32_t align;
};

const ColumnHeader kHeaders[] = {
    {&ChannelSearchDlgBase::listChannel, 0, u"Channel", 300, gui::wxLIST_FORMAT_LEFT},
    {&ChannelSearchDlgBase::listChannel, 1, u"Bitrate", 70, gui::wxLIST_FORMAT_CENTRE},
    {&ChannelSearchDlgBase::listChannel, 2, u"Listeners", 80, gui::wxLIST_FORMAT_CENTRE},
    {&ChannelSearchDlgBase::listChannel, 3, u"Current", 180, gui::wxLIST_FORMAT_LEFT},
    {&ChannelSearchDlgBase::listFavourites, 0, u"Name", 250, gui::wxLIST_FORMAT_LEFT},
    {&ChannelSearchDlgBase::listFavourites, 1, u"URL", 250, gui::wxLIST_FORMAT_LEFT},
    {&ChannelSearchDlgBase::listCustom, 0, u"Name", 250, gui::wxLIST_FORMAT_LEFT},
    {&ChannelSearchDlgBase::listCustom, 1, u"URL", 250, gui::wxLIST_FORMAT_LEFT},
};

// The narrowest column that shows the header's whole text.
int32_t headerWidth(const rt::Ref<gui::wxListCtrl>& list, const rt::String& text)
{
    int32_t width = 0, height = 0, descent = 0, leading = 0;
    list->GetTextExtent(text, width, height, descent, leading, {}, 0);
    return width + 2 * kHeaderTextMargin;
}

}  // namespace

int32_t ChannelSearchDlg::OnInit()
{
    ChannelSearchDlgBase::OnInit();
    SetTitle(tr(u"Channel Search"));
    rt::Ref<gui::wxListItem> item = gui::wxListItem::CreateListItem();
    for (const ColumnHeader& header : kHeaders) {
        item->SetText(tr(header.header));
        item->SetWidth(header.width);
        item->SetAlign(header.align);
        (this->*header.list)->InsertColumnItem(header.column, item);
    }
    // The dialog's size event comes before its layout has given the lists
    // their new extent; their own size events come after it, so the columns
    // follow the lists' final width.
    rt::Ref<gui::wxEvtHandler> self(this);
    for (const rt::Ref<gui::wxListCtrl>& list : {listChannel, listFavourites, listCustom})
        list->ConnectAny(gui::wxEVT_SIZE, &ChannelSearchDlgBase::_OnSize, {}, self);
    FillGenres(u"");
    CustomButtonCheck();
    updateTimer = gui::wxTimer::CreateTimer(rt::Ref<gui::wxEvtHandler>(this), -1);
    ConnectNoId(gui::wxEVT_TIMER, &ChannelSearchDlg::_OnTimer, {});
    ConnectRange(PREV_START, PREV_MAX, gui::wxEVT_COMMAND_MENU_SELECTED, &ChannelSearchDlg::_OnSelectPreviousHistory, {},
                 {});
    ConnectRange(NEXT_START, NEXT_MAX, gui::wxEVT_COMMAND_MENU_SELECTED, &ChannelSearchDlg::_OnSelectNextHistory, {}, {});
    return 0;
}

int32_t ChannelSearchDlg::GetColumnWidth(const rt::Ref<gui::wxListCtrl>& list, int32_t column,
                                         int32_t whole)
{
    int32_t others = 0;
    for (int32_t i = 0, count = list->GetColumnCount(); i < count; ++i)
        if (i != column)
            others += list->GetColumnWidth(i);
    if (others == 0)
        return 0;
    int32_t width = 0, height = 0;
    list->GetClientSize(width, height);
    if (whole != 0)
        return width;
    return std::max(kMinColumnWidth, width - others);
}

void ChannelSearchDlg::CheckSizes()
{
    // A translated header can be longer than the width made for the English
    // one: its column grows to show it whole, and the last column, which
    // takes what is left, never gets narrower than its header.
    int32_t currentFit = kMinColumnWidth;
    for (const ColumnHeader& header : kHeaders) {
        if (header.list != &ChannelSearchDlgBase::listChannel)
            continue;
        const int32_t fit = headerWidth(listChannel, tr(header.header));
        if (header.column == kCurrentColumn)
            currentFit = fit;
        else if (listChannel->GetColumnWidth(header.column) < fit)
            listChannel->SetColumnWidth(header.column, fit);
    }
    listChannel->SetColumnWidth(kCurrentColumn,
                                std::max(currentFit, GetColumnWidth(listChannel, kCurrentColumn, 0)));
    // Name and URL share the width evenly.
    for (const rt::Ref<gui::wxListCtrl>& list : {listFavourites, listCustom}) {
        int32_t whole = GetColumnWidth(list, 1, 1);
        if (whole <= 0)
            continue;
        int32_t first = std::max(kMinColumnWidth, whole / 2);
        list->SetColumnWidth(0, first);
        list->SetColumnWidth(1, std::max(kMinColumnWidth, whole - first));
    }
}

void KSMainFrame::CreateSearch()
{
    search = rt::make<ChannelSearchDlg>();
    search->Create_({}, -1, u"Channel Search", -1, -1, kSearchWidth, kSearchHeight, kSearchStyle);
    int32_t x = config->ReadInt(u"/Global/searchX", -1);
    int32_t y = config->ReadInt(u"/Global/searchY", -1);
    if (x == -1) {
        search->Centre(gui::wxBOTH);
    } else {
        search->Move(x, y);
        search->SetSize(config->ReadInt(u"/Global/searchW", -1),
                        config->ReadInt(u"/Global/searchH", -1));
    }
    UpdateFavourites();
    search->PopulateCustomList();
    search->CheckSizes();
    loader->GetStationList(u"", &ChannelSearchDlg::progressCallback, search,
                           TChannelLoader::TYPE_ICECAST, u"");
    search->updateTimer->Start(kIcecastPollMs, 0);
}

}  // namespace player
