#pragma once
// Drop targets, carried from wxWindow.GetDropTarget back to SetDropTarget.
// The window owns its drop target; the wrapper never deletes it.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace gui {

class wxDropTarget : public rt::Object {
public:
    void* wxObjectPtr = nullptr;  // the ::wxDropTarget*; never owned

    static rt::Ref<wxDropTarget> _create(void* ptr);  // the null object for null
    virtual int32_t OnInit();
};

}  // namespace gui
