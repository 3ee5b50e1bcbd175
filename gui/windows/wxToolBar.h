#pragma once
// The tool bar wrapper, its tools and its event factory. Tools are handed out
// as fresh, unregistered wrappers: each lookup gives a new one, and none is
// told when its tool goes. A tool carries an application object as client
// data without holding a reference to it: the application keeps it alive for
// as long as the tool carries it.

#include "gui/core/TEventFactory.h"
#include "gui/windows/wxControl.h"
#include "runtime/String.h"

#include <cstdint>

class wxToolBar;
class wxToolBarToolBase;

namespace gui {

class wxBitmap;
class wxToolBarToolBase;

class wxToolBar : public wxControl {
public:
    static rt::Ref<wxToolBar> CreateToolBar(const rt::Ref<wxWindow>& parent, int32_t id,
                                            int32_t x, int32_t y, int32_t width, int32_t height,
                                            int32_t style);
    // Makes and registers the native tool bar, then OnInit(). Returns this wrapper.
    virtual rt::Ref<wxToolBar> Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                      int32_t y, int32_t width, int32_t height, int32_t style);
    static rt::Ref<wxToolBar> _create(void* ptr);  // the null object for null
    static rt::Ref<wxToolBar> _find(void* ptr);
    static rt::Ref<wxToolBar> _xrcNew(void* ptr);
    // Binds this wrapper to the native tool bar it holds (one the frame made).
    int32_t injectSelf() override;

    virtual int32_t AddControl(const rt::Ref<wxControl>& control);  // a child of this bar
    virtual int32_t AddSeparator();
    // A Null normal bitmap, or one without a usable bitmap, adds no tool and
    // answers the null object; a Null disabled bitmap means none.
    virtual rt::Ref<wxToolBarToolBase> AddTool(int32_t id, const rt::String& label,
                                               const rt::Ref<wxBitmap>& bitmap,
                                               const rt::Ref<wxBitmap>& disabled, int32_t kind,
                                               const rt::String& shortHelp,
                                               const rt::String& longHelp,
                                               const rt::Ref<rt::Object>& clientData);
    virtual rt::Ref<wxToolBarToolBase> AddCheckTool(int32_t id, const rt::String& label,
                                                    const rt::Ref<wxBitmap>& bitmap,
                                                    const rt::Ref<wxBitmap>& disabled,
                                                    const rt::String& shortHelp,
                                                    const rt::String& longHelp,
                                                    const rt::Ref<rt::Object>& clientData);
    virtual rt::Ref<wxToolBarToolBase> AddRadioTool(int32_t id, const rt::String& label,
                                                    const rt::Ref<wxBitmap>& bitmap,
                                                    const rt::Ref<wxBitmap>& disabled,
                                                    const rt::String& shortHelp,
                                                    const rt::String& longHelp,
                                                    const rt::Ref<rt::Object>& clientData);
    virtual int32_t ClearTools();
    virtual int32_t DeleteTool(int32_t id);
    virtual int32_t DeleteToolByPos(int32_t position);
    virtual int32_t EnableTool(int32_t id, int32_t enable);
    virtual rt::Ref<wxToolBarToolBase> FindById(int32_t id);
    virtual rt::Ref<wxControl> FindControl(int32_t id);
    virtual rt::Ref<wxToolBarToolBase> FindToolForPosition(int32_t x, int32_t y);
    virtual int32_t GetToolsCount();
    virtual int32_t GetToolSize(int32_t& width, int32_t& height);
    virtual int32_t GetToolBitmapSize(int32_t& width, int32_t& height);
    virtual int32_t GetMargins(int32_t& width, int32_t& height);
    // The null object for a missing tool, a control tool or no object.
    virtual rt::Ref<rt::Object> GetToolClientData(int32_t id);
    virtual int32_t GetToolEnabled(int32_t id);
    virtual rt::String GetToolLongHelp(int32_t id);
    virtual int32_t GetToolPacking();
    virtual int32_t GetToolPos(int32_t id);  // -1 when none
    virtual int32_t GetToolSeparation();
    virtual rt::String GetToolShortHelp(int32_t id);
    virtual int32_t GetToolState(int32_t id);
    virtual rt::Ref<wxToolBarToolBase> InsertControl(int32_t position,
                                                     const rt::Ref<wxControl>& control);
    virtual rt::Ref<wxToolBarToolBase> InsertSeparator(int32_t position);
    // The client data comes before the help texts here.
    virtual rt::Ref<wxToolBarToolBase> InsertTool(int32_t position, int32_t id,
                                                  const rt::String& label,
                                                  const rt::Ref<wxBitmap>& bitmap,
                                                  const rt::Ref<wxBitmap>& disabled, int32_t kind,
                                                  const rt::Ref<rt::Object>& clientData,
                                                  const rt::String& shortHelp,
                                                  const rt::String& longHelp);
    virtual int32_t Realize();  // after additions
    // The tool leaves the bar and is the caller's.
    virtual rt::Ref<wxToolBarToolBase> RemoveTool(int32_t id);
    virtual int32_t SetMargins(int32_t x, int32_t y);
    virtual int32_t SetToolBitmapSize(int32_t width, int32_t height);
    // The replaced carrier stays with the toolkit.
    virtual int32_t SetToolClientData(int32_t id, const rt::Ref<rt::Object>& clientData);
    // Button tools only; the bar is realized again.
    virtual int32_t SetToolDisabledBitmap(int32_t id, const rt::Ref<wxBitmap>& bitmap);
    virtual int32_t SetToolLongHelp(int32_t id, const rt::String& help);
    virtual int32_t SetToolPacking(int32_t packing);
    virtual int32_t SetToolShortHelp(int32_t id, const rt::String& help);
    virtual int32_t SetToolNormalBitmap(int32_t id, const rt::Ref<wxBitmap>& bitmap);
    virtual int32_t SetToolSeparation(int32_t separation);
    virtual int32_t ToggleTool(int32_t id, int32_t toggle);

    ::wxToolBar* nativeToolBar() const;
};

// One tool of a tool bar. It is no window: only these members apply to it.
class wxToolBarToolBase : public wxControl {
public:
    static rt::Ref<wxToolBarToolBase> _create(void* ptr);  // the null object for null
    virtual int32_t IsButton();
    virtual int32_t IsControl();
    virtual int32_t IsSeparator();
    virtual int32_t GetStyle();  // 1 button, 2 separator, 3 control
    virtual int32_t GetKind();   // 0 normal, 1 check, 2 radio
    int32_t IsEnabled() override;
    virtual int32_t IsToggled();
    virtual int32_t CanBeToggled();
    virtual rt::Ref<wxBitmap> GetNormalBitmap();  // new copies
    virtual rt::Ref<wxBitmap> GetDisabledBitmap();
    virtual rt::Ref<wxBitmap> GetBitmap();  // as enabled or disabled
    rt::String GetLabel() override;
    virtual rt::String GetShortHelp();
    virtual rt::String GetLongHelp();
    rt::Ref<rt::Object> GetClientData() override;  // the carried object
    int32_t Enable(int32_t enable) override;  // 1 when the state changed
    virtual int32_t Toggle();  // tools that can be toggled only
    virtual int32_t SetToggle(int32_t toggle);  // 1 when it changed
    virtual int32_t SetShortHelp(const rt::String& help);
    virtual int32_t SetLongHelp(const rt::String& help);
    virtual int32_t SetNormalBitmap(const rt::Ref<wxBitmap>& bitmap);
    virtual int32_t SetDisabledBitmap(const rt::Ref<wxBitmap>& bitmap);
    int32_t SetLabel(const rt::String& label) override;
    // Destroys the carrier it replaces.
    int32_t SetClientData(rt::Ref<rt::Object> data) override;
    virtual int32_t Detach();
    virtual int32_t Attach(const rt::Ref<wxToolBar>& toolBar);

    ::wxToolBarToolBase* nativeTool() const;
};

// Tool clicks (9), right clicks (16) and the pointer entering a tool (17), as
// command events.
class TToolBarEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;
};

}  // namespace gui
