#pragma once
// The native frame of a frame wrapper (native side only: includes the
// toolkit). It keeps no pointer of its own to the wrapper: the registry has it.

#include "gui/core/Registry.h"

#include <wx/frame.h>

namespace gui {

class ZelFrame : public ::wxFrame {
public:
    ZelFrame(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& title,
             int32_t x, int32_t y, int32_t width, int32_t height, long style);
    ZelFrame() = default;  // for resource files: bound once the handler made the wrapper
    ~ZelFrame() override;

    // The wrapper's answer, in its low byte. Runs inside another window's
    // destruction, so nothing may escape it.
    bool ShouldPreventAppExit() const override;
    // Public, so the wrapper can have the toolkit place the status bar.
    using ::wxFrame::PositionStatusBar;

    // The frame's own bars are ours too, bound by the wrapper side once made.
    ::wxStatusBar* OnCreateStatusBar(int number, long style, ::wxWindowID id,
                                     const ::wxString& name) override;
    ::wxToolBar* OnCreateToolBar(long style, ::wxWindowID id, const ::wxString& name) override;
};

}  // namespace gui
