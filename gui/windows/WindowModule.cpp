// The window module's initialisation.

#include "gui/windows/WindowModule.h"

#include "gui/core/CoreModule.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/SizerModule.h"
#include "gui/windows/WindowEvents.h"

#include <mutex>

namespace gui {

// Runs the window module's set-up once per process; concurrent callers wait until it has finished,
// and the window event factory is made last.
void windowModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        coreModuleInit();
        menuModuleInit();
        sizerModuleInit();
        rt::make<TWindowEventFactory>();
    });
}

}  // namespace gui
