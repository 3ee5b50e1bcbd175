#pragma once
// What the control tests share: objects that count their live instances (to
// see every reference an item or row holds come back), a frame to put the
// controls in, and GTK calls looked up at run time, which change a widget the
// way the user would, so the toolkit's own signal handlers send the events.

#include "gui/windows/wxFrame.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "tests/support/gui/GuiTest.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>

namespace controltests {

class Probe : public rt::Object {
public:
    explicit Probe(int32_t value = 0) : value(value) { ++live; }
    ~Probe() override { --live; }
    void Delete() override
    {
        if (onDelete)
            onDelete();
    }

    int32_t value;
    std::function<void()> onDelete;  // runs while the probe is still whole
    static inline int live = 0;
};

// Each test gets a frame of its own, destroyed (and waited for) at its end.
class ControlFrame : public testing::Test {
protected:
    void SetUp() override
    {
        Probe::live = 0;
        frame = gui::wxFrame::CreateFrame({}, -1, u"controls", 0, 0, 400, 300, 0);
    }
    void TearDown() override
    {
        if (frame->wxObjectPtr) {
            frame->Destroy();
            testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
        }
    }
    // Destroys the frame with its children and waits until it is gone.
    void destroyFrame()
    {
        frame->Destroy();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    }

    rt::Ref<gui::wxFrame> frame;
};

// A GTK or GObject function of the running toolkit, by name.
template <class Signature>
Signature* gtkFunction(const char* name)
{
    return reinterpret_cast<Signature*>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace controltests
