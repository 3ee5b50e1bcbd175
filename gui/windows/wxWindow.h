#pragma once
// The window wrapper, base of every window, frame, dialog and control
// wrapper. A window made through a wrapper is registered, so every lookup
// (parents, children, focus, event objects) hands back that same wrapper.

#include "gui/core/wxEvtHandler.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxWindow;  // the toolkit's window class
class wxTopLevelWindow;

namespace gui {

class wxAcceleratorTable;
class wxCaret;
class wxCursor;
class wxDropTarget;
class wxSizer;
class wxToolTip;
class wxValidator;
class wxColour;
class wxDC;
class wxFont;
class wxMenu;
class wxRect;
class wxWindow;

using wxWindowArray = std::vector<rt::Ref<wxWindow>>;

class wxWindow : public wxEvtHandler {
public:
    rt::Ref<rt::Object> _data;  // the application's object kept with the window

    // Releasing the wrapper never destroys the native window.
    void Delete() override;

    // The null object for a null pointer; else a new, unregistered wrapper.
    static rt::Ref<wxWindow> _create(void* ptr);
    // The registered wrapper when it is a window (of any subclass), else a new
    // unregistered wxWindow; the null object for a null pointer.
    static rt::Ref<wxWindow> _find(void* ptr);
    int32_t OnInit() override;

    static rt::Ref<wxWindow> CreateWindow(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                          int32_t y, int32_t width, int32_t height,
                                          int32_t style);
    // Makes and registers the native window, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxWindow> CreateWin(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                        int32_t y, int32_t width, int32_t height, int32_t style);

    // Without a capture held, releasing does nothing; capturing again while
    // holding it does nothing (the toolkit asserts on both).
    virtual int32_t CaptureMouse();
    virtual int32_t Center(int32_t direction);  // through this wrapper's Centre
    virtual int32_t CenterOnParent(int32_t direction);
    virtual int32_t Centre(int32_t direction);
    virtual int32_t CentreOnParent(int32_t direction);
    virtual int32_t ClearBackground();
    virtual int32_t ClientToScreen(int32_t& x, int32_t& y);
    virtual int32_t ClientToWindowSize(int32_t width, int32_t height);
    virtual int32_t Close(int32_t force);
    virtual int32_t ConvertDialogToPixels(int32_t x, int32_t y, int32_t& outX, int32_t& outY);
    virtual int32_t ConvertPixelsToDialog(int32_t x, int32_t y, int32_t& outX, int32_t& outY);
    virtual int32_t Destroy();
    virtual int32_t DestroyChildren();
    virtual int32_t Disable();
    virtual int32_t DragAcceptFiles(int32_t accept);
    virtual int32_t Enable(int32_t enable);
    static rt::Ref<wxWindow> FindFocus();
    virtual rt::Ref<wxWindow> FindWindow(int32_t id);  // this window and its descendants
    // A Null parent searches every top-level window.
    static rt::Ref<wxWindow> FindWindowById(int32_t id, const rt::Ref<wxWindow>& parent);
    static rt::Ref<wxWindow> FindWindowByName(const rt::String& name,
                                              const rt::Ref<wxWindow>& parent);
    static rt::Ref<wxWindow> FindWindowByLabel(const rt::String& label,
                                               const rt::Ref<wxWindow>& parent);
    virtual int32_t Fit();
    virtual int32_t FitInside();
    virtual int32_t Freeze();
    virtual int32_t GetBackgroundStyle();
    virtual int32_t GetEffectiveMinSize(int32_t& width, int32_t& height);
    virtual int32_t GetBestSize(int32_t& width, int32_t& height);
    static rt::Ref<wxWindow> GetCapture();
    virtual int32_t GetCharHeight();
    virtual int32_t GetCharWidth();
    virtual wxWindowArray GetChildren();  // empty without children
    static wxWindowArray _newwindowarray(int32_t length);
    static int32_t _setwindow(wxWindowArray& array, int32_t index, void* native);
    virtual int32_t GetClientSize(int32_t& width, int32_t& height);
    virtual int32_t GetDefaultAttributes();
    virtual rt::Ref<wxEvtHandler> GetEventHandler();
    virtual int32_t GetExtraStyle();
    virtual rt::Ref<wxWindow> GetGrandParent();
    virtual void* GetHandle();  // the native widget
    virtual rt::String GetHelpTextAtPoint(int32_t x, int32_t y, int32_t origin);
    virtual rt::String GetHelpText();
    virtual int32_t GetId();
    virtual rt::String GetLabel();
    virtual int32_t GetMaxSize(int32_t& width, int32_t& height);
    virtual int32_t GetMinSize(int32_t& width, int32_t& height);
    virtual rt::String GetName();
    virtual rt::Ref<wxWindow> GetParent();
    virtual int32_t GetPosition(int32_t& x, int32_t& y);
    virtual rt::Ref<wxWindow> GetPrevSiblingWindow();  // always the null object
    virtual int32_t GetRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    virtual int32_t GetScreenPosition(int32_t& x, int32_t& y);
    virtual int32_t GetScreenRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    virtual int32_t GetScrollPos(int32_t orientation);
    virtual int32_t GetScrollRange(int32_t orientation);
    virtual int32_t GetScrollThumb(int32_t orientation);
    virtual int32_t GetSize(int32_t& width, int32_t& height);
    virtual int32_t GetVirtualSize(int32_t& width, int32_t& height);
    virtual int32_t GetWindowBorderSize(int32_t& width, int32_t& height);
    virtual int32_t GetWindowStyleFlag();
    virtual int32_t GetWindowStyle();  // through this wrapper's GetWindowStyleFlag
    virtual int32_t GetWindowVariant();
    virtual int32_t HasCapture();
    virtual int32_t HasFlag(int32_t flag);
    virtual int32_t HasMultiplePages();
    // 4 asks for the horizontal bar's style bit, anything else the vertical one.
    virtual int32_t HasScrollbar(int32_t orientation);
    virtual int32_t HasTransparentBackground();
    virtual int32_t Hide();
    virtual int32_t InheritAttributes();
    virtual int32_t InitDialog();
    virtual int32_t InvalidateBestSize();
    virtual int32_t IsDoubleBuffered();
    virtual int32_t IsEnabled();
    // A rectangle when width and height are both non-zero, else the point.
    virtual int32_t IsExposed(int32_t x, int32_t y, int32_t width, int32_t height);
    virtual int32_t IsFrozen();
    virtual int32_t IsRetained();
    virtual int32_t IsShown();
    virtual int32_t IsShownOnScreen();
    virtual int32_t IsTopLevel();
    virtual int32_t Layout();
    virtual int32_t LineDown();
    virtual int32_t LineUp();
    virtual int32_t Lower();
    virtual int32_t MakeModal(int32_t modal);  // gone from the toolkit: 0
    virtual int32_t Move(int32_t x, int32_t y);  // keeps the size
    virtual int32_t MoveAfterInTabOrder(const rt::Ref<wxWindow>& window);
    virtual int32_t MoveBeforeInTabOrder(const rt::Ref<wxWindow>& window);
    virtual int32_t Navigate(int32_t flags);
    virtual int32_t PageDown();
    virtual int32_t PageUp();
    virtual rt::Ref<wxEvtHandler> PopEventHandler(int32_t deleteHandler);
    // (-1, -1) pops up at the mouse; the chosen item's command comes to this window.
    virtual int32_t PopupMenu(const rt::Ref<wxMenu>& menu, int32_t x, int32_t y);
    virtual int32_t PrepareDC(const rt::Ref<wxDC>& dc);  // Null: nothing
    virtual int32_t PushEventHandler(const rt::Ref<wxEvtHandler>& handler);
    virtual int32_t Raise();
    virtual int32_t Refresh(int32_t eraseBackground);
    virtual int32_t RefreshRect(int32_t x, int32_t y, int32_t width, int32_t height,
                                int32_t eraseBackground);
    virtual int32_t RegisterHotKey(int32_t hotKeyId, int32_t modifiers, int32_t keyCode);
    virtual int32_t ReleaseMouse();
    virtual int32_t RemoveChild(const rt::Ref<wxWindow>& child);  // does nothing
    virtual int32_t RemoveEventHandler(const rt::Ref<wxEvtHandler>& handler);
    virtual int32_t Reparent(const rt::Ref<wxWindow>& parent);
    virtual int32_t ScreenToClient(int32_t& x, int32_t& y);
    virtual int32_t ScrollLines(int32_t lines);
    virtual int32_t ScrollPages(int32_t pages);
    // The whole window when x, y, width and height are all 0.
    virtual int32_t ScrollWindow(int32_t dx, int32_t dy, int32_t x, int32_t y, int32_t width,
                                 int32_t height);
    virtual int32_t SetAutoLayout(int32_t flag);
    virtual int32_t SetFocus();
    virtual int32_t injectSelf();
    virtual int32_t SetBackgroundStyle(int32_t style);
    virtual int32_t SetInitialSize(int32_t width, int32_t height);
    virtual int32_t SetClientSize(int32_t width, int32_t height);
    virtual int32_t SetConstraints();  // does nothing
    virtual int32_t SetEventHandler(const rt::Ref<wxEvtHandler>& handler);
    virtual int32_t SetExtraStyle(int32_t style);
    virtual int32_t SetFocusFromKbd();  // does nothing
    virtual int32_t SetHelpText(const rt::String& text);
    virtual int32_t SetId(int32_t id);
    virtual int32_t SetLabel(const rt::String& label);
    virtual int32_t SetMaxSize(int32_t width, int32_t height);
    virtual int32_t SetMinSize(int32_t width, int32_t height);
    virtual int32_t SetName(const rt::String& name);
    virtual int32_t SetScrollbar(int32_t orientation, int32_t position, int32_t thumbSize,
                                 int32_t range, int32_t refresh);
    virtual int32_t SetScrollPos(int32_t orientation, int32_t position, int32_t refresh);
    virtual int32_t SetDimensions(int32_t x, int32_t y, int32_t width, int32_t height,
                                  int32_t flags);
    virtual int32_t SetSize(int32_t width, int32_t height);  // keeps the position
    // Moves, and sizes to the best size where the toolkit picks one (flags 3).
    virtual int32_t SetPosition(int32_t x, int32_t y);
    virtual int32_t SetThemeEnabled(int32_t enable);
    virtual int32_t SetToolTip(const rt::String& text);
    virtual int32_t SetVirtualSize(int32_t width, int32_t height);
    virtual int32_t SetVirtualSizeHints(int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                                        int32_t maxHeight);  // gone from the toolkit: 0
    virtual int32_t SetWindowStyle(int32_t style);
    virtual int32_t SetWindowStyleFlag(int32_t style);
    virtual int32_t SetWindowVariant(int32_t variant);
    virtual int32_t Show(int32_t show);  // 0 when the state did not change
    virtual int32_t Thaw();
    virtual int32_t ToggleWindowStyle(int32_t flag);
    virtual int32_t TransferDataFromWindow();
    virtual int32_t TransferDataToWindow();
    virtual int32_t UnregisterHotKey(int32_t hotKeyId);
    virtual int32_t Update();
    virtual int32_t UpdateWindowUI(int32_t flags);
    virtual int32_t Validate();
    virtual int32_t WarpPointer(int32_t x, int32_t y);
    virtual int32_t WindowToClientSize(int32_t width, int32_t height);  // does nothing

    // Values: each getter answers a new wrapper over its own copy.
    virtual rt::Ref<wxAcceleratorTable> GetAcceleratorTable();
    virtual rt::Ref<wxColour> GetBackgroundColour();
    virtual rt::Ref<wxColour> GetForegroundColour();
    virtual rt::Ref<wxFont> GetFont();
    virtual rt::Ref<wxRect> GetRectRect();
    virtual rt::Ref<wxRect> GetScreenRectRect();
    // The window's font for a Null font; the last argument is not used.
    virtual int32_t GetTextExtent(const rt::String& text, int32_t& width, int32_t& height,
                                  int32_t& descent, int32_t& externalLeading,
                                  const rt::Ref<wxFont>& font, int32_t last);
    virtual int32_t IsExposedRect(const rt::Ref<wxRect>& rect);
    virtual int32_t RefreshRectRect(const rt::Ref<wxRect>& rect, int32_t eraseBackground);
    virtual int32_t ScrollWindowRect(int32_t dx, int32_t dy, const rt::Ref<wxRect>& rect);
    virtual int32_t SetAcceleratorTable(const rt::Ref<wxAcceleratorTable>& table);
    virtual int32_t SetBackgroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetForegroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetFont(const rt::Ref<wxFont>& font);
    // As the plain setters, and the value is no longer inherited from the parent.
    virtual int32_t SetOwnBackgroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetOwnForegroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetOwnFont(const rt::Ref<wxFont>& font);
    virtual int32_t SetDimensionsRect(const rt::Ref<wxRect>& rect);  // flags 3, as SetPosition

    // Sizers, cursors, carets, tooltips, validators and drop targets.
    // The validator wrapper last given to SetValidator, kept alive with this one.
    rt::Ref<rt::Object> _validator;
    // The window's own caret, tooltip and drop target (no copies); the null
    // object when it has none.
    virtual rt::Ref<wxCaret> GetCaret();
    virtual rt::Ref<wxToolTip> GetToolTip();
    virtual rt::Ref<wxDropTarget> GetDropTarget();
    virtual rt::Ref<wxCursor> GetCursor();  // a new copy
    virtual rt::Ref<wxSizer> GetSizer();
    virtual rt::Ref<wxSizer> GetContainingSizer();
    // The window deletes its previous caret and owns the new one; giving it
    // the caret it has already changes nothing.
    virtual int32_t SetCaret(const rt::Ref<wxCaret>& caret);
    virtual int32_t SetContainingSizer(const rt::Ref<wxSizer>& sizer);
    virtual int32_t SetCursor(const rt::Ref<wxCursor>& cursor);  // copied; Null: the default
    // As SetCaret: the window owns the drop target from then on.
    virtual int32_t SetDropTarget(const rt::Ref<wxDropTarget>& target);
    // Null: no sizer. A non-zero deleteOld deletes the previous sizer.
    virtual int32_t SetSizer(const rt::Ref<wxSizer>& sizer, int32_t deleteOld);
    virtual int32_t SetSizerAndFit(const rt::Ref<wxSizer>& sizer, int32_t deleteOld);
    // The window keeps its own copy; Null installs the toolkit's default.
    virtual int32_t SetValidator(const rt::Ref<wxValidator>& validator);

    // The native window as the toolkit's window class; null before creation,
    // after its death and for the null object, and then no toolkit code runs.
    ::wxWindow* nativeWindow() const;
    static ::wxWindow* nativeOf(const rt::Ref<wxWindow>& window);
};

// The program's window at a screen point, or under the mouse (whose screen
// position is written out); the null object over none of them.
rt::Ref<wxWindow> wxFindWindowAtPoint(int32_t x, int32_t y);
rt::Ref<wxWindow> wxFindWindowAtPointer(int32_t& x, int32_t& y);
rt::Ref<wxWindow> wxGetActiveWindow();

}  // namespace gui
