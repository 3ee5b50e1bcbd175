#pragma once
// The toolkit's process-wide table of named options.

#include "gui/core/wxObject.h"
#include "runtime/String.h"

#include <cstdint>

namespace gui {

class wxSystemOptions : public wxObject {
public:
    static rt::String GetOption(const rt::String& name);  // "" when not set
    static int32_t GetOptionInt(const rt::String& name);  // 0 when not set
    static int32_t HasOption(const rt::String& name);
    static int32_t IsFalse(const rt::String& name);  // set, and its number is 0
    static int32_t SetOptionString(const rt::String& name, const rt::String& value);
    static int32_t SetOption(const rt::String& name, int32_t value);  // as decimal text
};

}  // namespace gui
