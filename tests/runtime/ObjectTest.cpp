// Reference counting, the Delete() hook and rebuilding references from raw pointers.

#include "runtime/Func.h"
#include "runtime/List.h"
#include "runtime/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises the life of counted objects, the errors raised by empty references and functions, and
// the linked list. The test classes record their clean-up, either in this shared journal or in a
// counter, so the tests can see what ran and in which order. The journal outlives each test and
// must be cleared before it is used.
std::vector<std::string> journal;

class Base : public rt::Object {
public:
    ~Base() override { journal.push_back("~Base"); }
    // Calls a virtual method, so the most derived Free() runs while the object is still whole.
    void Delete() override { Free(); }
    virtual void Free() { journal.push_back("Base::Free"); }
};

class Derived : public Base {
public:
    void Free() override { journal.push_back("Derived::Free"); }
};

class Resurrecting : public rt::Object {
public:
    static rt::Ref<Resurrecting> keeper;
    bool keep = false;
    int deletes = 0;
    void Delete() override
    {
        ++deletes;
        rt::Ref<Resurrecting> self(this);  // taking and dropping a reference must not recurse
        // Storing the reference raises the count again, so the object outlives the release that
        // started Delete().
        if (keep)
            keeper = self;
    }
};
rt::Ref<Resurrecting> Resurrecting::keeper;

}  // namespace

TEST(Object, DeleteDispatchesToTheOverrideBeforeDestruction)
{
    // The reference in the next line goes at the closing brace. Delete() runs first and reaches
    // Derived::Free, and the destructor follows.
    journal.clear();
    { rt::Ref<Base> b = rt::make<Derived>(); }
    EXPECT_EQ(journal, (std::vector<std::string>{"Derived::Free", "~Base"}));
}

TEST(Object, ReferencesTakenInsideDeleteDoNotDeleteTwice)
{
    auto r = rt::make<Resurrecting>();
    Resurrecting* raw = r.get();
    r->keep = true;
    r.reset();
    // Must hold before raw is used again, because from here on keeper alone keeps the object
    // alive.
    ASSERT_EQ(Resurrecting::keeper.get(), raw);
    EXPECT_EQ(raw->deletes, 1);
    EXPECT_EQ(raw->refCount(), 1);
    Resurrecting::keeper.reset();  // now it really goes; no second Delete()
}

TEST(Object, RawPointerRebuildsACountedReference)
{
    auto a = rt::make<Base>();
    Base* raw = a.get();
    {
        // The count lives in the object itself, so a reference made from a raw pointer joins the
        // existing ones.
        rt::Ref<Base> again(raw);
        EXPECT_EQ(raw->refCount(), 2);
        rt::Ref<rt::Object> asRoot = again;
        EXPECT_EQ(raw->refCount(), 3);
        EXPECT_TRUE(rt::isA<Base>(asRoot));
        EXPECT_FALSE(rt::isA<Derived>(asRoot));
    }
    EXPECT_EQ(raw->refCount(), 1);
}

TEST(Object, NullObjectAndNullFunctionRaiseRuntimeErrors)
{
    rt::Ref<Base> none;
    EXPECT_THROW(none->Free(), rt::NullObjectError);
    rt::Func<int(int)> unset;
    // Written out instead of EXPECT_THROW because the message is checked too.
    try {
        unset(1);
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Attempt to call uninitialized function pointer");
    }
    rt::Func<int(int)> twice = [](int x) { return 2 * x; };
    EXPECT_EQ(twice(4), 8);
}

TEST(List, AddsAndRemovesAtBothEnds)
{
    auto list = rt::make<rt::List<int>>();
    list->addLast(2);
    list->addFirst(1);
    list->addLast(3);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->removeFirst(), 1);
    EXPECT_EQ(list->removeLast(), 3);
    EXPECT_EQ(list->removeLast(), 2);
    // Removing from an empty list gives an empty optional and does not throw.
    EXPECT_FALSE(list->removeFirst().has_value());
}
