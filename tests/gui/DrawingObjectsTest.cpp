// Pens, dash arrays, brushes, regions and palettes through the real toolkit.
// Wrapper headers only: the stock names are toolkit macros.

#include "gui/core/wxColour.h"
#include "gui/core/wxRect.h"
#include "gui/drawing/DrawingStock.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/drawing/wxBrush.h"
#include "gui/drawing/wxPalette.h"
#include "gui/drawing/wxPen.h"
#include "gui/drawing/wxRegion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using gui::wxDashes;
using gui::wxPen;

// Creates drawing objects through their wrappers and reads them back through the getters, with yes
// and no given as 1 and 0. Each test makes its own objects, so their order does not matter. The
// main concerns are who owns shared data, whether a change to a stock object's copy leaks into the
// next one, and what empty or out-of-range input returns.
constexpr int32_t kSolid = 100;
constexpr int32_t kStipple = 110;

// The entries are stored as 8-bit values, so 300 becomes 300 - 256 = 44, and reading the pattern
// back gives 44 as well.
TEST(wxDashes, EntriesBecomeSignedLowBytesThatThePenBorrows)
{
    auto dashes = wxDashes::CreateDashes({4, 2, 300});
    ASSERT_EQ(dashes->count, 3);
    const auto* bytes = static_cast<const int8_t*>(dashes->wxDashesPtr);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 44);

    auto pen = rt::make<wxPen>()->Create(u"black", 1, 100);
    // The pen keeps a pointer to the bytes, so dashes must outlive its use. Being declared before
    // pen, it is also destroyed after it.
    pen->SetDashes(dashes);
    rt::Ref<wxDashes> seen = pen->GetDashes();
    ASSERT_TRUE(seen);
    // An owner of 0 marks a view that must not free the array when it is released.
    EXPECT_EQ(seen->owner, 0);
    EXPECT_EQ(seen->wxDashesPtr, dashes->wxDashesPtr);  // borrowed, not copied
    EXPECT_EQ(seen->dashes, (std::vector<int32_t>{4, 2, 44}));

    // Letting the borrowed view go leaves the pen's pattern to its maker.
    seen = {};
    // If the first view had freed the bytes, this second read would go through a dangling pointer.
    rt::Ref<wxDashes> again = pen->GetDashes();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->dashes, (std::vector<int32_t>{4, 2, 44}));
}

TEST(wxPen, WithoutDataAnswersZerosAndNull)
{
    auto pen = rt::make<wxPen>();
    EXPECT_EQ(pen->IsOk(), 0);
    EXPECT_EQ(pen->GetWidth(), 0);
    EXPECT_EQ(pen->GetStyle(), 0);
    EXPECT_FALSE(pen->GetStipple());
    EXPECT_FALSE(pen->GetDashes());
    // The colour comes back as an object that is not valid, unlike the stipple and dashes, which
    // come back empty.
    EXPECT_EQ(pen->GetColour()->IsOk(), 0);
}

TEST(wxPen, StippleSetsTheStippleStyle)
{
    auto pen = rt::make<wxPen>()->Create(u"red", 2, kSolid);
    auto stipple = rt::make<gui::wxBitmap>()->CreateEmpty(8, 8, -1);
    // The pen was created with kSolid, so the stipple style read next can only come from this
    // call.
    pen->SetStipple(stipple);
    EXPECT_EQ(pen->GetStyle(), kStipple);
}

TEST(wxPen, StockCallsGiveIndependentCopies)
{
    rt::Ref<wxPen> first = gui::wxRED_PEN();
    // Changes the first copy to blue; the pen fetched afterwards must still be red.
    first->SetFromRGB(0, 0, 255);
    rt::Ref<wxPen> second = gui::wxRED_PEN();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->GetColour()->Red(), 255);
    EXPECT_EQ(second->GetColour()->Blue(), 0);
    EXPECT_EQ(gui::wxTRANSPARENT_PEN()->GetStyle(), 106);
    EXPECT_EQ(gui::wxBLACK_DASHED_PEN()->GetStyle(), 103);
}

TEST(wxBrush, ColoursStylesAndStockCopies)
{
    auto brush = rt::make<gui::wxBrush>()->Create(u"#102030", kSolid);
    EXPECT_EQ(brush->IsOk(), 1);
    EXPECT_EQ(brush->GetColour()->Green(), 0x20);
    EXPECT_EQ(brush->IsHatch(), 0);
    brush->SetStyle(111);  // backward-diagonal hatch
    EXPECT_EQ(brush->IsHatch(), 1);

    EXPECT_FALSE(rt::make<gui::wxBrush>()->GetStipple());
    rt::Ref<gui::wxBrush> white = gui::wxWHITE_BRUSH();
    // Turns this copy black, while a newly fetched white brush must still report 255.
    white->SetColour(u"black");
    EXPECT_EQ(gui::wxWHITE_BRUSH()->GetColour()->Red(), 255);
}

TEST(wxRegion, CombinesInPlaceAndReportsItsBox)
{
    auto region = gui::wxRegion::CreateRegion(0, 0, 10, 10);
    // Contains answers 2 for fully inside, 1 for partly inside and 0 for outside.
    EXPECT_EQ(region->Contains(5, 5), 2);
    EXPECT_EQ(region->Contains(20, 5), 0);
    // The rectangle runs from 5 to 15 in both directions and the region ends at 10, so they
    // overlap only in part.
    EXPECT_EQ(region->ContainsRect(gui::wxRect::CreateRect(5, 5, 10, 10)), 1);
    EXPECT_EQ(region->Union(20, 0, 10, 10), 1);
    rt::Ref<gui::wxRect> box = region->GetBoxRect();
    // The parts cover 0 to 10 and 20 to 30; the box spans the gap between them, hence 30.
    EXPECT_EQ(box->GetWidth(), 30);
    EXPECT_EQ(box->GetHeight(), 10);
    EXPECT_EQ(region->Offset(5, 5), 1);
    int32_t x = -1, y = -1, w = -1, h = -1;
    region->GetBox(x, y, w, h);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);

    region->Clear();
    EXPECT_EQ(region->IsEmpty(), 1);
    box = region->GetBoxRect();
    // The bitwise OR is zero only when all four values are zero.
    EXPECT_EQ(box->GetX() | box->GetY() | box->GetWidth() | box->GetHeight(), 0);
    // Three points are supplied but the count says one, and a single point encloses no area.
    EXPECT_EQ(gui::wxRegion::CreateRegionWithPoints({0, 0, 10, 0, 10, 10}, 1)->IsEmpty(), 1);
}

struct PaletteCase {
    // Becomes part of the test's name, so it must be unique and hold just letters and digits.
    const char* name;
    std::vector<int32_t> red, green, blue;
    int32_t count;
};

class wxPaletteCreate : public testing::TestWithParam<PaletteCase> {};

TEST_P(wxPaletteCreate, TakesTheShortestArrayAndLowBytes)
{
    const PaletteCase& c = GetParam();
    auto palette = gui::wxPalette::CreatePalette(c.red, c.green, c.blue);
    EXPECT_EQ(palette->GetColoursCount(), c.count);
    int32_t r = -1, g = -1, b = -1;
    // With no colours there is no index 0 to read.
    if (c.count > 0) {
        EXPECT_EQ(palette->GetRGB(0, r, g, b), 1);
        EXPECT_EQ(r, c.red[0] & 0xFF);
        EXPECT_EQ(g, c.green[0] & 0xFF);
        EXPECT_EQ(b, c.blue[0] & 0xFF);
    }
    // Three times -7 gives -21, so the sum below changes if a failed call writes to one of them.
    r = g = b = -7;
    // Valid indexes run from 0 to count - 1, so count is the first one past the end.
    EXPECT_EQ(palette->GetRGB(c.count, r, g, b), 0);
    EXPECT_EQ(palette->GetRGB(-1, r, g, b), 0);
    EXPECT_EQ(r + g + b, -21);  // untouched
}

// In LowBytes, 257, 258 and 300 become 1, 2 and 44. ShortGreen has lengths 3, 1 and 3 and so gives
// one colour; the missing blue in ShortBlue gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, wxPaletteCreate,
    testing::Values(PaletteCase{"Equal", {1, 2}, {3, 4}, {5, 6}, 2},
                    PaletteCase{"LowBytes", {257}, {258}, {300}, 1},
                    PaletteCase{"ShortGreen", {1, 2, 3}, {4}, {5, 6, 7}, 1},
                    PaletteCase{"ShortBlue", {1, 2}, {3, 4}, {}, 0},
                    PaletteCase{"Empty", {}, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
