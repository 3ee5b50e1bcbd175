#pragma once
// The window events that concern drawing: background erasing, which lends
// its DC for the time of the handler, and cursor setting.

#include "gui/core/wxEvent.h"

namespace gui {

class wxCursor;
class wxDC;

class wxEraseEvent : public wxEvent {
public:
    static rt::Ref<wxEraseEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    // A wrapper over the event's own DC: releasing it never destroys that DC,
    // which lives only while the event is handled. Null when there is none.
    virtual rt::Ref<wxDC> GetDC();
};

class wxSetCursorEvent : public wxEvent {
public:
    static rt::Ref<wxSetCursorEvent> Create(void* nativeEvent,
                                            const rt::Ref<TEventHandler>& record);
    // A new copy of the event's cursor, owned by the new wrapper.
    virtual rt::Ref<wxCursor> GetCursor();
    // The event takes the cursor (sharing its data); Null clears it.
    virtual int32_t SetCursor(const rt::Ref<wxCursor>& cursor);
    virtual int32_t GetX();
    virtual int32_t GetY();
    virtual int32_t HasCursor();
};

}  // namespace gui
