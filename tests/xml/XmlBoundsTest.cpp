// What a downloaded document may cost: parseDoc refuses, as a document that
// does not parse, one past the download cap, one whose entity references would
// expand far past its own size, and a start tag with a flood of attributes.

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlModule.h"

#include "tests/support/directory/EntityDocuments.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

namespace {

using xml::TxmlDoc;

constexpr size_t kDownloadCap = 32u * 1024 * 1024;
constexpr const char* kSmallEntities =
    "<!DOCTYPE a [<!ENTITY i \"inner\"><!ENTITY j \"&i;&i;\">]><a n=\"&j;\">&i;|&j;</a>";

std::string attributes(size_t count)
{
    std::string tag = "<a";
    for (size_t i = 0; i < count; ++i)
        tag += " a" + std::to_string(i) + "=\"v\"";
    return tag + "/>";
}

// Entity y is a hundred references to x, a 4 KB entity.
std::string nested(const std::string& root)
{
    return "<!DOCTYPE a [<!ENTITY x \"" + std::string(4000, 'x') + "\"><!ENTITY y \"" +
           testsupport::repeated("&x;", 100) + "\">]>" + root;
}

struct BoundCase {
    const char* name;
    std::string (*text)();  // made when the case runs: some are tens of megabytes
    bool parses;
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

class ParseDocBounds : public testing::TestWithParam<BoundCase> {};

TEST_P(ParseDocBounds, RefusesWhatCostsTooMuch)
{
    const rt::String text = rt::fromBytes(GetParam().text());
    const auto start = std::chrono::steady_clock::now();
    rt::Ref<TxmlDoc> doc = TxmlDoc::parseDoc(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(static_cast<bool>(doc), GetParam().parses);
    if (doc)
        doc->free();
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseDocBounds, testing::Values(
    BoundCase{"EntityPerDirectoryEntry", testsupport::entityIcecastDirectory, false},
    BoundCase{"EntityInStationNames", testsupport::entityStationList, false},
    BoundCase{"EntityInGenreNames", testsupport::entityGenreList, false},
    // 400 KB from a 4 KB document, through an entity made of references.
    BoundCase{"NestedEntitiesInText", [] { return nested("<a>&y;</a>"); }, false},
    BoundCase{"NestedEntitiesInOneAttribute", [] { return nested("<a n=\"&y;\"/>"); }, false},
    BoundCase{"SomeSmallEntities", [] { return std::string(kSmallEntities); }, true},
    BoundCase{"TwoHundredThousandAttributes", [] { return attributes(200000); }, false},
    BoundCase{"AttributesUpToTheBound", [] { return attributes(1024); }, true},
    BoundCase{"AttributesPastTheBound", [] { return attributes(1025); }, false},
    // '=' in text, values, comments and CDATA is no attribute.
    BoundCase{"EqualsSignsOutsideTags",
              [] {
                  const std::string many(2000, '=');
                  return "<a v=\"" + many + "\"><!-- " + many + " --><![CDATA[" + many + "]]>" + many +
                         "<b c='='/></a>";
              },
              true}),
    [](const auto& info) { return std::string(info.param.name); });

// The transfers' 32 MiB cap holds for a text from anywhere: a document of
// exactly that many characters parses, one more is refused.
TEST(ParseDocBounds, DownloadCap)
{
    std::string bytes = "<a>";
    // Elements of short text, as a directory's are: told the encoding,
    // libxml2 itself refuses a document past 10 MB made of long text nodes.
    const std::string piece = "<b>" + std::string(200, 'x') + "</b>\n";
    while (bytes.size() + piece.size() + 4 < kDownloadCap)
        bytes += piece;
    bytes += std::string(kDownloadCap - 4 - bytes.size(), ' ') + "</a>";
    ASSERT_EQ(bytes.size(), kDownloadCap);

    rt::Ref<TxmlDoc> atCap = TxmlDoc::parseDoc(rt::fromBytes(bytes));
    EXPECT_TRUE(atCap);
    if (atCap)
        atCap->free();
    bytes.insert(3, " ");
    EXPECT_TRUE(TxmlDoc::parseDoc(rt::fromBytes(bytes)).isNull());
}

// Past 10 MB, long text nodes and one text node longer than that parse as
// short ones do, up to the cap.
TEST(ParseDocBounds, LongTextNodesUpToTheCap)
{
    const std::string longTexts = "<a>" + testsupport::repeated("<b>" + std::string(2000, 'x') + "</b>", 6000) + "</a>";
    const std::string oneText = "<a>" + std::string(12u * 1000 * 1000, 'x') + "</a>";
    for (const std::string* bytes : {&longTexts, &oneText}) {
        SCOPED_TRACE(bytes == &longTexts ? "long texts" : "one text");
        rt::Ref<TxmlDoc> doc = TxmlDoc::parseDownloadedDoc(rt::fromBytes(*bytes));
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->getRootElement()->getContent().size(), bytes->size() - 7 - (bytes == &longTexts ? 6000 * 7 : 0));
        doc->free();
    }
}

// Entities within the bounds read as they always did.
TEST(ParseDocBounds, SmallEntitiesStillExpandWhenRead)
{
    rt::Ref<TxmlDoc> doc = TxmlDoc::parseDoc(rt::fromBytes(kSmallEntities));
    ASSERT_TRUE(doc);
    rt::Ref<xml::TxmlNode> root = doc->getRootElement();
    EXPECT_EQ(root->getContent(), u"inner|innerinner");
    EXPECT_EQ(root->getAttribute(u"n"), u"innerinner");
    doc->free();
}

}  // namespace
