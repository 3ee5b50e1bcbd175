// Choices and list boxes: the references their items hold on their client
// data, and the selection event carrying an item's object.

#include "gui/controls/wxControlWithItems.h"
#include "gui/core/CoreEvents.h"
#include "tests/gui/ControlProbes.h"

#include <wx/listbox.h>

namespace {

using controltests::Probe;

// Event numbers by value: the toolkit spells their names as macros.
constexpr int32_t kListBoxSelected = 4;

// The frame these tests use as parent comes from ControlFrame, and destroyFrame() takes the native
// controls down while a test's own Ref to the wrapper stays valid.
class ListBoxItems : public controltests::ControlFrame {
protected:
    // Style 0 leaves the multiple-selection bit unset, so a list made here has at most one
    // selected item.
    rt::Ref<gui::wxListBox> makeList(const std::vector<rt::String>& items = {})
    {
        return gui::wxListBox::CreateListBox(frame, -1, items, 0, 0, 200, 150, 0);
    }
};

TEST_F(ListBoxItems, NullAndItemsWithoutDataHoldNothing)
{
    rt::Ref<gui::wxListBox> list = makeList({u"Jazz", u"Pop"});
    EXPECT_FALSE(list->GetItemClientData(0));
    // The two strings given at creation are items 0 and 1, so the appended one gets index 2.
    EXPECT_EQ(list->Append(u"Rock", {}), 2);
    EXPECT_FALSE(list->GetItemClientData(2));
    EXPECT_FALSE(list->GetItemClientData(7));  // no such item
    // Removal must also cope with items that have no reference to give up, first for a single item
    // and then for the two that are left.
    list->DeleteItem(0);
    list->Clear();
    EXPECT_EQ(list->IsEmpty(), 1);
}

TEST_F(ListBoxItems, OneObjectInTwoItemsHoldsTwoReferences)
{
    rt::Ref<gui::wxListBox> list = makeList();
    auto probe = rt::make<Probe>();
    list->Append(u"a", probe);
    // Inserting at 0 pushes "a" to index 1. Both items now hold the probe, which with the local
    // Ref makes three references.
    list->Insert(u"b", 0, probe);
    EXPECT_EQ(probe->refCount(), 3);
    EXPECT_EQ(list->GetItemClientData(1).get(), probe.get());
    EXPECT_EQ(probe->refCount(), 3);  // reading takes none

    // This removes "b" and gives up one reference of the three, leaving the local one and that of
    // "a".
    list->DeleteItem(0);
    EXPECT_EQ(probe->refCount(), 2);
    // From here the item "a" is the only holder, so the object lives until Clear() releases it.
    probe.reset();
    EXPECT_EQ(Probe::live, 1);
    list->Clear();
    EXPECT_EQ(Probe::live, 0);
}

TEST_F(ListBoxItems, ReplacingDataMovesTheReference)
{
    rt::Ref<gui::wxListBox> list = makeList({u"x"});
    auto first = rt::make<Probe>(1);
    auto second = rt::make<Probe>(2);
    list->SetItemClientData(0, first);
    list->SetItemClientData(0, first);  // the same object again: still one reference
    EXPECT_EQ(first->refCount(), 2);
    // The item's reference passes from one object to the other: first drops from 2 to 1, second
    // rises from 1 to 2.
    list->SetItemClientData(0, second);
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(second->refCount(), 2);
    // An empty Ref takes the data away and releases what the item held.
    list->SetItemClientData(0, {});
    EXPECT_EQ(second->refCount(), 1);
    EXPECT_FALSE(list->GetItemClientData(0));
}

TEST_F(ListBoxItems, SettingTheOnlyHolderAgainKeepsTheObject)
{
    rt::Ref<gui::wxListBox> list = makeList({u"x"});
    list->SetItemClientData(0, rt::make<Probe>(5));
    // The item's object goes in as its own replacement. If the old reference were dropped before
    // the new one was taken, the count could reach zero and the probe would be gone here.
    list->SetItemClientData(0, list->GetItemClientData(0));
    ASSERT_EQ(Probe::live, 1);
    EXPECT_EQ(rt::cast<Probe>(list->GetItemClientData(0))->value, 5);
}

TEST_F(ListBoxItems, RefusedInsertKeepsNoReference)
{
    rt::Ref<gui::wxListBox> list = makeList({u"x"});
    auto probe = rt::make<Probe>();
    // With one item the valid positions are 0 and 1, so 5 and -1 both lie outside. A refused call
    // must not leave a reference behind that no item would ever release, so the count stays at the
    // local 1.
    EXPECT_EQ(list->Insert(u"far", 5, probe), -1);
    EXPECT_EQ(list->Insert(u"before", -1, probe), -1);
    EXPECT_EQ(probe->refCount(), 1);
    EXPECT_EQ(list->GetCount(), 1);
}

TEST_F(ListBoxItems, DestroyingTheParentFreesTheObjectsAfterTheWrapperLetGo)
{
    rt::Ref<gui::wxListBox> list = makeList();
    std::vector<bool> wrapperClearedFirst;
    for (int i = 0; i < 3; ++i) {
        auto probe = rt::make<Probe>(i);
        // The callback runs when the probe is deleted. The loop's Ref ends with each pass, so the
        // item is the last holder and the deletion falls inside destroyFrame(). The captured list
        // and vector are declared outside the loop and are still alive then.
        probe->onDelete = [&] { wrapperClearedFirst.push_back(list->wxObjectPtr == nullptr); };
        list->Append(u"item", probe);
    }
    destroyFrame();
    EXPECT_EQ(Probe::live, 0);
    // Three entries show that each object was deleted once, and each true that the wrapper's
    // native pointer was already null at that moment.
    EXPECT_EQ(wrapperClearedFirst, std::vector<bool>(3, true));
}

TEST_F(ListBoxItems, SelectionEventCarriesTheItemsObject)
{
    rt::Ref<gui::wxListBox> list = makeList();
    auto probe = rt::make<Probe>(42);
    list->Append(u"first", {});
    list->Append(u"second", probe);
    rt::Ref<rt::Object> carried;
    // Neither a row nor the -1 of an empty selection, so a change from -2 proves that the handler
    // ran.
    int32_t selection = -2;
    list->ConnectAny(kListBoxSelected,
                     [&](const rt::Ref<gui::wxEvent>& event) {
                         auto command = rt::cast<gui::wxCommandEvent>(event);
                         // Kept in a Ref outside the handler so that the object can be compared
                         // after the event is gone.
                         carried = command->GetClientData();
                         selection = command->GetSelection();
                         return 0;
                     },
                     {}, {});

    // As a click would: through the tree view's own selection.
    using GetSelection = void*(void*);
    using NewPath = void*(int, ...);
    using SelectPath = void(void*, void*);
    using FreePath = void(void*);
    // The GTK functions are looked up by name at run time and called through the signatures above,
    // so those must match GTK's own. The assertion below stops the test before a null pointer
    // could be called.
    auto* getSelection = controltests::gtkFunction<GetSelection>("gtk_tree_view_get_selection");
    auto* newPath = controltests::gtkFunction<NewPath>("gtk_tree_path_new_from_indices");
    auto* selectPath = controltests::gtkFunction<SelectPath>("gtk_tree_selection_select_path");
    auto* freePath = controltests::gtkFunction<FreePath>("gtk_tree_path_free");
    ASSERT_TRUE(getSelection && newPath && selectPath && freePath);
    auto* native = dynamic_cast<::wxListBox*>(list->nativeAs<::wxObject>());
    // The index list ends with -1, so this path names row 1, "second". The caller owns the path
    // and frees it once the selection is made.
    void* path = newPath(1, -1);
    selectPath(getSelection(native->m_treeview), path);
    freePath(path);

    // The event may arrive only when the event loop runs, so the test pumps until the handler has
    // stored a row.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return selection != -2; }));
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(carried.get(), probe.get());
}

TEST_F(ListBoxItems, SearchesAndScrollsWithoutMatches)
{
    rt::Ref<gui::wxListBox> list = makeList({u"Blues", u"Jazz"});
    // The search ignores case and begins after the given item: from 0 it finds "Jazz" at 1, from 1
    // nothing is left to search.
    EXPECT_EQ(list->FindString(u"jazz", 0), 1);
    EXPECT_EQ(list->FindString(u"jazz", 1), -1);
    EXPECT_EQ(list->FindString(u"Polka", 0), -1);
    list->SetFirstItemString(u"Polka");  // nothing happens, and nothing asserts
    list->SetStringSelection(u"BLUES");
    EXPECT_EQ(list->GetSelection(), 0);
    EXPECT_EQ(list->GetStringSelection(), u"Blues");
    // An index of -1 clears the selection, after which the selected text is empty.
    list->SetSelection(-1);
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(list->GetStringSelection(), u"");
}

TEST_F(ListBoxItems, SeveralSelectionsAnswerWithTheFirst)
{
    constexpr int32_t kMultiple = 0x0040;  // wxLB_MULTIPLE
    rt::Ref<gui::wxListBox> list =
        gui::wxListBox::CreateListBox(frame, -1, {u"a", u"b", u"c"}, 0, 0, 100, 100, kMultiple);
    EXPECT_EQ(list->GetSelection(), -1);
    // With this style a second selection adds to the first. Rows 2 and 1 are selected in that
    // order, yet the answer is sorted as 1, 2, and the single-value getters use row 1.
    list->SetSelection(2);
    list->SetSelection(1);
    EXPECT_EQ(list->GetSelections(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(list->GetStringSelection(), u"b");
    list->Deselect(1);
    EXPECT_EQ(list->IsSelected(1), 0);
    EXPECT_EQ(list->IsSelected(2), 1);
}

TEST_F(ListBoxItems, ChoiceStartsEmptyAndTakesItsItemsLater)
{
    rt::Ref<gui::wxChoice> choice = gui::wxChoice::CreateChoice(frame, -1, {}, 0, 0, 120, -1, 0);
    EXPECT_EQ(choice->IsEmpty(), 1);
    choice->AppendItems({u"English", u"Deutsch", u"Français"});
    choice->SelectItem(2);
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(choice->GetStrings(), (std::vector<rt::String>{u"English", u"Deutsch", u"Français"}));
    auto probe = rt::make<Probe>();
    // A choice holds references as a list box does: one for the item beside the local one, given
    // back when the frame is destroyed.
    choice->SetItemClientData(1, probe);
    EXPECT_EQ(probe->refCount(), 2);
    destroyFrame();
    EXPECT_EQ(probe->refCount(), 1);
}

}  // namespace
