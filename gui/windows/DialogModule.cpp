// The dialog modules' initialisations.

#include "gui/windows/DialogModule.h"

#include "gui/controls/ControlsModule.h"
#include "gui/resources/TDialogResourceFactory.h"
#include "gui/resources/TStdDialogButtonSizerResourceFactory.h"
#include "gui/windows/FrameModule.h"

#include <mutex>

namespace gui {

void stdDialogButtonSizerModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        simpleControlsModuleInit();
        rt::make<TStdDialogButtonSizerResourceFactory>();
    });
}

void dialogModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        frameModuleInit();
        stdDialogButtonSizerModuleInit();
        rt::make<TDialogResourceFactory>();
    });
}

void choiceDialogModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] { dialogModuleInit(); });
}

}  // namespace gui
