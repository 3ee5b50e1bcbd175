// The frame module's initialisation.

#include "gui/windows/FrameModule.h"

#include "gui/core/ResourceLinks.h"
#include "gui/windows/WindowModule.h"

#include <mutex>

namespace gui {

// Sets up frames once per process; if a step throws, the flag stays unset and the next call
// repeats both.
void frameModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        linkResourceHandler(ResourceHandler::Frame);
    });
}

}  // namespace gui
