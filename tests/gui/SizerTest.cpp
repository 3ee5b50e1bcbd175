// Sizers: layouts of nested box, grid and flexible grid sizers, the items the
// adding members hand out, grid-bag cells, and the sizers' lifetime with the
// window they are set on.

#include "gui/core/Registry.h"
#include "gui/windows/wxFrame.h"
#include "gui/windows/wxSizer.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>

namespace {

using gui::wxWindow;

// Lays out real native windows in sizers built through the gui wrappers and compares the resulting
// positions and sizes with values worked out by hand. The fixture supplies a live frame and a 300
// by 200 panel, child() makes windows with a fixed minimum size, and positionOf() reads a placed
// window back as a Point. Tests that check positions build a sizer, fill it, hand it to the panel
// with SetSizer and call Layout before they read. Others look through wxSizerPtr and
// wxSizerItemPtr at the native objects, or follow how wrappers are unbound when the native owner
// dies.
struct Point {
    int32_t x, y;
    bool operator==(const Point&) const = default;
};

Point positionOf(const rt::Ref<wxWindow>& window)
{
    // Starting at -1 keeps outputs that were not written from passing for the valid position 0, 0.
    Point p{-1, -1};
    window->GetPosition(p.x, p.y);
    return p;
}

// A frame with a 300 by 200 panel to lay out, destroyed at the end.
class Sizers : public testing::Test {
protected:
    void SetUp() override
    {
        frame = gui::wxFrame::CreateFrame({}, -1, u"sizers", 0, 0, 400, 300, 0);
        panel = wxWindow::CreateWindow(frame, -1, 0, 0, 300, 200, 0);
    }
    void TearDown() override
    {
        frame->Destroy();
        // The native frame goes during event processing after Destroy, so the loop is pumped until
        // the wrapper's pointer has been cleared.
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
    }
    rt::Ref<wxWindow> child(int32_t width, int32_t height)
    {
        rt::Ref<wxWindow> window = wxWindow::CreateWindow(panel, -1, 0, 0, width, height, 0);
        // Sizers reserve room by minimum size, so the size given at creation is repeated here as
        // the minimum.
        window->SetMinSize(width, height);
        return window;
    }

    rt::Ref<gui::wxFrame> frame;
    rt::Ref<wxWindow> panel;
};

TEST_F(Sizers, NestedBoxGridAndFlexibleGridLayOutTogether)
{
    auto top = gui::wxBoxSizer::CreateBoxSizer(wxVERTICAL);
    auto a = child(50, 20);
    top->Add(a, 0, 0, 0);
    top->AddSpacer(10);

    auto row = gui::wxBoxSizer::CreateBoxSizer(wxHORIZONTAL);
    auto b = child(20, 15), c = child(40, 25);
    // Proportion 1 gives b all the width c leaves over: 300 - 40 = 260. With wxEXPAND it also
    // takes the row's height, 25, which comes from c.
    row->Add(b, 1, wxEXPAND, 0);
    row->Add(c, 0, 0, 0);
    top->AddSizer(row, 0, wxEXPAND, 0);

    // Two columns with gaps of 5 put four 30 by 30 cells in a block of 65 by 65. It starts below a
    // (20), the spacer (10) and the row (25), at y = 55, and ends at y = 120, where the flexible
    // grid begins.
    auto grid = rt::make<gui::wxGridSizer>()->Create(2, 5, 5);
    rt::Ref<wxWindow> cells[4] = {child(30, 30), child(30, 30), child(30, 30), child(30, 30)};
    for (auto& cell : cells)
        grid->Add(cell, 0, 0, 0);
    top->AddSizer(grid, 0, 0, 0);

    auto flex = rt::make<gui::wxFlexGridSizer>()->Create(2, 0, 0);
    auto f0 = child(40, 10), f1 = child(20, 10);
    flex->Add(f0, 0, 0, 0);
    flex->Add(f1, 0, wxEXPAND, 0);
    // Column 1 may grow, so the expanded grid gives it the width column 0 leaves: 300 - 40 = 260.
    // Without this f1 would keep its 20.
    flex->AddGrowableCol(1, 1);
    top->AddSizer(flex, 0, wxEXPAND, 0);

    panel->SetSizer(top, 1);
    panel->Layout();

    EXPECT_EQ(positionOf(a), (Point{0, 0}));
    EXPECT_EQ(positionOf(b), (Point{0, 30}));
    EXPECT_EQ(positionOf(c), (Point{260, 30}));
    int32_t width = 0, height = 0;
    b->GetSize(width, height);
    EXPECT_EQ(width, 260);
    EXPECT_EQ(height, 25);
    EXPECT_EQ(positionOf(cells[1]), (Point{35, 55}));
    EXPECT_EQ(positionOf(cells[2]), (Point{0, 90}));
    EXPECT_EQ(positionOf(f0), (Point{0, 120}));
    EXPECT_EQ(positionOf(f1), (Point{40, 120}));
    f1->GetSize(width, height);
    EXPECT_EQ(width, 260);

    // The column count is only read at the next layout.
    grid->SetCols(1);
    EXPECT_EQ(grid->GetCols(), 1);
    EXPECT_EQ(positionOf(cells[1]), (Point{35, 55}));
    // In a single column the second cell moves below the first: 55 + 30 + 5 = 90.
    panel->Layout();
    EXPECT_EQ(positionOf(cells[1]), (Point{0, 90}));

    // Recomputing a box sizer lays it out again at its size; a grid bag's does nothing.
    a->SetMinSize(50, 40);
    top->RecalcSizes();
    EXPECT_EQ(positionOf(b), (Point{0, 50}));
}

TEST_F(Sizers, AddingMembersAppendInsertAndPrependItems)
{
    auto box = gui::wxBoxSizer::CreateBoxSizer(wxVERTICAL);
    auto first = child(10, 10), second = child(10, 10), front = child(10, 10);
    rt::Ref<gui::wxSizerItem> item = box->Add(first, 0, 0, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(static_cast<::wxSizerItem*>(item->wxSizerItemPtr)->GetWindow(),
              first->nativeWindow());
    box->Add(second, 0, 0, 0);
    box->Prepend(front, 0, 0, 0);
    // Index 1 puts the stretch between front and first, so the order becomes front, spacer, first,
    // second. The 3 is its proportion, and its own size stays 0 by 0.
    box->InsertStretchSpacer(1, 3);

    // The stored pointer is read as ::wxObject first and then downcast to ::wxSizer, so that the
    // second cast can account for the class layout.
    auto* native = static_cast<::wxSizer*>(static_cast<::wxObject*>(box->wxSizerPtr));
    ASSERT_EQ(native->GetItemCount(), 4u);
    EXPECT_EQ(native->GetItem(size_t{0})->GetWindow(), front->nativeWindow());
    EXPECT_TRUE(native->GetItem(size_t{1})->IsSpacer());
    EXPECT_EQ(native->GetItem(size_t{1})->GetProportion(), 3);
    EXPECT_EQ(native->GetItem(size_t{1})->GetSpacer(), ::wxSize(0, 0));
    EXPECT_EQ(native->GetItem(size_t{3})->GetWindow(), second->nativeWindow());

    // A freed or never-created sizer still answers an item wrapper, holding nothing.
    rt::Ref<gui::wxSizerItem> none = rt::make<gui::wxBoxSizer>()->Add(first, 0, 0, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->wxSizerItemPtr, nullptr);
}

TEST_F(Sizers, SpacerIsSquareInEitherOrientation)
{
    for (int orientation : {wxVERTICAL, wxHORIZONTAL}) {
        SCOPED_TRACE(orientation);
        auto box = gui::wxBoxSizer::CreateBoxSizer(orientation);
        EXPECT_EQ(box->GetOrientation(), orientation);
        auto* item = static_cast<::wxSizerItem*>(box->AddSpacer(10)->wxSizerItemPtr);
        ASSERT_NE(item, nullptr);
        // The spacer takes 10 in both directions, so it also sets a minimum across the box and not
        // just along it.
        EXPECT_EQ(item->GetSpacer(), ::wxSize(10, 10));
        EXPECT_EQ(item->GetProportion(), 0);
        panel->SetSizer(box, 1);  // the panel deletes the one before
    }
}

TEST_F(Sizers, ChildrenComeAsNewItemWrappersOnEveryCall)
{
    auto box = gui::wxBoxSizer::CreateBoxSizer(wxHORIZONTAL);
    auto window = child(10, 10);
    box->Add(window, 0, 0, 0);
    box->AddSpacer(5);
    gui::wxSizerItemArray once = box->GetChildren(), again = box->GetChildren();
    ASSERT_EQ(once.size(), 2u);
    ASSERT_EQ(again.size(), 2u);
    for (size_t i = 0; i < once.size(); ++i) {
        // Each call makes its own wrappers, so wrapper identity says nothing about the item.
        // Compare wxSizerItemPtr to learn whether two wrappers stand for the same native item.
        EXPECT_NE(once[i].get(), again[i].get());
        EXPECT_EQ(once[i]->wxSizerItemPtr, again[i]->wxSizerItemPtr);
    }
    // Items are views that never reach the toolkit.
    EXPECT_FALSE(once[0]->GetWindow());
    EXPECT_EQ(once[0]->IsWindow(), 0);
    panel->SetSizer(box, 1);
}

TEST_F(Sizers, WindowHandsBackItsRegisteredSizers)
{
    auto outer = gui::wxBoxSizer::CreateBoxSizer(wxVERTICAL);
    auto window = child(10, 10);
    outer->Add(window, 0, 0, 0);
    panel->SetSizer(outer, 1);
    EXPECT_EQ(panel->GetSizer().get(), outer.get());
    EXPECT_EQ(window->GetContainingSizer().get(), outer.get());
    EXPECT_EQ(outer->GetContainingWindow().get(), panel.get());
    EXPECT_EQ(gui::wxSizer::_find(outer->wxSizerPtr).get(), outer.get());
    EXPECT_FALSE(gui::wxSizer::_find(nullptr));
    // Removal takes the window out of the sizer without destroying it, so the window can still be
    // asked for its containing sizer and answers none.
    EXPECT_EQ(outer->RemoveWindow(window), 1);
    EXPECT_FALSE(window->GetContainingSizer());
    panel->SetSizer({}, 1);
    EXPECT_FALSE(panel->GetSizer());
}

// Stands outside the Sizers fixture so that the bound count changes only by the objects made here.
// The native frame owns the outer sizer and that one owns the inner, so destroying the frame takes
// all three, while the wrappers live on through the references held here.
TEST(SizerLifetime, NestedSizerDiesWithItsWindow)
{
    size_t before = gui::boundCount();
    rt::Ref<gui::wxFrame> frame = gui::wxFrame::CreateFrame({}, -1, u"gone", 0, 0, 200, 100, 0);
    rt::Ref<gui::wxBoxSizer> outer = gui::wxBoxSizer::CreateBoxSizer(wxVERTICAL);
    rt::Ref<gui::wxFlexGridSizer> inner = rt::make<gui::wxFlexGridSizer>()->CreateRC(2, 2, 0, 0);
    outer->AddSizer(inner, 0, 0, 0);
    frame->SetSizer(outer, 1);
    // The three are the frame, the outer sizer and the inner one.
    EXPECT_EQ(gui::boundCount(), before + 3);

    frame->Destroy();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr; }));
    EXPECT_EQ(inner->wxSizerPtr, nullptr);
    EXPECT_EQ(outer->wxSizerPtr, nullptr);
    EXPECT_EQ(gui::boundCount(), before);
    // Without a native sizer nothing reaches the toolkit.
    EXPECT_EQ(inner->GetCols(), 0);
    EXPECT_EQ(outer->Layout(), 0);
}

TEST_F(Sizers, GridBagCellSizeTakesTheColumnFirst)
{
    auto bag = gui::wxGridBagSizer::CreateGridBagSizer(0, 0);
    bag->AddGB(child(10, 10), 0, 0, 1, 1, 0, 0);
    bag->AddGB(child(30, 40), 5, 2, 1, 1, 0, 0);  // row 5, column 2
    panel->SetSizer(bag, 1);
    // Cell sizes are known only after a layout, so this has to come before GetCellSize.
    panel->Layout();

    int32_t width = 0, height = 0;
    // AddGB takes the row before the column, but this call takes the column first: 2, 5 means row
    // 5, column 2. The numbers differ so that a swapped pair would show up.
    bag->GetCellSize(2, 5, width, height);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 40);
    int32_t row = -1, col = -1;
    // Items are numbered in the order they were added, so 1 is the 30 by 40 window. The outputs
    // here come row first.
    bag->GetItemPosition(1, row, col);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(col, 2);

    // Taken cells give an item wrapper without an item, and no assert.
    rt::Ref<gui::wxSizerItem> clash = bag->AddGB(child(5, 5), 5, 2, 1, 1, 0, 0);
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->wxSizerItemPtr, nullptr);
    rt::Ref<gui::wxGBSizerItem> missing = bag->FindItemAtPosition(3, 3);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->wxSizerItemPtr, nullptr);
    EXPECT_EQ(bag->RecalcSizes(), 0);
}

TEST_F(Sizers, FlagsThatCannotApplyAreIgnoredWithoutAssert)
{
    auto box = gui::wxBoxSizer::CreateBoxSizer(wxVERTICAL);
    auto window = child(20, 10);
    // Alignment along the box's own direction, and alignment with expansion.
    box->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_BOTTOM, 0);
    // Expansion already fills the width, which leaves no room for right alignment to act on.
    // Proportion 1 takes the remaining height, so the first window stays at the top.
    box->Add(child(20, 10), 1, wxEXPAND | wxALIGN_RIGHT, 0);
    panel->SetSizer(box, 1);
    panel->Layout();
    EXPECT_EQ(positionOf(window), (Point{0, 0}));
}

// One dimension may be 0, because the grid then derives it from the number of items. Here the rows
// are 0, so setting the columns to 0 as well would leave nothing to derive from. The call is
// ignored and the 2 stays.
TEST_F(Sizers, GridSizerRefusesAShapeWithoutRowsOrColumns)
{
    auto grid = rt::make<gui::wxGridSizer>()->CreateRC(0, 2, 0, 0);
    grid->Add(child(10, 10), 0, 0, 0);
    grid->SetCols(0);
    EXPECT_EQ(grid->GetCols(), 2);
    panel->SetSizer(grid, 1);
    panel->Layout();  // no assert
}

}  // namespace
