// The system modules' initialisations.

#include "gui/system/SystemModules.h"

#include "gui/core/CoreModule.h"

#include <mutex>

namespace gui {

namespace {

void once(std::once_flag& flag)
{
    std::call_once(flag, [] { coreModuleInit(); });
}

}  // namespace

void wxConfigBaseModuleInit()
{
    static std::once_flag flag;
    once(flag);
}

void wxLocaleModuleInit()
{
    static std::once_flag flag;
    once(flag);
}

void wxFileNameModuleInit()
{
    static std::once_flag flag;
    once(flag);
}

void wxAboutDialogInfoModuleInit()
{
    // Icons are plain values of the drawing module, which needs no set-up of
    // its own beyond the core's.
    static std::once_flag flag;
    once(flag);
}

void wxSystemOptionsModuleInit()
{
    static std::once_flag flag;
    once(flag);
}

}  // namespace gui
