// Resource files build the controls as our native subclasses with wrappers of
// their own, including the notebook's pages and the items of list controls.

#include "gui/controls/ControlsModule.h"
#include "gui/controls/wxButton.h"
#include "gui/controls/wxCheckBox.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxNotebook.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxSpinButton.h"
#include "gui/controls/wxStaticBox.h"
#include "gui/controls/wxStaticText.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/Registry.h"
#include "gui/resources/TXMLResourceFactory.h"
#include "tests/gui/ControlProbes.h"

#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

namespace {

// Loads a panel from resource text held in memory and checks that its controls come out with
// wrappers of the expected classes. The names in the text are the keys: wrapperOf looks a native
// window up by name, finds its wrapper and casts it, and the test compares labels, items and
// values with those written here. Modules and resource handlers must be set up before the panel is
// loaded, and at the end the frame takes all the controls down with it.
const char kDialog[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="controls">
    <object class="wxButton" name="find"><label>FIND</label></object>
    <object class="wxCheckBox" name="remember"><label>Remember</label><checked>1</checked></object>
    <object class="wxListBox" name="genres">
      <content><item>Jazz</item><item>Pop</item></content>
    </object>
    <object class="wxChoice" name="language">
      <content><item>English</item></content>
      <selection>0</selection>
    </object>
    <object class="wxGauge" name="progress"><range>50</range><value>10</value></object>
    <object class="wxSpinButton" name="buffer"/>
    <object class="wxStaticBox" name="group"><label>Buffers</label></object>
    <object class="wxStaticText" name="caption"><label>Buffer</label></object>
    <object class="wxListCtrl" name="channels"><style>wxLC_REPORT</style></object>
    <object class="wxNotebook" name="pages">
      <object class="notebookpage">
        <label>Network</label>
        <object class="wxPanel" name="network">
          <object class="wxTextCtrl" name="search"><value>rock</value></object>
        </object>
      </object>
      <object class="notebookpage"><label>Empty</label></object>
    </object>
  </object>
</resource>)";

// Gives the null object when the name is unknown or the wrapper is of another class. The failed
// lookup is noted with EXPECT because gtest's ASSERT macros work only in functions that return
// nothing.
template <class W>
rt::Ref<W> wrapperOf(::wxWindow* parent, const char* name)
{
    ::wxWindow* window = parent->FindWindow(name);
    EXPECT_NE(window, nullptr) << name;
    return window ? rt::cast<W>(gui::findWrapper(window)) : rt::Ref<W>();
}

TEST(ControlResources, BuildBoundControlsWithTheirContents)
{
    // These calls come before InitHandlers, so that the handlers of the control modules are known
    // when the panel is built.
    gui::simpleControlsModuleInit();
    gui::itemControlsModuleInit();
    gui::wxListCtrlModuleInit();
    gui::wxNotebookModuleInit();
    ::wxXmlResource::Get()->InitAllHandlers();
    gui::TXMLResourceFactory::InitHandlers();
    ::wxMemoryInputStream input(kDialog, std::strlen(kDialog));
    // The resource system takes over the document, so it is made with new and not deleted here.
    // The text has been parsed by then, and the second argument only names the document.
    ASSERT_TRUE(::wxXmlResource::Get()->LoadDocument(new ::wxXmlDocument(input), "controls.xrc"));

    rt::Ref<gui::wxFrame> frame =
        gui::wxFrame::CreateFrame({}, -1, u"resources", 0, 0, 400, 300, 0);
    ::wxPanel* panel = ::wxXmlResource::Get()->LoadPanel(frame->nativeWindow(), "controls");
    ASSERT_NE(panel, nullptr);
    // The panel at the root needs a wrapper too, not only the controls inside it.
    EXPECT_TRUE(rt::cast<gui::wxPanel>(gui::findWrapper(panel)));

    EXPECT_EQ(wrapperOf<gui::wxButton>(panel, "find")->GetLabel(), u"FIND");
    EXPECT_EQ(wrapperOf<gui::wxCheckBox>(panel, "remember")->GetValue(), 1);
    rt::Ref<gui::wxListBox> genres = wrapperOf<gui::wxListBox>(panel, "genres");
    ASSERT_TRUE(genres);
    // The items come from the file and not from a call on the wrapper, yet the wrapper lists them
    // in file order.
    EXPECT_EQ(genres->GetStrings(), (std::vector<rt::String>{u"Jazz", u"Pop"}));
    // An item from a resource file carries no client data, and asking for it gives the null
    // object.
    EXPECT_FALSE(genres->GetItemClientData(0));
    rt::Ref<gui::wxChoice> language = wrapperOf<gui::wxChoice>(panel, "language");
    ASSERT_TRUE(language);
    EXPECT_EQ(language->GetSelection(), 0);
    EXPECT_EQ(wrapperOf<gui::wxGauge>(panel, "progress")->GetValue(), 10);
    EXPECT_TRUE(wrapperOf<gui::wxSpinButton>(panel, "buffer"));
    rt::Ref<gui::wxStaticBox> group = wrapperOf<gui::wxStaticBox>(panel, "group");
    ASSERT_TRUE(group);
    // Looking the static box up by its native pointer must give the very wrapper that findWrapper
    // gave, not a second one for the same box.
    EXPECT_EQ(gui::wxStaticBox::_find(group->wxObjectPtr).get(), group.get());
    EXPECT_TRUE(wrapperOf<gui::wxStaticText>(panel, "caption"));
    EXPECT_TRUE(wrapperOf<gui::wxListCtrl>(panel, "channels"));

    // The page keeps the panel's own wrapper; the page without a control adds nothing.
    rt::Ref<gui::wxNotebook> pages = wrapperOf<gui::wxNotebook>(panel, "pages");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->GetPageCount(), 1);
    rt::Ref<gui::wxWindow> network = pages->GetPage(0);
    EXPECT_TRUE(rt::cast<gui::wxPanel>(network));
    EXPECT_FALSE(rt::cast<gui::wxNotebook>(network));
    EXPECT_EQ(pages->GetPageText(0), u"Network");
    // The search goes down through the children: the text field lies inside the network panel,
    // which is itself a page of the notebook.
    EXPECT_EQ(wrapperOf<gui::wxTextCtrl>(panel, "search")->GetValue(), u"rock");

    frame->Destroy();
    // Destroy on a frame only asks for its end, and the toolkit carries it out from the event
    // loop, so the test has to pump events until the pointer is cleared.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    // genres and pages still hold their wrappers here. Each wrapper outlives its control, and the
    // cleared pointer is how its holder can tell.
    EXPECT_EQ(genres->wxObjectPtr, nullptr);
    EXPECT_EQ(pages->wxObjectPtr, nullptr);
}

}  // namespace
