// Windows through their wrappers: lookups, children, sizes and positions,
// overridable centring, capture, value copies, the window event factory and
// close requests.

#include "gui/core/Registry.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxRect.h"
#include "gui/windows/WindowEvents.h"
#include "gui/windows/WindowModule.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxWindow.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/window.h>

#include <cstdint>

namespace {

// The module's own factory: a second one in the chain would answer twice.
template <class F>
rt::Ref<F> chainFactory()
{
    // Follows _succ from the head and returns the first factory of type F. An empty result means
    // there is none, so callers must check it before use.
    for (auto factory = gui::TEventFactory::head(); factory; factory = factory->_succ)
        if (rt::Ref<F> found = rt::cast<F>(factory))
            return found;
    return {};
}

void* nativeOf(const rt::Ref<gui::wxWindow>& window)
{
    return window->wxObjectPtr;
}

// Each test gets a frame of its own from the member initializer, and a test may destroy it early;
// teardown copes with both.
class Windows : public testing::Test {
protected:
    void TearDown() override
    {
        // A cleared pointer means the native frame is already gone, so Destroy is asked for only
        // while it still exists.
        if (frame->wxObjectPtr)
            frame->Destroy();
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    }

    // The child belongs to the frame and is deleted with it, so tests needn't clean it up. An id
    // of -1 lets the toolkit choose one.
    rt::Ref<gui::wxWindow> child(int32_t id = -1, int32_t width = 50, int32_t height = 40)
    {
        return gui::wxWindow::CreateWindow(frame, id, 0, 0, width, height, 0);
    }

    rt::Ref<gui::wxFrame> frame =
        gui::wxFrame::CreateFrame({}, -1, u"windows", 0, 0, 300, 200, 0);
};

TEST_F(Windows, FindGivesTheRegisteredWrapperElseAFreshOne)
{
    rt::Ref<gui::wxWindow> registered = child();
    EXPECT_EQ(gui::wxWindow::_find(nativeOf(registered)).get(), registered.get());
    // A frame comes back as its own wrapper, with its own type.
    rt::Ref<gui::wxWindow> asWindow = gui::wxWindow::_find(nativeOf(frame));
    EXPECT_EQ(asWindow.get(), frame.get());
    EXPECT_TRUE(rt::isA<gui::wxFrame>(asWindow));

    // Made directly through the toolkit, so nothing registers it and each lookup has to build a
    // new wrapper. The frame, as its parent, deletes it.
    auto* plain = new ::wxWindow(frame->nativeAs<::wxWindow>(), wxID_ANY);
    // Converted to wxObject before the type is lost in a void pointer, since that is the address
    // wrappers keep.
    void* plainPtr = static_cast<::wxObject*>(plain);
    rt::Ref<gui::wxWindow> once = gui::wxWindow::_find(plainPtr);
    rt::Ref<gui::wxWindow> twice = gui::wxWindow::_find(plainPtr);
    ASSERT_TRUE(once);
    EXPECT_NE(once.get(), twice.get());
    EXPECT_EQ(once->wxObjectPtr, plainPtr);
    EXPECT_FALSE(gui::findWrapper(plain));

    EXPECT_FALSE(gui::wxWindow::_find(nullptr));
    EXPECT_FALSE(gui::wxWindow::_create(nullptr));
}

TEST_F(Windows, ChildrenAndParentsComeBackAsTheirWrappers)
{
    rt::Ref<gui::wxWindow> lonely = child();
    EXPECT_TRUE(lonely->GetChildren().empty());

    rt::Ref<gui::wxWindow> first = child(1001);
    rt::Ref<gui::wxWindow> grandChild = gui::wxWindow::CreateWindow(first, 1002, 0, 0, 5, 5, 0);
    // Only direct children are listed, in order of creation: lonely, then first. The grandchild is
    // missing from the list.
    gui::wxWindowArray children = frame->GetChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].get(), lonely.get());
    EXPECT_EQ(children[1].get(), first.get());
    EXPECT_EQ(grandChild->GetParent().get(), first.get());
    EXPECT_EQ(grandChild->GetGrandParent().get(), frame.get());
    EXPECT_FALSE(frame->GetParent());
    // The search goes down through all levels: 1002 is a child of first, not of the frame.
    EXPECT_EQ(frame->FindWindow(1002).get(), grandChild.get());
    EXPECT_EQ(gui::wxWindow::FindWindowById(1001, frame).get(), first.get());
    EXPECT_FALSE(frame->GetPrevSiblingWindow());
    EXPECT_FALSE(first->GetPrevSiblingWindow());
    // The window is its own handler while nothing is pushed.
    EXPECT_EQ(first->GetEventHandler().get(), first.get());
}

TEST_F(Windows, DestroyingAWindowFreesItsWrapper)
{
    size_t before = gui::boundCount();
    rt::Ref<gui::wxWindow> doomed = child();
    // The data and the handler give the wrapper something to let go of when its window dies.
    doomed->_data = rt::make<rt::Object>();
    doomed->ConnectNoId(417, [](const rt::Ref<gui::wxEvent>&) { return 0; }, {});
    EXPECT_EQ(gui::boundCount(), before + 1);

    // A child window is deleted at once, unlike a frame, so the checks below need no pumping.
    EXPECT_EQ(doomed->Destroy(), 1);
    EXPECT_EQ(doomed->wxObjectPtr, nullptr);
    EXPECT_TRUE(doomed->events.empty());
    EXPECT_EQ(gui::boundCount(), before);
    // A freed wrapper reaches no toolkit code.
    EXPECT_EQ(doomed->Show(1), 0);
    EXPECT_FALSE(doomed->GetParent());
    EXPECT_TRUE(doomed->GetChildren().empty());
}

TEST_F(Windows, ShowAndHideAnswerWhetherTheStateChanged)
{
    // A new frame starts hidden, so the first Show changes something and answers 1, while
    // repeating it answers 0.
    EXPECT_EQ(frame->Show(1), 1);
    EXPECT_EQ(frame->Show(1), 0);
    EXPECT_EQ(frame->IsShown(), 1);
    EXPECT_EQ(frame->Hide(), 1);
    EXPECT_EQ(frame->Hide(), 0);
    // 256 is 0x100, whose low byte is 0, so this asks to hide a frame that is already hidden.
    EXPECT_EQ(frame->Show(256), 0);  // the low byte: still hidden
}

TEST_F(Windows, SetPositionSizesToTheBestSizeWhileMoveKeepsTheSize)
{
    rt::Ref<gui::wxWindow> window = gui::wxWindow::CreateWindow(frame, -1, 10, 10, 120, 90, 0);
    window->SetMinSize(40, 30);  // what the toolkit then takes as the best size
    int32_t x = 0, y = 0, width = 0, height = 0;

    window->Move(40, 30);
    window->GetRect(x, y, width, height);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 90);

    // No size is passed, yet the window shrinks from 120 by 90 to the 40 by 30 set above; callers
    // that want to keep the size must use Move.
    window->SetPosition(5, 6);
    window->GetRect(x, y, width, height);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);

    // Given only a width and a height, SetSize leaves the position at 5, 6.
    window->SetSize(70, 50);
    window->GetRect(x, y, width, height);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(width, 70);
    EXPECT_EQ(height, 50);

    rt::Ref<gui::wxRect> rect = window->GetRectRect();
    EXPECT_EQ(rect->GetWidth(), 70);
    EXPECT_EQ(rect->GetX(), 5);
}

// A window class that centres itself its own way.
class CentringWindow : public gui::wxWindow {
public:
    // Only records the direction and moves nothing, so the test can tell that this override was
    // reached.
    int32_t Centre(int32_t direction) override
    {
        centred = direction;
        return 0;
    }
    int32_t CentreOnParent(int32_t direction) override
    {
        centredOnParent = direction;
        return 0;
    }
    // Both records start at 0, which is neither of the directions passed by the test, so 0 means
    // the override never ran.
    int32_t centred = 0;
    int32_t centredOnParent = 0;
};

TEST_F(Windows, CenterRunsTheClassesOwnCentre)
{
    // CreateWindow would make a plain wxWindow wrapper, so the subclass is made first and then
    // given its native window by CreateWin.
    auto window = rt::make<CentringWindow>();
    window->CreateWin(frame, -1, 0, 0, 10, 10, 0);
    // Center must go through the virtual Centre, and CenterOnParent through CentreOnParent. The
    // different values, 4 and 8, would show up a mix-up between the two.
    window->Center(4);
    window->CenterOnParent(8);
    EXPECT_EQ(window->centred, 4);
    EXPECT_EQ(window->centredOnParent, 8);
}

TEST_F(Windows, HasScrollbarReadsTheStyleBitOfTheOrientation)
{
    struct Case {
        // Unsigned because 0x80000000 doesn't fit a signed 32-bit value; it is converted only when
        // passed on.
        uint32_t style;
        int32_t horizontal;  // HasScrollbar(4)
        int32_t vertical;    // HasScrollbar(8)
    };
    for (Case c : {Case{0x40000000u, 1, 0}, Case{0x80000000u, 0, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.style);
        rt::Ref<gui::wxWindow> window =
            gui::wxWindow::CreateWindow(frame, -1, 0, 0, 20, 20, static_cast<int32_t>(c.style));
        EXPECT_EQ(window->HasScrollbar(4), c.horizontal);
        EXPECT_EQ(window->HasScrollbar(8), c.vertical);
    }
}

TEST_F(Windows, MouseCaptureIsHeldOnceAndReleasedOnlyWhenHeld)
{
    frame->Show(1);
    rt::Ref<gui::wxWindow> window = child();
    // Waits until the child is really on screen before the mouse is captured.
    ASSERT_TRUE(testsupport::pumpUntilPainted(window->wxObjectPtr));
    window->ReleaseMouse();  // nothing held: no toolkit assert
    window->CaptureMouse();
    // Captures don't stack up: after two calls a single ReleaseMouse must leave nothing held.
    window->CaptureMouse();
    EXPECT_EQ(window->HasCapture(), 1);
    EXPECT_EQ(gui::wxWindow::GetCapture().get(), window.get());
    window->ReleaseMouse();
    EXPECT_EQ(window->HasCapture(), 0);
    window->ReleaseMouse();
    EXPECT_FALSE(gui::wxWindow::GetCapture());
}

TEST_F(Windows, ColourGettersGiveCopiesOfTheirOwn)
{
    frame->SetBackgroundColour(gui::wxColour::CreateColour(200, 10, 20, 255));
    rt::Ref<gui::wxColour> copy = frame->GetBackgroundColour();
    // Changes only the copy, so the frame's background must still read 200 for red.
    copy->Set(1, 2, 3, 255);
    EXPECT_EQ(frame->GetBackgroundColour()->Red(), 200);
    // Both temporaries live until the end of the statement, so equal addresses could only mean one
    // shared object.
    EXPECT_NE(frame->GetBackgroundColour().get(), frame->GetBackgroundColour().get());
}

TEST(WindowEventFactory, AnswersOnlyForItsOwnNumbers)
{
    gui::windowModuleInit();
    rt::Ref<gui::TWindowEventFactory> module = chainFactory<gui::TWindowEventFactory>();
    ASSERT_TRUE(module);
    gui::TWindowEventFactory& factory = *module;
    // Any answer but 0 marks a number as this factory's own. The numbers don't form one range: 440
    // and 444 are known while 441 between them is not.
    for (int32_t number : {112, 113, 402, 403, 404, 439, 440, 444, 446})
        EXPECT_NE(factory.GetEventType(number), 0) << number;
    for (int32_t number : {0, 9, 80, 441, 447})
        EXPECT_EQ(factory.GetEventType(number), 0) << number;

    ::wxCloseEvent native(wxEVT_CLOSE_WINDOW);
    // The record's number decides what is made, not the native event: the same close event gives a
    // wxCloseEvent under 402 and nothing under 441.
    auto record = rt::make<gui::TEventHandler>();
    record->eventType = 402;
    EXPECT_TRUE(rt::isA<gui::wxCloseEvent>(factory.CreateEvent(&native, record)));
    record->eventType = 441;
    EXPECT_FALSE(factory.CreateEvent(&native, record));
}

// The parameter says whether the handler skips the close event.
class CloseRequests : public testing::TestWithParam<bool> {};

TEST_P(CloseRequests, GoOnToTheDefaultHandlingOnlyWhenSkipped)
{
    bool skip = GetParam();
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"close", 0, 0, 100, 80, 0);
    int32_t seenType = 0;
    bool wasClose = false;
    frame->ConnectNoId(402, [&](const rt::Ref<gui::wxEvent>& event) {
        seenType = event->GetEventType();
        wasClose = rt::isA<gui::wxCloseEvent>(event);
        // Skipping passes the event on to the toolkit's default close handling, which destroys the
        // frame. Without it the request ends in this handler and the frame stays.
        if (skip)
            event->Skip(1);
        return 0;
    }, {});
    frame->Close(0);
    // When the handler doesn't skip, the condition is never met and the wait runs to its limit, so
    // it is kept to 300 ms. The wait is still needed to show that the frame survives.
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }, std::chrono::milliseconds(300));
    EXPECT_EQ(seenType, 402);
    EXPECT_TRUE(wasClose);
    EXPECT_EQ(frame->wxObjectPtr == nullptr, skip);
    // The frame that stayed open is destroyed here, while the locals captured by its handler still
    // exist.
    if (frame->wxObjectPtr) {
        frame->Destroy();
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    }
}

INSTANTIATE_TEST_SUITE_P(Handler, CloseRequests, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Skips" : "DoesNotSkip"; });

}  // namespace
