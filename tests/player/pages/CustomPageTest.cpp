// The search dialog's Custom page on a real display window: the user's
// channels as rows carrying their records, the enable rules, editing with
// its question on leaving a row, Save, New and Delete.

#include "player/store/TFavourite.h"
#include "tests/player/pages/PagesFixture.h"

#include <utility>
#include <vector>

namespace {

using pagestest::PagesFixture;

// Works the Custom page through its controls and checks three things against each other: the
// records in the window's customList, the list rows that point to them, and the edit fields.
// Selecting a row fills the fields, typing marks them as modified, and Save writes them to the
// record and its row. Leaving a modified row by a selection or by New first raises a question,
// whose answer each test queues beforehand; the questions raised are gathered in asked. The three
// records are put in before the page shows its rows, and row n is expected to carry record n
// throughout.
class CustomPage : public PagesFixture {
protected:
    void fillRecords() override
    {
        // Names under .invalid are reserved and never resolve, so no test can reach a real station
        // by accident.
        for (const auto& [name, url] : {std::pair{u"Alpha", u"http://alpha.invalid/"},
                                        std::pair{u"Beta", u"http://beta.invalid/"},
                                        std::pair{u"Gamma", u"http://gamma.invalid/"}}) {
            auto entry = rt::make<player::TFavourite>();
            entry->name = name;
            entry->url = url;
            frame->customList->addLast(entry);
        }
    }
    int32_t page() const override { return 2; }

    // The state of the five controls in one value, in the order name, url, New, Delete, Save. With
    // no row selected it reads false, false, true, false, false: just New can be used.
    struct Enabled {
        bool name, url, newButton, deleteButton, save;
        bool operator==(const Enabled&) const = default;
    };

    Enabled enabled() const
    {
        // The wrappers return integers, and a braced list does not allow narrowing an integer to
        // bool, so each one is compared with 0.
        return {dialog->txtCustomName->IsEnabled() != 0, dialog->txtCustomURL->IsEnabled() != 0,
                dialog->btnCustomNew->IsEnabled() != 0, dialog->btnCustomDelete->IsEnabled() != 0,
                dialog->btnCustomSave->IsEnabled() != 0};
    }

    std::pair<rt::String, rt::String> fields() const
    {
        return {dialog->txtCustomName->GetValue(), dialog->txtCustomURL->GetValue()};
    }

    rt::Ref<player::TFavourite> entry(size_t index) const
    {
        // The list holds its elements under a more general type, hence the cast. The result refers
        // to the record itself and not to a copy, so a later check sees what the dialog has
        // changed in it.
        return rt::cast<player::TFavourite>((*frame->customList)[index]);
    }

    std::vector<rt::String> names() const
    {
        std::vector<rt::String> result;
        for (const auto& element : *frame->customList)
            result.push_back(rt::cast<player::TFavourite>(element)->name);
        return result;
    }

    rt::Ref<gui::wxListCtrl> list() const { return dialog->listCustom; }
};

TEST_F(CustomPage, RowsCarryTheChannelsInOrder)
{
    ASSERT_EQ(list()->GetItemCount(), 3);
    for (int32_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // The pointers are compared, not the contents: the row must carry the very record in the
        // list, or a saved edit would go to a copy.
        EXPECT_EQ(list()->GetItemData(row).get(), entry(static_cast<size_t>(row)).get());
        EXPECT_EQ(cell(list(), row, 0), entry(static_cast<size_t>(row))->name);
        EXPECT_EQ(cell(list(), row, 1), entry(static_cast<size_t>(row))->url);
    }
    EXPECT_EQ(enabled(), (Enabled{false, false, true, false, false}));
}

TEST_F(CustomPage, SavingAnEditChangesTheChannelAndItsRow)
{
    select(list(), 1);
    EXPECT_EQ(fields(), std::make_pair(rt::String(u"Beta"), rt::String(u"http://beta.invalid/")));
    // Filling the fields from the record changes their text too, but it must not count as an edit,
    // so Save stays disabled until something is typed.
    EXPECT_EQ(enabled(), (Enabled{true, true, true, true, false}));
    type(dialog->txtCustomName, u"Beta Radio");
    type(dialog->txtCustomURL, u"http://beta.invalid/hq");
    EXPECT_TRUE(enabled().save);
    click(dialog->btnCustomSave);
    EXPECT_EQ(entry(1)->name, u"Beta Radio");
    EXPECT_EQ(entry(1)->url, u"http://beta.invalid/hq");
    EXPECT_EQ(cell(list(), 1, 0), u"Beta Radio");
    EXPECT_EQ(cell(list(), 1, 1), u"http://beta.invalid/hq");
    // Save has to clear this flag, or leaving the row afterwards would ask about an edit that is
    // already stored.
    EXPECT_EQ(dialog->customModified, 0);
    EXPECT_EQ(selectedRow(list()), 1);
    // Saving leaves the buttons as they were until the next change.
    EXPECT_TRUE(enabled().save);
    type(dialog->txtCustomName, u"Beta");
    click(dialog->btnCustomSave);
    EXPECT_EQ(entry(1)->name, u"Beta");
    // Saving by the button answers the question in advance, so neither of the two edits may raise
    // it.
    EXPECT_TRUE(asked.empty());
}

TEST_F(CustomPage, LeavingAnEditedChannelAsksAndKeepsOrSavesTheEdit)
{
    // Both answers run on the same window, and No has to come first: it leaves the record as it
    // was, so the second pass starts from the same state. After a Yes, the old address expected
    // for No would be gone.
    for (int answer : {wxID_NO, wxID_YES}) {
        const bool yes = answer == wxID_YES;
        SCOPED_TRACE(yes ? "Yes" : "No");
        asked.clear();
        answerWith({answer});
        select(list(), 0);
        type(dialog->txtCustomURL, u"http://alpha.invalid/new");
        // The question comes up in the middle of this selection. The edit must go to row 0, which
        // is being left, although row 2 is the new one by the time the fields are filled again.
        select(list(), 2);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].message,
                  "Channel information is modified. Do you want to save changes?");
        EXPECT_EQ(asked[0].caption, "Confirm");
        EXPECT_TRUE(asked[0].parentIsDialog);
        EXPECT_EQ(entry(0)->url, yes ? u"http://alpha.invalid/new" : u"http://alpha.invalid/");
        // The row must show what the record holds, whichever answer was given.
        EXPECT_EQ(cell(list(), 0, 1), entry(0)->url);
        EXPECT_EQ(entry(0)->name, u"Alpha");
        EXPECT_EQ(dialog->customModified, 0);
        EXPECT_EQ(selectedRow(list()), 2);
        EXPECT_EQ(fields(), std::make_pair(rt::String(u"Gamma"), rt::String(u"http://gamma.invalid/")));
        EXPECT_FALSE(enabled().save);
    }
}

TEST_F(CustomPage, NewChannelComesLastSelectedWithItsNameReadyToTypeOver)
{
    // The answer has to be queued before the click, as New raises the question about the edited
    // row 0 before it adds anything. With No the typed "Unsaved" is dropped.
    answerWith({wxID_NO});
    select(list(), 0);
    type(dialog->txtCustomName, u"Unsaved");
    click(dialog->btnCustomNew);
    ASSERT_EQ(asked.size(), 1u);  // the pending edit is offered first
    EXPECT_EQ(entry(0)->name, u"Alpha");

    ASSERT_EQ(frame->customList->size(), 4u);
    EXPECT_EQ(entry(3)->name, u"New Custom Channel");
    EXPECT_EQ(entry(3)->url, u"");
    ASSERT_EQ(list()->GetItemCount(), 4);
    EXPECT_EQ(list()->GetItemData(3).get(), entry(3).get());
    EXPECT_EQ(cell(list(), 3, 0), u"New Custom Channel");
    EXPECT_EQ(selectedRow(list()), 3);
    // The list could keep several rows selected, so the count shows that row 0 was deselected when
    // the new row was selected.
    EXPECT_EQ(list()->GetSelectedItemCount(), 1);
    EXPECT_EQ(fields(), std::make_pair(rt::String(u"New Custom Channel"), rt::String()));
    EXPECT_EQ(enabled(), (Enabled{true, true, true, true, false}));

    // The focus may arrive only after some events have been handled, so the test pumps them until
    // it does. FindFocus can return nothing in between, and the native objects are compared
    // because they identify the control whichever wrapper is returned.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        rt::Ref<gui::wxWindow> focus = gui::wxWindow::FindFocus();
        return focus && focus->wxObjectPtr == dialog->txtCustomName->wxObjectPtr;
    }));
    int32_t from = -1, to = -1;
    dialog->txtCustomName->GetSelection(from, to);
    EXPECT_EQ(from, 0);
    // "New Custom Channel" has 18 characters, so the whole name is selected and the text written
    // next replaces it; without the selection it would be added to the old name.
    EXPECT_EQ(to, 18);
    dialog->txtCustomName->WriteText(u"My Station");
    EXPECT_EQ(dialog->txtCustomName->GetValue(), u"My Station");
    EXPECT_TRUE(enabled().save);
    click(dialog->btnCustomSave);
    EXPECT_EQ(entry(3)->name, u"My Station");
    EXPECT_EQ(cell(list(), 3, 0), u"My Station");
}

TEST_F(CustomPage, DeleteAsksFirstAndNeedsASelection)
{
    // The two answers are used in order, one for each question. The first click has no row to
    // delete, so it must not ask and both answers remain.
    answerWith({wxID_NO, wxID_YES});
    click(dialog->btnCustomDelete);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(frame->customList->size(), 3u);

    select(list(), 1);
    click(dialog->btnCustomDelete);  // No
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, "Are you sure you want to delete this custom channel?");
    EXPECT_EQ(names(), (std::vector<rt::String>{u"Alpha", u"Beta", u"Gamma"}));
    EXPECT_EQ(list()->GetItemCount(), 3);

    // The pending edit is lost with its record. Deleting must raise just its own question, which
    // brings the total to 2 and not 3.
    type(dialog->txtCustomName, u"Beta edited");
    click(dialog->btnCustomDelete);  // Yes
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(names(), (std::vector<rt::String>{u"Alpha", u"Gamma"}));
    ASSERT_EQ(list()->GetItemCount(), 2);
    // Gamma has moved up from row 2 to row 1, and its row must still carry the record at the same
    // place in the list.
    EXPECT_EQ(list()->GetItemData(1).get(), entry(1).get());
    EXPECT_EQ(dialog->customModified, 0);
    EXPECT_EQ(enabled(), (Enabled{false, false, true, false, false}));
    // Nothing is left to save or to ask about.
    select(list(), 0);
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
