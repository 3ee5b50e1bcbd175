// Tool bars: fresh tool wrappers, client data carried without a reference,
// the argument order of InsertTool, and calls on tools that are not there.

#include "gui/core/Registry.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/wxEvent.h"
#include "gui/resources/TBarResourceFactories.h"
#include "gui/windows/BarModules.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxToolBar.h"
#include "tests/gui/ChainProbes.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <functional>

namespace {

// Drives the tool bar wrappers against live native bars. The fixture gives each test a frame, a
// bar parented to it and one 16 by 16 bitmap; tests then work through wrapper calls, going down to
// the native bar only to fire tool events. Teardown destroys the frame, which takes the bar with
// it, and pumps until the frame's wrapper is cleared, so no window is carried into the next test.
// The resource test loads a second bar into the same frame, and the last test stands outside the
// fixture because there the frame has to make its own bar.
class ToolBars : public testing::Test {
protected:
    void SetUp() override
    {
        frame = gui::wxFrame::CreateFrame({}, -1, u"tools", 0, 0, 300, 200, 0);
        bar = gui::wxToolBar::CreateToolBar(frame, -1, 0, 0, 300, 30, 0);
        icon = rt::make<gui::wxBitmap>()->CreateEmpty(16, 16, -1);
    }
    void TearDown() override
    {
        // A native frame's Destroy only queues the deletion for idle time, so the loop has to run
        // before wxObjectPtr turns null.
        frame->Destroy();
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    }
    rt::Ref<gui::wxFrame> frame;
    rt::Ref<gui::wxToolBar> bar;
    rt::Ref<gui::wxBitmap> icon;
};

TEST_F(ToolBars, LookupsGiveFreshWrappersOverOneTool)
{
    ASSERT_TRUE(bar->AddTool(10, u"Play", icon, {}, 0, u"play", u"plays", {}));
    bar->Realize();
    // Both references are held at once, so the two addresses can't match merely because a freed
    // wrapper's memory was used again.
    rt::Ref<gui::wxToolBarToolBase> one = bar->FindById(10), two = bar->FindById(10);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one.get(), two.get());
    EXPECT_EQ(one->wxObjectPtr, two->wxObjectPtr);
    EXPECT_EQ(one->IsButton(), 1);
    EXPECT_EQ(one->GetKind(), 0);
    EXPECT_FALSE(bar->FindById(11));
    // The bar itself is registered, so unlike its tools it comes back as the very same wrapper.
    EXPECT_EQ(gui::wxToolBar::_find(bar->wxObjectPtr).get(), bar.get());
}

TEST_F(ToolBars, InsertToolTakesClientDataBeforeTheHelpTexts)
{
    auto data = rt::make<rt::Object>();
    bar->AddTool(1, u"a", icon, {}, 0, u"short a", u"long a", {});
    // AddTool takes the client data last, while here it stands before the two help texts. Tool 2
    // goes in at position 0, ahead of tool 1, and kind 1 makes it a check tool.
    rt::Ref<gui::wxToolBarToolBase> tool =
        bar->InsertTool(0, 2, u"b", icon, {}, 1, data, u"short b", u"long b");
    ASSERT_TRUE(tool);
    EXPECT_EQ(bar->GetToolPos(2), 0);
    EXPECT_EQ(bar->GetToolShortHelp(2), u"short b");
    EXPECT_EQ(bar->GetToolLongHelp(2), u"long b");
    EXPECT_EQ(bar->GetToolClientData(2).get(), data.get());
    EXPECT_EQ(tool->CanBeToggled(), 1);
    EXPECT_EQ(bar->GetToolShortHelp(1), u"short a");
    EXPECT_FALSE(bar->GetToolClientData(1));  // added with the null object
    // An unknown id and a tool without data both answer null, so the result can't tell the two
    // apart.
    EXPECT_FALSE(bar->GetToolClientData(99));
}

TEST_F(ToolBars, ClientDataHoldsNoReference)
{
    auto data = rt::make<rt::Object>();
    auto other = rt::make<rt::Object>();
    bar->AddCheckTool(3, u"c", icon, {}, {}, {}, data);
    // The count of 1 is the local reference alone: whoever hands over client data must keep it
    // alive while the tool may still give it back.
    EXPECT_EQ(data->refCount(), 1);
    rt::Ref<gui::wxToolBarToolBase> tool = bar->FindById(3);
    tool->SetClientData(other);
    EXPECT_EQ(tool->GetClientData().get(), other.get());
    // Setting through the bar and through a tool wrapper reach the same native tool, so this
    // replaces what SetClientData stored.
    bar->SetToolClientData(3, data);
    EXPECT_EQ(bar->GetToolClientData(3).get(), data.get());
    EXPECT_EQ(data->refCount(), 1);
    EXPECT_EQ(other->refCount(), 1);
}

TEST_F(ToolBars, CallsOnMissingOrUnfitToolsDoNothing)
{
    bar->AddTool(1, u"a", icon, {}, 0, {}, {}, {});
    bar->AddSeparator();
    bar->Realize();
    // The separator counts as a tool, so the bar holds positions 0 and 1; the positions 5 and 9
    // used below are past the end.
    EXPECT_EQ(bar->GetToolsCount(), 2);
    ASSERT_TRUE(bar->FindById(wxID_SEPARATOR));
    EXPECT_EQ(bar->FindById(wxID_SEPARATOR)->IsSeparator(), 1);
    // The separator is found but is no button, so the bitmap is refused just as it is for the
    // unknown id 99.
    EXPECT_EQ(bar->SetToolDisabledBitmap(wxID_SEPARATOR, icon), 0);
    EXPECT_EQ(bar->SetToolNormalBitmap(99, icon), 0);
    EXPECT_EQ(bar->GetToolEnabled(99), 0);
    EXPECT_EQ(bar->GetToolState(99), 0);
    EXPECT_EQ(bar->GetToolShortHelp(99), u"");
    EXPECT_EQ(bar->DeleteToolByPos(5), 0);
    EXPECT_FALSE(bar->InsertTool(9, 4, u"far", icon, {}, 0, {}, {}, {}));
    EXPECT_FALSE(bar->InsertSeparator(9));
    EXPECT_FALSE(bar->AddTool(5, u"no bitmap", {}, {}, 0, {}, {}, {}));
    EXPECT_EQ(bar->AddControl({}), 0);
    bar->FindById(1)->Toggle();  // a normal tool cannot be toggled
    EXPECT_EQ(bar->GetToolState(1), 0);
    EXPECT_EQ(bar->DeleteTool(99), 0);
    EXPECT_EQ(bar->DeleteTool(1), 1);
}

TEST_F(ToolBars, ToolEventsReachTheConnectedHandlerAsCommands)
{
    bar->AddTool(7, u"go", icon, {}, 0, {}, {}, {});
    bar->Realize();
    // The pointer's entering names the tool in the event's Int; its id is the bar's.
    struct Case {
        int32_t number;
        // Chooses the accessor that carries the tool id: GetInt() when true, GetId() when false.
        bool toolInInt;
        // Calls the native bar's own entry point, so no real pointer input is needed.
        std::function<void(::wxToolBar*)> send;
    };
    const Case cases[] = {
        {9, false, [](::wxToolBar* native) { native->OnLeftClick(7, false); }},
        {16, false, [](::wxToolBar* native) { native->OnRightClick(7, 0, 0); }},
        {17, true, [](::wxToolBar* native) { native->OnMouseEnter(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Starts at 0 for each case, so a handler that never ran shows as 0, and an event that is
        // no command shows as -1.
        int32_t seen = 0;
        bar->ConnectNoId(c.number, [&](const rt::Ref<gui::wxEvent>& event) {
            rt::Ref<gui::wxCommandEvent> command = rt::cast<gui::wxCommandEvent>(event);
            seen = !command ? -1 : c.toolInInt ? command->GetInt() : command->GetId();
            return 0;
        }, {});
        c.send(bar->nativeToolBar());
        EXPECT_EQ(seen, 7);
    }
}

TEST_F(ToolBars, ResourceToolBarIsOursAndJoinsItsFrame)
{
    // The module has to put its factory in the chain before it can be picked out, and AddHandler
    // must run before the document is loaded, or the wxToolBar element would not reach our
    // handler.
    gui::toolBarModuleInit();
    auto factory =
        chaintests::onlyInChain<gui::TToolBarResourceFactory>(gui::TXMLResourceFactory::head());
    ASSERT_TRUE(factory);
    factory->AddHandler();
    ::wxStringInputStream input(
        "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\">"
        "<object class=\"wxToolBar\" name=\"tools\"><object class=\"separator\"/>"
        "<object class=\"separator\"/></object></resource>");
    // The resource system takes over the heap document. The name given here is the key for the
    // Unload below, which keeps this markup from staying in the global resources.
    ASSERT_TRUE(::wxXmlResource::Get()->LoadDocument(new ::wxXmlDocument(input), "toolbar-test"));
    ::wxObject* made =
        ::wxXmlResource::Get()->LoadObject(frame->nativeWindow(), "tools", "wxToolBar");
    ::wxXmlResource::Get()->Unload("toolbar-test");
    ASSERT_NE(made, nullptr);
    rt::Ref<gui::wxToolBar> loaded = gui::wxToolBar::_find(made);
    // _find may make a wrapper on the spot, as it does for tools; agreeing with findWrapper proves
    // that this one was registered during loading.
    EXPECT_EQ(gui::findWrapper(made).get(), loaded.get());
    EXPECT_EQ(loaded->GetToolsCount(), 2);
    EXPECT_EQ(frame->GetToolBar().get(), loaded.get());
}

TEST(FrameToolBar, IsRegisteredOnceMade)
{
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"own", 0, 0, 300, 200, 0);
    EXPECT_FALSE(frame->GetToolBar());
    // Counted after the frame is made, so the one extra entry is the bar's.
    size_t before = gui::boundCount();
    rt::Ref<gui::wxToolBar> bar = frame->CreateToolBar(0, -1);
    ASSERT_TRUE(bar);
    EXPECT_EQ(gui::boundCount(), before + 1);
    EXPECT_EQ(frame->GetToolBar().get(), bar.get());
    EXPECT_FALSE(frame->CreateToolBar(0, -1));  // a second one: none, and no assert
    frame->Destroy();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    // The frame deletes its bar along with itself, and the bar's wrapper, still referenced here,
    // must lose its pointer too.
    EXPECT_EQ(bar->wxObjectPtr, nullptr);
}

}  // namespace
