// Connecting handler functions and dispatching native events to them, on a
// native handler of our own (no window needed).

#include "gui/core/CoreEvents.h"
#include "gui/core/CoreModule.h"
#include "gui/core/wxEvtHandler.h"
#include "gui/core/wxMouseEvent.h"

#include <gtest/gtest.h>
#include <wx/event.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Connects C++ functions to a gui handler and feeds native events to the toolkit handler behind
// it. Connecting leaves records in handler->events under keys made of id, last id and event
// number, such as "102.108.9"; send then runs ProcessEvent, which reaches the functions of the
// matching records. The recorder function notes each event in seen, and the tests compare that
// list, the keys and the handled result. The fixture makes the native handler before each test and
// deletes it afterwards.
struct Seen {
    int32_t eventType;
    int32_t id;
    rt::Ref<gui::wxEvtHandler> parent;
    rt::Ref<gui::wxEvtHandler> sink;
    bool isMouse;
};

class Connections : public testing::Test {
protected:
    void SetUp() override
    {
        gui::coreModuleInit();
        handler = rt::make<gui::wxEvtHandler>();
        handler->CreateHandler();
    }
    void TearDown() override
    {
        // The fixture deletes the native handler itself; a null pointer means there is none left
        // to delete.
        if (handler->wxObjectPtr)
            delete native();
    }

    ::wxEvtHandler* native() const
    {
        return dynamic_cast<::wxEvtHandler*>(handler->nativeAs<::wxObject>());
    }

    // A handler function that notes what it was given and skips when asked.
    gui::EventFunction recorder(bool skip = false)
    {
        // The function holds the fixture's address, so it must not be called after the test has
        // ended. It copies the event's values into seen, which lets the tests look at them once
        // the dispatch is over.
        return [this, skip](const rt::Ref<gui::wxEvent>& event) {
            seen.push_back({event->GetEventType(), event->GetId(), event->parent, event->sink,
                            rt::isA<gui::wxMouseEvent>(event)});
            if (skip)
                event->Skip(1);
            return 0;
        };
    }

    // ProcessEvent wants a modifiable event, which a temporary cannot be bound to; the named
    // parameter lets tests write one in place. True means that a function handled the event
    // without skipping it.
    bool send(::wxEvent&& event) { return native()->ProcessEvent(event); }
    bool sendMenu(int id) { return send(::wxCommandEvent(wxEVT_MENU, id)); }

    std::vector<std::string> keys() const
    {
        // Keys come in the order of the events container. The tests compare them with text in
        // sorted order, where "102.108.9" stands before "5006.-1.9".
        std::vector<std::string> result;
        for (const auto& [key, record] : handler->events)
            result.push_back(rt::toUtf8(key));
        return result;
    }

    rt::Ref<gui::wxEvtHandler> handler;
    std::vector<Seen> seen;
};

TEST_F(Connections, AllMouseEventsMakeThirteenRecordsAndArriveAsMouseEvents)
{
    // The one number -100 stands for the whole mouse group and is split into a record per member,
    // so no record is kept under -100 itself. Without an id the key begins with "xx", as in
    // "xx.-1.107", while the record's id is 0.
    handler->ConnectAny(-100, recorder(), {}, {});
    std::vector<std::string> expected;
    for (int n : {107, 108, 100, 101, 109, 102, 103, 110, 104, 105, 111, 106, 115})
        expected.push_back("xx.-1." + std::to_string(n));
    std::vector<std::string> actual = keys();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);
    for (const auto& [key, record] : handler->events)
        EXPECT_EQ(record->id, 0) << rt::toUtf8(key);

    EXPECT_TRUE(send(::wxMouseEvent(wxEVT_LEFT_DOWN)));
    EXPECT_TRUE(send(::wxMouseEvent(wxEVT_LEFT_UP)));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].eventType, 100);
    EXPECT_EQ(seen[1].eventType, 101);
    EXPECT_TRUE(seen[0].isMouse);

    // One toolkit connection per member, each to its own type.
    seen.clear();
    // The order here must match the numbers expected below: the first type arrives as 100, the
    // second as 101, and the last, the wheel, as 115.
    const ::wxEventType types[] = {
        wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
        wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DCLICK,
        wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_MOUSEWHEEL};
    for (::wxEventType type : types)
        send(::wxMouseEvent(type));
    std::vector<int32_t> numbers;
    for (const Seen& s : seen)
        numbers.push_back(s.eventType);
    EXPECT_EQ(numbers, (std::vector<int32_t>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                                             110, 111, 115}));
}

TEST_F(Connections, OnlyConnectAnyExpandsTheMouseGroup)
{
    handler->Connect(7, -100, recorder(), {}, {});
    // Connect keeps -100 as a plain number in a single record, so a left click finds no function.
    EXPECT_EQ(keys(), std::vector<std::string>{"7.-1.-100"});
    EXPECT_EQ(handler->events.begin()->second->eventType, -100);
    EXPECT_FALSE(send(::wxMouseEvent(wxEVT_LEFT_DOWN)));
    EXPECT_TRUE(seen.empty());

    handler->Connect(7, -300, recorder(), {}, {});
    // The group -300 is split by Connect as well: its nine records join the one already there.
    EXPECT_EQ(handler->events.size(), 1u + 9u);
    EXPECT_TRUE(handler->events.count(u"7.-1.308"));
}

struct IdCase {
    int menuId;
    const char* expected;  // which connection hears it
};

// Joins the handler fixture to a parameter, so each IdCase runs on a fresh handler with its own
// two connections.
class IdRanges : public Connections, public testing::WithParamInterface<IdCase> {};

TEST_P(IdRanges, OneIdAndRangeHearOnlyTheirIds)
{
    std::string heard;
    handler->Connect(5006, 9, [&](const rt::Ref<gui::wxEvent>&) { heard += "f"; return 0; }, {}, {});
    handler->ConnectRange(102, 108, 9, [&](const rt::Ref<gui::wxEvent>&) { heard += "g"; return 0; }, {}, {});
    // A single id has -1 in the place where a range has its last id.
    EXPECT_EQ(keys(), (std::vector<std::string>{"102.108.9", "5006.-1.9"}));
    sendMenu(GetParam().menuId);
    EXPECT_EQ(heard, GetParam().expected);
}

// Both ends of the range 102 to 108 belong to it, while 101 and 110 lie outside and reach nobody.
// 5006 is heard by the single connection alone.
INSTANTIATE_TEST_SUITE_P(Menu, IdRanges, testing::Values(
    IdCase{105, "g"}, IdCase{102, "g"}, IdCase{108, "g"}, IdCase{5006, "f"},
    IdCase{110, ""}, IdCase{101, ""}));

TEST_F(Connections, EventIsHandledUnlessTheHandlerSkips)
{
    handler->ConnectNoId(9, recorder(), {});
    EXPECT_TRUE(sendMenu(1));

    // Connecting the same number without an id again replaces the first record, so the second
    // event reaches only the skipping function. That is why seen holds two entries and not three.
    handler->ConnectNoId(9, recorder(/*skip=*/true), {});
    EXPECT_FALSE(sendMenu(1));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].eventType, 9);
}

TEST_F(Connections, NullSinkMeansTheConnectedWrapper)
{
    auto sink = rt::make<gui::wxEvtHandler>();
    // Both functions skip, otherwise the first to run would end the dispatch and the other would
    // never be seen.
    handler->ConnectNoId(9, recorder(true), {});
    handler->Connect(3, 9, recorder(true), {}, sink);
    sendMenu(3);
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen)
        EXPECT_EQ(s.parent.get(), handler.get());
    // The later connection runs first; either way each has its own sink.
    int withSink = seen[0].sink == sink ? 0 : 1;
    EXPECT_EQ(seen[withSink].sink.get(), sink.get());
    EXPECT_EQ(seen[1 - withSink].sink.get(), handler.get());
}

TEST_F(Connections, ReplacedRecordIsNeverCalledAndLetsGoOfItsData)
{
    auto oldData = rt::make<rt::Object>();
    int oldCalls = 0;
    int newCalls = 0;
    handler->ConnectNoId(9, [&](const rt::Ref<gui::wxEvent>&) { return ++oldCalls; }, oldData);
    handler->ConnectNoId(9, [&](const rt::Ref<gui::wxEvent>&) { return ++newCalls; }, {});
    // Only the local variable still holds the data, so the replaced record has given up its
    // reference at once and not at the end of the test.
    EXPECT_EQ(oldData->refCount(), 1);
    EXPECT_EQ(handler->events.size(), 1u);
    EXPECT_TRUE(sendMenu(1));
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(Connections, HandlerMayFreeItsOwnConnectionsWhileDispatching)
{
    int calls = 0;
    handler->ConnectNoId(9, [&](const rt::Ref<gui::wxEvent>& event) {
        ++calls;
        // Free empties handler->events while a function from one of those records is still
        // running. The dispatch therefore has to keep the record, with its function and data,
        // until the function returns.
        event->parent->Free();
        return 0;
    }, rt::make<rt::Object>());
    sendMenu(1);
    EXPECT_TRUE(handler->events.empty());
    EXPECT_FALSE(sendMenu(1));  // the stale connection passes the event on
    EXPECT_EQ(calls, 1);
}

TEST_F(Connections, WrapperWithoutNativeHandlerRecordsNothing)
{
    // CreateHandler is not called here, so there is nothing to connect to. The count of 1 below
    // shows that the failed attempt kept no reference to the wrapper either.
    auto loose = rt::make<gui::wxEvtHandler>();
    loose->ConnectAny(-100, recorder(), {}, {});
    EXPECT_TRUE(loose->events.empty());
    EXPECT_EQ(loose->refCount(), 1);
}

TEST_F(Connections, CustomEventsReachNoHandler)
{
    auto event = rt::make<gui::wxCommandEvent>();
    // NewEvent fills the wrapper it is called on and returns that same wrapper, not a second one.
    ASSERT_EQ(event->NewEvent(12000, 4).get(), event.get());
    handler->ConnectNoId(12000, recorder(), {});
    EXPECT_EQ(handler->ProcessEvent(event), 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(event->GetId(), 4);
}

TEST_F(Connections, KeyEventsReadTheNativeModifiers)
{
    std::vector<int32_t> read;
    handler->ConnectNoId(215, [&](const rt::Ref<gui::wxEvent>& event) {
        auto key = rt::cast<gui::wxKeyEvent>(event);
        read.push_back(key->GetModifiers());
        read.push_back(key->HasModifiers());
        return 0;
    }, {});
    ::wxKeyEvent key(wxEVT_KEY_DOWN);
    key.SetControlDown(true);
    key.SetShiftDown(true);
    send(std::move(key));
    // Control counts 2 and Shift 4, which makes 6; the 1 is the answer of HasModifiers.
    EXPECT_EQ(read, (std::vector<int32_t>{6, 1}));
}

TEST(CloseEvent, VetoActsOnlyWhenTheEventCanBeVetoed)
{
    auto record = rt::make<gui::TEventHandler>();
    record->eventType = 402;
    for (bool canVeto : {false, true}) {
        ::wxCloseEvent native(wxEVT_CLOSE_WINDOW);
        native.SetCanVeto(canVeto);
        // The wrapper acts on the native event in place, so native must live at least as long as
        // it is used. Here both last for one pass of the loop.
        auto close = gui::wxCloseEvent::Create(&native, record);
        close->Veto(0x100);  // the low byte only: no veto
        EXPECT_FALSE(native.GetVeto());
        close->Veto(1);  // the toolkit asserts when it cannot be vetoed
        // One check serves both passes: the veto is refused when canVeto is false and taken when
        // it is true.
        EXPECT_EQ(native.GetVeto(), canVeto);
        // The number comes from the record given to Create, not from the native type.
        EXPECT_EQ(close->GetEventType(), 402);
    }
}

TEST_F(Connections, EventObjectIsOnlyARegisteredWrapper)
{
    std::vector<rt::Ref<gui::wxObject>> objects;
    handler->ConnectNoId(9, [&](const rt::Ref<gui::wxEvent>& event) {
        objects.push_back(event->GetEventObject());
        return 0;
    }, {});
    ::wxEvtHandler unregistered;
    ::wxCommandEvent fromOurs(wxEVT_MENU, 1);
    fromOurs.SetEventObject(native());
    ::wxCommandEvent fromOther(wxEVT_MENU, 1);
    // This object is a working toolkit handler, but no wrapper was made for it, so GetEventObject
    // gives the null object instead of making one up.
    fromOther.SetEventObject(&unregistered);
    send(std::move(fromOurs));
    send(std::move(fromOther));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].get(), handler.get());
    EXPECT_FALSE(objects[1]);
}

}  // namespace
