// The controls' event factories, once their modules are in the chain: each
// answers its own numbers with the toolkit's type and builds its own wrapper,
// and lets every other number go on down the chain.

#include "gui/controls/ControlEvents.h"
#include "gui/controls/ControlsModule.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/TEventHandler.h"

#include <gtest/gtest.h>
#include <wx/event.h>

#include <functional>
#include <typeinfo>
#include <vector>

namespace {

// Finds each control event factory in the chain by its class and asks it directly, so no other
// factory can answer in its place. The module calls fill the chain, a case's find function then
// walks it from the head, and the test puts the case's own and foreign numbers to GetEventType and
// CreateEvent. A foreign number must give 0 and the null object.
template <class F>
rt::Ref<gui::TEventFactory> inChain()
{
    for (auto factory = gui::TEventFactory::head(); factory; factory = factory->_succ)
        if (rt::cast<F>(factory))
            return factory;
    return {};
}

struct FactoryCase {
    const char* name;
    // A function rather than the factory itself, because the cases are built when the tests are
    // registered, before the modules have put anything in the chain.
    std::function<rt::Ref<gui::TEventFactory>()> find;
    std::vector<int32_t> own;
    std::vector<int32_t> others;
    std::function<bool(const gui::wxEvent&)> builds;  // for the first own number
};

template <class E>
bool is(const gui::wxEvent& event)
{
    // Compares the exact class of the object. A cast would also accept a derived wrapper and miss
    // a factory that builds too special a class.
    return typeid(event) == typeid(E);
}

class ControlEventFactory : public testing::TestWithParam<FactoryCase> {};

TEST_P(ControlEventFactory, AnswersOnlyItsOwnNumbers)
{
    gui::simpleControlsModuleInit();
    gui::itemControlsModuleInit();
    gui::textCtrlModuleInit();
    gui::wxListCtrlModuleInit();
    gui::wxNotebookModuleInit();
    rt::Ref<gui::TEventFactory> factory = GetParam().find();
    ASSERT_TRUE(factory);
    ::wxCommandEvent anyNative;
    // CreateEvent chooses by the record's eventType, so one record and one plain native event
    // serve every number. The wrappers are only created and their class checked.
    auto record = rt::make<gui::TEventHandler>();
    for (int32_t number : GetParam().own) {
        SCOPED_TRACE(number);
        EXPECT_NE(factory->GetEventType(number), 0);
        record->eventType = number;
        EXPECT_TRUE(factory->CreateEvent(&anyNative, record));
    }
    // The loop leaves the record at the last number, for Spin at -303, so it is set back to the
    // first one, -306, which builds describes.
    record->eventType = GetParam().own.front();
    EXPECT_TRUE(GetParam().builds(*factory->CreateEvent(&anyNative, record)));
    for (int32_t number : GetParam().others) {
        SCOPED_TRACE(number);
        EXPECT_EQ(factory->GetEventType(number), 0);
        record->eventType = number;
        EXPECT_FALSE(factory->CreateEvent(&anyNative, record));
    }
}

// TextUrl has a case of its own since builds covers only the first number, and -13 gives another
// class than the factory's other numbers. For List, 699 and 722 lie just outside its outermost
// numbers, and 706 and 707 are gaps between them.
INSTANTIATE_TEST_SUITE_P(Factories, ControlEventFactory, testing::Values(
    FactoryCase{"Button", inChain<gui::TButtonEventFactory>, {1}, {2, 3},
                is<gui::wxCommandEvent>},
    FactoryCase{"CheckBox", inChain<gui::TCheckBoxEventFactory>, {2}, {1, 3},
                is<gui::wxCommandEvent>},
    FactoryCase{"Spin", inChain<gui::TSpinEventFactory>, {-306, -302, -303}, {302, 306, -304},
                is<gui::wxSpinEvent>},
    FactoryCase{"Choice", inChain<gui::TChoiceEventFactory>, {3}, {4, 6},
                is<gui::wxCommandEvent>},
    FactoryCase{"ListBox", inChain<gui::TListBoxEventFactory>, {4, 5}, {3, 6},
                is<gui::wxCommandEvent>},
    FactoryCase{"TextCtrl", inChain<gui::TTextCtrlEventFactory>, {-7, -8, -14}, {-9, -6},
                is<gui::wxCommandEvent>},
    FactoryCase{"TextUrl", inChain<gui::TTextCtrlEventFactory>, {-13}, {}, is<gui::wxTextUrlEvent>},
    FactoryCase{"List", inChain<gui::TListEventFactory>, {708, 700, 705, 709, 721},
                {706, 707, 699, 722, 4}, is<gui::wxListEvent>},
    FactoryCase{"Notebook", inChain<gui::TNotebookEventFactory>, {802, 803}, {801, 804, 712},
                is<gui::wxNotebookEvent>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
