// The bar modules' initialisations.

#include "gui/windows/BarModules.h"

#include "gui/core/ResourceLinks.h"
#include "gui/windows/WindowModule.h"
#include "gui/windows/wxToolBar.h"

#include <mutex>

namespace gui {

// Three set-ups of one shape: std::call_once runs the steps a single time, and a thread that calls
// meanwhile waits until they are done. The window module comes first in each.
void menuBarModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        linkResourceHandler(ResourceHandler::MenuBar);
    });
}

void toolBarModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        // The returned reference is not kept; the call is made for what constructing the factory
        // does.
        rt::make<TToolBarEventFactory>();
        linkResourceHandler(ResourceHandler::ToolBar);
    });
}

void statusBarModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        linkResourceHandler(ResourceHandler::StatusBar);
    });
}

}  // namespace gui
