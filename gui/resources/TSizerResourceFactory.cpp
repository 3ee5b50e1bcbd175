// Resource files' sizers: the toolkit's own handler under a class of ours.

#include "gui/resources/TSizerResourceFactory.h"

#include <wx/xrc/xh_sizer.h>
#include <wx/xrc/xmlres.h>

namespace gui {

class ZelSizerXmlHandler : public ::wxSizerXmlHandler {
    wxDECLARE_DYNAMIC_CLASS(ZelSizerXmlHandler);
};

wxIMPLEMENT_DYNAMIC_CLASS(ZelSizerXmlHandler, ::wxSizerXmlHandler);

int32_t TSizerResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelSizerXmlHandler);
    return 0;
}

}  // namespace gui
