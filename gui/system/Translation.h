#pragma once
// Translating interface texts through the loaded message catalogs. A text is
// looked up under its key, the text with "~" -> "~~", TAB -> "~t", LF -> "~n",
// CR -> "~r" and '"' -> "~q" replaced in that order, so texts with line breaks
// or quotes can be catalog keys. A text no catalog translates comes back as
// given, never as its key. The empty domain means every loaded catalog.

#include "runtime/String.h"

#include <cstdint>

namespace gui {

rt::String catalogKey(const rt::String& text);

rt::String wxGetTranslation(const rt::String& text, const rt::String& domain);
rt::String wxTranslate(const rt::String& text, const rt::String& domain);
// The catalog's form for `n`; untranslated: the singular for 1, else the plural.
rt::String wxGetTranslationPlural(const rt::String& singular, const rt::String& plural,
                                  int32_t n, const rt::String& domain);
rt::String wxTranslatePlural(const rt::String& singular, const rt::String& plural, int32_t n,
                             const rt::String& domain);

}  // namespace gui
