#pragma once
// The toolkit's style bits, flags and answers that callers of the binding pass
// or read, under the toolkit's names. The binding hands them to the toolkit as
// they are, so each equals the toolkit's own value (checked in
// ToolkitNumbers.cpp). Several of these names are macros in the toolkit's
// headers, so a file that includes the toolkit includes this one only first.

#include <cstdint>

namespace gui {

// Orientations and sizer flags.
inline constexpr int32_t wxHORIZONTAL = 0x0004;
inline constexpr int32_t wxVERTICAL = 0x0008;
inline constexpr int32_t wxBOTH = wxHORIZONTAL | wxVERTICAL;
inline constexpr int32_t wxLEFT = 0x0010;
inline constexpr int32_t wxRIGHT = 0x0020;
inline constexpr int32_t wxTOP = 0x0040;
inline constexpr int32_t wxBOTTOM = 0x0080;
inline constexpr int32_t wxALL = wxLEFT | wxRIGHT | wxTOP | wxBOTTOM;
inline constexpr int32_t wxALIGN_CENTER_HORIZONTAL = 0x0100;
inline constexpr int32_t wxALIGN_RIGHT = 0x0200;
inline constexpr int32_t wxALIGN_CENTER_VERTICAL = 0x0800;
inline constexpr int32_t wxEXPAND = 0x2000;
inline constexpr int32_t wxFLEX_GROWMODE_SPECIFIED = 1;

// Window styles.
inline constexpr int32_t wxFRAME_NO_TASKBAR = 0x0002;
inline constexpr int32_t wxRESIZE_BORDER = 0x0040;
inline constexpr int32_t wxMAXIMIZE_BOX = 0x0200;
inline constexpr int32_t wxMINIMIZE_BOX = 0x0400;
inline constexpr int32_t wxSYSTEM_MENU = 0x0800;
inline constexpr int32_t wxCLOSE_BOX = 0x1000;
inline constexpr int32_t wxSTAY_ON_TOP = 0x8000;
inline constexpr int32_t wxCAPTION = 0x20000000;
inline constexpr int32_t wxWANTS_CHARS = 0x00040000;
inline constexpr int32_t wxTAB_TRAVERSAL = 0x00080000;
inline constexpr int32_t wxBG_STYLE_PAINT = 2;  // the handler paints all of it
// Idle and update-UI events only for the windows that ask for them.
inline constexpr int32_t wxIDLE_PROCESS_SPECIFIED = 1;
inline constexpr int32_t wxUPDATE_UI_PROCESS_SPECIFIED = 1;

// Control styles.
inline constexpr int32_t wxBU_AUTODRAW = 0x0004;
inline constexpr int32_t wxTE_PROCESS_ENTER = 0x0400;
inline constexpr int32_t wxLC_REPORT = 0x0020;
inline constexpr int32_t wxLC_SINGLE_SEL = 0x2000;
inline constexpr int32_t wxGA_HORIZONTAL = wxHORIZONTAL;
inline constexpr int32_t wxSP_VERTICAL = wxVERTICAL;
inline constexpr int32_t wxSP_ARROW_KEYS = 0x4000;
inline constexpr int32_t wxSP_WRAP = 0x8000;

// List control items and columns.
inline constexpr int32_t wxLIST_NEXT_ALL = 1;  // every row, not by geometry
inline constexpr int32_t wxLIST_STATE_SELECTED = 0x0004;
inline constexpr int32_t wxLIST_FORMAT_LEFT = 0;
inline constexpr int32_t wxLIST_FORMAT_CENTRE = 2;

// Message boxes: the buttons and icon asked for, and the answers.
inline constexpr int32_t wxYES = 0x0002;
inline constexpr int32_t wxNO = 0x0008;
inline constexpr int32_t wxYES_NO = wxYES | wxNO;
inline constexpr int32_t wxICON_QUESTION = 0x0400;

// Images, locales.
inline constexpr int32_t wxBITMAP_TYPE_PNG = 15;
inline constexpr int32_t wxLOCALE_LOAD_DEFAULT = 1;
// The older toolkit's; this one has no such flag and ignores the bit, so it
// has nothing to be checked against.
inline constexpr int32_t wxLOCALE_CONV_ENCODING = 2;

}  // namespace gui
