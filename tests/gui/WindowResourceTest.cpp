// Resource files' frames and menus as registered native subclasses once the
// handlers are in.

#include "gui/core/Registry.h"
#include "gui/resources/TXMLResourceFactory.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/ZelFrame.h"
#include "gui/windows/ZelMenu.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

namespace {

// Loads a frame and a menu from XML held in memory and checks that the native objects are the Zel
// subclasses with registered wrappers. The handlers go in first, then the document is loaded, then
// each object is made by name. The wrappers are finally used to tear the native objects down,
// which must clear their pointers and registry entries.
const char kResources[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxFrame" name="display">
    <title>Kestrune</title>
    <size>294,119</size>
  </object>
  <object class="wxMenu" name="favourites">
    <object class="wxMenuItem" name="play"><label>&amp;Play</label></object>
    <object class="separator"/>
    <object class="wxMenu" name="more">
      <label>More</label>
      <object class="wxMenuItem" name="stop"><label>Stop</label></object>
    </object>
  </object>
</resource>)";

TEST(WindowResources, FramesAndMenusComeWithWrappersOfTheirType)
{
    // The frame module is set up before InitHandlers runs. With the stock handlers alone, the
    // resources would give plain toolkit frames and menus and the casts below would fail.
    gui::frameModuleInit();
    ::wxXmlResource::Get()->InitAllHandlers();
    gui::TXMLResourceFactory::InitHandlers();
    ::wxMemoryInputStream input(kResources, std::strlen(kResources));
    ASSERT_TRUE(::wxXmlResource::Get()->LoadDocument(new ::wxXmlDocument(input), "windows.xrc"));

    ::wxFrame* frame = ::wxXmlResource::Get()->LoadFrame(nullptr, "display");
    ASSERT_NE(dynamic_cast<gui::ZelFrame*>(frame), nullptr);
    rt::Ref<gui::wxFrame> frameWrapper = gui::wxFrame::_find(static_cast<::wxObject*>(frame));
    // _find can also make a fresh wrapper for an unregistered window, so only findWrapper shows
    // that the loaded frame is registered.
    ASSERT_TRUE(gui::findWrapper(frame));
    EXPECT_EQ(frameWrapper->GetTitle(), u"Kestrune");

    ::wxMenu* menu = ::wxXmlResource::Get()->LoadMenu("favourites");
    ASSERT_NE(dynamic_cast<gui::ZelMenu*>(menu), nullptr);
    rt::Ref<gui::wxMenu> menuWrapper = gui::wxMenu::_find(static_cast<::wxObject*>(menu));
    ASSERT_TRUE(gui::findWrapper(menu));
    // Play, the separator and the submenu make 3, at positions 0 to 2; Stop counts only within the
    // submenu.
    ASSERT_EQ(menuWrapper->GetMenuItemCount(), 3);
    EXPECT_EQ(menuWrapper->FindItemByPosition(1)->IsSeparator(), 1);
    rt::Ref<gui::wxMenu> more = menuWrapper->FindItemByPosition(2)->GetSubMenu();
    ASSERT_TRUE(gui::findWrapper(more->nativeMenu()));
    EXPECT_EQ(more->GetMenuItemCount(), 1);

    // The menu hangs on no menu bar, so nothing else would delete it. Freeing it takes the submenu
    // along, which must clear that wrapper as well.
    menuWrapper->Free();
    EXPECT_EQ(more->wxObjectPtr, nullptr);
    frameWrapper->Destroy();
    testsupport::pumpUntil([&] { return !frameWrapper->wxObjectPtr; });
    EXPECT_FALSE(gui::findWrapper(frame));
}

}  // namespace
