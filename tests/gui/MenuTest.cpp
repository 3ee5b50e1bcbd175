// Menus and items: who owns a native menu or item, separators and labels,
// unknown ids and positions, and a menu command reaching a window.

#include "gui/core/Registry.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxMenu.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

namespace {

// Checks the menu wrappers against real native menus: a test builds a menu, acts on it and reads
// back what the wrappers report. Two fields carry the ownership story: wxObjectPtr becomes null
// once the native object is gone, and an item's owner says whether its wrapper must still delete
// the native item. Submenus go with the item that holds them, while a menu in no other menu is
// ended by Free. The command tests connect handlers to a frame, send or pick items, then destroy
// the frame and pump until its wrapper has let go.
rt::Ref<gui::wxMenu> newMenu()
{
    return gui::wxMenu::CreateMenu({}, 0);
}

TEST(Menus, SeparatorsHaveTheSeparatorId)
{
    rt::Ref<gui::wxMenu> menu = newMenu();
    rt::Ref<gui::wxMenuItem> separator = menu->AppendSeparator();
    EXPECT_EQ(separator->IsSeparator(), 1);
    // The toolkit's own wxID_SEPARATOR; the ordinary item with id 3 below is the counterexample.
    EXPECT_EQ(separator->GetId(), -2);
    EXPECT_EQ(menu->Append(3, u"Play", {}, 0)->IsSeparator(), 0);
    menu->Free();
}

TEST(Menus, AnAppendedItemBelongsToTheMenu)
{
    rt::Ref<gui::wxMenu> menu = newMenu();
    rt::Ref<gui::wxMenu> submenu = newMenu();
    rt::Ref<gui::wxMenuItem> item =
        gui::wxMenuItem::CreateMenuItem(menu, 11, u"More", {}, 0, submenu);
    // Naming a menu at creation does not put the item in it: until a menu takes the item, the
    // wrapper owns the native item.
    EXPECT_EQ(item->owner, 1);
    rt::Ref<gui::wxMenuItem> appended = menu->AppendItem(item);
    ASSERT_TRUE(appended);
    // Appending hands back a second wrapper for the same native item. Both must have owner 0, or
    // the item would be deleted once by a wrapper and again by the menu.
    EXPECT_NE(appended.get(), item.get());
    EXPECT_EQ(appended->wxObjectPtr, item->wxObjectPtr);
    EXPECT_EQ(item->owner, 0);
    EXPECT_EQ(appended->owner, 0);

    // With both wrappers gone, the count of 1 below shows that the native item now lives by the
    // menu alone.
    item.reset();
    appended.reset();
    ASSERT_EQ(menu->GetMenuItemCount(), 1);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), 11);
    EXPECT_NE(submenu->wxObjectPtr, nullptr);  // still in its item, in the menu
    // Comparing addresses proves that the lookup gives the existing submenu wrapper, not a fresh
    // one around the same native menu.
    EXPECT_EQ(menu->FindItemByPosition(0)->GetSubMenu().get(), submenu.get());

    menu->Free();  // takes the item and its submenu with it
    EXPECT_EQ(menu->wxObjectPtr, nullptr);
    EXPECT_EQ(submenu->wxObjectPtr, nullptr);
}

TEST(Menus, AnItemNobodyTookGoesWithItsWrapper)
{
    rt::Ref<gui::wxMenu> submenu = newMenu();
    rt::Ref<gui::wxMenuItem> item =
        gui::wxMenuItem::CreateMenuItem({}, 12, u"Alone", {}, 0, submenu);
    // No menu took this item, so its owner is still 1 and dropping the last reference deletes the
    // native item.
    item.reset();
    // The native item deleted its submenu, which told its wrapper.
    EXPECT_EQ(submenu->wxObjectPtr, nullptr);
}

TEST(Menus, ReleasingAWrapperNeverDeletesTheNativeMenu)
{
    // The registry is shared by the whole test process, so counts are compared with this starting
    // value and not with zero.
    size_t before = gui::boundCount();
    rt::Ref<gui::wxMenu> parent = newMenu();
    rt::Ref<gui::wxMenu> submenu = newMenu();
    submenu->Append(21, u"Inner", {}, 0);
    parent->AppendMenu(20, u"Sub", submenu, {});

    // Unregistered views of both menus come and go.
    gui::wxMenu::_create(submenu->wxObjectPtr).reset();
    gui::wxMenu::_create(parent->wxObjectPtr).reset();
    // The parent menu is reached through its item this time; letting go of the result must leave
    // the native menu alone too.
    parent->FindItemByPosition(0)->GetMenu().reset();

    ASSERT_NE(submenu->wxObjectPtr, nullptr);
    EXPECT_EQ(submenu->GetMenuItemCount(), 1);
    // Id 21 is only in the submenu, so this answer also shows that the search from the parent goes
    // down into it.
    EXPECT_EQ(parent->GetLabel(21), u"Inner");
    // The two menus account for the two entries: neither the items 20 and 21 nor the views dropped
    // above add to the count.
    EXPECT_EQ(gui::boundCount(), before + 2);

    parent->Free();
    EXPECT_EQ(submenu->wxObjectPtr, nullptr);
    EXPECT_EQ(gui::boundCount(), before);
    parent->Free();  // nothing left to delete
}

// One row of the table below. The name goes into the failure trace, and the call gets the menu
// under test plus an item of another menu, which only the DestroyItemOfAnotherMenu row uses.
struct UnknownCall {
    const char* name;
    std::function<void(gui::wxMenu&, const rt::Ref<gui::wxMenuItem>& stranger)> call;
};

TEST(Menus, UnknownIdsAndPositionsChangeNothing)
{
    rt::Ref<gui::wxMenu> menu = newMenu();
    menu->Append(1, u"One", u"first", 0);
    menu->AppendCheckItem(2, u"Two", {});
    rt::Ref<gui::wxMenu> other = newMenu();
    rt::Ref<gui::wxMenuItem> stranger = other->Append(7, u"Elsewhere", {}, 0);
    // Belongs to no menu at all, unlike the stranger, which sits in the other menu.
    rt::Ref<gui::wxMenuItem> loose = gui::wxMenuItem::CreateMenuItem({}, 8, u"Loose", {}, 0, {});

    // The menu holds ids 1 and 2 at positions 0 and 1, so 99 is unknown and position 2 is already
    // past the end for a lookup. An insertion at 2 would still be a valid append, which is why
    // that row uses 3.
    const UnknownCall calls[] = {
        {"Check", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.Check(99, 1), 0); }},
        {"Enable", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.Enable(99, 0), 0); }},
        {"IsChecked", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.IsChecked(99), 0); }},
        {"IsEnabled", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.IsEnabled(99), 0); }},
        {"GetLabel", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.GetLabel(99), u""); }},
        {"SetLabel", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.SetLabel(99, u"x"), 0); }},
        {"GetHelpString", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.GetHelpString(99), u""); }},
        {"SetHelpString", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.SetHelpString(99, u"h"), 0); }},
        {"DeleteItem", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.DeleteItem(99), 0); }},
        {"Destroy", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.Destroy(99), 0); }},
        {"Remove", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.Remove(99), 0); }},
        {"FindItem", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.FindItem(u"None"), -1); }},
        {"FindItemByPositionPastTheEnd",
         [](gui::wxMenu& m, auto&) { EXPECT_FALSE(m.FindItemByPosition(2)); }},
        {"FindItemByNegativePosition",
         [](gui::wxMenu& m, auto&) { EXPECT_FALSE(m.FindItemByPosition(-1)); }},
        {"InsertPastTheEnd",
         [](gui::wxMenu& m, auto&) { EXPECT_FALSE(m.Insert(3, 30, u"Late", {}, 0)); }},
        {"InsertSeparatorBeforeTheStart",
         [](gui::wxMenu& m, auto&) { EXPECT_FALSE(m.InsertSeparator(-1)); }},
        {"DestroyItemOfAnotherMenu",
         [](gui::wxMenu& m, const auto& item) { EXPECT_EQ(m.DestroyItem(item), 0); }},
        {"DestroyItemNull", [](gui::wxMenu& m, auto&) { EXPECT_EQ(m.DestroyItem({}), 0); }},
    };
    for (const UnknownCall& c : calls) {
        SCOPED_TRACE(c.name);
        c.call(*menu, stranger);  // the test main fails on any toolkit assert
        // The rows share one menu, so the count is checked after each call; otherwise damage done
        // by one row would show up under the name of a later one.
        EXPECT_EQ(menu->GetMenuItemCount(), 2);
    }
    // Position 5 is past the two items. A refused insertion has to leave ownership as it was, or
    // nobody would delete the native item.
    EXPECT_FALSE(menu->InsertItem(5, loose));
    EXPECT_EQ(loose->owner, 1);  // not taken, still its wrapper's
    EXPECT_EQ(other->GetMenuItemCount(), 1);
    menu->Free();
    other->Free();
}

TEST(Menus, ByIdMembersReachItemsOfSubmenusAndLabelsDropMarkers)
{
    rt::Ref<gui::wxMenu> menu = newMenu();
    rt::Ref<gui::wxMenu> submenu = newMenu();
    // Id 41 exists only in the submenu, so the calls made through the outer menu below work only
    // if they search nested menus.
    rt::Ref<gui::wxMenuItem> item = submenu->AppendCheckItem(41, u"&Play\tCtrl+P", u"plays");
    menu->AppendSubMenu(submenu, u"Sub", {});

    menu->Check(41, 1);
    EXPECT_EQ(item->IsChecked(), 1);
    EXPECT_EQ(menu->IsChecked(41), 1);
    EXPECT_EQ(menu->GetHelpString(41), u"plays");
    menu->Enable(41, 0);
    EXPECT_EQ(item->IsEnabled(), 0);
    // GetText keeps the mnemonic mark and the accelerator, while GetLabel drops both:
    // "&Play\tCtrl+P" becomes "Play".
    EXPECT_EQ(item->GetText(), u"&Play\tCtrl+P");
    EXPECT_EQ(item->GetLabel(), u"Play");
    EXPECT_EQ(gui::wxMenuItem::GetLabelFromText(u"&Stop\tCtrl+S"), u"Stop");
    EXPECT_EQ(item->IsCheckable(), 1);
    // The item was checked through the outer menu above, so one toggle takes it from 1 to 0, even
    // though it is disabled by now.
    item->Toggle();
    EXPECT_EQ(item->IsChecked(), 0);

    gui::wxMenuItemArray items = menu->GetMenuItems();
    // Only direct items are listed: the entry that holds the submenu counts, item 41 inside it
    // does not.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->IsSubMenu(), 1);
    EXPECT_EQ(items[0]->GetSubMenu().get(), submenu.get());
    EXPECT_TRUE(newMenu()->GetMenuItems().empty());
    menu->Free();
}

TEST(Menus, MenuEventFactoryLeavesOtherNumbersAlone)
{
    // Has to come first, since the walk below can only find a factory that is already linked into
    // the chain.
    gui::menuModuleInit();
    rt::Ref<gui::TMenuEventFactory> factory;
    // The cast gives null for factories of other kinds, so the walk goes on until the first menu
    // factory or the end of the chain.
    for (auto link = gui::TEventFactory::head(); link && !factory; link = link->_succ)
        factory = rt::cast<gui::TMenuEventFactory>(link);  // the module's own, not a second one
    ASSERT_TRUE(factory);
    EXPECT_NE(factory->GetEventType(421), 0);
    EXPECT_EQ(factory->GetEventType(424), 0);
    auto record = rt::make<gui::TEventHandler>();
    record->eventType = 424;
    ::wxMenuEvent native(wxEVT_MENU_OPEN);
    // The same native event is refused for 424 and wrapped for 421, so the number in the record
    // decides, not the native event's type.
    EXPECT_FALSE(factory->CreateEvent(&native, record));
    record->eventType = 421;
    EXPECT_TRUE(rt::isA<gui::wxMenuEvent>(factory->CreateEvent(&native, record)));
}

TEST(MenuCommands, ReachTheHandlerTheWindowConnectedForTheId)
{
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"menus", 0, 0, 100, 80, 0);
    rt::Ref<gui::wxMenu> menu = newMenu();
    menu->Append(5006, u"Quit", {}, 0);
    menu->Append(5007, u"Other", {}, 0);
    int32_t seenId = 0;
    int calls = 0;
    frame->Connect(5006, 9, [&](const rt::Ref<gui::wxEvent>& event) {
        ++calls;
        seenId = event->GetId();
        return 0;
    }, {}, {});

    {
        // What a popup does while it is shown: commands go to its window.
        ::wxMenuInvokingWindowSetter invoking(*menu->nativeMenu(), frame->nativeAs<::wxWindow>());
        // Sent inside the block because the setter takes the invoking window away again at its
        // end. Nothing is connected for 5007, so a count of 1 shows that the id filter works.
        menu->nativeMenu()->SendEvent(5007);
        menu->nativeMenu()->SendEvent(5006);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenId, 5006);
    menu->Free();
    frame->Destroy();
    // A frame's Destroy is deferred until the event loop is idle. Waiting here also keeps the
    // handler from outliving the locals it refers to.
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
}

// Picks the first item of the menu that pops up, as a user with the keyboard.
class PickingTimer : public gui::wxTimer {
public:
    // The keys must come from a timer because PopupMenu does not return until the menu closes:
    // Down highlights the first item and Return chooses it.
    int32_t Notify() override
    {
        ::wxUIActionSimulator user;
        user.Char(WXK_DOWN);
        user.Char(WXK_RETURN);
        return 0;
    }
};

TEST(MenuCommands, AChosenPopupItemReachesItsWindow)
{
    gui::timerModuleInit();
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"popup", 0, 0, 200, 150, 0);
    frame->Show(1);
    ASSERT_TRUE(testsupport::pumpUntilPainted(frame->wxObjectPtr));
    rt::Ref<gui::wxMenu> menu = newMenu();
    menu->Append(5006, u"Quit", {}, 0);
    menu->Append(5007, u"Other", {}, 0);
    std::vector<int32_t> chosen;
    // The range covers both items, so a wrong pick would show up as 5007 instead of as silence.
    frame->ConnectRange(5006, 5007, 9, [&](const rt::Ref<gui::wxEvent>& event) {
        chosen.push_back(event->GetId());
        return 0;
    }, {}, {});

    auto user = rt::make<PickingTimer>();
    user->Create({}, -1);
    // Other test processes on the display may hold the grab for a moment (the
    // popup then fails at once) or take it away (the popup closes unchosen):
    // both are tried again. Keys go out only while the popup is up.
    int32_t shown = 0;
    for (int attempt = 0; attempt < 40 && chosen.empty(); ++attempt) {
        user->Start(150, 0);
        // Keeps a success from any attempt: results of 0 and then 1 leave 1.
        shown |= frame->PopupMenu(menu, 10, 10);  // returns once the menu closed
        user->Stop();
        testsupport::pumpFor(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(chosen, std::vector<int32_t>{5006});
    // A null menu is answered with 0 at once; no timer is running here that could close a popup.
    EXPECT_EQ(frame->PopupMenu({}, 10, 10), 0);
    menu->Free();
    frame->Destroy();
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
}

}  // namespace
