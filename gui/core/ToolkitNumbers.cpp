// Checks the binding's copies of the toolkit's numbers against the toolkit.
// Ours are read before the toolkit's headers, which make many of the same
// names into macros; after them, each name reads as the toolkit's value.

#include "gui/core/ToolkitNumbers.h"

#define KESTRUNE_TOOLKIT_NUMBERS(X)                                                             \
    X(wxHORIZONTAL) X(wxVERTICAL) X(wxBOTH) X(wxLEFT) X(wxRIGHT) X(wxTOP) X(wxBOTTOM) X(wxALL) \
    X(wxALIGN_CENTER_HORIZONTAL) X(wxALIGN_RIGHT) X(wxALIGN_CENTER_VERTICAL) X(wxEXPAND)        \
    X(wxFLEX_GROWMODE_SPECIFIED)                                                                \
    X(wxFRAME_NO_TASKBAR) X(wxRESIZE_BORDER) X(wxMAXIMIZE_BOX) X(wxMINIMIZE_BOX)               \
    X(wxSYSTEM_MENU) X(wxCLOSE_BOX) X(wxSTAY_ON_TOP) X(wxCAPTION) X(wxWANTS_CHARS)             \
    X(wxTAB_TRAVERSAL) X(wxBG_STYLE_PAINT)                                                      \
    X(wxIDLE_PROCESS_SPECIFIED) X(wxUPDATE_UI_PROCESS_SPECIFIED)                                \
    X(wxBU_AUTODRAW) X(wxTE_PROCESS_ENTER) X(wxLC_REPORT) X(wxLC_SINGLE_SEL)                   \
    X(wxGA_HORIZONTAL) X(wxSP_VERTICAL) X(wxSP_ARROW_KEYS) X(wxSP_WRAP)                        \
    X(wxLIST_NEXT_ALL) X(wxLIST_STATE_SELECTED) X(wxLIST_FORMAT_LEFT) X(wxLIST_FORMAT_CENTRE)  \
    X(wxYES) X(wxNO) X(wxYES_NO) X(wxICON_QUESTION)                                             \
    X(wxBITMAP_TYPE_PNG) X(wxLOCALE_LOAD_DEFAULT)

// `ours_` keeps the name as written (## does not expand it).
#define KESTRUNE_KEEP(name) constexpr long ours_##name = gui::name;
namespace {
KESTRUNE_TOOLKIT_NUMBERS(KESTRUNE_KEEP)
}  // namespace

#include <wx/anybutton.h>
#include <wx/defs.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/listbase.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#define KESTRUNE_CHECK(name) \
    static_assert(ours_##name == static_cast<long>(name), #name " differs from the toolkit's");
KESTRUNE_TOOLKIT_NUMBERS(KESTRUNE_CHECK)
