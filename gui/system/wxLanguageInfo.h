#pragma once
// A record of the toolkit's language table. Records found in the table stay
// the toolkit's (the wrapper points at the entry and never frees it); records
// made with Create belong to their wrapper.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct wxLanguageInfo;

namespace gui {

class wxLanguageInfo : public rt::Object {
public:
    void* wxObjectPtr = nullptr;  // the ::wxLanguageInfo*
    int32_t owner = 0;            // 1: the wrapper deletes the record

    void Delete() override;

    // The null object for null; never the owner.
    static rt::Ref<wxLanguageInfo> _create(void* ptr);
    static rt::Ref<wxLanguageInfo> CreateLanguageInfo();
    // A new record with empty names and language 0, owned by this wrapper.
    virtual rt::Ref<wxLanguageInfo> Create();

    virtual int32_t SetLanguage(int32_t language);
    virtual int32_t GetLanguage();
    virtual int32_t SetCanonicalName(const rt::String& name);
    virtual rt::String GetCanonicalName();
    // This system has no such language numbers: always 0, and set nowhere.
    virtual int32_t SetWinLang(int32_t language);
    virtual int32_t GetWinLang();
    virtual int32_t SetWinSublang(int32_t subLanguage);
    virtual int32_t GetWinSubLang();
    virtual int32_t SetDescription(const rt::String& description);
    virtual rt::String GetDescription();

    ::wxLanguageInfo* native() const;
};

}  // namespace gui
