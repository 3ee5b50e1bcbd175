// Menu bars: made without OnInit, held once by their frame, and quiet about
// items and menus that are not there.

#include "gui/core/Registry.h"
#include "gui/resources/TBarResourceFactories.h"
#include "gui/windows/BarModules.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxMenuBar.h"
#include "tests/gui/ChainProbes.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

namespace {

// Counts the calls of OnInit, so that a test can show that creating a bar makes none.
class CountingMenuBar : public gui::wxMenuBar {
public:
    int32_t OnInit() override { return ++inits; }
    int inits = 0;
};

// The set-up leaves the bar unattached. Each test must therefore either give it to the frame,
// which then destroys it, or delete the native bar itself.
class MenuBars : public testing::Test {
protected:
    void SetUp() override
    {
        frame = gui::wxFrame::CreateFrame({}, -1, u"bar", 0, 0, 300, 200, 0);
        bar = gui::wxMenuBar::CreateMenuBar(0);
        file = gui::wxMenu::CreateMenu({}, 0);
        file->Append(101, u"Open", u"opens", 0);
        // Item 102 can be checked and 101 cannot; the tests rely on that difference.
        file->AppendCheckItem(102, u"Mute", {});
        ASSERT_EQ(bar->Append(file, u"File"), 1);
    }
    void TearDown() override
    {
        // The native frame goes away only once the event loop runs, so the test pumps until the
        // wrapper's pointer is cleared. Otherwise the frame could outlast its test.
        frame->Destroy();
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    }
    rt::Ref<gui::wxFrame> frame;
    rt::Ref<gui::wxMenuBar> bar;
    rt::Ref<gui::wxMenu> file;
};

TEST(MenuBarCreate, RegistersWithoutOnInit)
{
    // Only the difference is compared, since other wrappers may be registered already.
    size_t before = gui::boundCount();
    auto bar = rt::make<CountingMenuBar>();
    bar->Create(0);
    EXPECT_EQ(bar->inits, 0);
    EXPECT_EQ(gui::boundCount(), before + 1);
    EXPECT_EQ(gui::wxMenuBar::_find(bar->wxObjectPtr).get(), bar.get());
    // Deleting the native bar also has to clear the wrapper's pointer and take the entry out of
    // the registry, or a later lookup could find a dead object.
    delete bar->nativeMenuBar();  // a bar no frame took is its maker's
    EXPECT_EQ(bar->wxObjectPtr, nullptr);
    EXPECT_EQ(gui::boundCount(), before);
}

TEST_F(MenuBars, FrameTakesTheFirstBarOnly)
{
    frame->SetMenuBar(bar);
    auto other = gui::wxMenuBar::CreateMenuBar(0);
    // The frame already has a bar, so this call changes neither the wrapper's field nor the native
    // frame.
    frame->SetMenuBar(other);
    EXPECT_EQ(frame->menuBar.get(), bar.get());
    EXPECT_EQ(frame->GetMenuBar().get(), bar.get());
    EXPECT_EQ(frame->nativeAs<::wxFrame>()->GetMenuBar(), bar->nativeMenuBar());
    // The refused bar belongs to no frame, so nothing else would delete it.
    delete other->nativeMenuBar();
}

TEST_F(MenuBars, ItemsAreFoundInAllMenus)
{
    frame->SetMenuBar(bar);
    // FindMenu answers with a position in the bar, FindMenuItem with the item's id.
    EXPECT_EQ(bar->FindMenu(u"File"), 0);
    EXPECT_EQ(bar->FindMenuItem(u"File", u"Mute"), 102);
    EXPECT_EQ(bar->GetMenu(0).get(), file.get());
    EXPECT_EQ(bar->GetHelpString(101), u"opens");
    bar->Check(102, 1);
    EXPECT_EQ(bar->IsChecked(102), 1);
    bar->Check(101, 1);  // a normal item has no check mark
    EXPECT_EQ(bar->IsChecked(101), 0);
    // Each search makes a new wrapper around the same native item. To tell whether two results
    // mean one item, compare wxObjectPtr and not the wrappers.
    rt::Ref<gui::wxMenuItem> one = bar->FindItem(101), two = bar->FindItem(101);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one.get(), two.get());
    EXPECT_EQ(one->wxObjectPtr, two->wxObjectPtr);
}

TEST_F(MenuBars, MissingItemsAndMenusChangeNothing)
{
    frame->SetMenuBar(bar);
    // The bar has only the items 101 and 102 and one menu at position 0, so neither number names
    // anything.
    const int32_t noId = 999, noMenu = 7;
    EXPECT_EQ(bar->Check(noId, 1), 0);
    EXPECT_EQ(bar->EnableItem(noId, 0), 0);
    EXPECT_EQ(bar->EnableTop(noMenu, 0), 0);
    EXPECT_EQ(bar->EnableTop(-1, 0), 0);
    EXPECT_FALSE(bar->FindItem(noId));
    EXPECT_EQ(bar->FindMenu(u"Nope"), -1);
    EXPECT_EQ(bar->FindMenuItem(u"File", u"Nope"), -1);
    EXPECT_EQ(bar->GetHelpString(noId), u"");
    EXPECT_EQ(bar->GetItemLabel(noId), u"");
    EXPECT_EQ(bar->GetLabelTop(noMenu), u"");
    EXPECT_FALSE(bar->GetMenu(noMenu));
    EXPECT_EQ(bar->IsChecked(noId), 0);
    EXPECT_EQ(bar->IsItemEnabled(noId), 0);
    EXPECT_FALSE(bar->Remove(noMenu));
    // Position 7 is refused for replacing, removing and inserting alike, and the calls must return
    // quietly instead of asserting.
    EXPECT_FALSE(bar->Replace(noMenu, gui::wxMenu::CreateMenu({}, 0), u"X"));
    EXPECT_EQ(bar->SetHelpString(noId, u"x"), 0);
    EXPECT_EQ(bar->SetItemLabel(noId, u"x"), 0);
    EXPECT_EQ(bar->SetLabelTop(noMenu, u"x"), 0);
    EXPECT_EQ(bar->insert(noMenu, gui::wxMenu::CreateMenu({}, 0), u"Late"), 0);
    EXPECT_EQ(bar->Append({}, u"None"), 0);
    // After all the refused calls the bar still has just its "File" menu.
    EXPECT_EQ(bar->GetMenuCount(), 1);
}

TEST_F(MenuBars, ResourceMenuBarIsOursAndJoinsItsFrame)
{
    // The module's set-up has to run before the search, as the factory is expected in the resource
    // chain afterwards.
    gui::menuBarModuleInit();
    auto factory =
        chaintests::onlyInChain<gui::TMenuBarResourceFactory>(gui::TXMLResourceFactory::head());
    ASSERT_TRUE(factory);
    // The handler must be added before LoadObject, which needs one for the class wxMenuBar.
    factory->AddHandler();
    ::wxStringInputStream input(
        "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\">"
        "<object class=\"wxMenuBar\" name=\"menus\"/></resource>");
    // The resource system takes over the document, so the test does not delete it.
    ASSERT_TRUE(::wxXmlResource::Get()->LoadDocument(new ::wxXmlDocument(input), "menubar-test"));
    ::wxObject* made =
        ::wxXmlResource::Get()->LoadObject(frame->nativeWindow(), "menus", "wxMenuBar");
    ::wxXmlResource::Get()->Unload("menubar-test");
    ASSERT_NE(made, nullptr);
    // The lookup by native pointer shows that the handler made a bar with a wrapper of this
    // library, and the general registry must return the same one.
    rt::Ref<gui::wxMenuBar> loaded = gui::wxMenuBar::_find(made);
    EXPECT_EQ(gui::findWrapper(made).get(), loaded.get());
    // GetMenuBar goes by the native frame, which the loaded bar joined on its own. The field
    // checked next is set only through SetMenuBar.
    EXPECT_EQ(frame->GetMenuBar().get(), loaded.get());
    EXPECT_FALSE(frame->menuBar);  // the frame's wrapper took no menu bar itself
    delete bar->nativeMenuBar();  // the fixture's went to no frame
}

TEST_F(MenuBars, RemovedMenuIsTheCallersAgain)
{
    auto view = gui::wxMenu::CreateMenu({}, 0);
    // Inserting at 0 moves "File" to position 1, so Remove(0) below takes out "View".
    ASSERT_EQ(bar->insert(0, view, u"View"), 1);
    EXPECT_EQ(bar->GetLabelTop(0), u"View");
    rt::Ref<gui::wxMenu> removed = bar->Remove(0);
    EXPECT_EQ(removed.get(), view.get());
    EXPECT_EQ(bar->GetMenuCount(), 1);
    // A removed menu is no longer deleted along with the bar, so the test frees it. The bar then
    // goes to the frame, which destroys it in TearDown.
    view->Free();
    frame->SetMenuBar(bar);
}

}  // namespace
