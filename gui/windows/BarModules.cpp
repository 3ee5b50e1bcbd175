// The bar modules' initialisations.

#include "gui/windows/BarModules.h"

#include "gui/resources/TBarResourceFactories.h"
#include "gui/windows/WindowModule.h"
#include "gui/windows/wxToolBar.h"

#include <mutex>

namespace gui {

void menuBarModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        rt::make<TMenuBarResourceFactory>();
    });
}

void toolBarModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        rt::make<TToolBarEventFactory>();
        rt::make<TToolBarResourceFactory>();
    });
}

void statusBarModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        rt::make<TStatusBarResourceFactory>();
    });
}

}  // namespace gui
