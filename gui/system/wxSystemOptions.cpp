// System options over the toolkit's table.

#include "gui/system/wxSystemOptions.h"

#include "gui/core/WxString.h"
#include "gui/system/SystemModules.h"

#include <wx/sysopt.h>

namespace gui {

// Passes each call on to the toolkit's option table, converting strings on the way and truth
// values to 1 or 0. Nothing is stored here. The two setters run the module's set-up first; the
// readers do not.
rt::String wxSystemOptions::GetOption(const rt::String& name)
{
    return fromWxString(::wxSystemOptions::GetOption(toWxString(name)));
}

int32_t wxSystemOptions::GetOptionInt(const rt::String& name)
{
    return ::wxSystemOptions::GetOptionInt(toWxString(name));
}

int32_t wxSystemOptions::HasOption(const rt::String& name)
{
    return ::wxSystemOptions::HasOption(toWxString(name)) ? 1 : 0;
}

int32_t wxSystemOptions::IsFalse(const rt::String& name)
{
    // An option that is not set gives 0 too, so 0 does not mean the option is on; HasOption tells
    // the cases apart.
    return ::wxSystemOptions::IsFalse(toWxString(name)) ? 1 : 0;
}

int32_t wxSystemOptions::SetOptionString(const rt::String& name, const rt::String& value)
{
    wxSystemOptionsModuleInit();
    ::wxSystemOptions::SetOption(toWxString(name), toWxString(value));
    return 0;
}

int32_t wxSystemOptions::SetOption(const rt::String& name, int32_t value)
{
    wxSystemOptionsModuleInit();
    ::wxSystemOptions::SetOption(toWxString(name), static_cast<int>(value));
    return 0;
}

}  // namespace gui
