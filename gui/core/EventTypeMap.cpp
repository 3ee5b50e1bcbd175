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

// The toolkit keeps its old command-event names as macros for its new ones;
// lifted here, after its last header, so this table reads them as the
// binding's numbers. The toolkit's own types are written with `::`.
#undef wxEVT_COMMAND_BUTTON_CLICKED
#undef wxEVT_COMMAND_CHECKBOX_CLICKED
#undef wxEVT_COMMAND_CHOICE_SELECTED
#undef wxEVT_COMMAND_LISTBOX_SELECTED
#undef wxEVT_COMMAND_LISTBOX_DOUBLECLICKED
#undef wxEVT_COMMAND_MENU_SELECTED
#undef wxEVT_COMMAND_SLIDER_UPDATED
#undef wxEVT_COMMAND_SCROLLBAR_UPDATED
#undef wxEVT_COMMAND_TOOL_RCLICKED
#undef wxEVT_COMMAND_TOOL_ENTER
#undef wxEVT_COMMAND_TEXT_COPY
#undef wxEVT_COMMAND_TEXT_CUT
#undef wxEVT_COMMAND_TEXT_PASTE
#undef wxEVT_COMMAND_LIST_BEGIN_DRAG
#undef wxEVT_COMMAND_LIST_BEGIN_RDRAG
#undef wxEVT_COMMAND_LIST_BEGIN_LABEL_EDIT
#undef wxEVT_COMMAND_LIST_END_LABEL_EDIT
#undef wxEVT_COMMAND_LIST_DELETE_ITEM
#undef wxEVT_COMMAND_LIST_DELETE_ALL_ITEMS
#undef wxEVT_COMMAND_LIST_ITEM_SELECTED
#undef wxEVT_COMMAND_LIST_ITEM_DESELECTED
#undef wxEVT_COMMAND_LIST_KEY_DOWN
#undef wxEVT_COMMAND_LIST_INSERT_ITEM
#undef wxEVT_COMMAND_LIST_COL_CLICK
#undef wxEVT_COMMAND_LIST_ITEM_RIGHT_CLICK
#undef wxEVT_COMMAND_LIST_ITEM_MIDDLE_CLICK
#undef wxEVT_COMMAND_LIST_ITEM_ACTIVATED
#undef wxEVT_COMMAND_LIST_CACHE_HINT
#undef wxEVT_COMMAND_LIST_COL_RIGHT_CLICK
#undef wxEVT_COMMAND_LIST_COL_BEGIN_DRAG
#undef wxEVT_COMMAND_LIST_COL_DRAGGING
#undef wxEVT_COMMAND_LIST_COL_END_DRAG
#undef wxEVT_COMMAND_LIST_ITEM_FOCUSED
#undef wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGED
#undef wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGING
#undef wxEVT_COMMAND_TEXT_UPDATED
#undef wxEVT_COMMAND_TEXT_ENTER
#undef wxEVT_COMMAND_TEXT_MAXLEN
#undef wxEVT_COMMAND_TEXT_URL

#include "gui/core/EventNumbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace gui {

namespace {

// Tells which exported map function answers for a row. Each of those functions passes its own
// value to lookUp, which gives 0 when the row it finds has another owner, so asking the wrong
// module about a known number looks the same as asking about an unknown one. A new value here
// needs its rows in kRows and a map function that passes it.
enum class Owner { Core, Menu, ToolBar, Timer, TaskBarIcon, Button, CheckBox, Spin, Choice, ListBox, TextCtrl, List, Notebook };

// Read when asked: the toolkit fills its type variables at start-up.
template <const auto& tag>
::wxEventType typeOf()
{
    // The template argument is a reference to the toolkit's variable, not its value, so each call
    // reads what the variable holds at that moment. That lets the address of this function sit in
    // a constexpr table although the event type itself is only assigned at run time.
    return tag;
}

// Ties one binding number to its owner and to a function that reads the toolkit's type. Storing a
// function and not the type keeps the row a compile-time constant; a type copied in here could be
// taken before the toolkit had assigned it.
struct Row {
    int32_t number;
    Owner owner;
    ::wxEventType (*type)();  // null: not on this platform
};

// Rows may stand in any order, since rowIndex finds them by number; order counts only if two rows
// share a number, when the earlier one wins. In each row the bare name is the binding's number and
// the name with `::` is the toolkit's variable, even where both are spelled alike, as with
// wxEVT_TIMER. For example, the first row makes mapButtonEventType(wxEVT_COMMAND_BUTTON_CLICKED)
// return the value of ::wxEVT_BUTTON, while mapEventType returns 0 for the same number.
constexpr Row kRows[] = {
    {wxEVT_COMMAND_BUTTON_CLICKED, Owner::Button, &typeOf<::wxEVT_BUTTON>},
    {wxEVT_COMMAND_CHECKBOX_CLICKED, Owner::CheckBox, &typeOf<::wxEVT_CHECKBOX>},
    {wxEVT_COMMAND_CHOICE_SELECTED, Owner::Choice, &typeOf<::wxEVT_CHOICE>},
    {wxEVT_COMMAND_LISTBOX_SELECTED, Owner::ListBox, &typeOf<::wxEVT_LISTBOX>},
    {wxEVT_COMMAND_LISTBOX_DOUBLECLICKED, Owner::ListBox, &typeOf<::wxEVT_LISTBOX_DCLICK>},
    // The tool bar answers for menu commands too.
    {wxEVT_COMMAND_MENU_SELECTED, Owner::Core, &typeOf<::wxEVT_MENU>},
    {wxEVT_COMMAND_SLIDER_UPDATED, Owner::Core, &typeOf<::wxEVT_SLIDER>},
    {wxEVT_COMMAND_SCROLLBAR_UPDATED, Owner::Core, &typeOf<::wxEVT_SCROLLBAR>},
    {wxEVT_COMMAND_ENTER, Owner::Core, &typeOf<::wxEVT_COMMAND_ENTER>},
    {wxEVT_COMMAND_TOOL_RCLICKED, Owner::ToolBar, &typeOf<::wxEVT_TOOL_RCLICKED>},
    {wxEVT_COMMAND_TOOL_ENTER, Owner::ToolBar, &typeOf<::wxEVT_TOOL_ENTER>},
    {wxEVT_TIMER, Owner::Timer, &typeOf<::wxEVT_TIMER>},
    {wxEVT_LEFT_DOWN, Owner::Core, &typeOf<::wxEVT_LEFT_DOWN>},
    {wxEVT_LEFT_UP, Owner::Core, &typeOf<::wxEVT_LEFT_UP>},
    {wxEVT_MIDDLE_DOWN, Owner::Core, &typeOf<::wxEVT_MIDDLE_DOWN>},
    {wxEVT_MIDDLE_UP, Owner::Core, &typeOf<::wxEVT_MIDDLE_UP>},
    {wxEVT_RIGHT_DOWN, Owner::Core, &typeOf<::wxEVT_RIGHT_DOWN>},
    {wxEVT_RIGHT_UP, Owner::Core, &typeOf<::wxEVT_RIGHT_UP>},
    {wxEVT_MOTION, Owner::Core, &typeOf<::wxEVT_MOTION>},
    {wxEVT_ENTER_WINDOW, Owner::Core, &typeOf<::wxEVT_ENTER_WINDOW>},
    {wxEVT_LEAVE_WINDOW, Owner::Core, &typeOf<::wxEVT_LEAVE_WINDOW>},
    {wxEVT_LEFT_DCLICK, Owner::Core, &typeOf<::wxEVT_LEFT_DCLICK>},
    {wxEVT_MIDDLE_DCLICK, Owner::Core, &typeOf<::wxEVT_MIDDLE_DCLICK>},
    {wxEVT_RIGHT_DCLICK, Owner::Core, &typeOf<::wxEVT_RIGHT_DCLICK>},
    {wxEVT_SET_FOCUS, Owner::Core, &typeOf<::wxEVT_SET_FOCUS>},
    {wxEVT_KILL_FOCUS, Owner::Core, &typeOf<::wxEVT_KILL_FOCUS>},
    {wxEVT_MOUSEWHEEL, Owner::Core, &typeOf<::wxEVT_MOUSEWHEEL>},
    {wxEVT_CHAR, Owner::Core, &typeOf<::wxEVT_CHAR>},
    {wxEVT_KEY_DOWN, Owner::Core, &typeOf<::wxEVT_KEY_DOWN>},
    {wxEVT_KEY_UP, Owner::Core, &typeOf<::wxEVT_KEY_UP>},
    {wxEVT_SET_CURSOR, Owner::Core, &typeOf<::wxEVT_SET_CURSOR>},
    {wxEVT_SCROLL_TOP, Owner::Core, &typeOf<::wxEVT_SCROLL_TOP>},
    {wxEVT_SCROLL_BOTTOM, Owner::Core, &typeOf<::wxEVT_SCROLL_BOTTOM>},
    {wxEVT_SCROLL_LINEUP, Owner::Core, &typeOf<::wxEVT_SCROLL_LINEUP>},
    {wxEVT_SCROLL_LINEDOWN, Owner::Core, &typeOf<::wxEVT_SCROLL_LINEDOWN>},
    {wxEVT_SCROLL_PAGEUP, Owner::Core, &typeOf<::wxEVT_SCROLL_PAGEUP>},
    {wxEVT_SCROLL_PAGEDOWN, Owner::Core, &typeOf<::wxEVT_SCROLL_PAGEDOWN>},
    {wxEVT_SCROLL_THUMBTRACK, Owner::Core, &typeOf<::wxEVT_SCROLL_THUMBTRACK>},
    {wxEVT_SCROLL_THUMBRELEASE, Owner::Core, &typeOf<::wxEVT_SCROLL_THUMBRELEASE>},
    {wxEVT_SCROLL_CHANGED, Owner::Core, &typeOf<::wxEVT_SCROLL_CHANGED>},
    {wxEVT_SCROLLWIN_TOP, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_TOP>},
    {wxEVT_SCROLLWIN_BOTTOM, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_BOTTOM>},
    {wxEVT_SCROLLWIN_LINEUP, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_LINEUP>},
    {wxEVT_SCROLLWIN_LINEDOWN, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_LINEDOWN>},
    {wxEVT_SCROLLWIN_PAGEUP, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_PAGEUP>},
    {wxEVT_SCROLLWIN_PAGEDOWN, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_PAGEDOWN>},
    {wxEVT_SCROLLWIN_THUMBTRACK, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_THUMBTRACK>},
    {wxEVT_SCROLLWIN_THUMBRELEASE, Owner::Core, &typeOf<::wxEVT_SCROLLWIN_THUMBRELEASE>},
    {wxEVT_SIZE, Owner::Core, &typeOf<::wxEVT_SIZE>},
    {wxEVT_MOVE, Owner::Core, &typeOf<::wxEVT_MOVE>},
    {wxEVT_CLOSE_WINDOW, Owner::Core, &typeOf<::wxEVT_CLOSE_WINDOW>},
    {wxEVT_END_SESSION, Owner::Core, &typeOf<::wxEVT_END_SESSION>},
    {wxEVT_QUERY_END_SESSION, Owner::Core, &typeOf<::wxEVT_QUERY_END_SESSION>},
    {wxEVT_ACTIVATE_APP, Owner::Core, &typeOf<::wxEVT_ACTIVATE_APP>},
    {wxEVT_POWER_SUSPENDING, Owner::Core, nullptr},
    {wxEVT_POWER_SUSPENDED, Owner::Core, nullptr},
    {wxEVT_POWER_SUSPEND_CANCEL, Owner::Core, nullptr},
    {wxEVT_POWER_RESUME, Owner::Core, nullptr},
    {wxEVT_ACTIVATE, Owner::Core, &typeOf<::wxEVT_ACTIVATE>},
    {wxEVT_ICONIZE, Owner::Core, &typeOf<::wxEVT_ICONIZE>},
    {wxEVT_PAINT, Owner::Core, &typeOf<::wxEVT_PAINT>},
    {wxEVT_ERASE_BACKGROUND, Owner::Core, &typeOf<::wxEVT_ERASE_BACKGROUND>},
    {wxEVT_MENU_OPEN, Owner::Menu, &typeOf<::wxEVT_MENU_OPEN>},
    {wxEVT_MENU_CLOSE, Owner::Menu, &typeOf<::wxEVT_MENU_CLOSE>},
    {wxEVT_MENU_HIGHLIGHT, Owner::Menu, &typeOf<::wxEVT_MENU_HIGHLIGHT>},
    {wxEVT_CONTEXT_MENU, Owner::Core, &typeOf<::wxEVT_CONTEXT_MENU>},
    {wxEVT_INIT_DIALOG, Owner::Core, &typeOf<::wxEVT_INIT_DIALOG>},
    {wxEVT_IDLE, Owner::Core, &typeOf<::wxEVT_IDLE>},
    {wxEVT_UPDATE_UI, Owner::Core, &typeOf<::wxEVT_UPDATE_UI>},
    {wxEVT_COMMAND_TEXT_COPY, Owner::Core, &typeOf<::wxEVT_TEXT_COPY>},
    {wxEVT_COMMAND_TEXT_CUT, Owner::Core, &typeOf<::wxEVT_TEXT_CUT>},
    {wxEVT_COMMAND_TEXT_PASTE, Owner::Core, &typeOf<::wxEVT_TEXT_PASTE>},
    {wxEVT_COMMAND_LIST_BEGIN_DRAG, Owner::List, &typeOf<::wxEVT_LIST_BEGIN_DRAG>},
    {wxEVT_COMMAND_LIST_BEGIN_RDRAG, Owner::List, &typeOf<::wxEVT_LIST_BEGIN_RDRAG>},
    {wxEVT_COMMAND_LIST_BEGIN_LABEL_EDIT, Owner::List, &typeOf<::wxEVT_LIST_BEGIN_LABEL_EDIT>},
    {wxEVT_COMMAND_LIST_END_LABEL_EDIT, Owner::List, &typeOf<::wxEVT_LIST_END_LABEL_EDIT>},
    {wxEVT_COMMAND_LIST_DELETE_ITEM, Owner::List, &typeOf<::wxEVT_LIST_DELETE_ITEM>},
    {wxEVT_COMMAND_LIST_DELETE_ALL_ITEMS, Owner::List, &typeOf<::wxEVT_LIST_DELETE_ALL_ITEMS>},
    {wxEVT_COMMAND_LIST_ITEM_SELECTED, Owner::List, &typeOf<::wxEVT_LIST_ITEM_SELECTED>},
    {wxEVT_COMMAND_LIST_ITEM_DESELECTED, Owner::List, &typeOf<::wxEVT_LIST_ITEM_DESELECTED>},
    {wxEVT_COMMAND_LIST_KEY_DOWN, Owner::List, &typeOf<::wxEVT_LIST_KEY_DOWN>},
    {wxEVT_COMMAND_LIST_INSERT_ITEM, Owner::List, &typeOf<::wxEVT_LIST_INSERT_ITEM>},
    {wxEVT_COMMAND_LIST_COL_CLICK, Owner::List, &typeOf<::wxEVT_LIST_COL_CLICK>},
    {wxEVT_COMMAND_LIST_ITEM_RIGHT_CLICK, Owner::List, &typeOf<::wxEVT_LIST_ITEM_RIGHT_CLICK>},
    {wxEVT_COMMAND_LIST_ITEM_MIDDLE_CLICK, Owner::List, &typeOf<::wxEVT_LIST_ITEM_MIDDLE_CLICK>},
    {wxEVT_COMMAND_LIST_ITEM_ACTIVATED, Owner::List, &typeOf<::wxEVT_LIST_ITEM_ACTIVATED>},
    {wxEVT_COMMAND_LIST_CACHE_HINT, Owner::List, &typeOf<::wxEVT_LIST_CACHE_HINT>},
    {wxEVT_COMMAND_LIST_COL_RIGHT_CLICK, Owner::List, &typeOf<::wxEVT_LIST_COL_RIGHT_CLICK>},
    {wxEVT_COMMAND_LIST_COL_BEGIN_DRAG, Owner::List, &typeOf<::wxEVT_LIST_COL_BEGIN_DRAG>},
    {wxEVT_COMMAND_LIST_COL_DRAGGING, Owner::List, &typeOf<::wxEVT_LIST_COL_DRAGGING>},
    {wxEVT_COMMAND_LIST_COL_END_DRAG, Owner::List, &typeOf<::wxEVT_LIST_COL_END_DRAG>},
    {wxEVT_COMMAND_LIST_ITEM_FOCUSED, Owner::List, &typeOf<::wxEVT_LIST_ITEM_FOCUSED>},
    {wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGED, Owner::Notebook, &typeOf<::wxEVT_NOTEBOOK_PAGE_CHANGED>},
    {wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGING, Owner::Notebook, &typeOf<::wxEVT_NOTEBOOK_PAGE_CHANGING>},
    {wxEVT_TASKBAR_MOVE, Owner::TaskBarIcon, &typeOf<::wxEVT_TASKBAR_MOVE>},
    {wxEVT_TASKBAR_LEFT_DOWN, Owner::TaskBarIcon, &typeOf<::wxEVT_TASKBAR_LEFT_DOWN>},
    {wxEVT_TASKBAR_LEFT_UP, Owner::TaskBarIcon, &typeOf<::wxEVT_TASKBAR_LEFT_UP>},
    {wxEVT_TASKBAR_RIGHT_DOWN, Owner::TaskBarIcon, &typeOf<::wxEVT_TASKBAR_RIGHT_DOWN>},
    {wxEVT_TASKBAR_RIGHT_UP, Owner::TaskBarIcon, &typeOf<::wxEVT_TASKBAR_RIGHT_UP>},
    {wxEVT_TASKBAR_LEFT_DCLICK, Owner::TaskBarIcon, &typeOf<::wxEVT_TASKBAR_LEFT_DCLICK>},
    {wxEVT_TASKBAR_RIGHT_DCLICK, Owner::TaskBarIcon, &typeOf<::wxEVT_TASKBAR_RIGHT_DCLICK>},
    {wxEVT_COMMAND_TEXT_UPDATED, Owner::TextCtrl, &typeOf<::wxEVT_TEXT>},
    {wxEVT_COMMAND_TEXT_ENTER, Owner::TextCtrl, &typeOf<::wxEVT_TEXT_ENTER>},
    {wxEVT_COMMAND_TEXT_URL, Owner::TextCtrl, &typeOf<::wxEVT_TEXT_URL>},
    {wxEVT_COMMAND_TEXT_MAXLEN, Owner::TextCtrl, &typeOf<::wxEVT_TEXT_MAXLEN>},
    // Spin buttons send these types of their own, no longer scroll types.
    {wxEVT_SPIN_UP, Owner::Spin, &typeOf<::wxEVT_SPIN_UP>},
    {wxEVT_SPIN_DOWN, Owner::Spin, &typeOf<::wxEVT_SPIN_DOWN>},
    {wxEVT_SPIN, Owner::Spin, &typeOf<::wxEVT_SPIN>},
};

// Compares the rows by their number alone and yields a copy of the lowest and of the highest row,
// all at compile time. The bounds therefore follow the table by themselves when rows are added or
// removed.
constexpr auto kNumberRange = std::ranges::minmax(kRows, {}, &Row::number);
// Serves as the offset of the index: this number gets slot 0, and every lookup subtracts it first.
constexpr int32_t kFirstNumber = kNumberRange.min.number;
constexpr int32_t kLastNumber = kNumberRange.max.number;
// Both ends are in the range, hence the 1 added: numbers running from 100 to 104 would need 104 -
// 100 + 1 = 5 slots. The size depends on the spread of the numbers, not on how many rows there
// are, so one far-off number would lengthen the whole array.
constexpr size_t kNumberCount = static_cast<size_t>(kLastNumber - kFirstNumber) + 1;
// Marks a slot whose number has no row. It is 255, the largest value of a byte, because 0 is
// already the index of the first row.
constexpr uint8_t kNoRow = std::numeric_limits<uint8_t>::max();
// With the strict comparison the table can hold at most 254 rows, so the last index is 253 and no
// real index can be mistaken for kNoRow. A larger table needs a wider slot type in rowIndex and
// lookUp, and kNoRow widened with it.
static_assert(std::size(kRows) < kNoRow, "a row's index fits in a byte");

// Every factory of the chain asks about the same number as an event passes
// it along, so a byte per number finds its row in one place instead of each
// factory walking a tree of its own.
const std::array<uint8_t, kNumberCount>& rowIndex()
{
    // The lambda runs once, on the first call, and the language makes that first run safe against
    // other threads calling at the same time. Later calls only hand out the finished array, which
    // is const and so needs no lock.
    static const auto index = [] {
        std::array<uint8_t, kNumberCount> built;
        // The array starts with indeterminate bytes, so it must be filled before the loop reads
        // any slot. Filling with zeros would not do: each gap would then point at row 0.
        built.fill(kNoRow);
        for (size_t row = 0; row < std::size(kRows); ++row) {
            // The difference cannot be negative or pass the end, as kFirstNumber and kLastNumber
            // were taken from these same rows.
            uint8_t& slot = built[static_cast<size_t>(kRows[row].number - kFirstNumber)];
            // Keeps the first row of a number that occurs twice. The later row is then never
            // found, and its owner gets 0 for that number.
            if (slot == kNoRow)
                slot = static_cast<uint8_t>(row);
        }
        return built;
    }();
    return index;
}

// The one lookup behind all the map functions. The result is the toolkit's current type, or 0 in
// four cases: the number lies outside the table's range, it falls in a gap, its row belongs to
// another owner, or its row has no type on this platform.
int32_t lookUp(Owner owner, int32_t number)
{
    // Must come before the subtraction below: a number under kFirstNumber would give a negative
    // difference, which turns into a huge index once cast to size_t, and the array's operator[]
    // does no range check.
    if (number < kFirstNumber || number > kLastNumber)
        return 0;
    const uint8_t row = rowIndex()[static_cast<size_t>(number - kFirstNumber)];
    // Tested before kRows is touched, since 255 is a marker and lies past the table's end.
    if (row == kNoRow)
        return 0;
    const Row& found = kRows[row];
    // The pointer is tested before the call because the power rows hold null. So
    // wxEVT_POWER_RESUME passes the owner test for Core and still gives 0.
    return found.owner == owner && found.type ? found.type() : 0;
}

}  // namespace

// Serves both the core and the mouse factory, which test the number themselves before they ask;
// the owner alone does not tell the two apart.
int32_t mapEventType(int32_t number) { return lookUp(Owner::Core, number); }
// Covers a menu opening, closing and highlighting. Choosing an item is a Core row, so
// wxEVT_COMMAND_MENU_SELECTED gives 0 here.
int32_t mapMenuEventType(int32_t number) { return lookUp(Owner::Menu, number); }
int32_t mapToolBarEventType(int32_t number)
{
    // The menu command's single row belongs to Core, so a plain ToolBar lookup would give 0 for
    // it. Asking as Core for this one number yields ::wxEVT_MENU, the type the toolkit also uses
    // for a click on a tool; other Core numbers still give 0 here.
    return number == wxEVT_COMMAND_MENU_SELECTED ? lookUp(Owner::Core, number)
                                                 : lookUp(Owner::ToolBar, number);
}
int32_t mapTimerEventType(int32_t number) { return lookUp(Owner::Timer, number); }
int32_t mapTaskBarIconEventType(int32_t number) { return lookUp(Owner::TaskBarIcon, number); }
int32_t mapButtonEventType(int32_t number) { return lookUp(Owner::Button, number); }
int32_t mapCheckBoxEventType(int32_t number) { return lookUp(Owner::CheckBox, number); }
// Answers for the three spin numbers only; a scroll number such as wxEVT_SCROLL_LINEUP belongs to
// Core and gives 0.
int32_t mapSpinEventType(int32_t number) { return lookUp(Owner::Spin, number); }
int32_t mapChoiceEventType(int32_t number) { return lookUp(Owner::Choice, number); }
int32_t mapListBoxEventType(int32_t number) { return lookUp(Owner::ListBox, number); }
// Copy, cut and paste are Core rows despite their TEXT names, so this map gives 0 for them.
int32_t mapTextCtrlEventType(int32_t number) { return lookUp(Owner::TextCtrl, number); }
int32_t mapListEventType(int32_t number) { return lookUp(Owner::List, number); }
int32_t mapNotebookEventType(int32_t number) { return lookUp(Owner::Notebook, number); }

}  // namespace gui
