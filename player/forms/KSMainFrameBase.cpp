// The display window's form: one skin panel filling the frame, and the nine
// events that reach the window's handlers.

#include "player/forms/KSMainFrameBase.h"

#include "gui/controls/wxPanel.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/core/wxMouseEvent.h"
#include "gui/windows/wxSizer.h"
#include "player/DebugLog.h"

namespace player {

namespace {

// The size the panel is created with. It isn't a fixed size, as the sizer in OnInit stretches the
// panel with the frame.
constexpr int32_t kPanelWidth = 294;
constexpr int32_t kPanelHeight = 119;

// The frame a panel event was connected for: its sink.
rt::Ref<KSMainFrameBase> frameOf(const rt::Ref<gui::wxEvent>& event)
{
    // Works for events connected with the frame as sink, which OnInit does for the panel's eight.
    // The close event has no sink and must not come through here.
    return rt::cast<KSMainFrameBase>(event->sink);
}

// Shared body of the base handlers. For u"OnPaint" it logs "Please override
// KSMainFrame.OnPaint()". The name is typed by hand in each caller, so renaming a handler means
// changing its text too. Skip(1) marks the event as not dealt with, so the toolkit's own handling
// still runs.
int32_t askForOverride(const rt::Ref<gui::wxEvent>& event, const char16_t* name)
{
    debugLog(rt::String(u"Please override KSMainFrame.") + name + u"()");
    return event->Skip(1);
}

}  // namespace

// Passes everything to the base and drops its result, handing back this same object instead.
rt::Ref<gui::wxFrame> KSMainFrameBase::Create(const rt::Ref<gui::wxWindow>& parent, int32_t id,
                                              const rt::String& title, int32_t x, int32_t y,
                                              int32_t width, int32_t height, int32_t style)
{
    gui::wxFrame::Create(parent, id, title, x, y, width, height, style);
    return rt::Ref<gui::wxFrame>(this);
}

// The panel has to exist before its events are connected, so the layout comes first and the
// connections last.
int32_t KSMainFrameBase::OnInit()
{
    rt::Ref<gui::wxBoxSizer> sizer = gui::wxBoxSizer::CreateBoxSizer(gui::wxVERTICAL);
    // wxWANTS_CHARS asks for keys such as Tab and Enter, which Windows would otherwise use for
    // moving between controls, so that they reach OnKeyDown.
    pnlMain = gui::wxPanel::CreatePanel(rt::Ref<gui::wxWindow>(this), -1, -1, -1, kPanelWidth,
                                        kPanelHeight, gui::wxTAB_TRAVERSAL | gui::wxWANTS_CHARS);
    // Proportion 1 fills the height and wxEXPAND the width. The border is 0, so wxALL adds no
    // margin.
    sizer->Add(pnlMain, 1, gui::wxEXPAND | gui::wxALL, 0);
    SetSizer(sizer, 1);
    Layout();
    // Sizes the frame to the sizer's minimum, so it must follow the Add above.
    sizer->Fit(rt::Ref<gui::wxWindow>(this));

    // The close request is the frame's own; the panel's input goes to the frame.
    ConnectNoId(gui::wxEVT_CLOSE_WINDOW, &KSMainFrameBase::_OnClose, {});
    rt::Ref<gui::wxEvtHandler> self(this);
    // Passing self as sink is what lets frameOf find the frame later; the connection is on the
    // panel, but the handler belongs to the frame.
    pnlMain->ConnectAny(gui::wxEVT_KEY_DOWN, &KSMainFrameBase::_OnKeyDown, {}, self);
    pnlMain->ConnectAny(gui::wxEVT_LEFT_DCLICK, &KSMainFrameBase::_OnLeftDClick, {}, self);
    pnlMain->ConnectAny(gui::wxEVT_LEFT_DOWN, &KSMainFrameBase::_OnLeftDown, {}, self);
    pnlMain->ConnectAny(gui::wxEVT_LEFT_UP, &KSMainFrameBase::_OnLeftUp, {}, self);
    pnlMain->ConnectAny(gui::wxEVT_MOTION, &KSMainFrameBase::_OnMotion, {}, self);
    pnlMain->ConnectAny(gui::wxEVT_MOUSEWHEEL, &KSMainFrameBase::_OnMouseWheel, {}, self);
    // Paint, motion and mouse button events don't climb from a child to its parent by themselves,
    // so they are connected on the panel that covers the frame.
    pnlMain->ConnectAny(gui::wxEVT_PAINT, &KSMainFrameBase::_OnPaint, {}, self);
    pnlMain->ConnectAny(gui::wxEVT_RIGHT_DOWN, &KSMainFrameBase::_OnRightDown, {}, self);
    return 0;
}

int32_t KSMainFrameBase::_OnClose(const rt::Ref<gui::wxEvent>& event)
{
    // Connected on the frame itself without a sink.
    return rt::cast<KSMainFrameBase>(event->parent)->OnClose(rt::cast<gui::wxCloseEvent>(event));
}

// Like the handlers below, this finds the frame, casts the event to its real type and makes a
// virtual call, so a subclass's override runs.
int32_t KSMainFrameBase::_OnKeyDown(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnKeyDown(rt::cast<gui::wxKeyEvent>(event));
}

int32_t KSMainFrameBase::_OnLeftDClick(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnLeftDClick(rt::cast<gui::wxMouseEvent>(event));
}

int32_t KSMainFrameBase::_OnLeftDown(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnLeftDown(rt::cast<gui::wxMouseEvent>(event));
}

int32_t KSMainFrameBase::_OnLeftUp(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnLeftUp(rt::cast<gui::wxMouseEvent>(event));
}

int32_t KSMainFrameBase::_OnMotion(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnMotion(rt::cast<gui::wxMouseEvent>(event));
}

int32_t KSMainFrameBase::_OnMouseWheel(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnMouseWheel(rt::cast<gui::wxMouseEvent>(event));
}

int32_t KSMainFrameBase::_OnPaint(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnPaint(rt::cast<gui::wxPaintEvent>(event));
}

int32_t KSMainFrameBase::_OnRightDown(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnRightDown(rt::cast<gui::wxMouseEvent>(event));
}

// Skipping leaves the close to the toolkit, whose default for a frame is to destroy it.
int32_t KSMainFrameBase::OnClose(const rt::Ref<gui::wxCloseEvent>& event)
{
    return askForOverride(event, u"OnClose");
}

// The skip matters here: without it no character event follows the key press.
int32_t KSMainFrameBase::OnKeyDown(const rt::Ref<gui::wxKeyEvent>& event)
{
    return askForOverride(event, u"OnKeyDown");
}

// A double click also brings ordinary left down and up events, so overrides of those run as well.
int32_t KSMainFrameBase::OnLeftDClick(const rt::Ref<gui::wxMouseEvent>& event)
{
    return askForOverride(event, u"OnLeftDClick");
}

int32_t KSMainFrameBase::OnLeftDown(const rt::Ref<gui::wxMouseEvent>& event)
{
    return askForOverride(event, u"OnLeftDown");
}

int32_t KSMainFrameBase::OnLeftUp(const rt::Ref<gui::wxMouseEvent>& event)
{
    return askForOverride(event, u"OnLeftUp");
}

int32_t KSMainFrameBase::OnMotion(const rt::Ref<gui::wxMouseEvent>& event)
{
    return askForOverride(event, u"OnMotion");
}

int32_t KSMainFrameBase::OnMouseWheel(const rt::Ref<gui::wxMouseEvent>& event)
{
    return askForOverride(event, u"OnMouseWheel");
}

// An override that doesn't skip has to create a wxPaintDC, or Windows keeps asking for the
// repaint.
int32_t KSMainFrameBase::OnPaint(const rt::Ref<gui::wxPaintEvent>& event)
{
    return askForOverride(event, u"OnPaint");
}

int32_t KSMainFrameBase::OnRightDown(const rt::Ref<gui::wxMouseEvent>& event)
{
    return askForOverride(event, u"OnRightDown");
}

}  // namespace player
