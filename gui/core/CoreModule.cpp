// The core binding module's initialisation.

#include "gui/core/CoreModule.h"

#include "gui/core/TCoreEventFactory.h"
#include "gui/core/wxApp.h"
#include "gui/core/wxMouseEvent.h"

#include <mutex>

namespace gui {

// Installs the application initializer, then makes the two event factories; std::call_once also
// makes callers on other threads wait until that is done.
void coreModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        installAppInitializer();
        rt::make<TCoreEventFactory>();
        rt::make<TMouseEventFactory>();
    });
}

}  // namespace gui
