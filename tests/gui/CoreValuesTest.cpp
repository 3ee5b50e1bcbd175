// Rectangles, colours, fonts and accelerator tables through the real toolkit.
// Wrapper headers only: the stock names are toolkit macros.

#include "gui/core/StockObjects.h"
#include "gui/core/wxAccelerator.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"
#include "gui/core/wxRect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gui::wxColour;
using gui::wxFont;
using gui::wxRect;

// Drives the value wrappers through their factories and getters, with yes or no answers coming
// back as 1 or 0. Rectangle cases are tables of plain numbers that parameterised suites turn into
// wrapper objects and read back for comparison. A question that recurs for all but the accelerator
// tables is whether two objects share state, tested by changing one and reading the other.
struct RectValue {
    int32_t x, y, width, height;
};

RectValue read(const rt::Ref<wxRect>& rect)
{
    return {rect->GetX(), rect->GetY(), rect->GetWidth(), rect->GetHeight()};
}

// Compares field by field with non-fatal checks, so one failure still reports the remaining
// fields.
void expectRect(const rt::Ref<wxRect>& rect, RectValue want)
{
    RectValue got = read(rect);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
}

struct CentreCase {
    const char* name;
    RectValue inner;
    // The cases use 4 for horizontal, 8 for vertical and 12, which is both bits together.
    int32_t direction;
    RectValue want;
};

class RectCentreIn : public testing::TestWithParam<CentreCase> {};

TEST_P(RectCentreIn, CentresAlongAskedDirectionsOnly)
{
    const CentreCase& c = GetParam();
    auto inner = wxRect::CreateRect(c.inner.x, c.inner.y, c.inner.width, c.inner.height);
    auto outer = wxRect::CreateRect(0, 0, 100, 50);
    rt::Ref<wxRect> centred = inner->CentreIn(outer, c.direction);
    expectRect(centred, c.want);
    expectRect(inner, c.inner);  // the rectangle asked stays where it was
    EXPECT_NE(centred.get(), inner.get());
}

// The new position is half the difference in size: (100 - 10) / 2 = 45 across and (50 - 10) / 2 =
// 20 down. An inner rectangle larger than the outer one gets a negative position, (100 - 120) / 2
// = -10, and keeps its size. The lambda's names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectCentreIn,
    testing::Values(CentreCase{"Both", {0, 0, 10, 10}, 12, {45, 20, 10, 10}},
                    CentreCase{"HorizontalKeepsY", {3, 7, 10, 10}, 4, {45, 7, 10, 10}},
                    CentreCase{"VerticalKeepsX", {3, 7, 10, 10}, 8, {3, 20, 10, 10}},
                    CentreCase{"LargerThanOuter", {0, 0, 120, 60}, 12, {-10, -5, 120, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResizeCase {
    const char* name;
    RectValue start;
    int32_t dx, dy;
    bool deflate;
    RectValue want;
};

class RectResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(RectResize, ChangesInPlaceAndNeverGoesNegative)
{
    const ResizeCase& c = GetParam();
    auto rect = wxRect::CreateRect(c.start.x, c.start.y, c.start.width, c.start.height);
    if (c.deflate)
        rect->Deflate(c.dx, c.dy);
    else
        rect->Inflate(c.dx, c.dy);
    expectRect(rect, c.want);
}

// Each delta applies to both sides, so deflating 40 by 5 leaves 30 and moves the corner by 5. When
// the size would fall below zero it stops at 0 and the corner goes to the middle instead: width 15
// less 20 gives width 0 at x = 15 / 2 = 7, not 10. A negative inflate follows the same rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectResize,
    testing::Values(
        ResizeCase{"DeflateWidthToZeroCentred", {0, 0, 15, 30}, 10, 10, true, {7, 10, 0, 10}},
        ResizeCase{"DeflateBoth", {10, 10, 40, 40}, 5, 5, true, {15, 15, 30, 30}},
        ResizeCase{"InflateBoth", {10, 10, 40, 40}, 5, 2, false, {5, 8, 50, 44}},
        ResizeCase{"NegativeInflateBelowZero", {0, 0, 15, 30}, -10, 0, false, {7, 0, 0, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectUnion, GrowsThisRectangleAndReturnsAnIndependentCopy)
{
    auto rect = wxRect::CreateRect(0, 0, 10, 10);
    // The union spans x from 0 to 20 + 10 = 30 and y from 0 to 5 + 20 = 25, including the gap
    // between the two rectangles.
    rt::Ref<wxRect> result = rect->Union(wxRect::CreateRect(20, 5, 10, 20));
    expectRect(rect, {0, 0, 30, 25});
    expectRect(result, {0, 0, 30, 25});
    result->SetWidth(1);
    EXPECT_EQ(rect->GetWidth(), 30);
}

TEST(RectQueries, EmptinessContainmentAndCorners)
{
    EXPECT_EQ(wxRect::CreateRect(0, 0, 0, 5)->IsEmpty(), 1);
    // A negative side counts as empty just as a zero one does.
    EXPECT_EQ(wxRect::CreateRect(0, 0, 5, -1)->IsEmpty(), 1);
    EXPECT_EQ(wxRect::CreateRect(0, 0, 1, 1)->IsEmpty(), 0);

    auto rect = wxRect::CreateRect(10, 20, 30, 40);
    EXPECT_EQ(rect->Contains(10, 20), 1);
    EXPECT_EQ(rect->Contains(40, 20), 0);  // right edge is x + width - 1
    EXPECT_EQ(rect->ContainsRect(wxRect::CreateRect(15, 25, 5, 5)), 1);
    // The rectangle covers x 10 to 39 and y 20 to 59, so this one shares the single pixel (39,
    // 59), while the next starts one past it in both directions.
    EXPECT_EQ(rect->Intersects(wxRect::CreateRect(39, 59, 5, 5)), 1);
    EXPECT_EQ(rect->Intersects(wxRect::CreateRect(40, 60, 5, 5)), 0);

    int32_t x = 0, y = 0;
    rect->GetBottomRight(x, y);
    EXPECT_EQ(x, 39);
    EXPECT_EQ(y, 59);
    EXPECT_EQ(rect->GetRight(), 39);
    EXPECT_EQ(rect->GetBottom(), 59);
}

TEST(Colour, CopyIsIndependent)
{
    auto colour = wxColour::CreateColour(10, 20, 30, 255);
    rt::Ref<wxColour> copy = colour->Copy();
    copy->Set(1, 2, 3, 4);
    int32_t r = 0, g = 0, b = 0, a = 0;
    colour->GetRGBA(r, g, b, a);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    EXPECT_EQ(a, 255);
    EXPECT_EQ(copy->Red(), 1);
    EXPECT_EQ(copy->Alpha(), 4);
}

TEST(Colour, ComponentsAreTakenAsTheirLowByte)
{
    // Only the low eight bits survive: 266 becomes 10, -1 and 0x1FF become 255, and 0x100 becomes
    // 0, which makes the alpha zero.
    auto colour = wxColour::CreateColour(256 + 10, -1, 0x1FF, 0x100);
    EXPECT_EQ(colour->Red(), 10);
    EXPECT_EQ(colour->Green(), 255);
    EXPECT_EQ(colour->Blue(), 255);
    EXPECT_EQ(colour->Alpha(), 0);
}

TEST(Colour, NamesKnownAndUnknown)
{
    auto colour = wxColour::CreateColour(1, 2, 3, 255);
    EXPECT_EQ(colour->SetAsNamedColour(u"no such colour"), 0);
    EXPECT_EQ(colour->Red(), 1);  // left as it was
    EXPECT_EQ(colour->Blue(), 3);

    EXPECT_EQ(colour->SetAsNamedColour(u"#FF8000"), 1);
    EXPECT_EQ(colour->Red(), 255);
    EXPECT_EQ(colour->Green(), 128);
    EXPECT_EQ(colour->Blue(), 0);

    // An unknown name still yields an object that can be asked, one whose IsOk is 0, rather than a
    // null reference.
    EXPECT_EQ(rt::make<wxColour>()->CreateNamedColour(u"no such colour")->IsOk(), 0);
    auto named = rt::make<wxColour>()->CreateNamedColour(u"RED");
    EXPECT_EQ(named->IsOk(), 1);
    EXPECT_EQ(named->Equals(gui::wxRED()), 1);
}

TEST(Colour, EqualsComparesInitialisationAndAllComponents)
{
    auto colour = wxColour::CreateColour(1, 2, 3, 4);
    EXPECT_EQ(colour->Equals(wxColour::CreateColour(1, 2, 3, 4)), 1);
    // Only the alpha differs here, which is enough to make the colours unequal.
    EXPECT_EQ(colour->Equals(wxColour::CreateColour(1, 2, 3, 5)), 0);
    EXPECT_EQ(colour->Equals(gui::nullColour()), 0);
    EXPECT_EQ(colour->Equals({}), 0);
    // Two uninitialised colours count as equal, although an initialised one equals neither them
    // nor a null reference.
    EXPECT_EQ(gui::nullColour()->Equals(gui::nullColour()->Copy()), 1);
}

TEST(StockObjects, EveryCallGivesAFreshCopy)
{
    rt::Ref<wxColour> white = gui::wxWHITE();
    // Turns the copy black; the next call must still return white, or one caller could spoil the
    // stock colour for the others.
    white->Set(0, 0, 0, 255);
    EXPECT_EQ(gui::wxWHITE()->Red(), 255);
    // Both temporaries live until the end of the full expression, so the second cannot reuse the
    // address of the first.
    EXPECT_NE(gui::wxWHITE().get(), gui::wxWHITE().get());

    rt::Ref<wxFont> font = gui::wxNORMAL_FONT();
    ASSERT_EQ(font->IsOk(), 1);
    int32_t size = font->GetPointSize();
    font->SetPointSize(size + 7);
    EXPECT_EQ(gui::wxNORMAL_FONT()->GetPointSize(), size);

    EXPECT_EQ(gui::nullFont()->IsOk(), 0);
    EXPECT_EQ(gui::nullColour()->IsOk(), 0);
    // Unlike the stock colours, the null colour is one shared object, so its identity can be
    // compared.
    EXPECT_EQ(gui::nullColour().get(), gui::nullColour().get());
    EXPECT_EQ(gui::toolkitVersionString(), u"wxWidgets 2.8.8");
}

struct WeightCase {
    const char* name;
    int32_t weight;
};

class FontWeight : public testing::TestWithParam<WeightCase> {};

// Each weight is checked on two paths, given at creation and set afterwards. The second font
// starts at 90, so the setter makes a real change only for 91 and 92.
TEST_P(FontWeight, ClassicNumbersRoundTrip)
{
    const int32_t weight = GetParam().weight;
    auto font = wxFont::CreateFontWithAttributes(12, 74, 90, weight, 0, u"", 0);
    ASSERT_EQ(font->IsOk(), 1);
    EXPECT_EQ(font->GetWeight(), weight);

    auto other = wxFont::CreateFontWithAttributes(12, 74, 90, 90, 0, u"", 0);
    other->SetWeight(weight);
    EXPECT_EQ(other->GetWeight(), weight);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontWeight,
                         testing::Values(WeightCase{"Normal", 90}, WeightCase{"Light", 91},
                                         WeightCase{"Bold", 92}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Font, AttributesAndIndependentCopies)
{
    auto font = wxFont::CreateFontWithAttributes(11, 74, 93, 92, 1, u"", 0);
    ASSERT_EQ(font->IsOk(), 1);
    EXPECT_EQ(font->GetPointSize(), 11);
    EXPECT_EQ(font->GetStyle(), 93);
    EXPECT_EQ(font->GetUnderlined(), 1);

    rt::Ref<wxFont> copy = font->Copy();
    // Both changes go to the copy alone; the original must keep size 11 and its underline.
    copy->SetPointSize(20);
    copy->SetUnderlined(0);
    EXPECT_EQ(font->GetPointSize(), 11);
    EXPECT_EQ(font->GetUnderlined(), 1);
    EXPECT_EQ(copy->GetPointSize(), 20);

    EXPECT_EQ(wxFont::CreateFont()->IsOk(), 0);  // no attributes yet
    // Asking a font without attributes for its size gives 0 instead of failing.
    EXPECT_EQ(wxFont::CreateFont()->GetPointSize(), 0);
}

TEST(AcceleratorTable, BuildsFromEntriesEmptyArraysAndNullElements)
{
    using gui::wxAcceleratorEntry;
    using gui::wxAcceleratorTable;
    // An empty array still builds a usable table.
    EXPECT_EQ(wxAcceleratorTable::CreateAcceleratorTable({})->IsOk(), 1);

    auto entry = rt::make<wxAcceleratorEntry>()->Create(2, 'Q', 5001);
    // Three kinds of element: a created entry, a null reference, and a wrapper on which Create was
    // never called. The table must build in spite of the last two.
    std::vector<rt::Ref<wxAcceleratorEntry>> entries{entry, {}, rt::make<wxAcceleratorEntry>()};
    // The lookup hands out the entry's own native pointer, not a copy.
    EXPECT_EQ(wxAcceleratorTable::_getEntry(entries, 0), entry->wxAcceleratorPtr);
    EXPECT_EQ(wxAcceleratorTable::_getEntry(entries, 1), nullptr);
    // Index 3 is one past the last element and gives null, the same answer as the null element at
    // index 1.
    EXPECT_EQ(wxAcceleratorTable::_getEntry(entries, 3), nullptr);
    EXPECT_EQ(wxAcceleratorTable::CreateAcceleratorTable(entries)->IsOk(), 1);
}

}  // namespace
