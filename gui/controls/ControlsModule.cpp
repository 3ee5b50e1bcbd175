// The control modules' initialisations: each factory links itself into its
// chain when made, once per run.

#include "gui/controls/ControlsModule.h"

#include "gui/controls/ControlEvents.h"
#include "gui/controls/ControlResourceFactories.h"
#include "gui/windows/SizerModule.h"
#include "gui/windows/WindowModule.h"

#include <mutex>

namespace gui {

void simpleControlsModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        sizerModuleInit();  // the static-box sizer is one of the sizers
        rt::make<TButtonEventFactory>();
        rt::make<TCheckBoxEventFactory>();
        rt::make<TSpinEventFactory>();
        rt::make<TButtonResourceFactory>();
        rt::make<TBitmapButtonResourceFactory>();
        rt::make<TCheckBoxResourceFactory>();
        rt::make<TGaugeResourceFactory>();
        rt::make<TSpinButtonResourceFactory>();
        rt::make<TPanelResourceFactory>();
        rt::make<TStaticBoxResourceFactory>();
        rt::make<TStaticTextResourceFactory>();
    });
}

void itemControlsModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        rt::make<TChoiceEventFactory>();
        rt::make<TListBoxEventFactory>();
        rt::make<TChoiceResourceFactory>();
        rt::make<TListBoxResourceFactory>();
    });
}

void textCtrlModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        rt::make<TTextCtrlEventFactory>();
        rt::make<TTextCtrlResourceFactory>();
    });
}

void wxListCtrlModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        textCtrlModuleInit();
        rt::make<TListEventFactory>();
        rt::make<TListCtrlResourceFactory>();
    });
}

void wxBookCtrlBaseModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] { windowModuleInit(); });
}

void wxNotebookModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        wxBookCtrlBaseModuleInit();
        rt::make<TNotebookEventFactory>();
        rt::make<TNotebookResourceFactory>();
    });
}

}  // namespace gui
