// The dialog modules' initialisations.

#include "gui/windows/DialogModule.h"

#include "gui/controls/ControlsModule.h"
#include "gui/core/ResourceLinks.h"
#include "gui/windows/FrameModule.h"

#include <mutex>

namespace gui {

void stdDialogButtonSizerModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The one call up a floor: the toolkit makes a button sizer's buttons
        // itself, so no control of ours may have set up the buttons' events.
        simpleControlsModuleInit();
        linkResourceHandler(ResourceHandler::StdDialogButtonSizer);
    });
}

void dialogModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        frameModuleInit();
        stdDialogButtonSizerModuleInit();
        linkResourceHandler(ResourceHandler::Dialog);
    });
}

void choiceDialogModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] { dialogModuleInit(); });
}

}  // namespace gui
