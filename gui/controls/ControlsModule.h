#pragma once
// The control modules' one-time set-ups: each runs the window module first,
// then registers its event and resource factories. Every creating method of
// a control runs its module's.

namespace gui {

void simpleControlsModuleInit();  // buttons, check boxes, gauges, spin buttons, panels, statics
void itemControlsModuleInit();    // choices and list boxes
void textCtrlModuleInit();
void wxListCtrlModuleInit();
void wxBookCtrlBaseModuleInit();
void wxNotebookModuleInit();

}  // namespace gui
