#pragma once
// The timer wrapper, its event and the factory of wxEVT_TIMER. A timer
// without an owner is its own owner and its ticks call Notify(); with an
// owner, each tick is a timer event the owner processes.

#include "gui/core/TEventFactory.h"
#include "gui/core/wxEvent.h"
#include "gui/core/wxEvtHandler.h"

#include <cstdint>

namespace gui {

class wxTimer : public wxEvtHandler {
public:
    static rt::Ref<wxTimer> CreateTimer(const rt::Ref<wxEvtHandler>& owner, int32_t id);
    // Makes and binds the native timer; no OnInit. Without an owner the id is
    // ignored. Id -1 takes the toolkit's next automatic id (negative, unique).
    // The native timer lives until the program ends.
    virtual rt::Ref<wxTimer> Create(const rt::Ref<wxEvtHandler>& owner, int32_t id);
    virtual int32_t GetInterval();  // ms; 0 before the first Start
    virtual int32_t IsOneShot();
    virtual int32_t IsRunning();
    // A Null owner changes nothing. Returns 0.
    virtual int32_t SetOwner(const rt::Ref<wxEvtHandler>& owner, int32_t id);
    virtual int32_t Start(int32_t milliseconds, int32_t oneShot);  // 1 when started
    virtual int32_t Stop();
    // Each tick of a timer that is its own owner; does nothing here.
    virtual int32_t Notify();
    // The native side's way back: runs `timer`'s Notify(). Returns 0.
    static int32_t _notify(const rt::Ref<rt::Object>& timer);
};

class wxTimerEvent : public wxEvent {
public:
    static rt::Ref<wxEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t GetInterval();  // 0 without a live timer event
};

class TTimerEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;
};

// Runs the core's initialisation and links the timer factory in; once.
void timerModuleInit();

}  // namespace gui
