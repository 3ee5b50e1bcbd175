#pragma once
// The lookups behind the translation functions, shared with the locale
// wrapper's own GetString and GetStringN.

#include "runtime/String.h"

#include <cstdint>

namespace gui {

rt::String lookUpTranslation(const rt::String& text, const rt::String& domain);
rt::String lookUpPlural(const rt::String& singular, const rt::String& plural, int32_t n,
                        const rt::String& domain);

}  // namespace gui
