// The controls' resource factories, each handing over to its control's handler.

#include "gui/resources/ControlResourceFactories.h"

#include "gui/controls/ControlXmlHandlers.h"

namespace gui {

// Forwards the AddHandler of each control factory to the free function for that control, so no
// toolkit type is named here. The calls come from TXMLResourceFactory::InitHandlers, which walks
// the chain from its head and therefore runs the factory made last first. InitHandlers ignores the
// returned 0, so it tells the caller nothing about success or failure.
int32_t TButtonResourceFactory::AddHandler()
{
    addButtonXmlHandler();
    return 0;
}

int32_t TBitmapButtonResourceFactory::AddHandler()
{
    addBitmapButtonXmlHandler();
    return 0;
}

int32_t TCheckBoxResourceFactory::AddHandler()
{
    addCheckBoxXmlHandler();
    return 0;
}

int32_t TChoiceResourceFactory::AddHandler()
{
    addChoiceXmlHandler();
    return 0;
}

int32_t TListBoxResourceFactory::AddHandler()
{
    addListBoxXmlHandler();
    return 0;
}

int32_t TGaugeResourceFactory::AddHandler()
{
    addGaugeXmlHandler();
    return 0;
}

int32_t TListCtrlResourceFactory::AddHandler()
{
    addListCtrlXmlHandler();
    return 0;
}

int32_t TNotebookResourceFactory::AddHandler()
{
    addNotebookXmlHandler();
    return 0;
}

int32_t TPanelResourceFactory::AddHandler()
{
    addPanelXmlHandler();
    return 0;
}

int32_t TSpinButtonResourceFactory::AddHandler()
{
    addSpinButtonXmlHandler();
    return 0;
}

int32_t TStaticBoxResourceFactory::AddHandler()
{
    addStaticBoxXmlHandler();
    return 0;
}

int32_t TStaticTextResourceFactory::AddHandler()
{
    addStaticTextXmlHandler();
    return 0;
}

int32_t TTextCtrlResourceFactory::AddHandler()
{
    addTextCtrlXmlHandler();
    return 0;
}

}  // namespace gui
