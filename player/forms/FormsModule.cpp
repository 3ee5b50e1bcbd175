// The forms use bitmap buttons, check boxes, choices, dialogs, a frame, a
// gauge, list boxes, list controls, the locale, a notebook, panels, spin
// buttons, static box sizers, static texts, text fields, menus and timers.

#include "player/forms/FormsModule.h"

#include "gui/controls/ControlsModule.h"
#include "gui/core/CoreModule.h"
#include "gui/core/wxTimer.h"
#include "gui/system/SystemModules.h"
#include "gui/windows/DialogModule.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/SizerModule.h"

#include <mutex>

namespace player {

void formsModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gui::coreModuleInit();
        gui::simpleControlsModuleInit();
        gui::itemControlsModuleInit();
        gui::textCtrlModuleInit();
        gui::wxListCtrlModuleInit();
        gui::wxNotebookModuleInit();
        gui::sizerModuleInit();
        gui::dialogModuleInit();
        gui::frameModuleInit();
        gui::menuModuleInit();
        gui::timerModuleInit();
        gui::wxLocaleModuleInit();
    });
}

}  // namespace player
