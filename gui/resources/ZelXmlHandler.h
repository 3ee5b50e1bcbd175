#pragma once
// The one shape of every resource handler of a native subclass, for the
// native side of a module: include the toolkit's handler header first, then
// derive `ZelButtonXmlHandler` from
// `ZelXmlHandler<::wxButtonXmlHandler, ZelButton, &wxButton::_xrcNew>` and have
// the module's factory InsertHandler it, so it comes before the toolkit's own.
// The toolkit's own handler does all the reading and set-up; we only hand it
// an unbound object of our class to fill and bind the result to a new wrapper.

#include "gui/core/Guard.h"
#include "gui/core/Registry.h"

namespace gui {

template <class ToolkitHandler, class Zel, auto xrcNew>
class ZelXmlHandler : public ToolkitHandler {
public:
    ::wxObject* DoCreateResource() override
    {
        // An instance the toolkit hands over (subclassing a resource) is
        // filled as it is; otherwise ours, built without a wrapper.
        if (!this->m_instance)
            this->m_instance = static_cast<::wxObject*>(new Zel());
        ::wxObject* made = ToolkitHandler::DoCreateResource();
        toolkitEntry([&] {
            if (made && !findWrapper(made))
                bindWrapper(made, xrcNew(static_cast<void*>(made)));
        });
        return made;
    }
};

}  // namespace gui
