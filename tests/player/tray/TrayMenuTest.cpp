// The tray icon of a real display window: the menu it builds at each opening
// and its commands, sent to the native icon as the toolkit sends them. The
// test display has no tray, so the menu is asked for directly.

#include "tests/player/playback/StationFixture.h"

#include "gui/system/wxLocale.h"
#include "gui/windows/wxMenu.h"
#include "player/store/TFavourite.h"
#include "player/tray/TaskBarIcon.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/taskbar.h>

#include <ostream>
#include <vector>

namespace {

using player::TaskBarIcon;
using playbacktest::StationFixture;

// Drives the tray icon from both ends: menuNow() has it build its menu and flattens that into
// comparable items, and choose() sends it the command of an item. The ids tie the two together:
// 102 to 108 in the submenu stand for favourite slots 0 to 6, so slot 2 is item 104. Tests set the
// window's fields directly and ask for the menu afterwards, because it reflects the state at the
// moment it is built.
constexpr int32_t kSeparator = -2;

struct Item {
    int32_t id;
    rt::String label;
    int32_t enabled;
    bool operator==(const Item&) const = default;
};

// GoogleTest finds this by the type's namespace and prints readable items when two lists differ.
void PrintTo(const Item& item, std::ostream* out)
{
    *out << "{" << item.id << ", \"" << rt::toUtf8(item.label) << "\", " << item.enabled << "}";
}

std::vector<Item> itemsOf(const rt::Ref<gui::wxMenu>& menu)
{
    std::vector<Item> items;
    for (const rt::Ref<gui::wxMenuItem>& item : menu->GetMenuItems()) {
        // A separator gets a fixed id, label and state, so expected lists do not depend on what
        // the toolkit reports for it.
        if (item->IsSeparator())
            items.push_back({kSeparator, u"", 1});
        else
            items.push_back({item->GetId(), item->GetLabel(), item->IsEnabled()});
    }
    return items;
}

rt::Ref<player::TFavourite> favourite(const rt::String& name, const rt::String& url)
{
    auto entry = rt::make<player::TFavourite>();
    entry->name = name;
    entry->url = url;
    return entry;
}

class TrayMenu : public StationFixture {
protected:
    rt::Ref<TaskBarIcon> icon() const { return rt::cast<TaskBarIcon>(frame->tbIcon); }

    // A chosen menu item, as the toolkit delivers it to the icon.
    void choose(int32_t id)
    {
        // The command goes to the native object behind the wrapper, so the event binding between
        // the two is tested as well. ProcessEvent handles it before returning, and callers can
        // check the result at once.
        auto* native = dynamic_cast<::wxEvtHandler*>(frame->tbIcon->nativeAs<::wxObject>());
        ASSERT_NE(native, nullptr);
        ::wxCommandEvent command(wxEVT_MENU, id);
        native->ProcessEvent(command);
    }

    // The menu the toolkit would show now; it deletes it once it closes.
    std::vector<Item> menuNow(std::vector<Item>* favourites = nullptr)
    {
        rt::Ref<gui::wxMenu> menu = icon()->CreatePopupMenu();
        std::vector<Item> items = itemsOf(menu);
        // The favourites submenu hangs on the first item, so this relies on the menu's order.
        if (favourites)
            *favourites = itemsOf(menu->FindItemByPosition(0)->GetSubMenu());
        // No popup closes here to delete the menu, so it is freed by hand. The submenu goes with
        // its parent and has to be read before this; the returned items are copies and stay valid.
        menu->Free();
        return items;
    }
};

TEST_F(TrayMenu, ItemsFollowTheWindowAndTheMuteFlag)
{
    ASSERT_TRUE(icon());
    struct State {
        bool shown;
        int32_t muted;
        std::vector<Item> items;
    };
    const Item favourites{101, u"Favourites", 1};
    const Item separator{kSeparator, u"", 1};
    const Item quit{5006, u"Quit", 1};
    const Item mute{121, u"Mute Audio", 1};
    const Item unmute{122, u"Enable Audio", 1};
    const Item open{120, u"Open Kestrune", 1};
    // The four rows cover each combination: the mute flag swaps item 121 for 122, and item 120
    // appears only while the window is hidden.
    for (const State& state : {State{true, 0, {favourites, mute, separator, quit}},
                               State{true, 1, {favourites, unmute, separator, quit}},
                               State{false, 0, {favourites, mute, open, separator, quit}},
                               State{false, 1, {favourites, unmute, open, separator, quit}}}) {
        SCOPED_TRACE(testing::Message() << "shown " << state.shown << ", muted " << state.muted);
        frame->Show(state.shown ? 1 : 0);
        frame->muted = state.muted;
        EXPECT_EQ(menuNow(), state.items);
    }
}

TEST_F(TrayMenu, ItsTextsAreTranslated)
{
    // The prefix is relative, so the test depends on the working directory holding the locale
    // folder. It must be known before AddCatalog looks for the file.
    gui::wxLocale::AddCatalogLookupPathPrefix(u"locale");
    rt::Ref<gui::wxLocale> spanish = gui::wxLocale::CreateLocale(wxLANGUAGE_SPANISH, 2);
    ASSERT_EQ(spanish->AddCatalog(u"Kestrune"), 1);
    // Empty slots bring out the text for an unused slot, and the hidden window brings out the item
    // that opens it, so both translations can be checked.
    frame->favourites = {};
    frame->Hide();

    std::vector<Item> slots;
    EXPECT_EQ(menuNow(&slots), (std::vector<Item>{{101, u"Favoritos", 1},
                                                  {121, u"Silenciar el sonido", 1},
                                                  {120, u"Abrir Kestrune", 1},
                                                  {kSeparator, u"", 1},
                                                  {5006, u"Salir", 1}}));
    ASSERT_EQ(slots.size(), 7u);
    EXPECT_EQ(slots[0].label, u"Vacío");
    frame->muted = 1;
    EXPECT_EQ(menuNow()[1], (Item{122, u"Activar el sonido", 1}));
    spanish.reset();
}

TEST_F(TrayMenu, FavouritesShowEveryUsedSlotEnabled)
{
    frame->favourites = {};
    frame->favourites[0] = favourite(u"Alpha", stationUrl("/alpha"));
    // Delta has a name but no URL. A slot counts as used because it holds a record, so its item is
    // enabled even though choosing it plays nothing.
    frame->favourites[3] = favourite(u"Delta", u"");
    // The current station keeps its item enabled here.
    frame->chanName = u"Alpha";
    frame->currentChannel = stationUrl("/alpha");

    std::vector<Item> slots;
    menuNow(&slots);

    EXPECT_EQ(slots, (std::vector<Item>{{102, u"Alpha", 1},
                                        {103, u"Empty", 0},
                                        {104, u"Empty", 0},
                                        {105, u"Delta", 1},
                                        {106, u"Empty", 0},
                                        {107, u"Empty", 0},
                                        {108, u"Empty", 0}}));
}

TEST_F(TrayMenu, AFavouriteSetWhileNothingPlayedHasAnItemAsOnTheDisplay)
{
    // "Set As Favourite" with nothing playing stores an empty name; the
    // toolkit refuses an item without a label.
    frame->favourites = {};
    frame->favourites[4] = favourite(u"", u"");

    std::vector<Item> slots;
    menuNow(&slots);

    ASSERT_EQ(slots.size(), 7u);
    // The empty name is shown as a single space, and the item is enabled because the slot holds a
    // record. Slot 4 gives id 102 + 4 = 106.
    EXPECT_EQ(slots[4], (Item{106, u" ", 1}));
}

TEST_F(TrayMenu, AnAmpersandInAFavouritesNameShowsAsItself)
{
    frame->favourites = {};
    // In a wxWidgets menu label a single ampersand marks the shortcut letter and a doubled one
    // stands for the character, so the name cannot be passed on as it is.
    frame->favourites[1] = favourite(u"Rock & Roll", u"");

    std::vector<Item> slots;
    menuNow(&slots);

    ASSERT_EQ(slots.size(), 7u);
    EXPECT_EQ(slots[1], (Item{103, u"Rock & Roll", 1}));
}

TEST_F(TrayMenu, AFavouritePlaysAgainEvenWhenItIsTheCurrentStation)
{
    server.addStream("/alpha");
    frame->favourites = {};
    frame->favourites[2] = favourite(u"Alpha", stationUrl("/alpha"));

    choose(104);
    ASSERT_EQ(frame->playing, 1);
    EXPECT_EQ(frame->currentChannel, stationUrl("/alpha"));
    // Playing replaces the name: the slot says Alpha, but the window now holds another one, with a
    // leading space.
    EXPECT_EQ(frame->chanName, u" Fixture Radio");
    // The handle identifies the open stream. If the second choice were ignored because this
    // station is already current, the handle would stay the same.
    int32_t first = frame->audioStream->handle;

    choose(104);
    ASSERT_EQ(frame->playing, 1);
    EXPECT_NE(frame->audioStream->handle, first);  // reopened
}

TEST_F(TrayMenu, FavouritesWithoutAUrlAndEmptySlotsDoNothing)
{
    frame->favourites = {};
    frame->favourites[1] = favourite(u"Nowhere", u"");
    // A URL set beforehand shows whether a command got as far as changing the station; an empty
    // one could not tell that from a favourite whose own URL is empty.
    frame->currentChannel = u"http://before.invalid/";

    // The menu shows empty slots disabled, but choose() bypasses the menu, so the command handler
    // itself has to cope with a slot that holds no record.
    choose(103);
    choose(102);  // an empty slot

    EXPECT_FALSE(frame->audioStream);
    EXPECT_EQ(frame->currentChannel, u"http://before.invalid/");
}

TEST_F(TrayMenu, BothMuteItemsToggleTheMute)
{
    choose(121);
    EXPECT_EQ(frame->muted, 1);
    choose(122);
    EXPECT_EQ(frame->muted, 0);
    // The item labelled Enable Audio mutes here: both ids flip the flag and neither sets a fixed
    // state, so the right effect depends on the menu offering the one that fits.
    choose(122);
    EXPECT_EQ(frame->muted, 1);
}

TEST_F(TrayMenu, OpenAndALeftClickShowTheHiddenWindow)
{
    frame->Hide();
    choose(120);
    EXPECT_EQ(frame->IsShown(), 1);

    // Hidden again, or the second check would pass on the result of the menu command.
    frame->Hide();
    auto* native = dynamic_cast<::wxTaskBarIcon*>(frame->tbIcon->nativeAs<::wxObject>());
    ASSERT_NE(native, nullptr);
    ::wxTaskBarIconEvent press(wxEVT_TASKBAR_LEFT_DOWN, native);
    native->ProcessEvent(press);
    EXPECT_EQ(frame->IsShown(), 1);
}

TEST_F(TrayMenu, QuitClosesThePlayer)
{
    choose(5006);
    // The native window is gone only after further events have run, so the loop is pumped until
    // the wrapper's pointer is cleared. The wrapper itself outlives the window and can still be
    // asked.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    EXPECT_EQ(frame->tbIcon->wxObjectPtr, nullptr);
    // The fallback of -1 would come back if no volume were stored, so 50 must really be in the
    // store after closing.
    EXPECT_EQ(player::config->ReadInt(u"/Global/volume", -1), 50);
}

}  // namespace
