// The tray icon: its factory, the popup-menu protocol driven through the
// native icon the way the toolkit drives it, and freeing from a menu command.

#include "gui/core/TEventHandler.h"
#include "gui/core/wxEvent.h"
#include "gui/drawing/wxIcon.h"
#include "gui/windows/ZelTaskBarIcon.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "resources/EmbeddedResources.h"
#include "tests/gui/ChainProbes.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/taskbar.h>

#include <chrono>
#include <vector>

namespace {

using gui::wxTaskBarIcon;
using namespace std::chrono_literals;

constexpr int32_t kQuitId = 5006;
constexpr int32_t kMenuNumber = 9;

// A tray icon whose menu has one item, built anew at every request.
class MenuIcon : public wxTaskBarIcon {
public:
    rt::Ref<gui::wxMenu> CreatePopupMenu() override
    {
        rt::Ref<gui::wxMenu> menu = gui::wxMenu::CreateMenu(u"", 0);
        menu->Append(kQuitId, u"Quit", u"", 0);
        menus.push_back(menu);
        return menu;
    }
    std::vector<rt::Ref<gui::wxMenu>> menus;  // every menu handed out
};

gui::ZelTaskBarIcon* nativeOf(const wxTaskBarIcon& icon)
{
    return dynamic_cast<gui::ZelTaskBarIcon*>(icon.nativeAs<::wxObject>());
}

TEST(TTaskBarIconEventFactory, AnswersForItsSevenNumbersOnly)
{
    gui::taskBarIconModuleInit();
    auto factory =
        chaintests::onlyInChain<gui::TTaskBarIconEventFactory>(gui::TEventFactory::head());
    ASSERT_TRUE(factory);
    auto record = rt::make<gui::TEventHandler>();
    ::wxTaskBarIconEvent native(wxEVT_TASKBAR_LEFT_DOWN, nullptr);
    for (int32_t number : {1549, 1557}) {
        record->eventType = number;
        EXPECT_FALSE(factory->CreateEvent(&native, record)) << number;
        EXPECT_EQ(factory->GetEventType(number), 0) << number;
    }
    record->eventType = 1551;
    EXPECT_TRUE(rt::isA<gui::wxTaskBarIconEvent>(factory->CreateEvent(&native, record)));
    EXPECT_EQ(factory->GetEventType(1551), static_cast<int32_t>(wxEVT_TASKBAR_LEFT_DOWN));
    EXPECT_EQ(factory->GetEventType(1556), static_cast<int32_t>(wxEVT_TASKBAR_RIGHT_DCLICK));
}

TEST(wxTaskBarIcon, WithoutAnOverrideTheToolkitGetsNoMenu)
{
    auto icon = wxTaskBarIcon::CreateTaskBarIcon();
    EXPECT_EQ(nativeOf(*icon)->CreatePopupMenu(), nullptr);
    EXPECT_EQ(icon->IsOk(), 1);
    EXPECT_FALSE(::wxTaskBarIcon::IsAvailable());  // no tray on the test display
    icon->Free();
}

TEST(wxTaskBarIcon, EachRequestBuildsANewMenuThatTheToolkitDeletes)
{
    auto icon = rt::make<MenuIcon>();
    icon->Create();
    gui::ZelTaskBarIcon* native = nativeOf(*icon);
    ASSERT_NE(native, nullptr);

    ::wxMenu* first = native->CreatePopupMenu();
    ASSERT_EQ(icon->menus.size(), 1u);
    EXPECT_EQ(first, icon->menus[0]->nativeMenu());
    delete first;  // what the toolkit does once the popup closed
    EXPECT_EQ(icon->menus[0]->wxObjectPtr, nullptr);  // unbound with its native menu

    ::wxMenu* second = native->CreatePopupMenu();
    ASSERT_EQ(icon->menus.size(), 2u);
    EXPECT_NE(icon->menus[1].get(), icon->menus[0].get());
    EXPECT_EQ(second, icon->menus[1]->nativeMenu());
    delete second;
    icon->Free();
}

TEST(wxTaskBarIcon, FreeTwiceAndIconStateWithoutATray)
{
    kestrune_resources_registerEmbeddedFiles();
    if (!::wxImage::FindHandler(::wxBITMAP_TYPE_PNG))
        ::wxInitAllImageHandlers();
    auto icon = wxTaskBarIcon::CreateTaskBarIcon();
    auto image = gui::wxIcon::CreateFromFile(u"incbin::resources/icon_32x32.png", 15, -1, -1);
    ASSERT_EQ(image->IsOk(), 1);
    EXPECT_EQ(icon->SetIcon({}, u"tip"), 0);
    icon->SetIcon(image, u"Kestrune");
    icon->RemoveIcon();
    EXPECT_EQ(icon->IsIconInstalled(), 0);
    icon->Free();
    EXPECT_EQ(icon->wxObjectPtr, nullptr);
    EXPECT_EQ(icon->refCount(), 1);  // the registry gave its reference back
    icon->Free();
    testsupport::pumpFor(20ms);
}

// The player's Quit: a command of the icon's own open menu frees the icon
// while the toolkit is still inside its dispatch on that icon (the popup is
// opened from the icon's right-button handling), so the native icon must
// outlive that call. The popup itself cannot open on the test display; this
// handler of the right-button press does what the toolkit's does around it.
TEST(wxTaskBarIcon, FreeFromItsOwnMenuCommandIsSafe)
{
    auto icon = rt::make<MenuIcon>();
    icon->Create();
    gui::ZelTaskBarIcon* native = nativeOf(*icon);
    int quits = 0;
    icon->Connect(
        kQuitId, kMenuNumber,
        [&](const rt::Ref<gui::wxEvent>& event) {
            ++quits;
            rt::cast<wxTaskBarIcon>(event->sink)->Free();
            return 0;
        },
        {}, {});
    icon->ConnectNoId(
        1553,
        [&](const rt::Ref<gui::wxEvent>&) {
            ::wxMenu* menu = native->CreatePopupMenu();
            ::wxCommandEvent command(wxEVT_MENU, kQuitId);
            command.SetEventObject(menu);
            native->ProcessEvent(command);  // the chosen item
            // The toolkit's popup call goes on with its icon once the menu
            // has closed, then deletes the menu.
            EXPECT_FALSE(native->IsIconInstalled());
            delete menu;
            return 0;
        },
        {});
    ::wxTaskBarIconEvent press(wxEVT_TASKBAR_RIGHT_DOWN, native);
    native->ProcessEvent(press);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(icon->wxObjectPtr, nullptr);
    EXPECT_EQ(icon->refCount(), 1);
    testsupport::pumpFor(50ms);  // the native icon goes at idle time
}

}  // namespace
