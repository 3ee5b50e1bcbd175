#pragma once
// The binding's fixed event numbers -> the toolkit's run-time event types, one
// map per factory module. Each answers only for its own numbers (else 0) and
// reads the toolkit's type when asked, since the toolkit assigns them at start.

#include <cstdint>

namespace gui {

int32_t mapEventType(int32_t number);  // core, window and mouse numbers
int32_t mapMenuEventType(int32_t number);
int32_t mapToolBarEventType(int32_t number);
int32_t mapTimerEventType(int32_t number);
int32_t mapTaskBarIconEventType(int32_t number);
int32_t mapButtonEventType(int32_t number);
int32_t mapCheckBoxEventType(int32_t number);
int32_t mapSpinEventType(int32_t number);
int32_t mapChoiceEventType(int32_t number);
int32_t mapListBoxEventType(int32_t number);
int32_t mapTextCtrlEventType(int32_t number);
int32_t mapListEventType(int32_t number);
int32_t mapNotebookEventType(int32_t number);

}  // namespace gui
