// Text and arrays across the toolkit boundary.

#include "gui/core/WxString.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

namespace {

// Converts text and arrays to the toolkit's types and back, and checks that nothing is lost,
// reordered or counted differently than expected. A TextCase pairs a string with its expected
// toolkit length, and the parameterized test runs the round trip for each case, while plain tests
// look at single characters and at the array helpers.
struct TextCase {
    const char* name;
    rt::String text;
    size_t toolkitLength;  // characters as the toolkit counts them
};

class ToolkitString : public testing::TestWithParam<TextCase> {};

TEST_P(ToolkitString, RoundTripsUnchanged)
{
    const TextCase& c = GetParam();
    ::wxString native = gui::toWxString(c.text);
    EXPECT_EQ(native.length(), c.toolkitLength);
    EXPECT_EQ(gui::fromWxString(native), c.text);
}

// The musical note is a surrogate pair, so its text has 9 units but 8 characters. The text with a
// zero inside is built with an explicit length, since otherwise it would end at the zero. The
// lambda names the cases, so names must be unique and suitable for test names.
INSTANTIATE_TEST_SUITE_P(Cases, ToolkitString, testing::Values(
    TextCase{"Empty", u"", 0},
    TextCase{"Cyrillic", u"Радио Маяк", 10},
    TextCase{"Chinese", u"中国之声", 4},
    TextCase{"PairIsOneCharacter", u"\U0001F3B5 on air", 8},
    TextCase{"EmbeddedZeroKept", rt::String(u"a\0b", 3), 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolkitString, ToolkitSeesTheCharactersNotTheUnits)
{
    // The units D83C and DFB5 have to arrive as the one character 1F3B5.
    EXPECT_EQ(gui::toWxString(u"\U0001F3B5")[0].GetValue(), 0x1F3B5u);
    EXPECT_EQ(gui::toWxString(u"\u0416")[0].GetValue(), 0x0416u);
    EXPECT_EQ(gui::fromWxString(::wxString::FromUTF8("\xF0\x9F\x8E\xB5")), u"\U0001F3B5");
}

TEST(ToolkitArrays, KeepOrderAndEmptiness)
{
    // The empty string in the middle must stay an element of its own and not be dropped.
    std::vector<rt::String> names = {u"Jazz", u"", u"Поп"};
    ::wxArrayString native = gui::toWxArrayString(names);
    ASSERT_EQ(native.size(), 3u);
    EXPECT_EQ(native[2], ::wxString::FromUTF8("Поп"));
    EXPECT_EQ(gui::fromWxArrayString(native), names);
    EXPECT_TRUE(gui::fromWxArrayString(::wxArrayString()).empty());

    std::vector<int32_t> numbers = {3, -1, 7};
    EXPECT_EQ(gui::fromWxArrayInt(gui::toWxArrayInt(numbers)), numbers);
    ::wxArrayDouble doubles = gui::toWxArrayDouble({0.5, -2.25});
    ASSERT_EQ(doubles.size(), 2u);
    EXPECT_EQ(doubles[1], -2.25);
}

}  // namespace
