#pragma once
// The locale wrapper: owns one toolkit locale, whose release puts back the
// locale that was current before it. Catalogs are looked up by the escaped
// keys of Translation.h.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace gui {

class wxLanguageInfo;

class wxLocale : public rt::Object {
public:
    void* wxObjectPtr = nullptr;  // our native locale (a ::wxLocale)

    void Delete() override;

    static rt::Ref<wxLocale> CreateLocale(int32_t language, int32_t flags);
    // Language -1: a locale not yet initialised (the flags are unused); any
    // other: initialised as by Init. Any locale held before is destroyed.
    virtual rt::Ref<wxLocale> Create(int32_t language, int32_t flags);

    // Loaded catalogs live in the toolkit's one translation set, which the
    // most recently initialised locale chose the language of.
    virtual int32_t AddCatalog(const rt::String& domain);
    virtual int32_t AddCatalogLang(const rt::String& domain, int32_t keyLanguage,
                                   const rt::String& keyCharset);
    static int32_t AddCatalogLookupPathPrefix(const rt::String& prefix);
    static int32_t AddLanguage(const rt::Ref<wxLanguageInfo>& info);  // a copy; Null: nothing
    // By canonical name or description; the table's own record, or Null.
    static rt::Ref<wxLanguageInfo> FindLanguageInfo(const rt::String& name);
    virtual rt::String GetCanonicalName();
    virtual int32_t GetLanguage();
    static rt::Ref<wxLanguageInfo> GetLanguageInfo(int32_t language);
    static rt::String GetLanguageName(int32_t language);  // "" when unknown
    virtual rt::String GetLocale();
    virtual rt::String GetName();  // the canonical name too
    virtual rt::String GetString(const rt::String& text, const rt::String& domain);
    virtual rt::String GetStringN(const rt::String& singular, const rt::String& plural,
                                  int32_t n, const rt::String& domain);
    virtual rt::String GetHeaderValue(const rt::String& header, const rt::String& domain);
    virtual rt::String GetSysName();
    static int32_t GetSystemEncoding();
    static rt::String GetSystemEncodingName();
    static int32_t GetSystemLanguage();
    // Once per locale: a second call returns 0 and changes nothing. When the
    // system cannot set the language, 0, yet the locale keeps that language
    // and its catalogs still load and translate.
    virtual int32_t Init(int32_t language, int32_t flags);
    static int32_t IsAvailable(int32_t language);
    virtual int32_t IsLoaded(const rt::String& domain);
    virtual int32_t IsOk();  // 1 once Init succeeded
};

}  // namespace gui
