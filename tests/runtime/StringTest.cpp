// Text conversions: UTF-8 both ways, 8-bit copies, case, trim, split, numbers.

#include "runtime/String.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pins the conversions between UTF-16 text and bytes, and the helpers that change case, trim,
// split, join, search and read numbers. Well-formed UTF-8 is one parameterised table run in both
// directions. Malformed input cannot round-trip, so it has tests of its own that expect U+FFFD.
struct Utf8Case {
    const char* name;
    std::u16string text;
    std::string bytes;
};

class Utf8RoundTrip : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8RoundTrip, EncodesAndDecodes)
{
    EXPECT_EQ(rt::toUtf8(GetParam().text), GetParam().bytes);
    EXPECT_EQ(rt::fromUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8RoundTrip, testing::Values(
    Utf8Case{"Ascii", u"abc", "abc"},
    Utf8Case{"TwoBytes", u"\u00e9", "\xC3\xA9"},
    Utf8Case{"Euro", u"\u20ac", "\xE2\x82\xAC"},
    Utf8Case{"ThreeBytesLowest", u"\u0800", "\xE0\xA0\x80"},
    Utf8Case{"PairIsOneSequence", u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
    Utf8Case{"EmbeddedNul", std::u16string(u"a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, LoneSurrogatesBecomeReplacement)
{
    EXPECT_EQ(rt::toUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
    EXPECT_EQ(rt::toUtf8(std::u16string(u"x\xDC00y")), "x\xEF\xBF\xBDy");
}

TEST(Utf8, MalformedInputIsNeverReadPastItsEnd)
{
    // The number of U+FFFD matters: the cut-off E2 82 gives one for both bytes, C0 AF gives one
    // for each byte, and ED A0 80 gives one for all three.
    struct { const char* name; std::string bytes; std::u16string text; } cases[] = {
        {"TruncatedThree", "a\xE2\x82", u"a\uFFFD"},
        {"TruncatedFour", "\xF0\x9F", u"\uFFFD"},
        {"LoneContinuation", "\x80z", u"\uFFFDz"},
        {"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An exact-size heap copy lets the sanitizer build catch an over-read.
        auto copy = std::make_unique<char[]>(c.bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), copy.get());
        // The copy has no terminating NUL, so the length must be passed along.
        EXPECT_EQ(rt::fromUtf8(std::string_view(copy.get(), c.bytes.size())), c.text);
    }
}

TEST(Bytes, EightBitCopyKeepsTheLowByte)
{
    // U+20AC does not fit in a byte and keeps only AC, so this direction can lose text.
    EXPECT_EQ(rt::toBytes(u"A\u00e9\u20ac"), std::string("A\xE9\xAC"));
    EXPECT_EQ(rt::fromBytes(std::string("\xFF\0a", 3)), std::u16string(u"\u00ff\0a", 3));
}

TEST(Text, CaseTrimSplitJoin)
{
    EXPECT_EQ(rt::toLowerAscii(u"AbC\u00c9"), u"abc\u00c9");
    EXPECT_EQ(rt::toUpperAscii(u"abc\u00e9"), u"ABC\u00e9");
    // Control characters such as U+0001 are trimmed like blanks; the inner blank stays.
    EXPECT_EQ(rt::trim(u"\t \x01 a b \r\n"), u"a b");
    EXPECT_EQ(rt::trim(u"   "), u"");
    auto pieces = rt::split(u",a,,b,", u",");
    // Empty pieces at the start, middle and end are kept, which lets join rebuild the input
    // exactly.
    EXPECT_EQ(pieces, (std::vector<std::u16string>{u"", u"a", u"", u"b", u""}));
    EXPECT_EQ(rt::join(pieces, u","), u",a,,b,");
    // The search starts at index 3 and passes over the "c" at 2, but the result still counts from
    // the start of the text.
    EXPECT_EQ(rt::find(u"abcabc", u"c", 3), 5);
    EXPECT_EQ(rt::find(u"abc", u"x"), -1);
}

TEST(Numbers, ReadLeadingBlanksSignAndDigits)
{
    // Reading stops at the first character that is no digit, gives 0 without digits, and clamps to
    // the int32_t limits.
    struct { std::u16string text; int32_t value; } ints[] = {
        {u"42", 42}, {u"  -17kbps", -17}, {u"+8", 8}, {u"abc", 0}, {u"", 0}, {u"-", 0},
        {u"99999999999", 2147483647}, {u"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(rt::toUtf8(c.text));
        EXPECT_EQ(rt::toInt(c.text), c.value);
    }
    EXPECT_DOUBLE_EQ(rt::toFloat(u" -2.5e2x"), -250.0);
    EXPECT_DOUBLE_EQ(rt::toFloat(u"x"), 0.0);
    EXPECT_EQ(rt::toString(int64_t{-12}), u"-12");
    // The text must carry enough digits for 0.1 to read back as the identical value.
    EXPECT_EQ(rt::toFloat(rt::toString(0.1)), 0.1);
}

}  // namespace
