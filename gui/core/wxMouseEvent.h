#pragma once
// The mouse event wrapper and the factory of the mouse numbers.

#include "gui/core/TEventFactory.h"
#include "gui/core/wxEvent.h"

namespace gui {

class wxMouseEvent : public wxEvent {
public:
    static rt::Ref<wxMouseEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    // A wrapper with those fields and eventType 0; the null object for a null
    // native event.
    static rt::Ref<wxMouseEvent> _create(void* nativeEvent, const rt::Ref<rt::Object>& userData,
                                         const rt::Ref<wxEvtHandler>& parent);

    virtual int32_t AltDown();
    virtual int32_t Button(int32_t button);
    virtual int32_t ButtonDClick(int32_t button);
    virtual int32_t ButtonDown(int32_t button);
    virtual int32_t ButtonUp(int32_t button);
    virtual int32_t CmdDown();
    virtual int32_t ControlDown();
    virtual int32_t Dragging();
    virtual int32_t Entering();
    virtual int32_t GetButton();  // 1 left, 2 middle, 3 right, else 0
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
    // `dc` is a device-context wrapper; its native record converts.
    virtual int32_t GetLogicalPosition(const rt::Ref<wxObject>& dc, int32_t& x, int32_t& y);
    virtual int32_t GetLinesPerAction();
    virtual int32_t GetWheelRotation();
    virtual int32_t GetWheelDelta();
    virtual int32_t GetX();
    virtual int32_t GetY();
    virtual int32_t IsButton();
    virtual int32_t IsPageScroll();
    virtual int32_t Leaving();
    virtual int32_t LeftDClick();
    virtual int32_t LeftDown();
    virtual int32_t LeftIsDown();
    virtual int32_t LeftUp();
    virtual int32_t MetaDown();
    virtual int32_t MiddleDClick();
    virtual int32_t MiddleDown();
    virtual int32_t MiddleIsDown();
    virtual int32_t MiddleUp();
    virtual int32_t Moving();
    virtual int32_t RightDClick();
    virtual int32_t RightDown();
    virtual int32_t RightIsDown();
    virtual int32_t RightUp();
    virtual int32_t ShiftDown();
};

class TMouseEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;
};

}  // namespace gui
