// Every row of the event-number table: the toolkit type of each number, the
// factory that owns it and the wrapper class it builds.

#include "gui/core/CoreEvents.h"
#include "gui/core/CoreModule.h"
#include "gui/core/CustomEvents.h"
#include "gui/core/EventTypeMap.h"
#include "gui/core/TCoreEventFactory.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/wxMouseEvent.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/WindowModule.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/listbase.h>
#include <wx/notebook.h>
#include <wx/taskbar.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Map = int32_t (*)(int32_t);

// The wrapper class a core or mouse row builds; the other rows' factories
// belong to their modules, whose tests check their classes.
enum class Builds { Other, Command, Key, Scroll, ScrollWin, Size, Move, Activate, Power,
                    Iconize, Paint, ContextMenu, InitDialog, Mouse };

// A row covers numbers that share an owner and a class, and the loops below pass `number - first`
// to `toolkitType`. So the tags given to `nth` must be as many as the run is long and in ascending
// number order: in {4, 5} number 4 is index 0, `wxEVT_LISTBOX`, and 5 is index 1,
// `wxEVT_LISTBOX_DCLICK`.
struct Row {
    // Both ends belong to the run, and `first` is the smaller number for negative runs too: in
    // {-8, -7} the tag for -8, `wxEVT_TEXT_ENTER`, comes first.
    int32_t first;
    int32_t last;  // a run of numbers in the table
    ::wxEventType (*toolkitType)(int32_t number);  // 0: none on this platform
    // A plain mapping function, so ownership can be checked without a factory. A row holds one
    // owner, which is why 9, answered by the core and the tool bar, takes two rows.
    Map owner;
    // `Other` also makes a demand: the core and mouse factories must then build nothing. It
    // appears on some rows owned by `gui::mapEventType` as well, such as 112 and 230.
    Builds builds;
};

// The tags are references because the toolkit's event types are objects whose numbers are handed
// out at run time, so their values can't be template arguments. `const auto&` lets tags of
// different event classes stand in one list.
template <const auto&... tags>
::wxEventType nth(int32_t index)
{
    // The tags turn into numbers here, at the call, when the toolkit has already numbered them. A
    // copy made during static initialisation could still read zeros.
    const ::wxEventType types[] = {tags...};
    // The index isn't checked; a run longer than its tag list would read past the array.
    return types[index];
}

::wxEventType none(int32_t) { return 0; }

// `toolkitType` takes the index inside the run.
const std::vector<Row>& rows()
{
    // Built at the first call and then shared by the tests that walk it.
    static const std::vector<Row> table = {
        {1, 1, nth<wxEVT_BUTTON>, gui::mapButtonEventType, Builds::Other},
        {2, 2, nth<wxEVT_CHECKBOX>, gui::mapCheckBoxEventType, Builds::Other},
        {3, 3, nth<wxEVT_CHOICE>, gui::mapChoiceEventType, Builds::Other},
        {4, 5, nth<wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK>, gui::mapListBoxEventType, Builds::Other},
        {9, 9, nth<wxEVT_MENU>, gui::mapEventType, Builds::Command},
        {9, 9, nth<wxEVT_MENU>, gui::mapToolBarEventType, Builds::Command},
        {10, 10, nth<wxEVT_SLIDER>, gui::mapEventType, Builds::Command},
        {13, 13, nth<wxEVT_SCROLLBAR>, gui::mapEventType, Builds::Command},
        {506, 506, nth<wxEVT_COMMAND_ENTER>, gui::mapEventType, Builds::Command},
        {16, 17, nth<wxEVT_TOOL_RCLICKED, wxEVT_TOOL_ENTER>, gui::mapToolBarEventType, Builds::Other},
        {80, 80, nth<wxEVT_TIMER>, gui::mapTimerEventType, Builds::Other},
        {100, 111, nth<wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                       wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_ENTER_WINDOW,
                       wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK,
                       wxEVT_RIGHT_DCLICK>, gui::mapEventType, Builds::Mouse},
        {112, 113, nth<wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS>, gui::mapEventType, Builds::Other},
        {115, 115, nth<wxEVT_MOUSEWHEEL>, gui::mapEventType, Builds::Mouse},
        {212, 212, nth<wxEVT_CHAR>, gui::mapEventType, Builds::Key},
        {215, 216, nth<wxEVT_KEY_DOWN, wxEVT_KEY_UP>, gui::mapEventType, Builds::Key},
        {230, 230, nth<wxEVT_SET_CURSOR>, gui::mapEventType, Builds::Other},
        {300, 308, nth<wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                       wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                       wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                       wxEVT_SCROLL_CHANGED>, gui::mapEventType, Builds::Scroll},
        {320, 327, nth<wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                       wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                       wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE>,
         gui::mapEventType, Builds::ScrollWin},
        {400, 400, nth<wxEVT_SIZE>, gui::mapEventType, Builds::Size},
        {401, 401, nth<wxEVT_MOVE>, gui::mapEventType, Builds::Move},
        {402, 404, nth<wxEVT_CLOSE_WINDOW, wxEVT_END_SESSION, wxEVT_QUERY_END_SESSION>,
         gui::mapEventType, Builds::Other},
        {405, 405, nth<wxEVT_ACTIVATE_APP>, gui::mapEventType, Builds::Activate},
        {409, 409, nth<wxEVT_ACTIVATE>, gui::mapEventType, Builds::Activate},
        {406, 408, none, gui::mapEventType, Builds::Power},
        {-444, -444, none, gui::mapEventType, Builds::Power},
        {413, 413, nth<wxEVT_ICONIZE>, gui::mapEventType, Builds::Iconize},
        {417, 417, nth<wxEVT_PAINT>, gui::mapEventType, Builds::Paint},
        {418, 418, nth<wxEVT_ERASE_BACKGROUND>, gui::mapEventType, Builds::Other},
        {421, 423, nth<wxEVT_MENU_OPEN, wxEVT_MENU_CLOSE, wxEVT_MENU_HIGHLIGHT>,
         gui::mapMenuEventType, Builds::Other},
        {424, 424, nth<wxEVT_CONTEXT_MENU>, gui::mapEventType, Builds::ContextMenu},
        {438, 438, nth<wxEVT_INIT_DIALOG>, gui::mapEventType, Builds::InitDialog},
        {439, 440, nth<wxEVT_IDLE, wxEVT_UPDATE_UI>, gui::mapEventType, Builds::Other},
        {444, 446, nth<wxEVT_TEXT_COPY, wxEVT_TEXT_CUT, wxEVT_TEXT_PASTE>, gui::mapEventType,
         Builds::Other},
        {700, 705, nth<wxEVT_LIST_BEGIN_DRAG, wxEVT_LIST_BEGIN_RDRAG, wxEVT_LIST_BEGIN_LABEL_EDIT,
                       wxEVT_LIST_END_LABEL_EDIT, wxEVT_LIST_DELETE_ITEM,
                       wxEVT_LIST_DELETE_ALL_ITEMS>, gui::mapListEventType, Builds::Other},
        {708, 721, nth<wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_KEY_DOWN,
                       wxEVT_LIST_INSERT_ITEM, wxEVT_LIST_COL_CLICK, wxEVT_LIST_ITEM_RIGHT_CLICK,
                       wxEVT_LIST_ITEM_MIDDLE_CLICK, wxEVT_LIST_ITEM_ACTIVATED,
                       wxEVT_LIST_CACHE_HINT, wxEVT_LIST_COL_RIGHT_CLICK,
                       wxEVT_LIST_COL_BEGIN_DRAG, wxEVT_LIST_COL_DRAGGING,
                       wxEVT_LIST_COL_END_DRAG, wxEVT_LIST_ITEM_FOCUSED>,
         gui::mapListEventType, Builds::Other},
        {802, 803, nth<wxEVT_NOTEBOOK_PAGE_CHANGED, wxEVT_NOTEBOOK_PAGE_CHANGING>,
         gui::mapNotebookEventType, Builds::Other},
        {1550, 1556, nth<wxEVT_TASKBAR_MOVE, wxEVT_TASKBAR_LEFT_DOWN, wxEVT_TASKBAR_LEFT_UP,
                         wxEVT_TASKBAR_RIGHT_DOWN, wxEVT_TASKBAR_RIGHT_UP,
                         wxEVT_TASKBAR_LEFT_DCLICK, wxEVT_TASKBAR_RIGHT_DCLICK>,
         gui::mapTaskBarIconEventType, Builds::Other},
        {-8, -7, nth<wxEVT_TEXT_ENTER, wxEVT_TEXT>, gui::mapTextCtrlEventType, Builds::Other},
        {-14, -13, nth<wxEVT_TEXT_MAXLEN, wxEVT_TEXT_URL>, gui::mapTextCtrlEventType, Builds::Other},
        {-303, -302, nth<wxEVT_SPIN_DOWN, wxEVT_SPIN_UP>, gui::mapSpinEventType, Builds::Other},
        {-306, -306, nth<wxEVT_SPIN>, gui::mapSpinEventType, Builds::Other},
    };
    return table;
}

// `EveryNumberMapsThroughItsOwnerOnly` counts how many of these functions claim a number. A
// mapping function left out of the list can't be caught claiming a number that belongs to another,
// so a new one has to be added here.
const std::vector<Map>& allMaps()
{
    static const std::vector<Map> maps = {
        gui::mapEventType, gui::mapMenuEventType, gui::mapToolBarEventType,
        gui::mapTimerEventType, gui::mapTaskBarIconEventType, gui::mapButtonEventType,
        gui::mapCheckBoxEventType, gui::mapSpinEventType, gui::mapChoiceEventType,
        gui::mapListBoxEventType, gui::mapTextCtrlEventType, gui::mapListEventType,
        gui::mapNotebookEventType};
    return maps;
}

// Compares exact classes: an event of a class derived from the expected one fails as well, which a
// dynamic_cast would let through.
bool builtRightClass(Builds builds, const gui::wxEvent& event)
{
    // Through a reference to a polymorphic class, typeid gives the class of the object itself, not
    // `gui::wxEvent`.
    const std::type_info& actual = typeid(event);
    switch (builds) {
    case Builds::Command: return actual == typeid(gui::wxCommandEvent);
    case Builds::Key: return actual == typeid(gui::wxKeyEvent);
    case Builds::Scroll: return actual == typeid(gui::wxScrollEvent);
    case Builds::ScrollWin: return actual == typeid(gui::wxScrollWinEvent);
    case Builds::Size: return actual == typeid(gui::wxSizeEvent);
    case Builds::Move: return actual == typeid(gui::wxMoveEvent);
    case Builds::Activate: return actual == typeid(gui::wxActivateEvent);
    case Builds::Power: return actual == typeid(gui::wxPowerEvent);
    case Builds::Iconize: return actual == typeid(gui::wxIconizeEvent);
    case Builds::Paint: return actual == typeid(gui::wxPaintEvent);
    case Builds::ContextMenu: return actual == typeid(gui::wxContextMenuEvent);
    case Builds::InitDialog: return actual == typeid(gui::wxInitDialogEvent);
    case Builds::Mouse: return actual == typeid(gui::wxMouseEvent);
    // Reached only if the core or mouse factory built an event for a row that is neither's, so the
    // answer after the switch is false. With no default label, a compiler that warns about
    // switches can point out an enumerator without a case.
    case Builds::Other: break;
    }
    return false;
}

// The chain's own factory of type F.
template <class F>
rt::Ref<gui::TEventFactory> inChain()
{
    // Follows `_succ` from the head and returns the first match, so the tests work on the
    // linked-in object and don't make a second factory, which would join the chain itself.
    for (rt::Ref<gui::TEventFactory> f = gui::TEventFactory::head(); f; f = f->_succ)
        if (rt::isA<F>(f))
            return f;
    // An empty reference tells the caller that no such factory is linked in; `SetUp` turns that
    // into a failure.
    return {};
}

class EventTable : public testing::Test {
protected:
    // Runs before each test of the fixture, so the module functions are called several times in
    // one process. They must not link a second copy of a factory: two copies would both answer a
    // number, and the chain test allows one answer, or two for 9.
    void SetUp() override
    {
        // Every module that links a factory in joins here.
        gui::coreModuleInit();
        gui::windowModuleInit();
        gui::menuModuleInit();
        gui::timerModuleInit();
        // The lookups come after the module calls because `inChain` finds only what is already
        // linked in.
        core = inChain<gui::TCoreEventFactory>();
        mouse = inChain<gui::TMouseEventFactory>();
        // A fatal failure in `SetUp` makes the test framework skip the test body, so the bodies
        // use `core` and `mouse` without checking them.
        ASSERT_TRUE(core && mouse);
    }
    rt::Ref<gui::TEventFactory> core;
    rt::Ref<gui::TEventFactory> mouse;
};

// Checks each number in three stages: the bare mapping functions, then the core and mouse
// factories asked directly, then the lookup through the chain. For 5, only the list box function
// answers, and both factories return nothing.
TEST_F(EventTable, EveryNumberMapsThroughItsOwnerOnly)
{
    ::wxCommandEvent anyNative;
    for (const Row& row : rows()) {
        for (int32_t number = row.first; number <= row.last; ++number) {
            // Names the number in a failure message, since the same checks run for the whole
            // table.
            SCOPED_TRACE("event number " + std::to_string(number));
            // The position inside the run picks the tag: 103 in the run from 100 is index 3,
            // `wxEVT_MIDDLE_UP`.
            const int32_t expected = row.toolkitType(number - row.first);
            EXPECT_EQ(row.owner(number), expected);
            int answering = 0;
            // Zero is a mapping function's way of saying the number isn't its own, so the non-zero
            // answers are counted.
            for (Map map : allMaps())
                answering += map(number) != 0 ? 1 : 0;
            // 9 belongs to the core and the tool bar; power numbers to nobody here.
            EXPECT_EQ(answering, expected == 0 ? 0 : number == 9 ? 2 : 1);

            // A new record for each number. Only `eventType` is filled in, as the choice of
            // factory and class has to follow from that number alone.
            auto record = rt::make<gui::TEventHandler>();
            record->eventType = number;
            // The same native command event is passed for every row, mouse and paint rows
            // included. That is enough because the checks read only the wrapper's class and its
            // number, nothing taken from the native event.
            rt::Ref<gui::wxEvent> fromCore = core->CreateEvent(&anyNative, record);
            rt::Ref<gui::wxEvent> fromMouse = mouse->CreateEvent(&anyNative, record);
            // Ownership follows `builds`, not `owner`: the focus numbers 112 and 113 map through
            // `gui::mapEventType`, yet the core factory must not build them.
            const bool coreOwns = row.builds != Builds::Other && row.builds != Builds::Mouse;
            const bool mouseOwns = row.builds == Builds::Mouse;
            EXPECT_EQ(static_cast<bool>(fromCore), coreOwns);
            EXPECT_EQ(static_cast<bool>(fromMouse), mouseOwns);
            // Zero has two readings here: the number isn't this factory's, or it is a power
            // number, which the core builds although it has no toolkit type.
            EXPECT_EQ(core->GetEventType(number), coreOwns ? expected : 0);
            EXPECT_EQ(mouse->GetEventType(number), mouseOwns ? expected : 0);
            // At most one of the two should be set, so taking the core's event first hides
            // nothing; the checks above have already compared both with the row.
            if (rt::Ref<gui::wxEvent> built = fromCore ? fromCore : fromMouse) {
                EXPECT_TRUE(builtRightClass(row.builds, *built));
                // The wrapper reports the table's number, not the toolkit's type.
                EXPECT_EQ(built->GetEventType(), number);
            }
            // Rows of the other modules are left to the chain test below. A number without a
            // toolkit type comes back unchanged: 406 gives 406, while 9 gives the value of
            // `wxEVT_MENU`.
            if (coreOwns || mouseOwns) {
                EXPECT_EQ(gui::TEventFactory::nativeEventType(number),
                          expected != 0 ? expected : number);
            }
        }
    }
}

// Whatever factories the modules have linked in so far: each number is
// answered by its own factory only, with the toolkit's type, and only that
// factory builds its event.
TEST_F(EventTable, FactoriesInTheChainAnswerOnlyTheirOwnNumbers)
{
    ::wxCommandEvent anyNative;
    for (const Row& row : rows()) {
        for (int32_t number = row.first; number <= row.last; ++number) {
            SCOPED_TRACE("event number " + std::to_string(number));
            const int32_t expected = row.toolkitType(number - row.first);
            auto record = rt::make<gui::TEventHandler>();
            record->eventType = number;
            int answering = 0;
            // Asks the whole chain and doesn't stop at the first answer, so a second factory
            // claiming the same number is noticed.
            for (auto f = gui::TEventFactory::head(); f; f = f->_succ) {
                int32_t type = f->GetEventType(number);
                rt::Ref<gui::wxEvent> built = f->CreateEvent(&anyNative, record);
                if (type == 0) {
                    // Only the power numbers are built without a toolkit type.
                    EXPECT_TRUE(!built || expected == 0) << typeid(*f).name();
                    // A factory that reports no type isn't counted, even when it builds a power
                    // event.
                    continue;
                }
                ++answering;
                EXPECT_EQ(type, expected) << typeid(*f).name();
                // Fatal, because the next check dereferences `built`; a failure ends the whole
                // test, not just this number.
                ASSERT_TRUE(built) << typeid(*f).name();
                EXPECT_EQ(built->GetEventType(), number);
            }
            // Only an upper bound, since a row's factory may not be in the chain. The two allowed
            // for 9 are the core's and the tool bar's.
            EXPECT_LE(answering, number == 9 ? 2 : 1);
            if (answering > 0) {
                // Asked only when some factory answered; otherwise the lookup would give the
                // number itself and not the toolkit's type. For 9 both owners give the same type,
                // so their order in the chain doesn't matter.
                EXPECT_EQ(gui::TEventFactory::nativeEventType(number), expected);
            }
        }
    }
}

TEST_F(EventTable, NumbersOutsideTheTableBelongToNobody)
{
    // Numbers from the gaps between runs, such as 114 between focus and mouse wheel and 706 and
    // 707 between the two list runs, along with zero, some negatives and the first custom number.
    for (int32_t number : {0, 6, 7, 8, 11, 12, 14, 15, 18, 114, 706, 707, 12000, -100, -300}) {
        SCOPED_TRACE("event number " + std::to_string(number));
        for (Map map : allMaps())
            EXPECT_EQ(map(number), 0);
        // With no owner the number passes through as it is. That holds for 12000 too: custom types
        // come from `customEventType`, not from this lookup.
        EXPECT_EQ(gui::TEventFactory::nativeEventType(number), number);
    }
}

// A factory of the test's own for numbers no module uses; it stays in the
// chain for the rest of the run and answers nothing else.
class ProbeFactory : public gui::TEventFactory {
public:
    // Nothing here links the object in, yet the test below expects it to answer at once: making a
    // factory is enough to put it in the chain.
    explicit ProbeFactory(std::vector<int32_t> numbers) : numbers(std::move(numbers)) {}

    rt::Ref<gui::wxEvent> CreateEvent(void* nativeEvent,
                                      const rt::Ref<gui::TEventHandler>& record) override
    {
        // An empty reference means the number isn't this factory's, and the search goes on to the
        // next one.
        if (std::find(numbers.begin(), numbers.end(), record->eventType) == numbers.end())
            return {};
        // Counts events built, not questions asked, so the test can tell which of two probes
        // supplied an event.
        ++built;
        return gui::wxEvent::createFor<gui::wxEvent>(nativeEvent, record);
    }
    // Claims no toolkit type, so a probe that stays in the chain doesn't change what
    // `nativeEventType` gives for the table's numbers.
    int32_t GetEventType(int32_t) override { return 0; }

    std::vector<int32_t> numbers;
    int built = 0;
};

// A record's events come from the first factory of the chain that answers its
// number, also after its first event: a factory linked in later that answers
// it takes over, and a record given another number is asked about that one.
TEST(FactoryChain, EachEventComesFromTheFirstFactoryThatAnswers)
{
    // This test has no fixture, so it starts the core module itself.
    gui::coreModuleInit();
    auto older = rt::make<ProbeFactory>(std::vector<int32_t>{7101, 7102});
    int calls = 0;
    auto record = rt::make<gui::TEventHandler>();
    record->eventType = 7101;
    // Counts the events that reach the record. It refers to the local `calls`, so the record must
    // not be used after this test.
    record->callback = [&](const rt::Ref<gui::wxEvent>&) { ++calls; return 0; };
    ::wxCommandEvent native;

    gui::TEventHandler::eventCallback(&native, record);
    // A second event on the same record has to be built anew, which brings `older` to 2.
    gui::TEventHandler::eventCallback(&native, record);
    EXPECT_EQ(older->built, 2);

    // Made later, so it is asked before `older`. It knows only 7101.
    auto newer = rt::make<ProbeFactory>(std::vector<int32_t>{7101});
    // The record has already had two events from `older`. If it held on to that factory, `older`
    // would reach 3 and `newer` would stay at 0.
    gui::TEventHandler::eventCallback(&native, record);
    EXPECT_EQ(newer->built, 1);
    EXPECT_EQ(older->built, 2);

    record->eventType = 7102;
    // `newer` declines 7102, so the search goes on to `older`, which builds its third event.
    gui::TEventHandler::eventCallback(&native, record);
    EXPECT_EQ(older->built, 3);
    record->eventType = 7103;  // nobody's
    gui::TEventHandler::eventCallback(&native, record);
    // Two events from `older`, one from `newer`, then one more from `older`: four calls. For 7103
    // no event is built, so the callback isn't run.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(older->built + newer->built, 4);
}

TEST(CustomEvents, NumbersCountFromTwelveThousandAndKeepTheirType)
{
    int32_t first = gui::wxNewEventType();
    // Only a lower bound, because the counter is shared by the whole process and other code may
    // have taken numbers before this test. The next two checks count from whatever came back.
    EXPECT_GE(first, 12000);
    EXPECT_EQ(gui::wxNewEventType(), first + 1);
    EXPECT_EQ(gui::wxNewEventType(), first + 2);

    int32_t type = gui::customEventType(12000);
    EXPECT_NE(type, 0);
    // Asking again must give the same type, or a handler bound under the first answer would miss
    // events sent under the second.
    EXPECT_EQ(gui::customEventType(12000), type);
    EXPECT_NE(gui::customEventType(12001), type);
    // Even a number the factories know gets a type of its own here.
    EXPECT_NE(gui::customEventType(9), gui::mapEventType(9));
}

}  // namespace
