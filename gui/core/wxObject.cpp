// The wrapper root's reaction to its native object's death.

#include "gui/core/wxObject.h"

namespace gui {

int32_t wxObject::_Free(rt::Object* wrapper)
{
    if (auto* object = dynamic_cast<wxObject*>(wrapper)) {
        object->wxObjectPtr = nullptr;
        object->Free();
    }
    return 0;
}

int32_t wxObject::Free()
{
    return 0;
}

}  // namespace gui
