#pragma once
// The native dialogs and the standard button sizer of the dialog wrappers
// (native side only: includes the toolkit).

#include "gui/core/Registry.h"
#include "gui/windows/ZelSizers.h"

#include <wx/choicdlg.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace gui {

class ZelDialog : public ::wxDialog {
public:
    ZelDialog(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& title,
              int32_t x, int32_t y, int32_t width, int32_t height, long style);
    ZelDialog() = default;  // for resource files: bound once the handler made the wrapper
    ~ZelDialog() override;
};

class ZelSingleChoiceDialog : public ::wxSingleChoiceDialog {
public:
    ZelSingleChoiceDialog(rt::Object* wrapper, ::wxWindow* parent, const ::wxString& message,
                          const ::wxString& caption, const ::wxArrayString& choices, long style,
                          int32_t x, int32_t y);
    ~ZelSingleChoiceDialog() override;

    unsigned entryCount() const;
};

class ZelMultiChoiceDialog : public ::wxMultiChoiceDialog {
public:
    ZelMultiChoiceDialog(rt::Object* wrapper, ::wxWindow* parent, const ::wxString& message,
                         const ::wxString& caption, const ::wxArrayString& choices, long style,
                         int32_t x, int32_t y);
    ~ZelMultiChoiceDialog() override;
};

class ZelStdDialogButtonSizer : public ZelSizer<::wxStdDialogButtonSizer> {
public:
    explicit ZelStdDialogButtonSizer(rt::Object* wrapper) : ZelSizer(wrapper) {}
    ZelStdDialogButtonSizer() : ZelSizer(Unbound{}) {}  // for resource files
};

}  // namespace gui
