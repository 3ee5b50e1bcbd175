#pragma once
// The handlers through which resource files build each control as our native
// subclass, bound to a new wrapper. Each registers one with the toolkit's
// resource system; the resources floor's factories call them.

namespace gui {

void addButtonXmlHandler();
void addBitmapButtonXmlHandler();
void addCheckBoxXmlHandler();
void addChoiceXmlHandler();
void addListBoxXmlHandler();
void addGaugeXmlHandler();
void addListCtrlXmlHandler();
void addNotebookXmlHandler();
void addPanelXmlHandler();
void addSpinButtonXmlHandler();
void addStaticBoxXmlHandler();
void addStaticTextXmlHandler();
void addTextCtrlXmlHandler();

}  // namespace gui
