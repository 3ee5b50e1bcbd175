// The channel-search dialog's form and creation: every control and column,
// the minimum size, the columns when the dialog grows, where the display
// window places it, and a close that only hides it.

#include "tests/player/search/SearchFixture.h"

#include "gui/controls/wxPanel.h"
#include "gui/system/Translation.h"

#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>

#include <cstdlib>

namespace {

using ChannelSearchLayout = searchtest::SearchFixture;

// Reads a column's header text from the native list control. GetColumn fills in just the fields
// named in the mask, so without wxLIST_MASK_TEXT the text would come back empty.
std::string headerOf(const rt::Ref<gui::wxListCtrl>& list, int column)
{
    ::wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
    list->nativeAs<::wxListCtrl>()->GetColumn(column, item);
    return item.GetText().utf8_string();
}

// The same query for the alignment alone; the result is one of the wxLIST_FORMAT values.
int alignOf(const rt::Ref<gui::wxListCtrl>& list, int column)
{
    ::wxListItem item;
    item.SetMask(wxLIST_MASK_FORMAT);
    list->nativeAs<::wxListCtrl>()->GetColumn(column, item);
    return item.GetAlign();
}

TEST_F(ChannelSearchLayout, MakesEveryControlAndColumn)
{
    createSearch();
    const auto& d = dialog();
    // Plain pointers to the shared base class let one loop check controls of many types. A control
    // added to the form has to be added here by hand.
    const gui::wxWindow* controls[] = {
        d->m_notebook1.get(), d->m_panel2.get(), d->txtGenreSearch.get(), d->lbGenre.get(),
        d->btnHistoryBack.get(), d->btnHistoryForward.get(), d->txtStationSearch.get(),
        d->btnStationSearch.get(), d->listChannel.get(), d->gaProgress.get(), d->stRecords.get(),
        d->m_panel4.get(), d->listFavourites.get(), d->m_staticText371.get(),
        d->txtFavouriteName.get(), d->m_staticText381.get(), d->txtFavouriteURL.get(),
        d->btnSetAsFavourite.get(), d->btnFavouriteClear.get(), d->btnFavouriteCancel.get(),
        d->btnFavouriteSave.get(), d->m_panel3.get(), d->listCustom.get(), d->m_staticText37.get(),
        d->txtCustomName.get(), d->m_staticText38.get(), d->txtCustomURL.get(),
        d->btnCustomNew.get(), d->btnCustomDelete.get(), d->btnCustomSave.get()};
    for (size_t i = 0; i < std::size(controls); ++i) {
        // The controls have no names here, so a failure reports the position in the array above.
        SCOPED_TRACE(i);
        // Fatal, because the next check reads through the pointer. That one asks for more: the
        // wrapper must also have a native window behind it.
        ASSERT_NE(controls[i], nullptr);
        EXPECT_NE(controls[i]->wxObjectPtr, nullptr);
    }
    ASSERT_TRUE(d->sizerProgress);
    EXPECT_EQ(rt::toUtf8(d->GetTitle()), "Channel Search");
    EXPECT_EQ(d->IsShown(), 0);
    // Masking first means that the listed style bits must all be set, while further bits may be
    // set as well.
    EXPECT_EQ(d->GetWindowStyleFlag() & 0x20001E40, 0x20001E40);

    auto* book = d->m_notebook1->nativeAs<::wxNotebook>();
    // Fatal, as the page texts below are read by index.
    ASSERT_EQ(book->GetPageCount(), 3u);
    EXPECT_EQ(book->GetPageText(0).utf8_string(), "Network");
    EXPECT_EQ(book->GetPageText(1).utf8_string(), "Favourites");
    EXPECT_EQ(book->GetPageText(2).utf8_string(), "Custom");
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_EQ(d->gaProgress->IsEnabled(), 0);
    EXPECT_EQ(d->gaProgress->GetRange(), 100);
    EXPECT_EQ(d->btnHistoryBack->nativeWindow()->GetToolTipText().utf8_string(),
              "Show Previous Search");
    EXPECT_EQ(d->btnHistoryForward->nativeWindow()->GetToolTipText().utf8_string(),
              "Show Next Search");

    // The list is held as a pointer to the dialog's own reference, so the table copies no
    // references. A width of 0 marks a column whose width depends on the list and is checked
    // against a lower bound of 20.
    struct Column {
        const rt::Ref<gui::wxListCtrl>* list;
        int column;
        const char* header;
        int width;  // 0: sized to the list
        int align;
    };
    const Column columns[] = {
        {&d->listChannel, 0, "Channel", 300, wxLIST_FORMAT_LEFT},
        {&d->listChannel, 1, "Bitrate", 70, wxLIST_FORMAT_CENTRE},
        {&d->listChannel, 2, "Listeners", 80, wxLIST_FORMAT_CENTRE},
        {&d->listChannel, 3, "Current", 0, wxLIST_FORMAT_LEFT},
        {&d->listFavourites, 0, "Name", 0, wxLIST_FORMAT_LEFT},
        {&d->listFavourites, 1, "URL", 0, wxLIST_FORMAT_LEFT},
        {&d->listCustom, 0, "Name", 0, wxLIST_FORMAT_LEFT},
        {&d->listCustom, 1, "URL", 0, wxLIST_FORMAT_LEFT},
    };
    EXPECT_EQ(d->listChannel->GetColumnCount(), 4);
    EXPECT_EQ(d->listFavourites->GetColumnCount(), 2);
    EXPECT_EQ(d->listCustom->GetColumnCount(), 2);
    // The loop covers the listed columns and the counts above it rule out extra ones: 4 + 2 + 2
    // makes the eight rows.
    for (const Column& c : columns) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(headerOf(*c.list, c.column), c.header);
        EXPECT_EQ(alignOf(*c.list, c.column), c.align);
        if (c.width)
            EXPECT_EQ((*c.list)->GetColumnWidth(c.column), c.width);
        else
            EXPECT_GE((*c.list)->GetColumnWidth(c.column), 20);
    }
}

// Three sizes in turn: one below the minimum, then two above it, whose difference shows where the
// extra width goes.
TEST_F(ChannelSearchLayout, KeepsItsMinimumAndGrowsOnlyTheCurrentColumn)
{
    createSearch();
    showDialog();
    const auto& list = dialog()->listChannel;
    // Used as a wait condition, since a new size may take effect only after events have been
    // handled.
    auto sizeIs = [&](int w, int h) {
        int32_t width = 0, height = 0;
        dialog()->GetSize(width, height);
        return width == w && height == h;
    };

    // Smaller than allowed both ways. The resulting size is not known exactly, so a fixed wait
    // takes the place of a condition.
    dialog()->SetSize(300, 200);
    testsupport::pumpFor(std::chrono::milliseconds(300));
    int32_t width = 0, height = 0;
    dialog()->GetSize(width, height);
    EXPECT_GE(width, 600);
    EXPECT_GE(height, 400);

    dialog()->SetSize(700, 480);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sizeIs(700, 480); }));
    // The dialog has its size by now; the extra time lets the layout and the column widths follow.
    testsupport::pumpFor(std::chrono::milliseconds(200));
    int32_t clientBefore = 0, unused = 0;
    list->GetClientSize(clientBefore, unused);
    const int32_t currentBefore = list->GetColumnWidth(3);
    // The fixed columns take 300 + 70 + 80 = 450 and the last one at least 20. The sum is
    // therefore the client width, or 470 when the client area is narrower than that.
    EXPECT_EQ(list->GetColumnWidth(0) + list->GetColumnWidth(1) + list->GetColumnWidth(2) +
                  currentBefore,
              std::max(clientBefore, 450 + 20));

    dialog()->SetSize(950, 600);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sizeIs(950, 600); }));
    testsupport::pumpFor(std::chrono::milliseconds(200));
    int32_t clientAfter = 0;
    list->GetClientSize(clientAfter, unused);
    // The dialog grew by 950 - 700 = 250. Asking for more than 200 leaves some room for the
    // layout.
    EXPECT_GT(clientAfter, clientBefore + 200);
    EXPECT_EQ(list->GetColumnWidth(0), 300);
    EXPECT_EQ(list->GetColumnWidth(1), 70);
    EXPECT_EQ(list->GetColumnWidth(2), 80);
    // The last column takes all that the fixed 450 leaves: a client width of 900 would give it
    // 450.
    EXPECT_EQ(list->GetColumnWidth(3), clientAfter - 450);
    // Holds when the earlier client width was at least 470; below that the floor of 20 would have
    // been in force and the two differences would not match.
    EXPECT_EQ(list->GetColumnWidth(3) - currentBefore, clientAfter - clientBefore);

    // The two-column lists share their width evenly.
    for (const auto* two : {&dialog()->listFavourites, &dialog()->listCustom}) {
        int32_t client = 0;
        (*two)->GetClientSize(client, unused);
        // An odd width cannot be halved evenly, so one pixel of difference is allowed: 901 splits
        // into 450 and 451. The sum below must still be exact.
        EXPECT_LE(std::abs((*two)->GetColumnWidth(0) - (*two)->GetColumnWidth(1)), 1);
        EXPECT_EQ((*two)->GetColumnWidth(0) + (*two)->GetColumnWidth(1), client);
    }
}

// One creation case: what the store holds beforehand and the size expected from it.
struct Placement {
    const char* name;
    // With a real x, a width and height of -1 are written as they stand; the second case uses this
    // to show that they leave the dialog at 700 by 480.
    int32_t x, y, width, height;  // stored; x -1 stores nothing
    int32_t expectWidth, expectHeight;
};

TEST_F(ChannelSearchLayout, CreationUsesTheStoredPlaceOrCentres)
{
    const Placement cases[] = {
        {"FirstRunCentred", -1, -1, -1, -1, 700, 480},
        {"StoredPositionKeepsTheSize", 40, 50, -1, -1, 700, 480},
        {"StoredPositionAndSize", 60, 70, 820, 560, 820, 560},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case wrote; the centred case in particular needs a store without
        // a position.
        player::config->DeleteAll();
        if (c.x != -1) {
            player::config->WriteInt(u"/Global/searchX", c.x);
            player::config->WriteInt(u"/Global/searchY", c.y);
            player::config->WriteInt(u"/Global/searchW", c.width);
            player::config->WriteInt(u"/Global/searchH", c.height);
        }
        createSearch();
        int32_t x = 0, y = 0, width = 0, height = 0;
        dialog()->GetPosition(x, y);
        dialog()->GetSize(width, height);
        EXPECT_EQ(width, c.expectWidth);
        EXPECT_EQ(height, c.expectHeight);
        // Centring is worked out on the display's client area, which leaves out panels and may not
        // start at 0. In an area 1920 wide starting at 0, a 700 wide dialog belongs at x 610. Two
        // pixels allow for rounding.
        if (c.x == -1) {
            ::wxRect screen = ::wxDisplay(0u).GetClientArea();
            EXPECT_NEAR(x, screen.x + (screen.width - width) / 2, 2);
            EXPECT_NEAR(y, screen.y + (screen.height - height) / 2, 2);
        } else {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        }
        // The stored values are used when the dialog is created, so the next case needs a new one.
        destroySearch();
    }
}

// Gives the dialog a state that differs from a new one (second page, typed filter), closes it and
// expects that state on showing it again.
TEST_F(ChannelSearchLayout, CloseHidesAndShowBringsThePagesBack)
{
    createSearch();
    showDialog();
    dialog()->m_notebook1->SetSelection(1);
    type(dialog()->txtGenreSearch, "ro");
    // Kept to compare with the list after the dialog is shown again.
    const std::vector<std::string> filtered = genreItems();

    // Zero means the close is not forced, so the dialog may answer it by hiding.
    dialog()->Close(0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return dialog()->IsShown() == 0; }));
    EXPECT_NE(dialog()->wxObjectPtr, nullptr);
    // wxWidgets deletes a closed top-level window later, from the event loop. The object is
    // therefore checked again after pumping; the first check alone could pass for a window about
    // to go.
    testsupport::pumpFor(std::chrono::milliseconds(100));
    EXPECT_NE(dialog()->wxObjectPtr, nullptr);

    // What the display's FIND button does.
    showDialog();
    EXPECT_EQ(dialog()->m_notebook1->GetSelection(), 1);
    EXPECT_EQ(rt::toUtf8(dialog()->txtGenreSearch->GetValue()), "ro");
    EXPECT_EQ(genreItems(), filtered);
}

}  // namespace
