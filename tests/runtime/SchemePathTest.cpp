// The one reading of "scheme::name" paths that every opener shares.

#include "runtime/SchemePath.h"

#include <gtest/gtest.h>

namespace {

// Checks how rt::splitScheme cuts a path at its first "::", using one table of paths and the parts
// each should give. The scheme comes back in ASCII lower case, while the name keeps its case and
// any later "::". An empty name still splits, but an empty scheme does not.
struct SchemeCase {
    const char* name;
    std::u16string path;
    bool split;
    std::u16string scheme;
    std::u16string rest;
    bool embedded;
};

TEST(SchemePath, SplitsAtTheFirstSeparator)
{
    const SchemeCase cases[] = {
        {"Embedded", u"incbin::resources/display.png", true, u"incbin", u"resources/display.png", true},
        {"SchemeAnyCase", u"InCBIN::a.png", true, u"incbin", u"a.png", true},
        {"NameKeepsItsCase", u"incbin::Fonts/Arial.TTF", true, u"incbin", u"Fonts/Arial.TTF", true},
        {"OtherScheme", u"zip::a/b", true, u"zip", u"a/b", false},
        {"FirstSeparatorWins", u"incbin::a::b", true, u"incbin", u"a::b", true},
        {"EmptyName", u"incbin::", true, u"incbin", u"", true},
        {"NonAsciiSchemeKept", u"\u00C9x::a", true, u"\u00C9x", u"a", false},
        {"PlainPath", u"/usr/share/fonts/a.ttf", false, u"", u"", false},
        {"SingleColon", u"c:/a.png", false, u"", u"", false},
        {"LeadingSeparator", u"::a", false, u"", u"", false},
        {"Empty", u"", false, u"", u"", false},
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parts = rt::splitScheme(c.path);
        ASSERT_EQ(parts.has_value(), c.split);
        // ASSERT_EQ has already ended the test on an unexpected result, so an empty value here is
        // an expected one, and the lines below dereference only a real one.
        if (!parts)
            continue;
        EXPECT_EQ(parts->scheme, c.scheme);
        EXPECT_EQ(parts->name, c.rest);
        EXPECT_EQ(parts->isEmbedded(), c.embedded);
    }
}

}  // namespace
