// Validators and drop targets: what the wrappers own and what the window does.

#include "gui/windows/wxDropTarget.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxValidator.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <wx/validate.h>

namespace {

// Checks who deletes native validators and drop targets once wrappers and windows share them. Each
// construction, copies included, raises a counter owned by the test and each destruction lowers
// it, so the count shows how many native validators are alive. Drop targets are compared by
// address instead.
class CountingValidator : public ::wxValidator {
public:
    explicit CountingValidator(int* alive) : alive(alive) { ++*alive; }
    CountingValidator(const CountingValidator& other) : ::wxValidator(other), alive(other.alive)
    {
        ++*alive;
    }
    ~CountingValidator() override { --*alive; }
    ::wxObject* Clone() const override { return new CountingValidator(*this); }
    // Points at a local of the test, so that local has to outlive every copy, including the one a
    // window holds.
    int* alive;
};

TEST(Validators, OnlyAnOwningWrapperDeletesItsValidator)
{
    int alive = 0;
    auto* native = new CountingValidator(&alive);
    {
        auto wrapper = rt::make<gui::wxValidator>();
        wrapper->wxObjectPtr = static_cast<::wxObject*>(native);
    }
    // With owner left unset, the dying wrapper leaves the native object alone, so a second wrapper
    // can take it up.
    EXPECT_EQ(alive, 1);
    {
        auto wrapper = rt::make<gui::wxValidator>();
        wrapper->wxObjectPtr = static_cast<::wxObject*>(native);
        wrapper->owner = 1;
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(gui::wxValidator::SetBellOnError(1), 0);
}

TEST(Validators, WindowKeepsItsOwnCopyAndTheWrapperAlive)
{
    int alive = 0;
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"valid", 0, 0, 100, 80, 0);
    auto validator = rt::make<gui::wxValidator>();
    validator->wxObjectPtr = static_cast<::wxObject*>(new CountingValidator(&alive));
    validator->owner = 1;
    frame->SetValidator(validator);
    EXPECT_EQ(alive, 2);  // ours and the window's copy
    EXPECT_EQ(frame->_validator.get(), validator.get());
    frame->SetValidator({});
    EXPECT_FALSE(frame->_validator);
    EXPECT_EQ(alive, 1);  // the window's copy gave way to the default validator
    frame->Destroy();
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    // The frame's end leaves our original alone. This drops the last reference, and since owner is
    // 1 the wrapper deletes the validator, taking the count from 1 to 0.
    validator.reset();
    EXPECT_EQ(alive, 0);
}

// OnData is pure virtual in the toolkit, so a target needs this much to be created at all.
class PlainDropTarget : public ::wxDropTarget {
public:
    ::wxDragResult OnData(::wxCoord, ::wxCoord, ::wxDragResult result) override { return result; }
};

TEST(DropTargets, CarriedBackToTheSameWindowStayAlive)
{
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"drop", 0, 0, 100, 80, 0);
    auto* native = new PlainDropTarget;
    frame->SetDropTarget(gui::wxDropTarget::_create(native));
    // The window owns its target and deletes the old one when given another, so handing back the
    // same pointer needs special care.
    rt::Ref<gui::wxDropTarget> target = frame->GetDropTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->wxObjectPtr, native);
    frame->SetDropTarget(target);  // must not delete the window's own target
    EXPECT_EQ(frame->GetDropTarget()->wxObjectPtr, native);
    EXPECT_FALSE(gui::wxDropTarget::_create(nullptr));
    frame->Destroy();
    testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
}

}  // namespace
