// The drop-target wrapper.

#include "gui/windows/wxDropTarget.h"

namespace gui {

// Carries a native drop target's pointer in a plain wrapper that neither registers nor destroys
// it.
rt::Ref<wxDropTarget> wxDropTarget::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto target = rt::make<wxDropTarget>();
    target->wxObjectPtr = ptr;
    return target;
}

int32_t wxDropTarget::OnInit()
{
    return 0;
}

}  // namespace gui
