#pragma once
// Input validators: the base of the text validator. A window works on its own
// copy of the validator it is given; the wrapper deletes its native validator
// on release only while it owns it.

#include "gui/core/wxEvtHandler.h"

#include <cstdint>

class wxValidator;

namespace gui {

class wxValidator : public wxEvtHandler {
public:
    int32_t owner = 0;  // non-zero: the native validator is this wrapper's

    void Delete() override;

    static int32_t SetBellOnError(int32_t bell);  // does nothing

    ::wxValidator* nativeValidator() const;
};

}  // namespace gui
