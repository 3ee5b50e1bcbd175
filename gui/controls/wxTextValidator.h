#pragma once
// The text validator: filters what a text control accepts by character class
// or by lists of allowed and excluded strings. A window given it works on its
// own copy; the wrapper owns the one it made.

#include "gui/windows/wxValidator.h"
#include "runtime/String.h"

#include <vector>

namespace gui {

class wxWindow;

class wxTextValidator : public wxValidator {
public:
    static rt::Ref<wxTextValidator> CreateTextValidator(int32_t style);
    // A new native validator with that filter style and no transfer string.
    rt::Ref<wxTextValidator> Create(int32_t style);
    virtual rt::Ref<wxWindow> GetWindow();  // the registered wrapper, else a new one
    virtual int32_t SetWindow(const rt::Ref<wxWindow>& window);
    virtual std::vector<rt::String> GetExcludes();
    virtual std::vector<rt::String> GetIncludes();
    virtual int32_t GetStyle();
    virtual int32_t SetExcludes(const std::vector<rt::String>& excludes);
    virtual int32_t SetIncludes(const std::vector<rt::String>& includes);
    virtual int32_t SetStyle(int32_t style);
};

}  // namespace gui
