// Binding native objects to wrappers and what their deaths do.

#include "gui/core/CoreModule.h"
#include "gui/core/Registry.h"
#include "gui/core/wxEvtHandler.h"

#include <gtest/gtest.h>
#include <wx/event.h>

namespace {

// Binds native event handlers to wrappers and follows both to their end. The counters live in the
// fixture, so they can still be read after the counting wrapper is gone. Binding makes the
// registry hold one reference to the wrapper; unbinding, or the death of a native object made by
// the wrapper, gives that reference back and clears wxObjectPtr. Tests therefore read reference
// counts and the change in boundCount to see who still holds what.
struct Counters {
    int freed = 0;
    int destroyed = 0;
    bool clientDataAtFree = false;
};

// A handler wrapper that reports its Free and its end.
class CountingHandler : public gui::wxEvtHandler {
public:
    explicit CountingHandler(Counters& counters) : counters(counters) {}
    ~CountingHandler() override { ++counters.destroyed; }
    // Looks at clientData before passing the call on, because the inherited Free clears it.
    int32_t Free() override
    {
        ++counters.freed;
        counters.clientDataAtFree = static_cast<bool>(clientData);
        return wxEvtHandler::Free();
    }
    // A reference, so the counters must outlive the wrapper.
    Counters& counters;
};

// A wrapper of a type unrelated to event handlers.
class Unrelated : public gui::wxObject {};

::wxObject* rootOf(const gui::wxObject& wrapper)
{
    return wrapper.nativeAs<::wxObject>();
}

void destroyNative(void* ptr)
{
    // The pointer was stored as a wxObject, so it must be turned back into exactly that before the
    // cast down; going straight from void* could give a wrong address. If the cast fails, delete
    // gets null and does nothing.
    delete dynamic_cast<::wxEvtHandler*>(static_cast<::wxObject*>(ptr));
}

class Registry : public testing::Test {
protected:
    void SetUp() override { gui::coreModuleInit(); }
    Counters counters;
};

TEST_F(Registry, ToolkitDestructionFreesAndReleasesTheWrapper)
{
    size_t before = gui::boundCount();
    auto handler = rt::make<CountingHandler>(counters);
    handler->CreateHandler();
    void* native = handler->wxObjectPtr;
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(gui::boundCount(), before + 1);
    EXPECT_EQ(gui::findWrapper(rootOf(*handler)).get(), handler.get());
    EXPECT_EQ(gui::wxEvtHandler::_find(native).get(), handler.get());

    // Gives the wrapper a connection and client data to lose; without them the checks for empty
    // fields below would pass trivially.
    handler->ConnectNoId(9, [](const rt::Ref<gui::wxEvent>&) { return 0; }, {});
    handler->SetClientData(rt::make<rt::Object>());
    destroyNative(native);

    EXPECT_EQ(handler->wxObjectPtr, nullptr);
    EXPECT_EQ(counters.freed, 1);
    EXPECT_TRUE(handler->events.empty());
    EXPECT_FALSE(handler->clientData);
    EXPECT_EQ(gui::boundCount(), before);
    EXPECT_EQ(handler->refCount(), 1);  // only ours: records and registry let go

    gui::unbindWrapper(static_cast<::wxObject*>(native));  // a second unbind does nothing
    EXPECT_EQ(counters.freed, 1);
    EXPECT_EQ(counters.destroyed, 0);
}

TEST_F(Registry, WrapperHeldOnlyByTheRegistryGoesWithItsNativeObject)
{
    void* native = nullptr;
    {
        auto handler = rt::make<CountingHandler>(counters);
        handler->CreateHandler();
        handler->ConnectAny(-100, [](const rt::Ref<gui::wxEvent>&) { return 0; }, {}, {});
        native = handler->wxObjectPtr;
    }
    // The local reference is gone, yet the wrapper lives on because it is still bound.
    EXPECT_EQ(counters.destroyed, 0);
    destroyNative(native);
    EXPECT_GE(counters.freed, 1);  // unbinding, then Delete, each run it
    EXPECT_EQ(counters.destroyed, 1);
}

TEST_F(Registry, BindChangesNothingForNullOrBoundPointers)
{
    ::wxEvtHandler native;
    auto first = rt::make<gui::wxEvtHandler>();
    auto second = rt::make<gui::wxEvtHandler>();
    size_t before = gui::boundCount();

    gui::bindWrapper(nullptr, first);
    gui::bindWrapper(&native, {});
    EXPECT_EQ(gui::boundCount(), before);
    // Still only the test's own reference: a refused binding must not keep the wrapper.
    EXPECT_EQ(first->refCount(), 1);

    gui::bindWrapper(&native, first);
    // The first binding wins. The counts below show it: 2 for the first wrapper (test and
    // registry), 1 for the second.
    gui::bindWrapper(&native, second);
    EXPECT_EQ(gui::findWrapper(&native).get(), first.get());
    EXPECT_EQ(first->refCount(), 2);
    EXPECT_EQ(second->refCount(), 1);

    // A plain native handler does not unbind itself when it dies, so this has to happen before it
    // goes out of scope.
    gui::unbindWrapper(&native);
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_FALSE(gui::findWrapper(&native));
}

TEST_F(Registry, FindGivesTheBoundWrapperOnlyWhenTheTypeFits)
{
    EXPECT_FALSE(gui::wxEvtHandler::_find(nullptr));
    EXPECT_FALSE(gui::wxEvtHandler::_create(nullptr));

    ::wxEvtHandler native;
    auto other = rt::make<Unrelated>();
    gui::bindWrapper(&native, other);
    // The bound wrapper is not an event handler, so the lookup makes a new wrapper for the same
    // pointer and leaves the registry entry as it is.
    rt::Ref<gui::wxEvtHandler> found = gui::wxEvtHandler::_find(static_cast<::wxObject*>(&native));
    ASSERT_TRUE(found);
    // The two wrapper types are unrelated, so their addresses are compared through the common
    // base.
    EXPECT_NE(static_cast<rt::Object*>(found.get()), static_cast<rt::Object*>(other.get()));
    EXPECT_EQ(found->wxObjectPtr, static_cast<void*>(static_cast<::wxObject*>(&native)));
    EXPECT_EQ(gui::findWrapper(&native).get(), other.get());  // still the one bound
    gui::unbindWrapper(&native);
    EXPECT_EQ(other->wxObjectPtr, nullptr);
}

TEST_F(Registry, DeleteRunsFreeWhileTheFieldsAreStillThere)
{
    {
        auto handler = rt::make<CountingHandler>(counters);
        handler->SetClientData(rt::make<rt::Object>());
    }
    // No native object was ever made, so this one Free comes from the last reference going away.
    EXPECT_EQ(counters.freed, 1);
    EXPECT_TRUE(counters.clientDataAtFree);
    EXPECT_EQ(counters.destroyed, 1);
}

}  // namespace
