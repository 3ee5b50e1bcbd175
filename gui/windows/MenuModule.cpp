// The menu module's initialisation.

#include "gui/windows/MenuModule.h"

#include "gui/core/CoreModule.h"
#include "gui/core/ResourceLinks.h"
#include "gui/windows/wxMenu.h"

#include <mutex>

namespace gui {

// Builds on the core module, not the window module; concurrent first callers wait until both
// factories are in place.
void menuModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        coreModuleInit();
        rt::make<TMenuEventFactory>();
        linkResourceHandler(ResourceHandler::Menu);
    });
}

}  // namespace gui
