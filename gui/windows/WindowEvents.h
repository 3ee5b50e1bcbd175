#pragma once
// The events windows receive besides the core's: update-UI state, focus
// changes, clipboard commands and idle time, and the window factory that
// builds them and the close events.

#include "gui/core/CoreEvents.h"
#include "gui/core/TEventFactory.h"

namespace gui {

class wxWindow;

class wxUpdateUIEvent : public wxCommandEvent {
public:
    static rt::Ref<wxUpdateUIEvent> Create(void* nativeEvent,
                                           const rt::Ref<TEventHandler>& record);
    static int32_t CanUpdate(const rt::Ref<wxWindow>& window);  // Null: no window
    // The three setters mark their value as set, so the toolkit applies it.
    virtual int32_t Check(int32_t check);
    virtual int32_t Enable(int32_t enable);
    virtual int32_t Show(int32_t show);
    virtual int32_t GetChecked();
    virtual int32_t GetEnabled();
    virtual int32_t GetShown();
    virtual rt::String GetText();
    virtual int32_t SetText(const rt::String& text);
    // The toolkit's process-wide update-UI settings.
    static int32_t GetMode();
    static int32_t GetUpdateInterval();
    static int32_t SetMode(int32_t mode);
    static int32_t SetUpdateInterval(int32_t milliseconds);
};

class wxFocusEvent : public wxEvent {
public:
    static rt::Ref<wxFocusEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    // The other window of the change; the null object when there is none.
    virtual rt::Ref<wxWindow> GetWindow();
};

class wxClipboardTextEvent : public wxCommandEvent {
public:
    static rt::Ref<wxClipboardTextEvent> Create(void* nativeEvent,
                                                const rt::Ref<TEventHandler>& record);
};

class wxIdleEvent : public wxEvent {
public:
    static rt::Ref<wxIdleEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    static int32_t CanSend(const rt::Ref<wxWindow>& window);  // Null: no window
    static int32_t GetMode();
    static int32_t SetMode(int32_t mode);
    virtual int32_t RequestMore(int32_t more);
    virtual int32_t MoreRequested();
};

// Answers for the focus, close, idle, update-UI and clipboard numbers.
class TWindowEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;
};

}  // namespace gui
