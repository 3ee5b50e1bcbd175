// The search dialog's Favourites page on a real display window: the seven
// slots as rows, the enable rules, editing with its questions on leaving a
// row, Cancel, Save, Remove, filling a slot from the playing station, and
// the display window's own changes while an edit is pending.

#include "gui/system/Translation.h"
#include "gui/system/wxLocale.h"
#include "player/store/TFavourite.h"
#include "tests/player/pages/PagesFixture.h"

#include <wx/dialog.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>
#include <wx/uiaction.h>

#include <chrono>

namespace {

using pagestest::PagesFixture;

// The .invalid domain is reserved and never resolves, so no test here can reach a real station.
// The same constants fill the slots and serve as expected values.
const rt::String kOneUrl = u"http://one.invalid/live";
const rt::String kThreeUrl = u"http://three.invalid/live";

// Each call makes a new record, so a test that puts a slot back does not reuse an object an
// earlier round may have changed.
rt::Ref<player::TFavourite> favourite(const rt::String& name, const rt::String& url)
{
    auto record = rt::make<player::TFavourite>();
    record->name = name;
    record->url = url;
    return record;
}

class FavouritesPage : public PagesFixture {
protected:
    // Slot 0 and slot 2 used, the rest empty.
    void fillRecords() override
    {
        // SetUp calls this before it makes the dialog, so only `frame` may be used here. The rows
        // appear when SetUp then calls UpdateFavourites.
        frame->favourites[0] = favourite(u"Radio One", kOneUrl);
        frame->favourites[2] = favourite(u"Radio Three", kThreeUrl);
    }

    // The tests build this by position, so the order of the members is part of every expected
    // value: {true, true, false, false, false, true} means both fields and "set as" are on, the
    // rest off.
    struct Enabled {
        bool name, url, remove, cancel, save, setAs;
        bool operator==(const Enabled&) const = default;
    };

    Enabled enabled() const
    {
        // Keep this order the same as the struct's members. Each result is compared with 0 because
        // braces refuse a narrowing conversion from an integer to bool.
        return {dialog->txtFavouriteName->IsEnabled() != 0, dialog->txtFavouriteURL->IsEnabled() != 0,
                dialog->btnFavouriteClear->IsEnabled() != 0,
                dialog->btnFavouriteCancel->IsEnabled() != 0,
                dialog->btnFavouriteSave->IsEnabled() != 0,
                dialog->btnSetAsFavourite->IsEnabled() != 0};
    }

    std::pair<rt::String, rt::String> fields() const
    {
        return {dialog->txtFavouriteName->GetValue(), dialog->txtFavouriteURL->GetValue()};
    }

    rt::Ref<gui::wxListCtrl> list() const { return dialog->listFavourites; }
};

TEST_F(FavouritesPage, RowsFollowTheSlotsAndNothingIsSelectedAtFirst)
{
    // An assertion that stops the test, because the cell checks below need the rows to exist.
    ASSERT_EQ(list()->GetItemCount(), 7);
    EXPECT_EQ(cell(list(), 0, 0), u"Radio One");
    EXPECT_EQ(cell(list(), 0, 1), kOneUrl);
    EXPECT_EQ(cell(list(), 2, 0), u"Radio Three");
    for (int32_t row : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(list(), row, 0), u"Empty");
        EXPECT_EQ(cell(list(), row, 1), u"");
    }
    for (int32_t row = 0; row < 7; ++row)
        EXPECT_EQ(dialog->GetFavouriteForItem(row), row);
    // A negative row comes back unchanged, neither clamped nor turned into -1.
    EXPECT_EQ(dialog->GetFavouriteForItem(-4), -4);
    // -1 stands for no selected row; with a selection the same call returns the row, as the next
    // test checks.
    EXPECT_EQ(dialog->FavouritesButtonCheck(), -1);
    EXPECT_EQ(enabled(), (Enabled{false, false, false, false, false, false}));
}

TEST_F(FavouritesPage, ButtonsFollowTheSlotTheEditAndThePlayingStation)
{
    struct Case {
        const char* name;
        int32_t row;
        const char16_t* playing;  // chanName
        bool typed;
        Enabled expected;
    };
    // "Set as" is off only where the slot's record has exactly the playing name: "Radio Three"
    // matches row 2, "radio three" does not, and row 1 has no record to match. Remove follows the
    // record and not the typed text, so it stays off for the edited empty slot. Cancel and Save
    // follow the edit alone.
    const Case cases[] = {
        {"UsedSlot", 0, u"Jazz FM", false, {true, true, true, false, false, true}},
        {"UsedSlotOfThePlayingStation", 2, u"Radio Three", false,
         {true, true, true, false, false, false}},
        {"NameComparedExactly", 2, u"radio three", false, {true, true, true, false, false, true}},
        {"EmptySlot", 1, u"Radio Three", false, {true, true, false, false, false, true}},
        {"UsedSlotEdited", 0, u"", true, {true, true, true, true, true, true}},
        {"EmptySlotEdited", 4, u"", true, {true, true, false, true, true, true}},
    };
    // Only the step from the fifth case to the sixth leaves an edited row. The empty list makes
    // the fixture answer No, so "Typed" is not stored in slot 0.
    answerWith({});  // leaving an edited row: No
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the row change, so that the button states are worked out against this case's
        // station.
        frame->chanName = c.playing;
        select(list(), c.row);
        if (c.typed)
            type(dialog->txtFavouriteName, u"Typed");
        EXPECT_EQ(dialog->FavouritesButtonCheck(), c.row);
        EXPECT_EQ(enabled(), c.expected);
    }
}

TEST_F(FavouritesPage, SelectingARowLoadsItsTextsWithoutStartingAnEdit)
{
    select(list(), 0);
    EXPECT_EQ(fields(), std::make_pair(rt::String(u"Radio One"), kOneUrl));
    // Loading a row writes to the same text fields the user types in, and that must not count as
    // an edit. Otherwise merely moving between rows would raise the question about saving.
    EXPECT_EQ(dialog->favouriteModified, 0);
    select(list(), 1);
    EXPECT_EQ(fields(), std::make_pair(rt::String(), rt::String()));
    EXPECT_EQ(dialog->favouriteModified, 0);
    EXPECT_TRUE(asked.empty());
}

TEST_F(FavouritesPage, LeavingAnEditedSlotAsksAndKeepsOrSavesTheEdit)
{
    for (int answer : {wxID_NO, wxID_YES}) {
        const bool yes = answer == wxID_YES;
        SCOPED_TRACE(yes ? "Yes" : "No");
        frame->favourites[0] = favourite(u"Radio One", kOneUrl);
        // Rebuilds the rows from the records and drops the selection. The first round ends on row
        // 2, so the second starts from no selection, as the first did.
        frame->UpdateFavourites();
        // The fixture only appends to this list, so without clearing it the second round would
        // count two questions.
        asked.clear();
        answerWith({answer});
        select(list(), 0);
        type(dialog->txtFavouriteName, u"Radio Uno");
        EXPECT_EQ(dialog->modifiedFavouriteName, u"Radio Uno");
        // Only the name was typed, yet the pending edit holds both texts, so saving it keeps the
        // slot's URL.
        EXPECT_EQ(dialog->modifiedFavouriteUrl, kOneUrl);

        select(list(), 2);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].message, "Favourite is modified. Do you want to save changes?");
        EXPECT_EQ(asked[0].caption, "Confirm");
        EXPECT_EQ(frame->favourites[0]->name, yes ? u"Radio Uno" : u"Radio One");
        EXPECT_EQ(frame->favourites[0]->url, kOneUrl);
        EXPECT_EQ(cell(list(), 0, 0), yes ? u"Radio Uno" : u"Radio One");
        // Either answer ends the edit. A flag left set would raise the question again on the next
        // row change.
        EXPECT_EQ(dialog->favouriteModified, 0);
        // The new row is the one selected, with its own texts in the fields.
        EXPECT_EQ(selectedRow(list()), 2);
        EXPECT_EQ(list()->GetSelectedItemCount(), 1);
        EXPECT_EQ(fields(), std::make_pair(rt::String(u"Radio Three"), kThreeUrl));
        EXPECT_FALSE(enabled().save);
    }
    // The toolkit's selection stayed whole: moving on leaves one selected row.
    select(list(), 4);
    EXPECT_EQ(list()->GetSelectedItemCount(), 1);
    // Asks row 2 directly, since a count of one does not tell which row is selected.
    EXPECT_EQ(list()->GetItemState(2, pagestest::kSelectedState), 0);
}

TEST_F(FavouritesPage, AClickOnAnotherRowSavesTheEditAndSelectsThatRow)
{
    answerWith({wxID_YES});
    select(list(), 0);
    type(dialog->txtFavouriteName, u"Radio Uno");
    // The answer rebuilds the list inside the toolkit's own click handling.
    // Other tests share the display and open their windows centred or at the
    // origin: the click goes to the top right corner, where none of theirs lie.
    auto* window = native<::wxDialog>(dialog);
    // On a display 1920 wide, a dialog 700 wide goes to x = 1920 - 700 = 1220, y = 0.
    window->Move(::wxGetDisplaySize().GetWidth() - window->GetSize().GetWidth(), 0);
    window->Raise();
    // Lets the move and the raise take effect before screen coordinates are worked out from the
    // window's position.
    testsupport::pumpFor(std::chrono::milliseconds(100));
    auto* control = native<::wxListCtrl>(list());
    ::wxRect rect;
    ASSERT_TRUE(control->GetItemRect(2, rect));
    // The row's rectangle is in the list's own coordinates, the mouse needs screen ones. For a row
    // at (0, 60) sized 400 by 20 the point is (370, 70) in the list, near the right end at half
    // height.
    const ::wxPoint point =
        control->ClientToScreen(rect.GetPosition() + ::wxPoint(rect.width - 30, rect.height / 2));
    // A popup menu of another test on the shared display holds the pointer
    // grab while it is open and swallows the click; a click that reached the
    // list has asked its question. The pause between tries is longer than a
    // double click, so a late first click and a second one never make one.
    ::wxUIActionSimulator mouse;
    // At most five tries of up to a second each; the first question recorded ends the loop.
    for (int attempt = 0; attempt < 5 && asked.empty(); ++attempt) {
        mouse.MouseMove(point);
        mouse.MouseClick();
        testsupport::pumpUntil([&] { return !asked.empty(); }, std::chrono::seconds(1));
    }
    // The question is recorded before its answer is given back, so it does not prove that the row
    // change is finished. Wait for the selection itself.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return selectedRow(list()) == 2; }));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(frame->favourites[0]->name, u"Radio Uno");
    EXPECT_EQ(cell(list(), 0, 0), u"Radio Uno");
    EXPECT_EQ(fields(), std::make_pair(rt::String(u"Radio Three"), kThreeUrl));
    EXPECT_EQ(list()->GetSelectedItemCount(), 1);
}

TEST_F(FavouritesPage, CancelRestoresTheSlotsTexts)
{
    select(list(), 2);
    type(dialog->txtFavouriteURL, u"http://elsewhere.invalid/");
    // Both buttons must be on first, or finding them off after Cancel would prove nothing.
    ASSERT_TRUE(enabled().cancel && enabled().save);
    click(dialog->btnFavouriteCancel);
    EXPECT_EQ(fields(), std::make_pair(rt::String(u"Radio Three"), kThreeUrl));
    EXPECT_EQ(dialog->favouriteModified, 0);
    EXPECT_FALSE(enabled().cancel);
    EXPECT_FALSE(enabled().save);
    // Typing changes only the fields and the pending edit; the record keeps its URL until a save.
    EXPECT_EQ(frame->favourites[2]->url, kThreeUrl);
    select(list(), 0);
    EXPECT_TRUE(asked.empty());
}

TEST_F(FavouritesPage, SaveFillsAnEmptySlotAndKeepsItsRowSelected)
{
    select(list(), 5);
    type(dialog->txtFavouriteName, u"Night Jazz");
    type(dialog->txtFavouriteURL, u"http://jazz.invalid/night");
    click(dialog->btnFavouriteSave);
    // An empty slot holds no record, so Save has to create one. The test stops here if it did not,
    // as the next lines read through it.
    ASSERT_TRUE(frame->favourites[5]);
    EXPECT_EQ(frame->favourites[5]->name, u"Night Jazz");
    EXPECT_EQ(frame->favourites[5]->url, u"http://jazz.invalid/night");
    EXPECT_EQ(cell(list(), 5, 0), u"Night Jazz");
    EXPECT_EQ(cell(list(), 5, 1), u"http://jazz.invalid/night");
    EXPECT_EQ(selectedRow(list()), 5);
    EXPECT_EQ(fields(), std::make_pair(rt::String(u"Night Jazz"),
                                       rt::String(u"http://jazz.invalid/night")));
    // The slot is used now, so Remove is on. The edit is over, so Cancel and Save are off.
    EXPECT_EQ(enabled(), (Enabled{true, true, true, false, false, true}));
    EXPECT_TRUE(asked.empty());
}

TEST_F(FavouritesPage, RemoveAsksThenEmptiesTheSlotForTheDisplayToo)
{
    // No must come first: Yes empties slot 0, and a later No round would have no record left to
    // keep.
    for (int answer : {wxID_NO, wxID_YES}) {
        const bool yes = answer == wxID_YES;
        SCOPED_TRACE(yes ? "Yes" : "No");
        asked.clear();
        answerWith({answer});
        select(list(), 0);
        click(dialog->btnFavouriteClear);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].message, "Do you really want to remove the favourite?");
        EXPECT_EQ(static_cast<bool>(frame->favourites[0]), !yes);
        EXPECT_EQ(cell(list(), 0, 0), yes ? u"Empty" : u"Radio One");
        EXPECT_EQ(selectedRow(list()), 0);
        EXPECT_EQ(enabled().remove, !yes);
    }
    EXPECT_EQ(fields(), std::make_pair(rt::String(), rt::String()));
}

TEST_F(FavouritesPage, SetAsFavouriteOnAnEmptySlotWithNothingPlayingStoresEmptyTexts)
{
    select(list(), 3);
    click(dialog->btnSetAsFavourite);
    EXPECT_TRUE(asked.empty());
    // A record with empty texts is still a used slot, unlike one that holds no record. That is why
    // the row loses its "Empty" text and Remove is on.
    ASSERT_TRUE(frame->favourites[3]);
    EXPECT_EQ(frame->favourites[3]->name, u"");
    EXPECT_EQ(frame->favourites[3]->url, u"");
    EXPECT_EQ(cell(list(), 3, 0), u"");  // a used slot now, no longer "Empty"
    EXPECT_EQ(selectedRow(list()), 3);
    // Its empty name is the playing station's empty name.
    EXPECT_FALSE(enabled().setAs);
    EXPECT_TRUE(enabled().remove);
}

TEST_F(FavouritesPage, SetAsFavouriteOnAUsedSlotAsksBeforeReplacingIt)
{
    frame->chanName = u"Jazz FM";
    frame->currentChannel = u"http://jazz.invalid/fm";
    // No comes first because Yes overwrites "Radio One", which the No round expects to find.
    for (int answer : {wxID_NO, wxID_YES}) {
        const bool yes = answer == wxID_YES;
        SCOPED_TRACE(yes ? "Yes" : "No");
        asked.clear();
        answerWith({answer});
        select(list(), 0);
        click(dialog->btnSetAsFavourite);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].message,
                  "Do you really want to replace the favourite\nwith the current track?");
        EXPECT_EQ(frame->favourites[0]->name, yes ? u"Jazz FM" : u"Radio One");
        EXPECT_EQ(frame->favourites[0]->url, yes ? u"http://jazz.invalid/fm" : kOneUrl);
        EXPECT_EQ(cell(list(), 0, 0), yes ? u"Jazz FM" : u"Radio One");
        EXPECT_EQ(selectedRow(list()), 0);
    }
    EXPECT_EQ(fields(), std::make_pair(rt::String(u"Jazz FM"), rt::String(u"http://jazz.invalid/fm")));
    // The slot now has the playing station's name, so there is nothing left to set.
    EXPECT_FALSE(enabled().setAs);
}

TEST_F(FavouritesPage, SetAsFavouriteOnAnEditedEmptySlotOffersTheEditFirst)
{
    frame->chanName = u"Jazz FM";
    frame->currentChannel = u"http://jazz.invalid/fm";
    for (int answer : {wxID_YES, wxID_NO}) {
        const bool yes = answer == wxID_YES;
        SCOPED_TRACE(yes ? "Yes" : "No");
        // The first round leaves a record in slot 6. A used slot would bring up the question about
        // replacing, so it is emptied again for the second.
        frame->favourites[6] = {};
        frame->UpdateFavourites();
        asked.clear();
        answerWith({answer});
        select(list(), 6);
        type(dialog->txtFavouriteName, u"Mine");
        click(dialog->btnSetAsFavourite);
        // After No the station is stored without a second question, because the slot itself is
        // empty.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].message, "Favourite is modified. Do you want to save changes?");
        ASSERT_TRUE(frame->favourites[6]);
        // Yes keeps the user's own edit; No goes on to the playing station.
        EXPECT_EQ(frame->favourites[6]->name, yes ? u"Mine" : u"Jazz FM");
        // Only a name was typed, so the saved edit has an empty URL and takes nothing from the
        // playing station.
        EXPECT_EQ(frame->favourites[6]->url, yes ? u"" : u"http://jazz.invalid/fm");
        EXPECT_EQ(dialog->favouriteModified, 0);
        EXPECT_EQ(selectedRow(list()), 6);
    }
}

TEST_F(FavouritesPage, ChangesFromTheDisplayWindowEndAPendingEdit)
{
    select(list(), 0);
    type(dialog->txtFavouriteName, u"Half typed");
    // Written straight to the display window's records, past the dialog, which learns of it
    // through UpdateFavourites.
    frame->favourites[4] = favourite(u"Radio Five", u"http://five.invalid/");
    frame->UpdateFavourites();
    EXPECT_EQ(cell(list(), 4, 0), u"Radio Five");
    // The rebuild leaves no row selected, so the fields are blank and the half-typed name has no
    // slot to go to.
    EXPECT_EQ(selectedRow(list()), -1);
    EXPECT_EQ(fields(), std::make_pair(rt::String(), rt::String()));
    // The edit belonged to slot 0: slot 2 shows nothing to save, and leaving
    // it offers nothing.
    select(list(), 2);
    EXPECT_FALSE(enabled().save);
    EXPECT_FALSE(enabled().cancel);
    select(list(), 3);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(frame->favourites[2]->name, u"Radio Three");
    EXPECT_EQ(frame->favourites[0]->name, u"Radio One");
}

TEST_F(FavouritesPage, QuestionsAreTranslatedYesNoBoxesOverTheDialog)
{
    // A relative path: the test must run from a directory that holds the `locale` folder.
    gui::wxLocale::AddCatalogLookupPathPrefix(u"locale");
    rt::Ref<gui::wxLocale> spanish = gui::wxLocale::CreateLocale(::wxLANGUAGE_SPANISH, 2);
    // Without the catalog the questions would stay in English, so the test stops here if it does
    // not load.
    ASSERT_EQ(spanish->AddCatalog(u"Kestrune"), 1);
    // Rebuilds the rows while Spanish is active, so the check on "Empty" below covers a row
    // written under that locale.
    frame->UpdateFavourites();
    answerWith({wxID_NO});
    select(list(), 0);
    click(dialog->btnFavouriteClear);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, "¿Seguro que desea quitar el favorito?");
    EXPECT_EQ(asked[0].caption, "Confirmar");
    // The mask checks that these bits are all set (0x400 + 0x8 + 0x2) and lets other style flags
    // pass.
    EXPECT_EQ(asked[0].style & 0x40A, 0x40A);  // wxYES_NO | wxICON_QUESTION
    EXPECT_TRUE(asked[0].parentIsDialog);
    EXPECT_EQ(cell(list(), 1, 0), u"Empty");  // the row text stays as it is
    // The locale applies to the whole process, so it is released here and the next line checks
    // that texts are untranslated again for later tests.
    spanish.reset();
    EXPECT_EQ(gui::wxGetTranslation(u"Confirm", u""), u"Confirm");
}

}  // namespace
