#pragma once
// The display window's generated form: a frame holding the one skin panel,
// with the nine handler pairs its events reach. The base handlers only log
// that they want overriding and let the event go on.

#include "gui/windows/wxFrame.h"

namespace gui { class wxPanel; class wxCloseEvent; class wxKeyEvent; class wxMouseEvent; class wxPaintEvent; }

namespace player {

class KSMainFrameBase : public gui::wxFrame {
public:
    rt::Ref<gui::wxPanel> pnlMain;

    rt::Ref<gui::wxFrame> Create(const rt::Ref<gui::wxWindow>& parent, int32_t id,
                                 const rt::String& title, int32_t x, int32_t y, int32_t width,
                                 int32_t height, int32_t style) override;
    // Builds the panel and its sizer and connects the nine events.
    int32_t OnInit() override;

    static int32_t _OnClose(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnKeyDown(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnLeftDClick(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnLeftDown(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnLeftUp(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnMotion(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnMouseWheel(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnPaint(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnRightDown(const rt::Ref<gui::wxEvent>& event);

    virtual int32_t OnClose(const rt::Ref<gui::wxCloseEvent>& event);
    virtual int32_t OnKeyDown(const rt::Ref<gui::wxKeyEvent>& event);
    virtual int32_t OnLeftDClick(const rt::Ref<gui::wxMouseEvent>& event);
    virtual int32_t OnLeftDown(const rt::Ref<gui::wxMouseEvent>& event);
    virtual int32_t OnLeftUp(const rt::Ref<gui::wxMouseEvent>& event);
    virtual int32_t OnMotion(const rt::Ref<gui::wxMouseEvent>& event);
    virtual int32_t OnMouseWheel(const rt::Ref<gui::wxMouseEvent>& event);
    virtual int32_t OnPaint(const rt::Ref<gui::wxPaintEvent>& event);
    virtual int32_t OnRightDown(const rt::Ref<gui::wxMouseEvent>& event);
};

}  // namespace player
