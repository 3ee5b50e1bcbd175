// Makes the factories of the resource handlers the started modules linked.

#include "gui/resources/LinkedResourceFactories.h"

#include "gui/core/ResourceLinks.h"
#include "gui/resources/ControlResourceFactories.h"
#include "gui/resources/TBarResourceFactories.h"
#include "gui/resources/TDialogResourceFactory.h"
#include "gui/resources/TFrameResourceFactory.h"
#include "gui/resources/TMenuResourceFactory.h"
#include "gui/resources/TSizerResourceFactory.h"
#include "gui/resources/TStdDialogButtonSizerResourceFactory.h"

namespace gui {

namespace {

// Turns the handler kinds that modules have linked into factory objects.
// makeLinkedResourceFactories takes the pending kinds, and makeFactory constructs the matching
// factory, whose base constructor puts it at the head of the chain. TXMLResourceFactory::head runs
// this before it returns the chain, so a walk by InitHandlers includes the new factories.
void makeFactory(ResourceHandler handler)
{
    // There is no default case: a new ResourceHandler value without a case here passes through
    // silently and gets no factory.
    switch (handler) {
    // The result of make can be dropped because the base constructor has already stored a
    // reference in the chain, which keeps the factory alive.
    case ResourceHandler::Menu: rt::make<TMenuResourceFactory>(); break;
    case ResourceHandler::Sizer: rt::make<TSizerResourceFactory>(); break;
    case ResourceHandler::Frame: rt::make<TFrameResourceFactory>(); break;
    case ResourceHandler::MenuBar: rt::make<TMenuBarResourceFactory>(); break;
    case ResourceHandler::ToolBar: rt::make<TToolBarResourceFactory>(); break;
    case ResourceHandler::StatusBar: rt::make<TStatusBarResourceFactory>(); break;
    case ResourceHandler::StdDialogButtonSizer:
        rt::make<TStdDialogButtonSizerResourceFactory>();
        break;
    case ResourceHandler::Dialog: rt::make<TDialogResourceFactory>(); break;
    case ResourceHandler::Button: rt::make<TButtonResourceFactory>(); break;
    case ResourceHandler::BitmapButton: rt::make<TBitmapButtonResourceFactory>(); break;
    case ResourceHandler::CheckBox: rt::make<TCheckBoxResourceFactory>(); break;
    case ResourceHandler::Gauge: rt::make<TGaugeResourceFactory>(); break;
    case ResourceHandler::SpinButton: rt::make<TSpinButtonResourceFactory>(); break;
    case ResourceHandler::Panel: rt::make<TPanelResourceFactory>(); break;
    case ResourceHandler::StaticBox: rt::make<TStaticBoxResourceFactory>(); break;
    case ResourceHandler::StaticText: rt::make<TStaticTextResourceFactory>(); break;
    case ResourceHandler::Choice: rt::make<TChoiceResourceFactory>(); break;
    case ResourceHandler::ListBox: rt::make<TListBoxResourceFactory>(); break;
    case ResourceHandler::TextCtrl: rt::make<TTextCtrlResourceFactory>(); break;
    case ResourceHandler::ListCtrl: rt::make<TListCtrlResourceFactory>(); break;
    case ResourceHandler::Notebook: rt::make<TNotebookResourceFactory>(); break;
    }
}

}  // namespace

void makeLinkedResourceFactories()
{
    // The order of this list decides the chain: for Button then Menu, Menu ends as the head with
    // Button as its _succ, so InitHandlers calls Menu's AddHandler first.
    for (ResourceHandler handler : takeLinkedResourceHandlers())
        makeFactory(handler);
}

}  // namespace gui
