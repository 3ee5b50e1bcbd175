// The validator wrapper's release.

#include "gui/windows/wxValidator.h"

#include <wx/validate.h>

namespace gui {

::wxValidator* wxValidator::nativeValidator() const
{
    return nativeAs<::wxValidator>();
}

void wxValidator::Delete()
{
    // The native object goes first, while the wrapper still refers to it; with owner at 0 the
    // wrapper only lets go.
    if (owner != 0)
        delete nativeValidator();
    wxObjectPtr = nullptr;
    wxEvtHandler::Delete();
}

int32_t wxValidator::SetBellOnError(int32_t)
{
    return 0;
}

}  // namespace gui
