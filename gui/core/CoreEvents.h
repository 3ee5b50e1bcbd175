#pragma once
// The event classes of the core module, built by the core and window
// factories: commands, scrolling, sizes and moves, closing, painting, keys.

#include "gui/core/wxEvent.h"
#include "runtime/String.h"

namespace gui {

class wxCommandEvent : public wxEvent {
public:
    static rt::Ref<wxCommandEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);

    // A new native command event of the custom type of `type`, owned by this
    // wrapper, for AddPendingEvent and ProcessEvent. Returns this wrapper.
    rt::Ref<wxEvent> NewEvent(int32_t type, int32_t id) override;

    virtual rt::Ref<rt::Object> GetClientData();  // no reference of its own
    virtual int32_t GetExtra();
    virtual int32_t GetInt();
    virtual int32_t GetSelection();
    virtual rt::String GetString();
    virtual int32_t IsChecked();
    virtual int32_t IsSelection();
    virtual int32_t SetClientData(const rt::Ref<rt::Object>& data);  // stores no reference
    virtual int32_t SetInt(int32_t value);
    virtual int32_t SetString(const rt::String& text);
};

class wxNotifyEvent : public wxCommandEvent {
public:
    static rt::Ref<wxNotifyEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t Allow();
    virtual int32_t IsAllowed();
    virtual int32_t Veto();
};

class wxScrollEvent : public wxCommandEvent {
public:
    static rt::Ref<wxScrollEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t GetOrientation();
    virtual int32_t GetPosition();
};

class wxContextMenuEvent : public wxCommandEvent {
public:
    static rt::Ref<wxContextMenuEvent> Create(void* nativeEvent,
                                              const rt::Ref<TEventHandler>& record);
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
    virtual int32_t SetPosition(int32_t x, int32_t y);
};

class wxCloseEvent : public wxEvent {
public:
    static rt::Ref<wxCloseEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t CanVeto();
    virtual int32_t GetLoggingOff();
    virtual int32_t SetCanVeto(int32_t flag);
    virtual int32_t SetLoggingOff(int32_t flag);
    // Only acts while the event can be vetoed.
    virtual int32_t Veto(int32_t flag);
};

class wxMoveEvent : public wxEvent {
public:
    static rt::Ref<wxMoveEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
};

class wxSizeEvent : public wxEvent {
public:
    static rt::Ref<wxSizeEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t GetSize(int32_t& width, int32_t& height);
};

class wxPaintEvent : public wxEvent {
public:
    static rt::Ref<wxPaintEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
};

class wxScrollWinEvent : public wxEvent {
public:
    static rt::Ref<wxScrollWinEvent> Create(void* nativeEvent,
                                            const rt::Ref<TEventHandler>& record);
};

class wxInitDialogEvent : public wxEvent {
public:
    static rt::Ref<wxInitDialogEvent> Create(void* nativeEvent,
                                             const rt::Ref<TEventHandler>& record);
};

class wxActivateEvent : public wxEvent {
public:
    static rt::Ref<wxActivateEvent> Create(void* nativeEvent,
                                           const rt::Ref<TEventHandler>& record);
    virtual int32_t GetActive();  // 0: the event is not consulted
};

class wxIconizeEvent : public wxEvent {
public:
    static rt::Ref<wxIconizeEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t Iconized();  // 0: the event is not consulted
};

class wxKeyEvent : public wxEvent {
public:
    static rt::Ref<wxKeyEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t AltDown();
    virtual int32_t CmdDown();
    virtual int32_t ControlDown();
    virtual int32_t MetaDown();
    virtual int32_t ShiftDown();
    virtual int32_t GetKeyCode();
    virtual int32_t GetRawKeyCode();
    virtual int32_t GetRawKeyFlags();
    virtual int32_t GetX();
    virtual int32_t GetY();
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
    // 1 alt, 2 control, 4 shift, 8 meta, added.
    virtual int32_t GetModifiers();
    virtual int32_t HasModifiers();  // control or alt
    virtual rt::String GetUnicodeKey();
};

// No factory builds it.
class wxNavigationKeyEvent : public wxEvent {};

// The toolkit sends power events on Windows only; here the wrapper exists for
// its numbers but never meets a native power event.
class wxPowerEvent : public wxEvent {
public:
    static rt::Ref<wxPowerEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t Veto();
};

}  // namespace gui
