#pragma once
// A module names the resource handler it brings when it starts; the resources
// floor, which sits above every floor that has a module, makes the handlers'
// factories before anyone reads its chain. So no floor below it names a
// resource type, and the chain still holds the factories in the order their
// modules started.

#include <vector>

namespace gui {

enum class ResourceHandler {
    Menu,
    Sizer,
    Frame,
    MenuBar,
    ToolBar,
    StatusBar,
    StdDialogButtonSizer,
    Dialog,
    Button,
    BitmapButton,
    CheckBox,
    Gauge,
    SpinButton,
    Panel,
    StaticBox,
    StaticText,
    Choice,
    ListBox,
    TextCtrl,
    ListCtrl,
    Notebook,
};

// From a module's one-time set-up. Any thread; the order of calls is kept.
void linkResourceHandler(ResourceHandler handler);

// The handlers linked since the last call, oldest first; for the resources floor.
std::vector<ResourceHandler> takeLinkedResourceHandlers();

}  // namespace gui
