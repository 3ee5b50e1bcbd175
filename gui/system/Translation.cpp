// Catalog keys and the lookups in the toolkit's translation set.

#include "gui/system/Translation.h"

#include "gui/core/WxString.h"
#include "gui/system/TranslationLookup.h"

#include <wx/translation.h>

namespace gui {

// Builds a catalog key for a text, asks wxWidgets' global translations object for it and converts
// the answer back. The four public functions only forward to two shared lookups, one for single
// texts and one for counted texts. Both lookups treat an answer equal to the key as untranslated,
// so a caller gets its own text back and not the escaped form: a text made of a, TAB and b is
// looked up as "a~tb".
rt::String catalogKey(const rt::String& text)
{
    // One pass gives the same key as the five replacements in turn: each
    // replacement brings in only "~" and letters, which no later one touches.
    rt::String key;
    key.reserve(text.size());
    for (char16_t c : text) {
        switch (c) {
        case u'~': key += u"~~"; break;
        case u'\t': key += u"~t"; break;
        case u'\n': key += u"~n"; break;
        case u'\r': key += u"~r"; break;
        case u'"': key += u"~q"; break;
        default: key += c;
        }
    }
    return key;
}

rt::String lookUpTranslation(const rt::String& text, const rt::String& domain)
{
    rt::String key = catalogKey(text);
    ::wxTranslations* translations = ::wxTranslations::Get();
    // With no translations object installed the lookup counts as a miss, so texts stay usable
    // before any catalog is loaded.
    const ::wxString* found =
        translations ? translations->GetTranslatedString(toWxString(key), toWxString(domain))
                     : nullptr;
    if (!found)
        return text;
    rt::String result = fromWxString(*found);
    return result == key ? text : result;
}

rt::String lookUpPlural(const rt::String& singular, const rt::String& plural, int32_t n,
                        const rt::String& domain)
{
    rt::String key = catalogKey(singular);
    ::wxTranslations* translations = ::wxTranslations::Get();
    const ::wxString* found =
        translations ? translations->GetTranslatedString(toWxString(key), static_cast<unsigned>(n),
                                                         toWxString(domain))
                     : nullptr;
    // On a miss a count of 1 yields the key, which the next line turns back into the singular; 0,
    // 2 or -1 yield the plural as it was given, unescaped.
    rt::String result = found ? fromWxString(*found) : (n == 1 ? key : plural);
    return result == key ? singular : result;
}

rt::String wxGetTranslation(const rt::String& text, const rt::String& domain)
{
    return lookUpTranslation(text, domain);
}

rt::String wxTranslate(const rt::String& text, const rt::String& domain)
{
    return lookUpTranslation(text, domain);
}

rt::String wxGetTranslationPlural(const rt::String& singular, const rt::String& plural,
                                  int32_t n, const rt::String& domain)
{
    return lookUpPlural(singular, plural, n, domain);
}

rt::String wxTranslatePlural(const rt::String& singular, const rt::String& plural, int32_t n,
                             const rt::String& domain)
{
    return lookUpPlural(singular, plural, n, domain);
}

}  // namespace gui
