#pragma once
// Whether any live window of the program satisfies a test (native side only).
// Carets and tooltips die with their windows without telling anyone; their
// wrappers ask this before they reach the toolkit.

#include <functional>

class wxWindow;

namespace gui {

bool anyLiveWindow(const std::function<bool(::wxWindow*)>& test);

}  // namespace gui
