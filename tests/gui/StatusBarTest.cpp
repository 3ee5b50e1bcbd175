// Status bars: the frame's own is registered; pushes pop back in order; and
// fields, arrays and pops that do not fit change nothing.

#include "gui/core/Registry.h"
#include "gui/core/wxRect.h"
#include "gui/resources/TBarResourceFactories.h"
#include "gui/windows/BarModules.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxStatusBar.h"
#include "tests/gui/ChainProbes.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/statusbr.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

namespace {

// Checks status bars through their wrappers, both those a frame makes for itself and those created
// directly or loaded from an XML resource. The fixture gives a test a fresh frame as parent, and
// TearDown destroys it and pumps events until the wrapper has let go of its native window. The
// field count set on a bar decides which indexes and array lengths later calls accept, so tests
// set it before touching any text, width or style.
class StatusBars : public testing::Test {
protected:
    void SetUp() override
    {
        frame = gui::wxFrame::CreateFrame({}, -1, u"status", 0, 0, 300, 200, 0);
    }
    void TearDown() override
    {
        frame->Destroy();
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    }
    rt::Ref<gui::wxFrame> frame;
};

TEST_F(StatusBars, FramesOwnBarIsRegistered)
{
    EXPECT_FALSE(frame->GetStatusBar());
    size_t before = gui::boundCount();
    rt::Ref<gui::wxStatusBar> bar = frame->CreateStatusBar(3, 0, -1);
    ASSERT_TRUE(bar);
    // Just one wrapper is added to the registry, and GetStatusBar has to return that same wrapper
    // and not a second one for the native bar.
    EXPECT_EQ(gui::boundCount(), before + 1);
    EXPECT_EQ(frame->GetStatusBar().get(), bar.get());
    EXPECT_EQ(bar->GetFieldsCount(), 3);
    EXPECT_EQ(bar->GetName(), u"status_line");
    EXPECT_FALSE(frame->CreateStatusBar(1, 0, -1));  // a second one: none, and no assert
    frame->SetStatusText(u"shown", 1);
    EXPECT_EQ(bar->GetStatusText(1), u"shown");

    // The native bar is a child of the frame and goes with it, so its wrapper is unbound too.
    // TearDown then repeats Destroy and finds its wait already satisfied.
    frame->Destroy();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    EXPECT_EQ(bar->wxObjectPtr, nullptr);
}

TEST_F(StatusBars, PushedTextsPopBackAndAnEmptyStackKeepsTheText)
{
    rt::Ref<gui::wxStatusBar> bar = gui::wxStatusBar::CreateStatusBar(frame, -1, 0);
    bar->SetFieldsCount(2);
    bar->SetStatusText(u"base", 1);
    // Nothing has been pushed yet, so the pop has no saved text to restore and the current one
    // stays.
    bar->PopStatusText(1);
    EXPECT_EQ(bar->GetStatusText(1), u"base");
    // A push saves the text it covers: this one saves "base" and the next saves "one".
    bar->PushStatusText(u"one", 1);
    bar->PushStatusText(u"two", 1);
    EXPECT_EQ(bar->GetStatusText(1), u"two");
    bar->PopStatusText(1);
    EXPECT_EQ(bar->GetStatusText(1), u"one");
    bar->PopStatusText(1);
    // The pop before this restored "base" and emptied the stack, so this one changes nothing.
    bar->PopStatusText(1);
    EXPECT_EQ(bar->GetStatusText(1), u"base");
}

TEST_F(StatusBars, FieldsAndArraysThatDoNotFitChangeNothing)
{
    rt::Ref<gui::wxStatusBar> bar = gui::wxStatusBar::CreateStatusBar(frame, -1, 0);
    bar->SetFieldsCount(2);
    // An array has to hold one entry per field. Three widths and one style for two fields are both
    // turned away whole.
    bar->SetStatusWidths({-1, 80, 20});
    bar->SetStatusStyles({wxSB_FLAT});
    bar->SetFieldsCount(0);
    EXPECT_EQ(bar->GetFieldsCount(), 2);
    // With two fields the valid indexes are 0 and 1, so 5, -1 and 2 all miss, on either side of
    // the range.
    bar->SetStatusText(u"nowhere", 5);
    bar->PushStatusText(u"nowhere", -1);
    bar->PopStatusText(2);
    EXPECT_EQ(bar->GetStatusText(5), u"");
    // The outputs start at 1 so that the zero sum below proves a failed call overwrites them.
    int32_t x = 1, y = 1, width = 1, height = 1;
    EXPECT_EQ(bar->GetFieldRect(2, x, y, width, height), 0);
    EXPECT_EQ(x + y + width + height, 0);
    EXPECT_FALSE(bar->GetFieldRectRect(2));

    // A negative width marks a field that shares the leftover space, so field 1 gets a fixed 80
    // and field 0 the rest.
    bar->SetStatusWidths({-1, 80});
    bar->SetSize(300, 24);
    EXPECT_EQ(bar->GetFieldRect(1, x, y, width, height), 1);
    EXPECT_TRUE(bar->GetFieldRectRect(1));
}

TEST_F(StatusBars, ResourceStatusBarIsOursAndReportsUnknownStyles)
{
    // The module's start-up has to run before its factory is looked up in the chain.
    gui::statusBarModuleInit();
    auto factory =
        chaintests::onlyInChain<gui::TStatusBarResourceFactory>(gui::TXMLResourceFactory::head());
    ASSERT_TRUE(factory);
    factory->AddHandler();
    const char* text =
        "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\">"
        "<object class=\"wxStatusBar\" name=\"bar\"><fields>2</fields>"
        "<styles>wxSB_FLAT,wxSB_SHINY</styles></object></resource>";
    // Allocated on the heap because the resource system takes ownership in LoadDocument, so it is
    // not deleted here.
    auto* document = new ::wxXmlDocument;
    ::wxStringInputStream stream(text);
    ASSERT_TRUE(document->Load(stream));
    ASSERT_TRUE(::wxXmlResource::Get()->LoadDocument(document, "statusbar-test"));

    // Swapped in as the log target to catch the message about the bad style. The text is copied
    // out and the previous target put back before this buffer is deleted, so logging never points
    // at a dead object.
    auto* log = new ::wxLogBuffer;
    ::wxLog* previous = ::wxLog::SetActiveTarget(log);
    ::wxObject* made = ::wxXmlResource::Get()->LoadObject(frame->nativeWindow(), "bar",
                                                         "wxStatusBar");
    ::wxString logged = log->GetBuffer();
    ::wxLog::SetActiveTarget(previous);
    delete log;
    ::wxXmlResource::Get()->Unload("statusbar-test");

    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(logged.Contains("Error in resource, unknown statusbar field style: wxSB_SHINY"))
        << logged.utf8_string();
    rt::Ref<gui::wxStatusBar> bar = rt::cast<gui::wxStatusBar>(gui::findWrapper(made));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->wxObjectPtr, made);
    // The unknown style is reported but does not stop the load: the bar still exists with both its
    // fields.
    EXPECT_EQ(bar->GetFieldsCount(), 2);
    EXPECT_EQ(frame->GetStatusBar().get(), bar.get());
}

}  // namespace
