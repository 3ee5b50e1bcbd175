// UTF-8 conversion at the XML wrapper's edge.

#include "wrappers/xml/XmlText.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    const char* name;
    std::u16string text;
    std::string bytes;
};

class XmlUtf8Encode : public testing::TestWithParam<EncodeCase> {};

TEST_P(XmlUtf8Encode, GivesBytesOneCharacterPerByte)
{
    // The encoder returns a string with one character for each byte, so the expected bytes are
    // widened the same way before comparing.
    EXPECT_EQ(xml::xmlUtf8Encode(GetParam().text), rt::fromBytes(GetParam().bytes));
}

// A surrogate pair must be joined first and give four bytes; encoding each half alone would give
// six. A surrogate without its partner becomes EF BF BD, the encoding of U+FFFD.
INSTANTIATE_TEST_SUITE_P(Cases, XmlUtf8Encode, testing::Values(
    EncodeCase{"Empty", u"", ""},
    EncodeCase{"Ascii", u"abc", "abc"},
    EncodeCase{"TwoBytes", u"\u00E9", "\xC3\xA9"},
    EncodeCase{"ThreeBytes", u"\u20AC", "\xE2\x82\xAC"},
    EncodeCase{"PairIsOneSequence", u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
    EncodeCase{"LoneSurrogate", std::u16string(1, u'\xDC00'), "\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};

class XmlUtf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(XmlUtf8Decode, ChecksEverySequence)
{
    // An exact-size heap copy lets the sanitizer build catch a read past the NUL.
    std::string bytes = GetParam().bytes;
    auto copy = std::make_unique<unsigned char[]>(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    // The decoder is given only a pointer, so this NUL is the one sign of where the text ends.
    copy[bytes.size()] = 0;
    EXPECT_EQ(xml::xmlUtf8Decode(copy.get()), GetParam().text);
}

// A broken sequence gives U+FFFD and must not swallow what follows: after C3 the A is kept. E2 82
// cut off at the end gives one mark, while the overlong C0 AF, a two-byte form of the slash, gives
// one for each byte.
INSTANTIATE_TEST_SUITE_P(Cases, XmlUtf8Decode, testing::Values(
    DecodeCase{"TwoBytes", "\xC3\xA9", u"\u00E9"},
    DecodeCase{"FourBytesToPair", "\xF0\x9F\x8E\xB5", u"\U0001F3B5"},
    DecodeCase{"BadContinuation", "\xC3" "A", u"\uFFFD" "A"},
    DecodeCase{"TruncatedAtEnd", "ab\xE2\x82", u"ab\uFFFD"},
    DecodeCase{"StrayContinuation", "\x80z", u"\uFFFDz"},
    DecodeCase{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmlUtf8DecodeNull, GivesEmpty)
{
    // libxml2 uses a null pointer for a text that is absent, and here that reads as empty.
    EXPECT_EQ(xml::xmlUtf8Decode(nullptr), u"");
}

}  // namespace
