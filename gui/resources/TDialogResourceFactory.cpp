// Resource files' dialogs as our native dialogs with wrappers of their own.

#include "gui/resources/TDialogResourceFactory.h"

#include <wx/xrc/xh_dlg.h>
#include <wx/xrc/xmlres.h>

#include "gui/resources/ZelXmlHandler.h"
#include "gui/windows/ZelDialog.h"
#include "gui/windows/wxDialog.h"

namespace gui {

namespace {

class ZelDialogXmlHandler
    : public ZelXmlHandler<::wxDialogXmlHandler, ZelDialog, &wxDialog::_xrcNew> {};

}  // namespace

int32_t TDialogResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelDialogXmlHandler);
    return 0;
}

}  // namespace gui
