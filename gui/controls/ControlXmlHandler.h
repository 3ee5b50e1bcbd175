#pragma once
// The resource handler of a control's native subclass (native side: include
// the toolkit's handler header first). Unlike the plain window pattern it
// makes our object only for the control's own class: handlers of controls with
// items or pages are also called for their "item" and "notebookpage" nodes,
// which make no control of their own (or a page that already has a wrapper).

#include "gui/core/Guard.h"
#include "gui/core/Registry.h"

namespace gui {

template <class ToolkitHandler, class Zel, auto xrcNew>
class ControlXmlHandler : public ToolkitHandler {
public:
    explicit ControlXmlHandler(const char* className) : className(className) {}

    ::wxObject* DoCreateResource() override
    {
        const bool own = this->m_class == className;
        if (own && !this->m_instance)
            this->m_instance = static_cast<::wxObject*>(new Zel());
        ::wxObject* made = ToolkitHandler::DoCreateResource();
        toolkitEntry([&] {
            if (own && made && !findWrapper(made))
                bindWrapper(made, xrcNew(static_cast<void*>(made)));
        });
        return made;
    }

private:
    const char* className;
};

}  // namespace gui
