// The channel-search dialog's generated form: builds the three notebook pages
// and connects each control's events to the static trampolines, which hand
// them to the overridable handlers.

#include "player/forms/ChannelSearchDlgBase.h"

#include "gui/controls/wxButton.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxNotebook.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxStaticBox.h"
#include "gui/controls/wxStaticText.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/core/wxMouseEvent.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/windows/wxSizer.h"
#include "player/DebugLog.h"
#include "player/Translate.h"

namespace player {

namespace {

// The sizer flags this form combines.
constexpr int32_t kRightTopBottom = gui::wxRIGHT | gui::wxTOP | gui::wxBOTTOM;
// With kBorder this gives a 5 pixel gap on the left side only, which is what separates two boxes
// standing side by side.
constexpr int32_t kExpandLeft = gui::wxEXPAND | gui::wxLEFT;
constexpr int32_t kExpandTopBottom = gui::wxEXPAND | gui::wxTOP | gui::wxBOTTOM;
constexpr int32_t kExpandAll = gui::wxEXPAND | gui::wxALL;
constexpr int32_t kAllCentreVertical = gui::wxALL | gui::wxALIGN_CENTER_VERTICAL;
constexpr int32_t kAllCentre =
    gui::wxALL | gui::wxALIGN_CENTER_VERTICAL | gui::wxALIGN_CENTER_HORIZONTAL;
constexpr int32_t kExpandAllCentreVertical = kExpandAll | gui::wxALIGN_CENTER_VERTICAL;
constexpr int32_t kAllAlignRight = gui::wxALL | gui::wxALIGN_RIGHT;
// Sizers apply this width only on the sides named by a border flag, so an item added with plain
// wxEXPAND gets no gap although kBorder is passed for it too.
constexpr int32_t kBorder = 5;

rt::Ref<gui::wxTextCtrl> newText(const rt::Ref<gui::wxWindow>& parent, int32_t style)
{
    // An id of -1 lets the toolkit choose one, and -1 for position and size means the defaults.
    // Since no control here has a fixed id, events are told apart by the control they are
    // connected on.
    return gui::wxTextCtrl::CreateTextCtrl(parent, -1, u"", -1, -1, -1, -1, style, {});
}

// The label doubles as the key looked up by tr, so rewording it here also changes the catalog
// entry it needs.
rt::Ref<gui::wxButton> newButton(const rt::Ref<gui::wxWindow>& parent, const char16_t* label)
{
    return gui::wxButton::CreateButton(parent, -1, tr(label), -1, -1, -1, -1, 0);
}

rt::Ref<gui::wxBitmapButton> newBitmapButton(const rt::Ref<gui::wxWindow>& parent,
                                             const char16_t* path, const char16_t* tip)
{
    // The button is made in two steps: the object first, then its window in Create. The tooltip
    // comes after Create because it belongs to the window, which does not exist before that call.
    auto button = rt::make<gui::wxBitmapButton>();
    button->Create(parent, -1, gui::wxBitmap::CreateFromFile(path, gui::wxBITMAP_TYPE_PNG, -1, -1),
                   -1, -1, -1, -1, gui::wxBU_AUTODRAW);
    button->SetToolTip(tr(tip));
    return button;
}

rt::Ref<gui::wxStaticText> newLabel(const rt::Ref<gui::wxWindow>& parent, const char16_t* text)
{
    auto label = gui::wxStaticText::CreateStaticText(parent, -1, tr(text), -1, -1, -1, -1, 0);
    // A width of -1 turns wrapping off, so a long translation widens the label instead of breaking
    // it into lines.
    label->Wrap(-1);
    return label;
}

// Report mode gives the list columns with headers, and single selection means a handler has at
// most one selected row to deal with. No columns are added here, so they have to be inserted
// before rows can show anything.
rt::Ref<gui::wxListCtrl> newList(const rt::Ref<gui::wxWindow>& parent)
{
    return gui::wxListCtrl::CreateListCtrl(parent, -1, -1, -1, -1, -1,
                                          gui::wxLC_REPORT | gui::wxLC_SINGLE_SEL);
}

// Two rows of a label and its text field, the fields taking the width.
rt::Ref<gui::wxFlexGridSizer> newFieldGrid()
{
    auto grid = rt::make<gui::wxFlexGridSizer>();
    // The arguments are rows, columns and the two gaps. Both gaps are 0 because the space between
    // cells comes from each item's own border.
    grid->CreateRC(2, 2, 0, 0);
    // Columns count from 0, so this is the text field column. It is the only growable one, so it
    // receives all the spare width even with a proportion of 0, while the labels keep their
    // natural width.
    grid->AddGrowableCol(1, 0);
    grid->SetFlexibleDirection(gui::wxBOTH);
    grid->SetNonFlexibleGrowMode(gui::wxFLEX_GROWMODE_SPECIFIED);
    return grid;
}

// One labelled text field of a page's name and URL grid.
void addField(const rt::Ref<gui::wxFlexGridSizer>& grid, const rt::Ref<gui::wxPanel>& page,
              const char16_t* caption, rt::Ref<gui::wxStaticText>& label,
              rt::Ref<gui::wxTextCtrl>& text)
{
    // The label and the field are written through the reference parameters into the dialog's
    // members, so that handlers can reach them later. The grid fills row by row, so the label has
    // to be added before its field; two calls give four items, exactly the 2 by 2 cells of
    // newFieldGrid.
    label = newLabel(page, caption);
    grid->Add(label, 0, kAllCentreVertical, kBorder);
    text = newText(page, 0);
    grid->Add(text, 0, kExpandAllCentreVertical, kBorder);
}

// Called once all of a page's items are in its sizer, since Layout and Fit can only count what has
// been added. The sizer must be attached before Layout, which otherwise has nothing to arrange;
// Fit then sizes the page to the smallest size its contents need.
void finishPage(const rt::Ref<gui::wxPanel>& page, const rt::Ref<gui::wxSizer>& sizer)
{
    page->SetSizer(sizer, 1);
    page->Layout();
    sizer->Fit(page);
}

// Narrows the general event a trampoline receives to the class its handler takes. The class named
// must be the one the toolkit sends for the event type in the connection, for example wxMouseEvent
// for wxEVT_RIGHT_DOWN.
template <class Event>
rt::Ref<Event> as(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<Event>(event);
}

// The reference holds the dialog for the whole call of its handler.
rt::Ref<ChannelSearchDlgBase> dialogOf(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<ChannelSearchDlgBase>(event->sink);
}

// The shared body of the base class handlers. It logs the missing override, for OnClose the text
// "Please override ChannelSearchDlg.OnClose()", and skips the event so that the toolkit goes on
// looking for another handler and its own default behaviour still takes place. The name is passed
// as text, so renaming a handler means changing its string as well.
int32_t notOverridden(const rt::Ref<gui::wxEvent>& event, const char16_t* name)
{
    debugLog(rt::String(u"Please override ChannelSearchDlg.") + name + u"()");
    event->Skip(1);
    return 0;
}

// The Network page: the genre box beside the channel box.
void buildNetworkPage(ChannelSearchDlgBase& d)
{
    // The page is a child of the notebook and the page's controls are children of the panel, so
    // each parent has to be created before what it holds. Tab traversal lets the Tab key move
    // between the controls.
    d.m_panel2 = gui::wxPanel::CreatePanel(d.m_notebook1, -1, -1, -1, -1, -1, gui::wxTAB_TRAVERSAL);
    auto networkSizer = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    auto genreBox =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(gui::wxVERTICAL, d.m_panel2, tr(u"Genre"));
    d.txtGenreSearch = newText(d.m_panel2, 0);
    // A maximum of 0 lifts the length limit of the field.
    d.txtGenreSearch->SetMaxLength(0);
    genreBox->Add(d.txtGenreSearch, 0, kExpandAll, kBorder);
    d.lbGenre = gui::wxListBox::CreateListBox(d.m_panel2, -1, {}, -1, -1, -1, -1, 0);
    genreBox->Add(d.lbGenre, 1, kExpandAll, kBorder);
    // With proportion 0 here and 1 for the channel box, the genre box keeps its natural width and
    // all extra width goes to the channels. wxEXPAND makes both boxes as tall as the page.
    networkSizer->AddSizer(genreBox, 0, gui::wxEXPAND, kBorder);

    auto channelBox =
        gui::wxStaticBoxSizer::CreateStaticBoxSizer(gui::wxVERTICAL, d.m_panel2, tr(u"Channel"));
    auto channelColumn = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    auto searchRow = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    d.btnHistoryBack =
        newBitmapButton(d.m_panel2, u"incbin::resources/back.png", u"Show Previous Search");
    searchRow->Add(d.btnHistoryBack, 0, gui::wxALL, kBorder);
    d.btnHistoryForward =
        newBitmapButton(d.m_panel2, u"incbin::resources/forward.png", u"Show Next Search");
    // The left border is left out because the back button already has 5 pixels on its right: the
    // two arrows stand 5 pixels apart instead of 10.
    searchRow->Add(d.btnHistoryForward, 0, kRightTopBottom, kBorder);
    // Without wxTE_PROCESS_ENTER the field would not send wxEVT_COMMAND_TEXT_ENTER, and the
    // _OnSearchTextEnter connection made in OnInit would never fire.
    d.txtStationSearch = newText(d.m_panel2, gui::wxTE_PROCESS_ENTER);
    d.txtStationSearch->SetMaxLength(0);
    searchRow->Add(d.txtStationSearch, 1, kAllCentreVertical, kBorder);
    d.btnStationSearch = newButton(d.m_panel2, u"Search");
    searchRow->Add(d.btnStationSearch, 0, kAllCentre, kBorder);
    channelColumn->AddSizer(searchRow, 0, gui::wxEXPAND, kBorder);
    d.listChannel = newList(d.m_panel2);
    channelColumn->Add(d.listChannel, 1, kExpandAll, kBorder);
    // Unlike the other sizers of this page, this one is kept in the dialog, so the progress row
    // can still be reached after the page is built.
    d.sizerProgress = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    // The gauge runs from 0 to 100 and starts disabled, so whoever reports progress has to enable
    // it first if it is to look active.
    d.gaProgress =
        gui::wxGauge::CreateGauge(d.m_panel2, -1, 100, -1, -1, -1, -1, gui::wxGA_HORIZONTAL);
    d.gaProgress->Enable(0);
    d.sizerProgress->Add(d.gaProgress, 1, kExpandAll, kBorder);
    // Created directly and not through newLabel, because it starts empty and has nothing to
    // translate. Its proportion of 0 beside the gauge's 1 lets the gauge take the width the text
    // leaves over.
    d.stRecords = gui::wxStaticText::CreateStaticText(d.m_panel2, -1, u"", -1, -1, -1, -1, 0);
    d.stRecords->Wrap(-1);
    d.sizerProgress->Add(d.stRecords, 0, gui::wxALL, kBorder);
    channelColumn->AddSizer(d.sizerProgress, 0, gui::wxEXPAND, kBorder);
    channelBox->AddSizer(channelColumn, 1, gui::wxEXPAND, kBorder);
    networkSizer->AddSizer(channelBox, 1, kExpandLeft, kBorder);
    finishPage(d.m_panel2, networkSizer);
    // The third argument selects the page. It is 1 only here, so the dialog opens on Network; the
    // last argument, -1, means the tab has no image.
    d.m_notebook1->AddPage(d.m_panel2, tr(u"Network"), 1, -1);
}

// The Favourites page: the slot list, the two fields and the edit buttons.
void buildFavouritesPage(ChannelSearchDlgBase& d)
{
    d.m_panel4 = gui::wxPanel::CreatePanel(d.m_notebook1, -1, -1, -1, -1, -1, gui::wxTAB_TRAVERSAL);
    auto favouritesSizer = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    d.listFavourites = newList(d.m_panel4);
    favouritesSizer->Add(d.listFavourites, 1, kExpandAll, kBorder);
    auto favouriteGrid = newFieldGrid();
    // The members filled here differ from those of the Custom page by a single digit at the end
    // (m_staticText371 against m_staticText37), so take care not to swap them when editing either
    // page.
    addField(favouriteGrid, d.m_panel4, u"Favourite Name", d.m_staticText371, d.txtFavouriteName);
    addField(favouriteGrid, d.m_panel4, u"Favourite URL", d.m_staticText381, d.txtFavouriteURL);
    favouritesSizer->AddSizer(favouriteGrid, 0, gui::wxEXPAND, kBorder);
    auto favouriteButtons = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    d.btnSetAsFavourite = newButton(d.m_panel4, u"Set As Favourite");
    d.btnSetAsFavourite->SetToolTip(tr(u"Set current track as favourite"));
    favouriteButtons->Add(d.btnSetAsFavourite, 0, gui::wxALL, kBorder);
    // A horizontal sizer cannot push an item to the right along its own direction. The edit
    // buttons therefore sit in a row inside a vertical column: the column takes the rest of the
    // width with proportion 1, and wxALIGN_RIGHT moves the row to the column's right edge.
    auto editColumn = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    auto editRow = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    d.btnFavouriteClear = newButton(d.m_panel4, u"Remove");
    d.btnFavouriteClear->SetToolTip(tr(u"Clear this favourite"));
    editRow->Add(d.btnFavouriteClear, 0, gui::wxALL, kBorder);
    d.btnFavouriteCancel = newButton(d.m_panel4, u"Cancel");
    d.btnFavouriteCancel->SetToolTip(tr(u"Cancel changes to this favourite"));
    editRow->Add(d.btnFavouriteCancel, 0, gui::wxALL, kBorder);
    d.btnFavouriteSave = newButton(d.m_panel4, u"Save");
    d.btnFavouriteSave->SetToolTip(tr(u"Save changes for this favourite"));
    editRow->Add(d.btnFavouriteSave, 0, gui::wxALL, kBorder);
    editColumn->AddSizer(editRow, 0, gui::wxALIGN_RIGHT, kBorder);
    favouriteButtons->AddSizer(editColumn, 1, gui::wxEXPAND, kBorder);
    // The row's 5 pixels above and below add to the 5 each button already has, so the buttons
    // stand 10 pixels from the fields above and from the page's lower edge.
    favouritesSizer->AddSizer(favouriteButtons, 0, kExpandTopBottom, kBorder);
    finishPage(d.m_panel4, favouritesSizer);
    // Tabs are numbered in the order of the AddPage calls, not by the numbers in the panel names:
    // m_panel2 is page 0, m_panel4 is page 1 and m_panel3 is page 2. Code that selects or compares
    // a page by index depends on this order.
    d.m_notebook1->AddPage(d.m_panel4, tr(u"Favourites"), 0, -1);
}

// The Custom page: the channel list, the two fields and its buttons.
void buildCustomPage(ChannelSearchDlgBase& d)
{
    d.m_panel3 = gui::wxPanel::CreatePanel(d.m_notebook1, -1, -1, -1, -1, -1, gui::wxTAB_TRAVERSAL);
    auto customSizer = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    d.listCustom = newList(d.m_panel3);
    // Only the list has a proportion of 1, so it takes all extra height while the fields and
    // buttons below keep theirs.
    customSizer->Add(d.listCustom, 1, kExpandAll, kBorder);
    auto customColumn = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    auto customGrid = newFieldGrid();
    addField(customGrid, d.m_panel3, u"Channel Name", d.m_staticText37, d.txtCustomName);
    addField(customGrid, d.m_panel3, u"Channel URL", d.m_staticText38, d.txtCustomURL);
    customColumn->AddSizer(customGrid, 0, gui::wxEXPAND, kBorder);
    auto customButtons = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    d.btnCustomNew = newButton(d.m_panel3, u"New");
    customButtons->Add(d.btnCustomNew, 0, gui::wxALL, kBorder);
    d.btnCustomDelete = newButton(d.m_panel3, u"Delete");
    customButtons->Add(d.btnCustomDelete, 0, gui::wxALL, kBorder);
    d.btnCustomSave = newButton(d.m_panel3, u"Save");
    customButtons->Add(d.btnCustomSave, 0, gui::wxALL, kBorder);
    // Right alignment works directly here because customColumn is vertical. wxALL adds 5 pixels
    // around the whole row on top of each button's own 5, so the Save button ends 10 pixels from
    // the right edge.
    customColumn->AddSizer(customButtons, 0, kAllAlignRight, kBorder);
    customSizer->AddSizer(customColumn, 0, gui::wxEXPAND, kBorder);
    finishPage(d.m_panel3, customSizer);
    d.m_notebook1->AddPage(d.m_panel3, tr(u"Custom"), 0, -1);
}

}  // namespace

// Builds the dialog's contents in a fixed order: the notebook, the pages inside it, the outer
// layout and finally the event connections. The dialog's own window must already exist, because
// the notebook is created as its child. The connections come last because they use the control
// members that the page builders fill, and because events raised while the controls are being
// built then do not reach the handlers.
int32_t ChannelSearchDlgBase::OnInit()
{
    // Two references to the same dialog under different base types: one serves as the parent
    // window of the notebook, the other as the receiver of the controls' events.
    rt::Ref<gui::wxWindow> self(this);
    rt::Ref<gui::wxEvtHandler> sink(this);
    // Sets a minimum size of 600 by 400 pixels; -1 leaves the maximum unlimited.
    SetSizeHints(600, 400, -1, -1);

    auto dialogSizer = gui::wxBoxSizer::CreateBoxSizer(gui::wxHORIZONTAL);
    m_notebook1 = gui::wxNotebook::CreateNotebook(self, -1, -1, -1, -1, -1, 0);

    buildNetworkPage(*this);
    buildFavouritesPage(*this);
    buildCustomPage(*this);

    dialogSizer->Add(m_notebook1, 1, kExpandAll, kBorder);
    SetSizer(dialogSizer, 1);
    Layout();

    // These three events belong to the dialog window itself, so they are connected on it. The
    // events in the table below come from other objects, which is why those connections name the
    // dialog as their sink.
    ConnectNoId(gui::wxEVT_ACTIVATE, &ChannelSearchDlgBase::_OnDlgActivate, {});
    ConnectNoId(gui::wxEVT_CLOSE_WINDOW, &ChannelSearchDlgBase::_OnClose, {});
    ConnectNoId(gui::wxEVT_SIZE, &ChannelSearchDlgBase::_OnSize, {});
    // One row per connection: the control that sends the event, the event type and the static
    // function that receives it. The plain pointers do not own the controls; the dialog's members
    // keep them alive while the table is used.
    struct Wiring {
        gui::wxEvtHandler* source;
        int32_t type;
        int32_t (*trampoline)(const rt::Ref<gui::wxEvent>&);
    };
    // Each pair of control and event type appears once, so the order of the rows does not matter.
    // To add an event, add a row here together with a trampoline that casts to the event class of
    // that type and a handler for it. Connecting on the control itself matters for the right
    // clicks: mouse events, unlike command events, do not travel up to the parent window.
    const Wiring wiring[] = {
        {txtGenreSearch.get(), gui::wxEVT_COMMAND_TEXT_UPDATED, &_OnText},
        {lbGenre.get(), gui::wxEVT_COMMAND_LISTBOX_SELECTED, &_OnGenreSelect},
        {btnHistoryBack.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnHistoryBackClick},
        {btnHistoryBack.get(), gui::wxEVT_RIGHT_DOWN, &_OnHistoryBackRightDown},
        {btnHistoryForward.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnHistoryForwardClick},
        {btnHistoryForward.get(), gui::wxEVT_RIGHT_DOWN, &_OnHistoryForwardRightDown},
        {txtStationSearch.get(), gui::wxEVT_COMMAND_TEXT_UPDATED, &_OnSearchText},
        {txtStationSearch.get(), gui::wxEVT_COMMAND_TEXT_ENTER, &_OnSearchTextEnter},
        {btnStationSearch.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnSearchClick},
        {listChannel.get(), gui::wxEVT_COMMAND_LIST_COL_CLICK, &_OnListColClick},
        {listChannel.get(), gui::wxEVT_COMMAND_LIST_ITEM_ACTIVATED, &_OnChannelActivated},
        {listFavourites.get(), gui::wxEVT_COMMAND_LIST_COL_CLICK, &_OnFavouriteColumnClick},
        {listFavourites.get(), gui::wxEVT_COMMAND_LIST_ITEM_ACTIVATED, &_OnFavouriteActivated},
        {listFavourites.get(), gui::wxEVT_COMMAND_LIST_ITEM_DESELECTED, &_OnFavouriteDeselected},
        {listFavourites.get(), gui::wxEVT_COMMAND_LIST_ITEM_SELECTED, &_OnFavouriteSelected},
        {txtFavouriteName.get(), gui::wxEVT_COMMAND_TEXT_UPDATED, &_OnFavouriteNameText},
        {txtFavouriteURL.get(), gui::wxEVT_COMMAND_TEXT_UPDATED, &_OnFavouriteURLText},
        {btnSetAsFavourite.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnSetAsFavouriteClick},
        {btnFavouriteClear.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnClearFavouriteClick},
        {btnFavouriteCancel.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnCancelFavouriteClick},
        {btnFavouriteSave.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnSaveFavouriteClick},
        {listCustom.get(), gui::wxEVT_COMMAND_LIST_ITEM_ACTIVATED, &_OnCustomActivated},
        {listCustom.get(), gui::wxEVT_COMMAND_LIST_ITEM_DESELECTED, &_OnCustomDeselected},
        {listCustom.get(), gui::wxEVT_COMMAND_LIST_ITEM_SELECTED, &_OnCustomSelected},
        {txtCustomName.get(), gui::wxEVT_COMMAND_TEXT_UPDATED, &_OnCustomNameText},
        {txtCustomURL.get(), gui::wxEVT_COMMAND_TEXT_UPDATED, &_OnCustomURLText},
        {btnCustomNew.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnNewCustomClick},
        {btnCustomDelete.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnDeleteCustomClick},
        {btnCustomSave.get(), gui::wxEVT_COMMAND_BUTTON_CLICKED, &_OnSaveCustomClick},
    };
    // Every connection accepts any id and passes the same sink, which is the object dialogOf later
    // reads back from the event.
    for (const Wiring& wire : wiring)
        wire.source->ConnectAny(wire.type, wire.trampoline, {}, sink);
    return 0;
}

// Each trampoline reaches the dialog through the sink its connection named.
int32_t ChannelSearchDlgBase::_OnDlgActivate(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnDlgActivate(as<gui::wxActivateEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnClose(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnClose(as<gui::wxCloseEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnSize(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnSize(as<gui::wxSizeEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnText(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnText(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnGenreSelect(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnGenreSelect(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnHistoryBackClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnHistoryBackClick(as<gui::wxCommandEvent>(event));
}
// Right clicks arrive as mouse events, while an ordinary click on the same button arrives as a
// command event, so the two trampolines of each history button cast to different classes.
int32_t ChannelSearchDlgBase::_OnHistoryBackRightDown(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnHistoryBackRightDown(as<gui::wxMouseEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnHistoryForwardClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnHistoryForwardClick(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnHistoryForwardRightDown(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnHistoryForwardRightDown(as<gui::wxMouseEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnSearchText(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnSearchText(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnSearchTextEnter(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnSearchTextEnter(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnSearchClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnSearchClick(as<gui::wxCommandEvent>(event));
}
// Header clicks, activations and selection changes of the three lists all arrive as wxListEvent,
// which carries the row or column concerned. The genre box is a plain list box and sends a
// wxCommandEvent instead.
int32_t ChannelSearchDlgBase::_OnListColClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnListColClick(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnChannelActivated(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnChannelActivated(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnFavouriteColumnClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnFavouriteColumnClick(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnFavouriteActivated(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnFavouriteActivated(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnFavouriteDeselected(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnFavouriteDeselected(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnFavouriteSelected(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnFavouriteSelected(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnFavouriteNameText(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnFavouriteNameText(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnFavouriteURLText(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnFavouriteURLText(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnSetAsFavouriteClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnSetAsFavouriteClick(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnClearFavouriteClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnClearFavouriteClick(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnCancelFavouriteClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnCancelFavouriteClick(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnSaveFavouriteClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnSaveFavouriteClick(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnCustomActivated(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnCustomActivated(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnCustomDeselected(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnCustomDeselected(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnCustomSelected(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnCustomSelected(as<gui::wxListEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnCustomNameText(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnCustomNameText(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnCustomURLText(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnCustomURLText(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnNewCustomClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnNewCustomClick(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnDeleteCustomClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnDeleteCustomClick(as<gui::wxCommandEvent>(event));
}
int32_t ChannelSearchDlgBase::_OnSaveCustomClick(const rt::Ref<gui::wxEvent>& event)
{
    return dialogOf(event)->OnSaveCustomClick(as<gui::wxCommandEvent>(event));
}

int32_t ChannelSearchDlgBase::OnDlgActivate(const rt::Ref<gui::wxActivateEvent>& event)
{
    return notOverridden(event, u"OnDlgActivate");
}
// Because the base version skips the event, the dialog's normal closing still runs. An override
// that handles the event without skipping it takes over the decision whether and how the dialog
// closes.
int32_t ChannelSearchDlgBase::OnClose(const rt::Ref<gui::wxCloseEvent>& event)
{
    return notOverridden(event, u"OnClose");
}
// An override should skip the event too unless it arranges the window itself: the toolkit's own
// size handling is what lays out the sizers again after a resize.
int32_t ChannelSearchDlgBase::OnSize(const rt::Ref<gui::wxSizeEvent>& event)
{
    return notOverridden(event, u"OnSize");
}
// Text events also arrive when code fills a field through SetValue, not just when the user types.
// An override that changes its own field has to allow for being called again.
int32_t ChannelSearchDlgBase::OnText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnText");
}
int32_t ChannelSearchDlgBase::OnGenreSelect(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnGenreSelect");
}
int32_t ChannelSearchDlgBase::OnHistoryBackClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnHistoryBackClick");
}
int32_t ChannelSearchDlgBase::OnHistoryBackRightDown(const rt::Ref<gui::wxMouseEvent>& event)
{
    return notOverridden(event, u"OnHistoryBackRightDown");
}
int32_t ChannelSearchDlgBase::OnHistoryForwardClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnHistoryForwardClick");
}
int32_t ChannelSearchDlgBase::OnHistoryForwardRightDown(const rt::Ref<gui::wxMouseEvent>& event)
{
    return notOverridden(event, u"OnHistoryForwardRightDown");
}
int32_t ChannelSearchDlgBase::OnSearchText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnSearchText");
}
// Reached by pressing Enter in the station field, while OnSearchClick is reached by the button
// beside it. They are separate handlers, so an override of one does not cover the other.
int32_t ChannelSearchDlgBase::OnSearchTextEnter(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnSearchTextEnter");
}
int32_t ChannelSearchDlgBase::OnSearchClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnSearchClick");
}
// A click on a header does not sort the list by itself; the override has to do that.
int32_t ChannelSearchDlgBase::OnListColClick(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnListColClick");
}
// Activation means a double click on a row or Enter while it is focused, and is separate from
// merely selecting it.
int32_t ChannelSearchDlgBase::OnChannelActivated(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnChannelActivated");
}
int32_t ChannelSearchDlgBase::OnFavouriteColumnClick(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnFavouriteColumnClick");
}
int32_t ChannelSearchDlgBase::OnFavouriteActivated(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnFavouriteActivated");
}
// Moving the selection from one row to another raises a deselection for the old row as well as a
// selection for the new one, so a deselection alone does not mean that nothing will be selected.
int32_t ChannelSearchDlgBase::OnFavouriteDeselected(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnFavouriteDeselected");
}
int32_t ChannelSearchDlgBase::OnFavouriteSelected(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnFavouriteSelected");
}
// The name and URL fields report their changes separately, so an override that tracks unsaved
// edits has to cover both handlers.
int32_t ChannelSearchDlgBase::OnFavouriteNameText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnFavouriteNameText");
}
int32_t ChannelSearchDlgBase::OnFavouriteURLText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnFavouriteURLText");
}
int32_t ChannelSearchDlgBase::OnSetAsFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnSetAsFavouriteClick");
}
int32_t ChannelSearchDlgBase::OnClearFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnClearFavouriteClick");
}
int32_t ChannelSearchDlgBase::OnCancelFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnCancelFavouriteClick");
}
int32_t ChannelSearchDlgBase::OnSaveFavouriteClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnSaveFavouriteClick");
}
// The Custom list has handlers for activation and for both selection changes, but its table rows
// in OnInit include no header click, unlike the other two lists.
int32_t ChannelSearchDlgBase::OnCustomActivated(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnCustomActivated");
}
int32_t ChannelSearchDlgBase::OnCustomDeselected(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnCustomDeselected");
}
int32_t ChannelSearchDlgBase::OnCustomSelected(const rt::Ref<gui::wxListEvent>& event)
{
    return notOverridden(event, u"OnCustomSelected");
}
int32_t ChannelSearchDlgBase::OnCustomNameText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnCustomNameText");
}
int32_t ChannelSearchDlgBase::OnCustomURLText(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnCustomURLText");
}
int32_t ChannelSearchDlgBase::OnNewCustomClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnNewCustomClick");
}
int32_t ChannelSearchDlgBase::OnDeleteCustomClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnDeleteCustomClick");
}
// Connected to the Save button of the Custom page; the Save button of the Favourites page has its
// own handler, OnSaveFavouriteClick, although both buttons share one label and one catalog key.
int32_t ChannelSearchDlgBase::OnSaveCustomClick(const rt::Ref<gui::wxCommandEvent>& event)
{
    return notOverridden(event, u"OnSaveCustomClick");
}

}  // namespace player
