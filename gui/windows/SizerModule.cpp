// The sizers' initialisation.

#include "gui/windows/SizerModule.h"

#include "gui/core/CoreModule.h"
#include "gui/core/ResourceLinks.h"

#include <wx/sizer.h>

#include <mutex>

namespace gui {

void sizerModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        coreModuleInit();
        // Layouts pass flags the toolkit now calls inconsistent (an alignment
        // along a box's own direction, alignment with expansion); it ignores
        // what cannot apply, and its check would only assert.
        ::wxSizerFlags::DisableConsistencyChecks();
        linkResourceHandler(ResourceHandler::Sizer);
    });
}

}  // namespace gui
