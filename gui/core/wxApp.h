#pragma once
// The application object: the wrapper side owns the program's toolkit
// application. The first wxApp made becomes the global one, whose OnInit and
// OnExit the toolkit's application object calls back, whichever wxApp ran.

#include "gui/core/wxEvtHandler.h"

namespace gui {

class wxWindow;

class wxApp : public wxEvtHandler {
public:
    wxApp();  // the first instance becomes the global application object
    void Delete() override;

    // Non-zero to go on; 0 ends the run before the main loop, without OnExit.
    int32_t OnInit() override = 0;

    static int32_t _OnInit();
    virtual int32_t OnExit();
    static int32_t _OnExit();
    // Enters the toolkit and returns when it has shut down: the main loop's
    // exit code, or -1 when initialisation or OnInit failed.
    virtual int32_t Run();
    // Defined with the windows (gui/windows/wxAppTopWindow.cpp): the core
    // knows a window only by name.
    virtual int32_t SetTopWindow(const rt::Ref<wxWindow>& window);
    virtual rt::Ref<wxWindow> GetTopWindow();
    virtual int32_t SetAppName(const rt::String& name);
    virtual int32_t SetVendorName(const rt::String& name);
    virtual int32_t SetExitOnFrameDelete(int32_t flag);
    virtual int32_t IsActive();
    virtual int32_t Yield(int32_t onlyIfNeeded);
};

// An application that drives the toolkit's loop itself through Pending,
// Dispatch and ProcessIdle.
class wxAppMain : public wxApp {
public:
    virtual int32_t Dispatch();
    virtual int32_t MainLoop() = 0;  // the result is the program's exit code
    static int32_t _MainLoop();
    virtual int32_t Pending();
    virtual int32_t ProcessIdle();
    int32_t Run() override;
};

// The global application object; the null object before the first wxApp.
rt::Ref<wxApp> wxGetApp();

// `window` (a window wrapper, or Null) stays enabled while the others are
// disabled for the yield.
int32_t wxSafeYield(const rt::Ref<wxObject>& window, int32_t onlyIfNeeded);
int32_t wxWakeUpIdle();

// The mouse state events the runtime's queue receives: 1025 button down,
// 1026 button up, 1027 move; data is the button (1 left, 2 right, 3 middle)
// or, for a move, the first button held; modifiers 1 with shift, control or
// alt down.
struct MouseStateEvent {
    int32_t event;
    int32_t data;
    int32_t modifiers;
    int32_t x;
    int32_t y;
};
void setMouseStateQueue(rt::Func<void(const MouseStateEvent&)> queue);
// Polls the mouse and queues what changed since the last call.
int32_t emitMouseStateEvents();

// Installs the toolkit application initializer that makes our native
// application object (part of the core module's set-up).
void installAppInitializer();

}  // namespace gui
