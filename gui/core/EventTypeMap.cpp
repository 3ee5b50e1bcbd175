// One table of every event number the binding knows, by the module that owns
// it. The toolkit of this platform has no power events: those numbers map to
// no type, so their connections never fire.

#include "gui/core/EventTypeMap.h"

#include <wx/event.h>
#include <wx/listbase.h>
#include <wx/notebook.h>
#include <wx/taskbar.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <map>

namespace gui {

namespace {

enum class Owner { Core, Menu, ToolBar, Timer, TaskBarIcon, Button, CheckBox, Spin, Choice, ListBox, TextCtrl, List, Notebook };

// Read when asked: the toolkit fills its type variables at start-up.
template <const auto& tag>
::wxEventType typeOf()
{
    return tag;
}

struct Row {
    Owner owner;
    ::wxEventType (*type)();  // null: not on this platform
};

const std::map<int32_t, Row>& table()
{
    static const std::map<int32_t, Row> rows = {
        {1, {Owner::Button, &typeOf<wxEVT_BUTTON>}},
        {2, {Owner::CheckBox, &typeOf<wxEVT_CHECKBOX>}},
        {3, {Owner::Choice, &typeOf<wxEVT_CHOICE>}},
        {4, {Owner::ListBox, &typeOf<wxEVT_LISTBOX>}},
        {5, {Owner::ListBox, &typeOf<wxEVT_LISTBOX_DCLICK>}},
        {9, {Owner::Core, &typeOf<wxEVT_MENU>}},  // the tool bar answers for it too
        {10, {Owner::Core, &typeOf<wxEVT_SLIDER>}},
        {13, {Owner::Core, &typeOf<wxEVT_SCROLLBAR>}},
        {506, {Owner::Core, &typeOf<wxEVT_COMMAND_ENTER>}},
        {16, {Owner::ToolBar, &typeOf<wxEVT_TOOL_RCLICKED>}},
        {17, {Owner::ToolBar, &typeOf<wxEVT_TOOL_ENTER>}},
        {80, {Owner::Timer, &typeOf<wxEVT_TIMER>}},
        {100, {Owner::Core, &typeOf<wxEVT_LEFT_DOWN>}},
        {101, {Owner::Core, &typeOf<wxEVT_LEFT_UP>}},
        {102, {Owner::Core, &typeOf<wxEVT_MIDDLE_DOWN>}},
        {103, {Owner::Core, &typeOf<wxEVT_MIDDLE_UP>}},
        {104, {Owner::Core, &typeOf<wxEVT_RIGHT_DOWN>}},
        {105, {Owner::Core, &typeOf<wxEVT_RIGHT_UP>}},
        {106, {Owner::Core, &typeOf<wxEVT_MOTION>}},
        {107, {Owner::Core, &typeOf<wxEVT_ENTER_WINDOW>}},
        {108, {Owner::Core, &typeOf<wxEVT_LEAVE_WINDOW>}},
        {109, {Owner::Core, &typeOf<wxEVT_LEFT_DCLICK>}},
        {110, {Owner::Core, &typeOf<wxEVT_MIDDLE_DCLICK>}},
        {111, {Owner::Core, &typeOf<wxEVT_RIGHT_DCLICK>}},
        {112, {Owner::Core, &typeOf<wxEVT_SET_FOCUS>}},
        {113, {Owner::Core, &typeOf<wxEVT_KILL_FOCUS>}},
        {115, {Owner::Core, &typeOf<wxEVT_MOUSEWHEEL>}},
        {212, {Owner::Core, &typeOf<wxEVT_CHAR>}},
        {215, {Owner::Core, &typeOf<wxEVT_KEY_DOWN>}},
        {216, {Owner::Core, &typeOf<wxEVT_KEY_UP>}},
        {230, {Owner::Core, &typeOf<wxEVT_SET_CURSOR>}},
        {300, {Owner::Core, &typeOf<wxEVT_SCROLL_TOP>}},
        {301, {Owner::Core, &typeOf<wxEVT_SCROLL_BOTTOM>}},
        {302, {Owner::Core, &typeOf<wxEVT_SCROLL_LINEUP>}},
        {303, {Owner::Core, &typeOf<wxEVT_SCROLL_LINEDOWN>}},
        {304, {Owner::Core, &typeOf<wxEVT_SCROLL_PAGEUP>}},
        {305, {Owner::Core, &typeOf<wxEVT_SCROLL_PAGEDOWN>}},
        {306, {Owner::Core, &typeOf<wxEVT_SCROLL_THUMBTRACK>}},
        {307, {Owner::Core, &typeOf<wxEVT_SCROLL_THUMBRELEASE>}},
        {308, {Owner::Core, &typeOf<wxEVT_SCROLL_CHANGED>}},
        {320, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_TOP>}},
        {321, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_BOTTOM>}},
        {322, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_LINEUP>}},
        {323, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_LINEDOWN>}},
        {324, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_PAGEUP>}},
        {325, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_PAGEDOWN>}},
        {326, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_THUMBTRACK>}},
        {327, {Owner::Core, &typeOf<wxEVT_SCROLLWIN_THUMBRELEASE>}},
        {400, {Owner::Core, &typeOf<wxEVT_SIZE>}},
        {401, {Owner::Core, &typeOf<wxEVT_MOVE>}},
        {402, {Owner::Core, &typeOf<wxEVT_CLOSE_WINDOW>}},
        {403, {Owner::Core, &typeOf<wxEVT_END_SESSION>}},
        {404, {Owner::Core, &typeOf<wxEVT_QUERY_END_SESSION>}},
        {405, {Owner::Core, &typeOf<wxEVT_ACTIVATE_APP>}},
        {406, {Owner::Core, nullptr}},
        {407, {Owner::Core, nullptr}},
        {408, {Owner::Core, nullptr}},
        {-444, {Owner::Core, nullptr}},
        {409, {Owner::Core, &typeOf<wxEVT_ACTIVATE>}},
        {413, {Owner::Core, &typeOf<wxEVT_ICONIZE>}},
        {417, {Owner::Core, &typeOf<wxEVT_PAINT>}},
        {418, {Owner::Core, &typeOf<wxEVT_ERASE_BACKGROUND>}},
        {421, {Owner::Menu, &typeOf<wxEVT_MENU_OPEN>}},
        {422, {Owner::Menu, &typeOf<wxEVT_MENU_CLOSE>}},
        {423, {Owner::Menu, &typeOf<wxEVT_MENU_HIGHLIGHT>}},
        {424, {Owner::Core, &typeOf<wxEVT_CONTEXT_MENU>}},
        {438, {Owner::Core, &typeOf<wxEVT_INIT_DIALOG>}},
        {439, {Owner::Core, &typeOf<wxEVT_IDLE>}},
        {440, {Owner::Core, &typeOf<wxEVT_UPDATE_UI>}},
        {444, {Owner::Core, &typeOf<wxEVT_TEXT_COPY>}},
        {445, {Owner::Core, &typeOf<wxEVT_TEXT_CUT>}},
        {446, {Owner::Core, &typeOf<wxEVT_TEXT_PASTE>}},
        {700, {Owner::List, &typeOf<wxEVT_LIST_BEGIN_DRAG>}},
        {701, {Owner::List, &typeOf<wxEVT_LIST_BEGIN_RDRAG>}},
        {702, {Owner::List, &typeOf<wxEVT_LIST_BEGIN_LABEL_EDIT>}},
        {703, {Owner::List, &typeOf<wxEVT_LIST_END_LABEL_EDIT>}},
        {704, {Owner::List, &typeOf<wxEVT_LIST_DELETE_ITEM>}},
        {705, {Owner::List, &typeOf<wxEVT_LIST_DELETE_ALL_ITEMS>}},
        {708, {Owner::List, &typeOf<wxEVT_LIST_ITEM_SELECTED>}},
        {709, {Owner::List, &typeOf<wxEVT_LIST_ITEM_DESELECTED>}},
        {710, {Owner::List, &typeOf<wxEVT_LIST_KEY_DOWN>}},
        {711, {Owner::List, &typeOf<wxEVT_LIST_INSERT_ITEM>}},
        {712, {Owner::List, &typeOf<wxEVT_LIST_COL_CLICK>}},
        {713, {Owner::List, &typeOf<wxEVT_LIST_ITEM_RIGHT_CLICK>}},
        {714, {Owner::List, &typeOf<wxEVT_LIST_ITEM_MIDDLE_CLICK>}},
        {715, {Owner::List, &typeOf<wxEVT_LIST_ITEM_ACTIVATED>}},
        {716, {Owner::List, &typeOf<wxEVT_LIST_CACHE_HINT>}},
        {717, {Owner::List, &typeOf<wxEVT_LIST_COL_RIGHT_CLICK>}},
        {718, {Owner::List, &typeOf<wxEVT_LIST_COL_BEGIN_DRAG>}},
        {719, {Owner::List, &typeOf<wxEVT_LIST_COL_DRAGGING>}},
        {720, {Owner::List, &typeOf<wxEVT_LIST_COL_END_DRAG>}},
        {721, {Owner::List, &typeOf<wxEVT_LIST_ITEM_FOCUSED>}},
        {802, {Owner::Notebook, &typeOf<wxEVT_NOTEBOOK_PAGE_CHANGED>}},
        {803, {Owner::Notebook, &typeOf<wxEVT_NOTEBOOK_PAGE_CHANGING>}},
        {1550, {Owner::TaskBarIcon, &typeOf<wxEVT_TASKBAR_MOVE>}},
        {1551, {Owner::TaskBarIcon, &typeOf<wxEVT_TASKBAR_LEFT_DOWN>}},
        {1552, {Owner::TaskBarIcon, &typeOf<wxEVT_TASKBAR_LEFT_UP>}},
        {1553, {Owner::TaskBarIcon, &typeOf<wxEVT_TASKBAR_RIGHT_DOWN>}},
        {1554, {Owner::TaskBarIcon, &typeOf<wxEVT_TASKBAR_RIGHT_UP>}},
        {1555, {Owner::TaskBarIcon, &typeOf<wxEVT_TASKBAR_LEFT_DCLICK>}},
        {1556, {Owner::TaskBarIcon, &typeOf<wxEVT_TASKBAR_RIGHT_DCLICK>}},
        {-7, {Owner::TextCtrl, &typeOf<wxEVT_TEXT>}},
        {-8, {Owner::TextCtrl, &typeOf<wxEVT_TEXT_ENTER>}},
        {-13, {Owner::TextCtrl, &typeOf<wxEVT_TEXT_URL>}},
        {-14, {Owner::TextCtrl, &typeOf<wxEVT_TEXT_MAXLEN>}},
        // Spin buttons send these types of their own, no longer scroll types.
        {-302, {Owner::Spin, &typeOf<wxEVT_SPIN_UP>}},
        {-303, {Owner::Spin, &typeOf<wxEVT_SPIN_DOWN>}},
        {-306, {Owner::Spin, &typeOf<wxEVT_SPIN>}},
    };
    return rows;
}

int32_t lookUp(Owner owner, int32_t number)
{
    const auto& rows = table();
    auto it = rows.find(number);
    if (it == rows.end() || it->second.owner != owner || !it->second.type)
        return 0;
    return it->second.type();
}

}  // namespace

int32_t mapEventType(int32_t number) { return lookUp(Owner::Core, number); }
int32_t mapMenuEventType(int32_t number) { return lookUp(Owner::Menu, number); }
int32_t mapToolBarEventType(int32_t number)
{
    return number == 9 ? lookUp(Owner::Core, number) : lookUp(Owner::ToolBar, number);
}
int32_t mapTimerEventType(int32_t number) { return lookUp(Owner::Timer, number); }
int32_t mapTaskBarIconEventType(int32_t number) { return lookUp(Owner::TaskBarIcon, number); }
int32_t mapButtonEventType(int32_t number) { return lookUp(Owner::Button, number); }
int32_t mapCheckBoxEventType(int32_t number) { return lookUp(Owner::CheckBox, number); }
int32_t mapSpinEventType(int32_t number) { return lookUp(Owner::Spin, number); }
int32_t mapChoiceEventType(int32_t number) { return lookUp(Owner::Choice, number); }
int32_t mapListBoxEventType(int32_t number) { return lookUp(Owner::ListBox, number); }
int32_t mapTextCtrlEventType(int32_t number) { return lookUp(Owner::TextCtrl, number); }
int32_t mapListEventType(int32_t number) { return lookUp(Owner::List, number); }
int32_t mapNotebookEventType(int32_t number) { return lookUp(Owner::Notebook, number); }

}  // namespace gui
