#pragma once
// Stock pens and brushes: each call a new wrapper over a fresh copy, so a
// caller may change or drop it freely. The toolkit spells these names as
// macros, so no file that includes the toolkit includes this.

#include "runtime/Ref.h"

namespace gui {

class wxBrush;
class wxPen;

rt::Ref<wxPen> wxBLACK_DASHED_PEN();
rt::Ref<wxPen> wxBLACK_PEN();
rt::Ref<wxPen> wxCYAN_PEN();
rt::Ref<wxPen> wxGREEN_PEN();
rt::Ref<wxPen> wxGREY_PEN();
rt::Ref<wxPen> wxLIGHT_GREY_PEN();
rt::Ref<wxPen> wxMEDIUM_GREY_PEN();
rt::Ref<wxPen> wxRED_PEN();
rt::Ref<wxPen> wxTRANSPARENT_PEN();
rt::Ref<wxPen> wxWHITE_PEN();

rt::Ref<wxBrush> wxBLACK_BRUSH();
rt::Ref<wxBrush> wxBLUE_BRUSH();
rt::Ref<wxBrush> wxCYAN_BRUSH();
rt::Ref<wxBrush> wxGREEN_BRUSH();
rt::Ref<wxBrush> wxGREY_BRUSH();
rt::Ref<wxBrush> wxLIGHT_GREY_BRUSH();
rt::Ref<wxBrush> wxMEDIUM_GREY_BRUSH();
rt::Ref<wxBrush> wxRED_BRUSH();
rt::Ref<wxBrush> wxTRANSPARENT_BRUSH();
rt::Ref<wxBrush> wxWHITE_BRUSH();

}  // namespace gui
