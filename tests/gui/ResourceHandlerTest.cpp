// Resource files build our native subclasses, bound to new wrappers, once the
// resource factories' handlers are in; before that they build plain objects.

#include "gui/core/CoreModule.h"
#include "gui/core/Registry.h"
#include "gui/core/wxEvtHandler.h"
#include "gui/resources/TXMLResourceFactory.h"
#include "gui/resources/ZelXmlHandler.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

namespace {

// A native subclass as the binding's modules write them, for a toolkit class
// the test can load; its wrapper stands in as an event handler.
class ZelTestPanel : public ::wxPanel {
public:
    ZelTestPanel() = default;  // for resource files: binds nothing
    ~ZelTestPanel() override { gui::unbindWrapper(this); }
};

class ZelTestPanelXmlHandler
    : public gui::ZelXmlHandler<::wxPanelXmlHandler, ZelTestPanel, &gui::wxEvtHandler::_create> {};

// Adds its handler only to the resource object of the test below: the chain
// keeps the factory for the run, and other tests' resource files must go on
// building the binding's own panels.
class TTestPanelResourceFactory : public gui::TXMLResourceFactory {
public:
    static inline ::wxXmlResource* target = nullptr;

    int32_t AddHandler() override
    {
        if (target)
            target->InsertHandler(new ZelTestPanelXmlHandler);
        return 0;
    }
};

// Made before any module links its factories in: InitHandlers goes from the
// head, so the oldest factory's handler is inserted last and is asked first,
// ahead of the binding's own panel handler.
[[maybe_unused]] const bool testFactoryLinked = [] {
    rt::make<TTestPanelResourceFactory>();
    return true;
}();

const char kPanels[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="outer">
    <object class="wxPanel" name="inner"/>
  </object>
</resource>)";

void loadPanels(::wxXmlResource& resources)
{
    ::wxMemoryInputStream input(kPanels, std::strlen(kPanels));
    ASSERT_TRUE(resources.LoadDocument(new ::wxXmlDocument(input), "panels.xrc"));
}

// A resource object of the test's own in place of the global one, so that
// neither the handlers other tests installed nor the test's own reach across.
class ResourceHandlers : public testing::Test {
protected:
    void SetUp() override
    {
        previous = ::wxXmlResource::Set(&resources);
        TTestPanelResourceFactory::target = &resources;
    }
    void TearDown() override
    {
        TTestPanelResourceFactory::target = nullptr;
        ::wxXmlResource::Set(previous);
    }

    ::wxXmlResource resources;
    ::wxXmlResource* previous = nullptr;
};

TEST_F(ResourceHandlers, BuildBoundSubclassesOnlyAfterInitHandlers)
{
    gui::coreModuleInit();
    resources.InitAllHandlers();
    loadPanels(resources);
    auto* frame = new ::wxFrame(nullptr, wxID_ANY, "resources");
    size_t before = gui::boundCount();

    ::wxPanel* plain = resources.LoadPanel(frame, "outer");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<ZelTestPanel*>(plain), nullptr);
    EXPECT_EQ(gui::boundCount(), before);
    plain->Destroy();

    gui::TXMLResourceFactory::InitHandlers();
    ::wxPanel* outer = resources.LoadPanel(frame, "outer");
    ASSERT_NE(dynamic_cast<ZelTestPanel*>(outer), nullptr);
    ::wxWindow* inner = outer->FindWindow("inner");
    ASSERT_NE(dynamic_cast<ZelTestPanel*>(inner), nullptr);
    EXPECT_EQ(gui::boundCount(), before + 2);

    void* outerPtr = static_cast<::wxObject*>(outer);
    rt::Ref<gui::wxEvtHandler> wrapper = gui::wxEvtHandler::_find(outerPtr);
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(gui::findWrapper(outer).get(), wrapper.get());
    EXPECT_EQ(wrapper->wxObjectPtr, outerPtr);

    outer->Destroy();  // a child window goes at once, with its own child
    EXPECT_EQ(wrapper->wxObjectPtr, nullptr);
    EXPECT_EQ(gui::boundCount(), before);

    delete new ZelTestPanel;  // never bound: leaves the registry alone
    EXPECT_EQ(gui::boundCount(), before);
    frame->Destroy();
    testsupport::pumpFor(std::chrono::milliseconds(20));
}

}  // namespace
