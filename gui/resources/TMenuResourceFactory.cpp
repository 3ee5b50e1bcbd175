// Resource files' menus as our native menus with wrappers of their own. The
// toolkit's handler also reads the items, separators and breaks of a menu;
// only the menu nodes become ours.

#include "gui/resources/TMenuResourceFactory.h"

#include "gui/core/Registry.h"
#include "gui/windows/ZelMenu.h"
#include "gui/windows/wxMenu.h"

#include <wx/xrc/xh_menu.h>
#include <wx/xrc/xmlres.h>

namespace gui {

namespace {

class ZelMenuXmlHandler : public ::wxMenuXmlHandler {
public:
    ::wxObject* DoCreateResource() override
    {
        bool menuNode = m_class == "wxMenu";
        if (menuNode && !m_instance)
            m_instance = static_cast<::wxObject*>(new ZelMenu(GetStyle("style")));
        ::wxObject* made = ::wxMenuXmlHandler::DoCreateResource();
        if (menuNode && made && !findWrapper(made))
            bindWrapper(made, wxMenu::_xrcNew(made));
        return made;
    }
};

}  // namespace

int32_t TMenuResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelMenuXmlHandler);
    return 0;
}

}  // namespace gui
