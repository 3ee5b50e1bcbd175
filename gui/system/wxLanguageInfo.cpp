// Language records over the toolkit's language table.

#include "gui/system/wxLanguageInfo.h"

#include "gui/core/WxString.h"
#include "gui/system/SystemModules.h"

#include <wx/intl.h>

namespace gui {

::wxLanguageInfo* wxLanguageInfo::native() const
{
    return static_cast<::wxLanguageInfo*>(wxObjectPtr);
}

void wxLanguageInfo::Delete()
{
    // Create sets owner to 1 and _create leaves it 0, so a table entry is only let go here;
    // deleting it would free memory the toolkit still uses.
    if (owner)
        delete native();
    // owner may stay 1 afterwards, which does no harm: deleting a null pointer does nothing, and
    // the getters answer 0 or an empty string without a record.
    wxObjectPtr = nullptr;
    rt::Object::Delete();
}

rt::Ref<wxLanguageInfo> wxLanguageInfo::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto info = rt::make<wxLanguageInfo>();
    info->wxObjectPtr = ptr;
    return info;
}

rt::Ref<wxLanguageInfo> wxLanguageInfo::CreateLanguageInfo()
{
    return rt::make<wxLanguageInfo>()->Create();
}

rt::Ref<wxLanguageInfo> wxLanguageInfo::Create()
{
    wxLocaleModuleInit();
    // Frees a record from an earlier Create, which would otherwise leak; a borrowed table entry is
    // just replaced.
    if (owner)
        delete native();
    auto* record = new ::wxLanguageInfo();
    record->Language = 0;
    record->LayoutDirection = ::wxLayout_Default;
    wxObjectPtr = record;
    owner = 1;
    return rt::Ref<wxLanguageInfo>(this);
}

int32_t wxLanguageInfo::SetLanguage(int32_t language)
{
    // The write goes to the record itself, not to a copy: on a wrapper from FindLanguageInfo it
    // changes the toolkit's own table entry. Without a record the value is dropped, and the result
    // is 0 either way.
    if (::wxLanguageInfo* record = native())
        record->Language = language;
    return 0;
}

int32_t wxLanguageInfo::GetLanguage()
{
    ::wxLanguageInfo* record = native();
    return record ? record->Language : 0;
}

int32_t wxLanguageInfo::SetCanonicalName(const rt::String& name)
{
    if (::wxLanguageInfo* record = native())
        record->CanonicalName = toWxString(name);
    return 0;
}

rt::String wxLanguageInfo::GetCanonicalName()
{
    ::wxLanguageInfo* record = native();
    return record ? fromWxString(record->CanonicalName) : rt::String();
}

int32_t wxLanguageInfo::SetWinLang(int32_t)
{
    return 0;
}

int32_t wxLanguageInfo::GetWinLang()
{
    return 0;
}

int32_t wxLanguageInfo::SetWinSublang(int32_t)
{
    return 0;
}

int32_t wxLanguageInfo::GetWinSubLang()
{
    return 0;
}

int32_t wxLanguageInfo::SetDescription(const rt::String& description)
{
    if (::wxLanguageInfo* record = native())
        record->Description = toWxString(description);
    return 0;
}

rt::String wxLanguageInfo::GetDescription()
{
    ::wxLanguageInfo* record = native();
    return record ? fromWxString(record->Description) : rt::String();
}

}  // namespace gui
