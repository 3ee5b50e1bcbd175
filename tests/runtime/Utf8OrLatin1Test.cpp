// Bytes of unknown encoding: well-formed UTF-8 read as UTF-8, anything else
// one ISO 8859-1 character a byte.

#include "runtime/String.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct UnknownCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const UnknownCase& c, std::ostream* out) { *out << c.name; }

class FromUtf8OrLatin1 : public testing::TestWithParam<UnknownCase> {};

// Each input is an exact-size heap copy, so the sanitizer build traps a read
// past a sequence cut short at the end.
TEST_P(FromUtf8OrLatin1, ReadsTheBytes)
{
    const UnknownCase& c = GetParam();
    auto copy = std::make_unique<char[]>(c.bytes.size());
    std::copy(c.bytes.begin(), c.bytes.end(), copy.get());
    const std::string_view bytes(copy.get(), c.bytes.size());

    EXPECT_EQ(rt::fromUtf8OrLatin1(bytes), c.text);
    // Read as UTF-8 exactly when the text encodes back to the same bytes.
    EXPECT_EQ(rt::isUtf8(bytes), rt::toUtf8(c.text) == c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, FromUtf8OrLatin1, testing::Values(
    UnknownCase{"Empty", "", u""},
    UnknownCase{"Ascii", "Fixture Radio - 128", u"Fixture Radio - 128"},
    UnknownCase{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    UnknownCase{"Utf8Accents", "Caf\xC3\xA9 M\xC3\xBCller - \xC3\x89t\xC3\xA9 \xC3\xA0 Paris",
                u"Caf\u00E9 M\u00FCller - \u00C9t\u00E9 \u00E0 Paris"},
    UnknownCase{"Latin1Accents", "Caf\xE9 M\xFCller - \xC9t\xE9 \xE0 Paris",
                u"Caf\u00E9 M\u00FCller - \u00C9t\u00E9 \u00E0 Paris"},
    UnknownCase{"ThreeBytes", "\xE2\x82\xAC 5", u"\u20AC 5"},
    UnknownCase{"FourBytesBecomeAPair", "A \xF0\x9F\x8E\xB5 B", u"A \U0001F3B5 B"},
    UnknownCase{"HighestCharacters", "\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\uFFFF\U0010FFFF"},
    // One stray byte makes the whole text Latin-1, valid sequences included.
    UnknownCase{"Malformed", "\xC3\x28\xFF\xFE", u"\u00C3(\u00FF\u00FE"},
    UnknownCase{"Utf8WithOneLatin1Byte", "\xC3\xA9t\xE9", u"\u00C3\u00A9t\u00E9"},
    UnknownCase{"OverlongSlash", "\xC0\xAF", u"\u00C0\u00AF"},
    UnknownCase{"OverlongThreeBytes", "\xE0\x80\xAF", u"\u00E0\u0080\u00AF"},
    UnknownCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", u"\u00F0\u008F\u00BF\u00BF"},
    UnknownCase{"EncodedSurrogate", "\xED\xA0\x80", u"\u00ED\u00A0\u0080"},
    UnknownCase{"PastU10FFFF", "\xF4\x90\x80\x80", u"\u00F4\u0090\u0080\u0080"},
    UnknownCase{"LeadF5", "\xF5\x80\x80\x80", u"\u00F5\u0080\u0080\u0080"},
    UnknownCase{"LoneContinuation", "a\x80", u"a\u0080"},
    UnknownCase{"CutShortAtTheEnd", "caf\xC3", u"caf\u00C3"},
    UnknownCase{"FourBytesCutShort", "\xF0\x9F\x8E", u"\u00F0\u009F\u008E"},
    UnknownCase{"ContinuationMissingInside", "\xE2\x82x", u"\u00E2\u0082x"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
