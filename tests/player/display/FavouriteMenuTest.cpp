// The display window's favourite menu: how a right click on a favourite
// button builds it, its texts, and its commands on the slot; favourite
// buttons and the menu playing a slot's station.

#include "tests/player/display/PanelInput.h"

#include "gui/core/wxTimer.h"
#include "gui/system/wxLocale.h"
#include "gui/windows/wxMenu.h"
#include "tests/support/http/FixtureServer.h"
#include "wrappers/audio/TBassStream.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/uiaction.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace displaytest;

// Closes the popup that the right click opened, as a user with the keyboard
// would; the popup runs its own loop until then.
class PopupCloser : public gui::wxTimer {
public:
    // Runs inside the popup's own event loop, the one place where code can act while the right
    // click is still waiting. The simulated Escape goes to whatever has the keyboard, here the
    // open menu, and closes it without choosing a command.
    int32_t Notify() override
    {
        ::wxUIActionSimulator().Char(WXK_ESCAPE);
        return 0;
    }
};

// What a user sees of one menu item. The default comparison covers all three members, so a wrong
// label, id or enabled state each makes two menus differ.
struct ShownItem {
    std::u16string label;
    int32_t id;
    int32_t enabled;
    bool operator==(const ShownItem&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShownItem. It makes a failed comparison of menus print readable labels in place of raw bytes.
void PrintTo(const ShownItem& item, std::ostream* out)
{
    *out << rt::toUtf8(item.label) << " #" << item.id << (item.enabled ? " on" : " off");
}

class DisplayFavouriteMenu : public DisplayInput {
protected:
    void SetUp() override
    {
        DisplayInput::SetUp();
        closer = rt::make<PopupCloser>();
        closer->Create({}, -1);
    }
    void TearDown() override
    {
        closer->Stop();
        DisplayInput::TearDown();
    }

    // A right click on a favourite button; the popup is closed at once.
    void rightClick(int x, int y)
    {
        // The timer must run before the event is sent, because the call to mouse() does not return
        // while a popup is open. The 0 keeps it repeating, so an Escape that comes too early is
        // followed by another 150 ms later. When no popup opens, mouse() returns at once and the
        // timer is normally stopped before it fires.
        closer->Start(150, 0);
        mouse(wxEVT_RIGHT_DOWN, x, y);
        closer->Stop();
    }

    std::vector<ShownItem> shown()
    {
        std::vector<ShownItem> items;
        // A separator is reduced to the label "-" and the id 0, so the expected lists need not
        // know what text or id the toolkit gives it. Its enabled state is passed on as it is.
        for (const rt::Ref<gui::wxMenuItem>& item : frame->favPopup->GetMenuItems())
            items.push_back({item->IsSeparator() ? u"-" : item->GetText(),
                             item->IsSeparator() ? 0 : item->GetId(), item->IsEnabled()});
        return items;
    }

    // The favourite buttons follow the six others in the table of rectangles, so slot 0 is
    // rectangle 6 and slot 6 is rectangle 12. Ten pixels in from the left edge is well inside a
    // button, and y = 100 lies within the height of the whole row.
    int slotX(int slot) const { return player::buttonRects[6 + slot][0] + 10; }
    static constexpr int kSlotY = 100;

    rt::Ref<PopupCloser> closer;
};

TEST_F(DisplayFavouriteMenu, IsBuiltForTheSlotUnderTheMouseAndRebuiltEachTime)
{
    // A right click on an ordinary button must not even create the menu.
    rightClick(kFindX, kFindY);
    EXPECT_FALSE(frame->favPopup);

    // The slot's name is compared with the current station's name, not its address. Slot 1
    // matches, so both playing it and setting it again are disabled; slot 2 differs, so all its
    // commands are enabled.
    frame->chanName = u"Jazz Radio";
    frame->favourites[1] = favourite(u"Jazz Radio", "http://127.0.0.1:1/jazz");
    frame->favourites[2] = favourite(u"Rock Radio", "http://127.0.0.1:1/rock");

    rightClick(slotX(1), kSlotY);
    ASSERT_TRUE(frame->favPopup);
    EXPECT_EQ(frame->favButton, 1);
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u"Jazz Radio", 1003, 0},
                                               {u"-", 0, 1},
                                               {u"Set As Favourite", 1001, 0},
                                               {u"Remove from Favourite", 1002, 1}}));
    // The menu object is kept to show that a rebuild changes the items of the same menu and makes
    // no second one.
    rt::Ref<gui::wxMenu> popup = frame->favPopup;

    rightClick(slotX(2), kSlotY);
    EXPECT_EQ(frame->favPopup.get(), popup.get());
    EXPECT_EQ(frame->favButton, 2);
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u"Rock Radio", 1003, 1},
                                               {u"-", 0, 1},
                                               {u"Set As Favourite", 1001, 1},
                                               {u"Remove from Favourite", 1002, 1}}));

    rightClick(slotX(6), kSlotY);
    EXPECT_EQ(frame->favButton, 6);
    // An empty slot has nothing to play or remove: its first item is a disabled placeholder, and
    // the remove command is left out, which gives three items in place of four.
    std::vector<ShownItem> empty = shown();
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(empty[0].label, u"Empty");
    EXPECT_EQ(empty[0].enabled, 0);
    EXPECT_EQ(empty[2], (ShownItem{u"Set As Favourite", 1001, 1}));
    // The window's own list of items must be emptied on each rebuild. Had the items of the two
    // earlier menus stayed, it would hold more than the three of this one.
    EXPECT_EQ(frame->favMenuItems.size(), 3u);
}

TEST_F(DisplayFavouriteMenu, ItsTextsAreTranslated)
{
    // The search path has to be known before AddCatalog looks for the file. It is relative, so the
    // test depends on the directory it is run from.
    gui::wxLocale::AddCatalogLookupPathPrefix(u"locale");
    rt::Ref<gui::wxLocale> spanish = gui::wxLocale::CreateLocale(wxLANGUAGE_SPANISH, 2);
    ASSERT_EQ(spanish->AddCatalog(u"Kestrune"), 1);
    frame->favourites[5] = favourite(u"Radio", "http://127.0.0.1:1/");

    // The window was made before the Spanish locale, so this passes only if the texts are looked
    // up when the menu is built. The station's own name is shown unchanged.
    rightClick(slotX(5), kSlotY);
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u"Radio", 1003, 1},
                                               {u"-", 0, 1},
                                               {u"Guardar como favorito", 1001, 1},
                                               {u"Quitar de favoritos", 1002, 1}}));
    rightClick(slotX(6), kSlotY);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0].label, u"Vacío");
    spanish.reset();
}

TEST_F(DisplayFavouriteMenu, CommandsSetRemoveAndSelectTheSlotOfTheLastRightClick)
{
    // A menu command carries just its id. The slot comes from the last right click, so rightClick
    // has to be called before the first command; here it selects slot 3 for all the commands that
    // follow.
    auto command = [&](int32_t id) {
        ::wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame->nativeWindow());
        frame->nativeWindow()->GetEventHandler()->ProcessEvent(event);
    };
    // The station is set directly in the window's fields, as the set command copies the address
    // and name from there; no stream needs to play.
    frame->currentChannel = u"http://127.0.0.1:1/now";
    frame->chanName = u"Now Radio";
    rightClick(slotX(3), kSlotY);
    command(player::KSMainFrame::MENU_SETASFAVOURITE);
    ASSERT_TRUE(frame->favourites[3]);
    EXPECT_EQ(frame->favourites[3]->url, u"http://127.0.0.1:1/now");
    EXPECT_EQ(frame->favourites[3]->name, u"Now Radio");

    command(player::KSMainFrame::MENU_REMOVEFAVOURITE);
    EXPECT_FALSE(frame->favourites[3]);
    command(player::KSMainFrame::MENU_REMOVEFAVOURITE);  // an empty slot stays empty
    EXPECT_FALSE(frame->favourites[3]);

    // Nothing plays: the slot still takes the empty station.
    frame->currentChannel.clear();
    frame->chanName.clear();
    command(player::KSMainFrame::MENU_SETASFAVOURITE);
    ASSERT_TRUE(frame->favourites[3]);
    EXPECT_EQ(frame->favourites[3]->url, u"");
    EXPECT_EQ(frame->favourites[3]->name, u"");
    // A slot without a url is not played.
    command(player::KSMainFrame::MENU_SELECTFAVOURITE);
    EXPECT_EQ(frame->currentChannel, u"");

    // Its menu names it with the empty name, which is the station now.
    rightClick(slotX(3), kSlotY);
    // An empty name is shown as a single blank. It equals the current station's empty name, so
    // playing and setting are disabled, while the slot still counts as taken and can be removed.
    EXPECT_EQ(shown(), (std::vector<ShownItem>{{u" ", 1003, 0},
                                               {u"-", 0, 1},
                                               {u"Set As Favourite", 1001, 0},
                                               {u"Remove from Favourite", 1002, 1}}));
}

// Favourite buttons and the select command open the slot's station for real.
class DisplayFavouritePlay : public DisplayFavouriteMenu {
protected:
    void SetUp() override
    {
        // The engine and the stream's address must be ready before a button can open anything. A
        // failed start is checked for here because its ASSERT does not end this function.
        engine.start();
        if (HasFatalFailure())
            return;
        server.addStream("/live", testsupport::StreamOptions{});
        DisplayFavouriteMenu::SetUp();
    }
    void TearDown() override
    {
        // The stream is freed first, while the window, the server and the engine are all still
        // alive.
        if (frame && frame->audioStream)
            frame->audioStream->Free();
        DisplayFavouriteMenu::TearDown();
    }

    // Both members last beyond TearDown. They are destroyed in reverse order of declaration, so
    // the server goes first and the engine after it.
    displaytest::NoSoundEngine engine;
    testsupport::FixtureServer server;
};

TEST_F(DisplayFavouritePlay, AFavouriteButtonPlaysItsSlotUnlessItIsTheCurrentStation)
{
    const std::string live = server.url("/live");
    frame->favourites[0] = favourite(u"Slot Name", live);
    frame->favourites[1] = favourite(u"No Address", "");
    click(slotX(1), kSlotY);
    click(slotX(2), kSlotY);  // empty slot
    // Neither a slot without an address nor an empty one may reach the network, and the server's
    // request count shows it.
    EXPECT_EQ(server.requests().size(), 0u);

    click(slotX(0), kSlotY);
    EXPECT_EQ(frame->currentChannel, rt::fromUtf8(live));
    // The name sent by the stream takes the place of the slot's "Slot Name", leading blank
    // included.
    EXPECT_EQ(frame->chanName, u" Fixture Radio");  // the stream's header, as sent
    ASSERT_EQ(server.requests().size(), 1u);

    // Playing a favourite named like the current station does nothing.
    frame->favourites[0]->name = frame->chanName;
    // The names had to be made equal first: with "Slot Name" against " Fixture Radio" the button
    // would see another station and send a second request.
    click(slotX(0), kSlotY);
    EXPECT_EQ(server.requests().size(), 1u);
}

// After the failure the window already carries the slot's name, so a comparison of names alone
// would take the station for the current one and ignore the button. The second click must get
// through because there is no stream.
TEST_F(DisplayFavouritePlay, AFavouriteThatFailedToOpenIsTriedAgainByItsButton)
{
    const std::string later = server.url("/later");
    frame->favourites[2] = favourite(u"Later Radio", later);
    click(slotX(2), kSlotY);
    ASSERT_EQ(server.requests().size(), 1u);  // nothing there yet
    EXPECT_FALSE(frame->audioStream);
    EXPECT_EQ(frame->chanName, u"Later Radio");

    // The address starts to answer only now, so the same click that failed before can succeed; the
    // count of 2 shows that it really asked again.
    server.addStream("/later", testsupport::StreamOptions{});
    click(slotX(2), kSlotY);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(frame->audioStream);
    EXPECT_EQ(frame->chanName, u" Fixture Radio");
}

TEST_F(DisplayFavouritePlay, TheSelectCommandPlaysTheSlot)
{
    const std::string live = server.url("/live");
    frame->favourites[4] = favourite(u"Menu Pick", live);
    // This right click makes slot 4 the target; the event below does not name a slot.
    rightClick(slotX(4), kSlotY);
    ::wxCommandEvent event(wxEVT_MENU, player::KSMainFrame::MENU_SELECTFAVOURITE);
    frame->nativeWindow()->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(frame->currentChannel, rt::fromUtf8(live));
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
