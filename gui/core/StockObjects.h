#pragma once
// Stock colours and fonts, each call a new wrapper over a fresh copy, and the
// core's shared values that live for the whole run. The toolkit spells the
// stock names as macros, so no file that includes the toolkit includes this.

#include "runtime/Ref.h"
#include "runtime/String.h"

namespace gui {

class wxColour;
class wxFont;

rt::Ref<wxColour> wxBLACK();
rt::Ref<wxColour> wxBLUE();
rt::Ref<wxColour> wxCYAN();
rt::Ref<wxColour> wxGREEN();
rt::Ref<wxColour> wxLIGHT_GREY();
rt::Ref<wxColour> wxRED();
rt::Ref<wxColour> wxWHITE();

rt::Ref<wxFont> wxITALIC_FONT();
rt::Ref<wxFont> wxNORMAL_FONT();
rt::Ref<wxFont> wxSMALL_FONT();
rt::Ref<wxFont> wxSWISS_FONT();

// "wxWidgets 2.8.8": the version the rest of the program was written against.
const rt::String& toolkitVersionString();
// One shared wrapper each, made on first use; callers must not change them.
const rt::Ref<wxColour>& nullColour();
const rt::Ref<wxFont>& nullFont();

}  // namespace gui
