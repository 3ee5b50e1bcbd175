#pragma once
// The frame wrapper: the player's display window is one. A frame made through
// its wrapper asks that wrapper whether it keeps the program running.

#include "gui/windows/wxMenuBar.h"
#include "gui/windows/wxTopLevelWindow.h"

namespace gui {

class wxStatusBar;
class wxToolBar;

class wxFrame : public wxTopLevelWindow {
public:
    static rt::Ref<wxFrame> _create(void* ptr);
    static rt::Ref<wxFrame> _find(void* ptr);
    static rt::Ref<wxFrame> _xrcNew(void* ptr);
    static rt::Ref<wxFrame> CreateFrame(const rt::Ref<wxWindow>& parent, int32_t id,
                                        const rt::String& title, int32_t x, int32_t y,
                                        int32_t width, int32_t height, int32_t style);
    // Makes and registers the native frame (Null parent: none), then OnInit().
    // Returns this wrapper.
    virtual rt::Ref<wxFrame> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                    const rt::String& title, int32_t x, int32_t y, int32_t width,
                                    int32_t height, int32_t style);
    int32_t OnInit() override;
    // Without a status bar there is nowhere to show the text: nothing happens.
    virtual int32_t SetStatusText(const rt::String& text, int32_t field);
    virtual int32_t PositionStatusBar();
    virtual int32_t SetStatusBarPane(int32_t field);  // -1: menu help shown nowhere
    virtual int32_t ProcessCommand(int32_t id);       // always 0
    virtual int32_t SendSizeEvent();

    // The bars. The frame holds a reference to the menu bar it was given, and
    // takes one only once; the toolkit frame destroys the native bars with itself.
    rt::Ref<wxMenuBar> menuBar;
    void Delete() override;
    virtual int32_t SetMenuBar(const rt::Ref<wxMenuBar>& bar);  // a second one changes nothing
    // Its registered wrapper; the null object for a bar the binding did not make.
    virtual rt::Ref<wxMenuBar> GetMenuBar();
    // New bars bound to new wrappers; the null object when the frame has one.
    virtual rt::Ref<wxStatusBar> CreateStatusBar(int32_t fields, int32_t style, int32_t id);
    virtual rt::Ref<wxToolBar> CreateToolBar(int32_t style, int32_t id);
    // Null removes the bar. The getters answer the registered wrapper, else a new one.
    virtual int32_t SetStatusBar(const rt::Ref<wxStatusBar>& bar);
    virtual rt::Ref<wxStatusBar> GetStatusBar();
    virtual int32_t SetToolBar(const rt::Ref<wxToolBar>& bar);
    virtual rt::Ref<wxToolBar> GetToolBar();
};

}  // namespace gui
