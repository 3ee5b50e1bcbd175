// The control modules' initialisations: each factory links itself into its
// chain when made, once per run.

#include "gui/controls/ControlsModule.h"

#include "gui/controls/ControlEvents.h"
#include "gui/core/ResourceLinks.h"
#include "gui/windows/SizerModule.h"
#include "gui/windows/WindowModule.h"

#include <mutex>

namespace gui {

// Sets up the control modules on demand, each at most once per run however many controls are made.
// Each function guards its body with a static once_flag of its own, so concurrent first callers
// wait until the set-up is complete. Inside, the modules it depends on come first, followed by its
// own event factories and resource handlers, if it has them.
void simpleControlsModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        sizerModuleInit();  // the static-box sizer is one of the sizers
        // The Ref that make returns is not kept; making the factory is what registers it.
        rt::make<TButtonEventFactory>();
        rt::make<TCheckBoxEventFactory>();
        rt::make<TSpinEventFactory>();
        linkResourceHandler(ResourceHandler::Button);
        linkResourceHandler(ResourceHandler::BitmapButton);
        linkResourceHandler(ResourceHandler::CheckBox);
        linkResourceHandler(ResourceHandler::Gauge);
        linkResourceHandler(ResourceHandler::SpinButton);
        linkResourceHandler(ResourceHandler::Panel);
        linkResourceHandler(ResourceHandler::StaticBox);
        linkResourceHandler(ResourceHandler::StaticText);
    });
}

void itemControlsModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        rt::make<TChoiceEventFactory>();
        rt::make<TListBoxEventFactory>();
        linkResourceHandler(ResourceHandler::Choice);
        linkResourceHandler(ResourceHandler::ListBox);
    });
}

void textCtrlModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        rt::make<TTextCtrlEventFactory>();
        linkResourceHandler(ResourceHandler::TextCtrl);
    });
}

void wxListCtrlModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        windowModuleInit();
        // This takes the text module's own flag, so nesting it here is fine. The text module must
        // never call back into this function, because call_once would then wait on itself.
        textCtrlModuleInit();
        rt::make<TListEventFactory>();
        linkResourceHandler(ResourceHandler::ListCtrl);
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
        linkResourceHandler(ResourceHandler::Notebook);
    });
}

}  // namespace gui
