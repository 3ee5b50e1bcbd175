// Locales over the toolkit's, with the catalog lookups of Translation.cpp.

#include "gui/system/wxLocale.h"

#include "gui/core/WxString.h"
#include "gui/system/SystemModules.h"
#include "gui/system/TranslationLookup.h"
#include "gui/system/wxLanguageInfo.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace gui {

namespace {

// The toolkit asserts on a second Init of one locale and reports success by
// whether a system locale was saved, not by whether setting ours worked; the
// locale keeps both answers itself.
class NativeLocale : public ::wxLocale {
public:
    // Set by the first Init, whatever its outcome, and not cleared again; only a new NativeLocale
    // from Create allows another attempt.
    bool initTried = false;
    // The answer of that one attempt, false until it is made; IsOk reports it.
    bool initOk = false;
};

// The cast from void* holds only because Create stores exactly a NativeLocale*; a plain ::wxLocale
// there would lack the two flags. The result is null before Create and after Delete, so callers
// test it.
NativeLocale* localeOf(const wxLocale& wrapper)
{
    return static_cast<NativeLocale*>(wrapper.wxObjectPtr);
}

::wxTranslations* translations()
{
    return ::wxTranslations::Get();
}

}  // namespace

void wxLocale::Delete()
{
    delete localeOf(*this);
    wxObjectPtr = nullptr;
    rt::Object::Delete();
}

rt::Ref<wxLocale> wxLocale::CreateLocale(int32_t language, int32_t flags)
{
    return rt::make<wxLocale>()->Create(language, flags);
}

rt::Ref<wxLocale> wxLocale::Create(int32_t language, int32_t flags)
{
    wxLocaleModuleInit();
    rt::Ref<wxLocale> self(this);
    // The old locale must go before the new one is initialised: its destructor puts back the
    // locale that was current before it, which would undo the new setting if it ran later.
    delete localeOf(*this);
    wxObjectPtr = new NativeLocale;
    // With -1 the single attempt stays unused, so Create(-1, 0) can be followed by one effective
    // Init. For other languages the result of Init is dropped here, and the caller learns it from
    // IsOk.
    if (language != -1)
        Init(language, flags);
    return self;
}

int32_t wxLocale::Init(int32_t language, int32_t flags)
{
    NativeLocale* locale = localeOf(*this);
    // A 0 from here is not always a failed language: after a successful Init a second call also
    // returns 0, while IsOk still answers 1.
    if (!locale || locale->initTried)
        return 0;
    // Marked before the attempt, so a failed one uses up the locale's only Init as well.
    locale->initTried = true;
    // A system without that locale installed makes the toolkit warn; the
    // caller learns it from the result, and a log box must not open.
    ::wxLogNull quiet;
    locale->initOk = locale->Init(language, flags);
    return locale->initOk ? 1 : 0;
}

int32_t wxLocale::AddCatalog(const rt::String& domain)
{
    ::wxTranslations* set = translations();
    // The catalog goes into the shared set, yet a wrapper without a native locale is refused. The
    // set itself can be null, as long as nothing has installed one.
    return localeOf(*this) && set && set->AddCatalog(toWxString(domain)) ? 1 : 0;
}

int32_t wxLocale::AddCatalogLang(const rt::String& domain, int32_t keyLanguage,
                                 const rt::String& keyCharset)
{
    NativeLocale* locale = localeOf(*this);
    // Both the locale and the shared set must exist; if either is missing nothing is loaded and
    // the answer is 0.
    if (!locale || !translations())
        return 0;
    return locale->AddCatalog(toWxString(domain), static_cast<::wxLanguage>(keyLanguage),
                              toWxString(keyCharset))
               ? 1
               : 0;
}

int32_t wxLocale::AddCatalogLookupPathPrefix(const rt::String& prefix)
{
    wxLocaleModuleInit();
    ::wxLocale::AddCatalogLookupPathPrefix(toWxString(prefix));
    return 0;
}

int32_t wxLocale::AddLanguage(const rt::Ref<wxLanguageInfo>& info)
{
    // The record is dereferenced in the call below, so a wrapper that holds none is skipped just
    // like a Null reference.
    if (info && info->native())
        ::wxLocale::AddLanguage(*info->native());
    return 0;
}

rt::Ref<wxLanguageInfo> wxLocale::FindLanguageInfo(const rt::String& name)
{
    wxLocaleModuleInit();
    const ::wxLanguageInfo* info = ::wxLocale::FindLanguageInfo(toWxString(name));
    // An unknown name gives a null pointer, which _create turns into Null. The const_cast is
    // needed because _create takes a plain void*; the wrapper does not own the entry and so never
    // deletes it.
    return wxLanguageInfo::_create(const_cast<::wxLanguageInfo*>(info));
}

rt::String wxLocale::GetCanonicalName()
{
    NativeLocale* locale = localeOf(*this);
    return locale ? fromWxString(locale->GetCanonicalName()) : rt::String();
}

int32_t wxLocale::GetLanguage()
{
    NativeLocale* locale = localeOf(*this);
    return locale ? locale->GetLanguage() : 0;
}

rt::Ref<wxLanguageInfo> wxLocale::GetLanguageInfo(int32_t language)
{
    wxLocaleModuleInit();
    const ::wxLanguageInfo* info = ::wxLocale::GetLanguageInfo(language);
    return wxLanguageInfo::_create(const_cast<::wxLanguageInfo*>(info));
}

rt::String wxLocale::GetLanguageName(int32_t language)
{
    return fromWxString(::wxLocale::GetLanguageName(language));
}

rt::String wxLocale::GetLocale()
{
    NativeLocale* locale = localeOf(*this);
    return locale ? fromWxString(locale->GetLocale()) : rt::String();
}

rt::String wxLocale::GetName()
{
    return GetCanonicalName();
}

rt::String wxLocale::GetString(const rt::String& text, const rt::String& domain)
{
    // Uses only the text and the domain, not this wrapper's locale, so unlike GetHeaderValue it
    // does not require one to be held.
    return lookUpTranslation(text, domain);
}

rt::String wxLocale::GetStringN(const rt::String& singular, const rt::String& plural, int32_t n,
                                const rt::String& domain)
{
    return lookUpPlural(singular, plural, n, domain);
}

rt::String wxLocale::GetHeaderValue(const rt::String& header, const rt::String& domain)
{
    ::wxTranslations* set = translations();
    return localeOf(*this) && set
               ? fromWxString(set->GetHeaderValue(toWxString(header), toWxString(domain)))
               : rt::String();
}

rt::String wxLocale::GetSysName()
{
    NativeLocale* locale = localeOf(*this);
    return locale ? fromWxString(locale->GetSysName()) : rt::String();
}

int32_t wxLocale::GetSystemEncoding()
{
    return static_cast<int32_t>(::wxLocale::GetSystemEncoding());
}

rt::String wxLocale::GetSystemEncodingName()
{
    return fromWxString(::wxLocale::GetSystemEncodingName());
}

int32_t wxLocale::GetSystemLanguage()
{
    return ::wxLocale::GetSystemLanguage();
}

int32_t wxLocale::IsAvailable(int32_t language)
{
    return ::wxLocale::IsAvailable(language) ? 1 : 0;
}

int32_t wxLocale::IsLoaded(const rt::String& domain)
{
    ::wxTranslations* set = translations();
    return localeOf(*this) && set && set->IsLoaded(toWxString(domain)) ? 1 : 0;
}

int32_t wxLocale::IsOk()
{
    NativeLocale* locale = localeOf(*this);
    // Reads the answer kept by Init instead of asking the toolkit, whose own test tells only
    // whether a system locale was saved.
    return locale && locale->initOk ? 1 : 0;
}

}  // namespace gui
