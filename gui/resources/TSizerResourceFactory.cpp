// Resource files' sizers as our native sizers, bound to wrappers of their type.

#include "gui/resources/TSizerResourceFactory.h"

#include <wx/xrc/xmlres.h>

#include "gui/resources/ZelSizerXmlHandler.h"

namespace gui {

int32_t TSizerResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(newSizerXmlHandler());
    return 0;
}

}  // namespace gui
