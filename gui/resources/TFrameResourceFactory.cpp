// Resource files' frames as our native frames with wrappers of their own.

#include "gui/resources/TFrameResourceFactory.h"

#include <wx/xrc/xh_frame.h>
#include <wx/xrc/xmlres.h>

#include "gui/resources/ZelXmlHandler.h"
#include "gui/windows/ZelFrame.h"
#include "gui/windows/wxFrame.h"

namespace gui {

namespace {

class ZelFrameXmlHandler : public ZelXmlHandler<::wxFrameXmlHandler, ZelFrame, &wxFrame::_xrcNew> {};

}  // namespace

int32_t TFrameResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelFrameXmlHandler);
    return 0;
}

}  // namespace gui
