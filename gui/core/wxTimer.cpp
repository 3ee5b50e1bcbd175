// The timer wrapper, its native subclass and its event.

#include "gui/core/wxTimer.h"

#include "gui/core/CoreModule.h"
#include "gui/core/Guard.h"
#include "gui/core/Registry.h"
#include "gui/core/TickIdle.h"

#include <wx/timer.h>
#include <wx/window.h>
#include <wx/weakref.h>

#include <mutex>

namespace gui {

namespace {

// The toolkit would number a timer from its plain id counter, which counts up
// into the range of ids the program gives its own controls; automatic ids
// come from the control-id counter instead, negative and never repeated.
int automaticId(int id)
{
    return id == ::wxID_ANY ? ::wxWindow::NewControlId() : id;
}

// Keeps the way back to the wrapper for the ticks of a self-owned timer.
class ZelTimer : public ::wxTimer {
public:
    explicit ZelTimer(gui::wxTimer* wrapper) : wrapper(wrapper)
    {
        SetOwner(this, automaticId(::wxID_ANY));
        bindWrapper(this, rt::Ref<rt::Object>(wrapper));
    }

    ZelTimer(gui::wxTimer* wrapper, ::wxEvtHandler* owner, int id)
        : ::wxTimer(owner, automaticId(id)), wrapper(wrapper), owner(owner)
    {
        bindWrapper(this, rt::Ref<rt::Object>(wrapper));
    }

    ~ZelTimer() override { unbindWrapper(this); }

    void changeOwner(::wxEvtHandler* newOwner, int id)
    {
        SetOwner(newOwner, automaticId(id));
        owner = newOwner;
    }

    void Notify() override
    {
        toolkitEntry([&] {
            if (GetOwner() == this) {
                gui::wxTimer::_notify(rt::Ref<rt::Object>(wrapper));
                gui::tickEnded();
                return;
            }
            // Native timers outlive their owners; a tick for a destroyed
            // owner would reach freed memory, so the timer stops instead.
            if (!owner) {
                Stop();
                return;
            }
            // The toolkit's own tick would name the owner as the event's
            // object; handlers here are told which timer ticked.
            ::wxTimerEvent event(*this);
            event.SetEventObject(this);
            owner->SafelyProcessEvent(event);
            gui::tickEnded();
        });
    }

private:
    gui::wxTimer* wrapper;  // the registry's reference keeps it alive
    ::wxWeakRef<::wxEvtHandler> owner;
};

ZelTimer* zelOf(const gui::wxTimer& timer)
{
    return dynamic_cast<ZelTimer*>(timer.nativeAs<::wxObject>());
}

::wxEvtHandler* nativeHandlerOf(const rt::Ref<wxEvtHandler>& handler)
{
    return handler ? dynamic_cast<::wxEvtHandler*>(handler->nativeAs<::wxObject>()) : nullptr;
}

}  // namespace

rt::Ref<wxTimer> wxTimer::CreateTimer(const rt::Ref<wxEvtHandler>& owner, int32_t id)
{
    return rt::make<wxTimer>()->Create(owner, id);
}

rt::Ref<wxTimer> wxTimer::Create(const rt::Ref<wxEvtHandler>& owner, int32_t id)
{
    ::wxEvtHandler* nativeOwner = nativeHandlerOf(owner);
    ZelTimer* timer = nativeOwner ? new ZelTimer(this, nativeOwner, id) : new ZelTimer(this);
    wxObjectPtr = static_cast<::wxObject*>(timer);
    return rt::Ref<wxTimer>(this);
}

int32_t wxTimer::GetInterval()
{
    ZelTimer* timer = zelOf(*this);
    return timer ? timer->GetInterval() : 0;
}

int32_t wxTimer::IsOneShot()
{
    ZelTimer* timer = zelOf(*this);
    return timer && timer->IsOneShot() ? 1 : 0;
}

int32_t wxTimer::IsRunning()
{
    ZelTimer* timer = zelOf(*this);
    return timer && timer->IsRunning() ? 1 : 0;
}

int32_t wxTimer::SetOwner(const rt::Ref<wxEvtHandler>& owner, int32_t id)
{
    ZelTimer* timer = zelOf(*this);
    ::wxEvtHandler* nativeOwner = nativeHandlerOf(owner);
    if (timer && nativeOwner)
        timer->changeOwner(nativeOwner, id);
    return 0;
}

int32_t wxTimer::Start(int32_t milliseconds, int32_t oneShot)
{
    ZelTimer* timer = zelOf(*this);
    return timer && timer->Start(milliseconds, (oneShot & 0xFF) != 0) ? 1 : 0;
}

int32_t wxTimer::Stop()
{
    if (ZelTimer* timer = zelOf(*this))
        timer->Stop();
    return 0;
}

int32_t wxTimer::Notify()
{
    return 0;
}

int32_t wxTimer::_notify(const rt::Ref<rt::Object>& timer)
{
    rt::Ref<wxTimer> wrapper = rt::cast<wxTimer>(timer);  // held across the override
    if (wrapper)
        wrapper->Notify();
    return 0;
}

rt::Ref<wxEvent> wxTimerEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxTimerEvent>(nativeEvent, record);
}

int32_t wxTimerEvent::GetInterval()
{
    auto* event = nativeAs<::wxTimerEvent>();
    return event ? event->GetInterval() : 0;
}

void timerModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        coreModuleInit();
        rt::make<TTimerEventFactory>();
    });
}

}  // namespace gui
