#pragma once
// The standard dialog button sizer: buttons take their places from their ids
// (OK, Cancel, Yes, No ...) in the platform's order once it is realized.

#include "gui/windows/wxSizer.h"

namespace gui {

class wxButton;

class wxStdDialogButtonSizer : public wxBoxSizer {
public:
    static rt::Ref<wxStdDialogButtonSizer> _create(void* ptr);  // unbound; Null for null
    static rt::Ref<wxStdDialogButtonSizer> _xrcNew(void* ptr);
    static rt::Ref<wxStdDialogButtonSizer> CreateStdDialogButtonSizer();
    // Makes and registers the native sizer (no OnInit). Returns this wrapper.
    virtual rt::Ref<wxStdDialogButtonSizer> CreateSizer();

    // A Null button (or one never created) changes nothing. The members that
    // take a button are defined with the controls (wxStdDialogButtonSizerButtons.cpp).
    virtual int32_t AddButton(const rt::Ref<wxButton>& button);
    virtual int32_t Realize();
    // Remembered in that role without being added.
    virtual int32_t SetAffirmativeButton(const rt::Ref<wxButton>& button);
    virtual int32_t SetCancelButton(const rt::Ref<wxButton>& button);
    virtual int32_t SetNegativeButton(const rt::Ref<wxButton>& button);
};

}  // namespace gui
