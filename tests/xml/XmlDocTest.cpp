// Parsing documents and walking them the way the directory reader does.

#include "wrappers/xml/TxmlAttribute.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlError.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlModule.h"

#include "runtime/EmbeddedFiles.h"
#include "tests/support/directory/DirectoryDocuments.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using xml::TxmlDoc;
using xml::TxmlNode;

// Parsed documents are freed however the test ends.
struct Parsed {
    // The document may be Null here, since a refused parse is passed in as it is; each test
    // asserts on doc before reading it.
    explicit Parsed(rt::Ref<TxmlDoc> d) : doc(std::move(d)) {}
    // Node wrappers point into the document's tree, so one taken from doc must not be read after
    // this runs.
    ~Parsed() { if (doc) doc->free(); }
    rt::Ref<TxmlDoc> doc;
};

// Each byte becomes one character, so nothing here decodes UTF-8: the bytes C3 A9 reach parseDoc
// as two characters, not as one accented letter. Tests that want real characters call
// TxmlDoc::parseDoc themselves.
rt::Ref<TxmlDoc> parseBytes(const std::string& bytes)
{
    return TxmlDoc::parseDoc(rt::fromBytes(bytes));
}

// Nine levels of ten references each: a billion "lol"s if anything expanded it.
std::string entityBomb()
{
    // lol0 is the only literal text. Each later entity names the one below it ten times, so lol1
    // stands for 30 characters, lol2 for 300 and lol9 for 3,000,000,000, from a document of under
    // 1 KB.
    std::string doc = "<!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        doc += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            doc += "&lol" + std::to_string(level - 1) + ";";
        doc += "\">";
    }
    return doc + "]><lolz>&lol9;</lolz>";
}

struct BadCase {
    const char* name;
    // A std::string keeps its own length, so a case can hold a NUL. NulInside passes the length 10
    // for that: without it the text would end after the x and test a truncated document instead.
    std::string text;
};

class ParseDocRejects : public testing::TestWithParam<BadCase> {};

TEST_P(ParseDocRejects, GivesNull)
{
    rt::Ref<TxmlDoc> doc = parseBytes(GetParam().text);
    EXPECT_TRUE(doc.isNull());
    // EXPECT_TRUE does not stop the test, so a document that was wrongly accepted is still
    // released.
    if (doc)
        doc->free();
}

// Most of these break one rule of well-formedness: an end tag that does not match, a second root,
// a reference to an undeclared entity, or input that stops inside a tag. EntityExpansionBomb is
// well-formed in its tags and is refused for what it would expand to. GoogleTest builds the test
// names from the name field, so names must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, ParseDocRejects, testing::Values(
    BadCase{"Empty", ""},
    BadCase{"OnlyBom", "\xEF\xBB\xBF"},
    BadCase{"NotXml", "Service Unavailable"},
    BadCase{"Truncated", "<stationlist><station name=\"a"},
    BadCase{"Unclosed", "<directory><entry></directory>"},
    BadCase{"TwoRoots", "<a/><b/>"},
    BadCase{"UndefinedEntity", "<a>&nope;</a>"},
    BadCase{"NulInside", std::string("<a>x\0y</a>", 10)},
    BadCase{"TruncatedStationList", testsupport::stationListDocument().substr(0, 200)},
    BadCase{"EntityExpansionBomb", entityBomb()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseDoc, DropsBomBytesAndKeepsBomCharacter)
{
    // The mark arrives as the three characters U+00EF, U+00BB and U+00BF. Encoded as they stand
    // they would be text before the root, which is not well-formed, so they have to go before the
    // parser sees them.
    Parsed bytes(parseBytes("\xEF\xBB\xBF<genrelist/>"));
    ASSERT_TRUE(bytes.doc);
    EXPECT_EQ(bytes.doc->getRootElement()->getName(), u"genrelist");

    // U+FEFF encodes to the UTF-8 mark, which the parser itself accepts.
    Parsed character(TxmlDoc::parseDoc(u"\uFEFF<genrelist/>"));
    ASSERT_TRUE(character.doc);
    EXPECT_EQ(character.doc->getRootElement()->getName(), u"genrelist");
}

TEST(ParseDoc, ReadsDownloadedBytesAsLatin1AndTextAsIs)
{
    // The downloaded bytes C3 A9 are two characters; each is encoded on its own.
    Parsed raw(parseBytes("<s name=\"\xC3\xA9\">\xC3\xA9</s>"));
    ASSERT_TRUE(raw.doc);
    rt::Ref<TxmlNode> root = raw.doc->getRootElement();
    EXPECT_EQ(root->getAttribute(u"name"), u"\u00C3\u00A9");
    EXPECT_EQ(root->getContent(), u"\u00C3\u00A9");

    // These are real characters. U+1F3B5 is a surrogate pair in the UTF-16 text and must come back
    // as the same pair, not as two broken halves.
    Parsed text(TxmlDoc::parseDoc(u"<s name=\"\u00E9\U0001F3B5\">\u00E9</s>"));
    ASSERT_TRUE(text.doc);
    EXPECT_EQ(text.doc->getRootElement()->getAttribute(u"name"), u"\u00E9\U0001F3B5");
    EXPECT_EQ(text.doc->getRootElement()->getContent(), u"\u00E9");
}

TEST(XmlWalk, StationListChildrenAttributesAndContent)
{
    Parsed parsed(parseBytes(testsupport::stationListDocument()));
    ASSERT_TRUE(parsed.doc);
    rt::Ref<TxmlNode> root = parsed.doc->getRootElement();
    EXPECT_EQ(root->getName(), u"stationlist");

    // The argument is a libxml2 node type: 1 is an element, 3 is text, 8 is a comment, and 0 takes
    // children of every type.
    xml::TxmlBaseList elements = root->getChildren(1);
    ASSERT_TRUE(elements);
    ASSERT_EQ(elements->size(), 8u);  // text between them is not counted
    // The blank text between the elements makes the unfiltered list longer.
    EXPECT_GT(root->getChildren(0)->size(), elements->size());

    rt::Ref<TxmlNode> first = rt::cast<TxmlNode>((*elements)[1]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getName(), u"station");
    EXPECT_EQ(first->getAttribute(u"mt"), u"audio/mpeg");
    EXPECT_EQ(first->getAttribute(u"missing"), u"");

    rt::Ref<TxmlNode> cafe = rt::cast<TxmlNode>((*elements)[6]);
    // The name holds the UTF-8 bytes C3 A9, which parseBytes passes on as two characters, so they
    // are read back as two.
    EXPECT_EQ(cafe->getAttribute(u"name"), u"Caf\u00C3\u00A9 Six");
    EXPECT_EQ(cafe->getAttribute(u"lc"), u"");  // empty value reads like a missing one
    // getAttribute gives an empty string both for lc, which is there but empty, and for a name
    // that is absent. Only hasAttribute tells them apart, by giving Null for the absent one.
    EXPECT_TRUE(cafe->hasAttribute(u"lc"));
    EXPECT_TRUE(cafe->hasAttribute(u"missing").isNull());

    rt::Ref<TxmlNode> bare = rt::cast<TxmlNode>((*elements)[7]);
    // With no children or no attributes the list itself is Null, so a caller must test it before
    // asking for its size.
    EXPECT_TRUE(bare->getChildren(0).isNull());
    EXPECT_TRUE(bare->getAttributeList().isNull());
    EXPECT_EQ(first->getAttributeList()->size(), 6u);
}

TEST(XmlWalk, TextOnlyElementHasNoElementChildren)
{
    Parsed parsed(parseBytes(testsupport::icecastDirectoryDocument()));
    ASSERT_TRUE(parsed.doc);
    rt::Ref<TxmlNode> entry = parsed.doc->getRootElement()->getFirstChild(1);
    ASSERT_TRUE(entry);
    rt::Ref<TxmlNode> name = entry->getFirstChild(1);
    EXPECT_EQ(name->getName(), u"server_name");
    EXPECT_EQ(name->getContent(), u"Ice Rock");
    EXPECT_TRUE(name->getChildren(1).isNull());  // Null, not an empty list
    ASSERT_TRUE(name->getChildren(3));
    // The same element has one child when text is asked for, so the Null above comes from the type
    // filter and not from an empty element.
    EXPECT_EQ(name->getChildren(3)->size(), 1u);

    // The first and last child of any type are the blank text around elements.
    EXPECT_EQ(entry->getFirstChild(0)->getType(), 3);
    EXPECT_EQ(entry->getLastChild(0)->getType(), 3);
    EXPECT_EQ(entry->getLastChild(1)->getName(), u"current_song");
    // previousNode is called without a type and stops at the blank text just before current_song,
    // not at the element before that.
    EXPECT_EQ(entry->getLastChild(1)->previousNode()->getType(), 3);
    EXPECT_EQ(entry->getFirstChild(1)->GetParent()->getName(), u"entry");

    // Each call makes its own wrapper of the one record.
    rt::Ref<TxmlNode> again = parsed.doc->getRootElement();
    rt::Ref<TxmlNode> root = parsed.doc->getRootElement();
    EXPECT_NE(again.get(), root.get());
    // Two wrappers are the same node when their _xmlNodePtr is equal; comparing the Refs would
    // call them different.
    EXPECT_EQ(again->_xmlNodePtr, root->_xmlNodePtr);
    EXPECT_TRUE(rt::isA<TxmlDoc>(root->getDocument()));
}

TEST(XmlDocFree, SecondFreeDoesNothing)
{
    rt::Ref<TxmlDoc> doc = parseBytes(testsupport::genreListDocument());
    ASSERT_TRUE(doc);
    doc->free();
    doc->free();
    // The wrapper outlives the tree it held. Once freed it answers like an empty document, with a
    // Null root and an empty name, instead of reaching into released memory.
    EXPECT_TRUE(doc->getRootElement().isNull());
    EXPECT_EQ(doc->getName(), u"");
}

TEST(XmlBuild, BuiltDocumentSerialisesAndParsesBack)
{
    Parsed built(TxmlDoc::newDoc(u"1.0"));
    rt::Ref<TxmlNode> root = TxmlNode::newNode(u"directory", nullptr);
    // setRootElement returns the root it replaces, and a new document has none. From here on the
    // node belongs to the document and is released with it.
    EXPECT_TRUE(built.doc->setRootElement(root).isNull());
    // addChild reads its content as markup, so an ampersand must be written as an entity.
    // addTextChild on the next line takes plain text and escapes it, which is why both children
    // read back with a bare ampersand.
    root->addChild(u"markup", nullptr, u"a &amp; b");
    root->addTextChild(u"plain", nullptr, u"a & b \u00E9");
    root->addChild(u"empty", nullptr, u"");
    // A raw less-than sign is not allowed in an attribute value, so the second parse succeeds only
    // if serialising escapes it.
    root->setAttribute(u"n", u"<1>");
    root->addComment(u"note");

    Parsed back(TxmlDoc::parseDoc(built.doc->ToString()));
    ASSERT_TRUE(back.doc);
    rt::Ref<TxmlNode> copy = back.doc->getRootElement();
    EXPECT_EQ(copy->getAttribute(u"n"), u"<1>");
    xml::TxmlBaseList children = copy->getChildren(1);
    // The comment is a fourth child of the root but not an element, so it is left out here and
    // counted by the type 8 query below.
    ASSERT_EQ(children->size(), 3u);
    EXPECT_EQ(rt::cast<TxmlNode>((*children)[0])->getContent(), u"a & b");
    EXPECT_EQ(rt::cast<TxmlNode>((*children)[1])->getContent(), u"a & b \u00E9");
    EXPECT_EQ(rt::cast<TxmlNode>((*children)[2])->getContent(), u"");
    EXPECT_EQ(copy->getChildren(8)->size(), 1u);
}

// The file exists as long as the object does. Its name is used as given, so two live objects with
// one name would overwrite and then delete each other's file.
class TempFile {
public:
    explicit TempFile(const std::string& name, const std::string& bytes)
        : path((std::filesystem::temp_directory_path() / name).string())
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a parse can open it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};

TEST(ParseFile, PathsEmbeddedFilesAndSchemes)
{
    TempFile file("kestrune-xml-genres.xml", testsupport::genreListDocument());
    // The registration is given a pointer and a length and is not undone by this test, so the
    // bytes need static storage to outlast it.
    static const std::string embedded = "<directory/>";
    rt::registerEmbeddedFile("tests/directory.xml", embedded.data(), embedded.size());

    Parsed fromDisk(TxmlDoc::parseFile(rt::fromUtf8(file.path)));
    ASSERT_TRUE(fromDisk.doc);
    EXPECT_EQ(fromDisk.doc->getRootElement()->getName(), u"genrelist");
    EXPECT_EQ(fromDisk.doc->getURL(), rt::fromUtf8(file.path));

    // The odd capitals check that the scheme is matched without regard to case.
    Parsed fromIncbin(TxmlDoc::parseFile(u"InCbIn::tests/directory.xml"));
    ASSERT_TRUE(fromIncbin.doc);
    EXPECT_EQ(fromIncbin.doc->getRootElement()->getName(), u"directory");

    // An embedded name nobody registered, a scheme that is not supported and a path that does not
    // exist all end the same way, in Null.
    EXPECT_TRUE(TxmlDoc::parseFile(u"incbin::tests/none.xml").isNull());
    EXPECT_TRUE(TxmlDoc::parseFile(u"http::tests/directory.xml").isNull());
    EXPECT_TRUE(TxmlDoc::parseFile(u"/nonexistent/kestrune.xml").isNull());
}

TEST(XmlEntities, OutsideFilesNeverReachADocument)
{
    TempFile secret("kestrune-xml-secret.txt", "secret-bytes");
    // Entity s names a file outside the document and i is defined inside it. Reading both from one
    // text shows that the first is held back while the second still works.
    std::string doc = "<!DOCTYPE a [<!ENTITY s SYSTEM \"file://" + secret.path +
                      "\"><!ENTITY i \"inner\">]><a>&s;|&i;</a>";
    TempFile file("kestrune-xml-xxe.xml", doc);

    xml::setXmlSubstituteEntities(1);
    Parsed local(TxmlDoc::parseFile(rt::fromUtf8(file.path)));
    // The setting outlasts a single parse, so it is put back before the first assertion that could
    // leave the test early.
    xml::setXmlSubstituteEntities(0);
    ASSERT_TRUE(local.doc);
    rt::String content = local.doc->getRootElement()->getContent();
    EXPECT_EQ(rt::find(content, u"secret"), -1);
    EXPECT_GE(rt::find(content, u"inner"), 0);  // internal ones still substitute

    Parsed downloaded(parseBytes(doc));
    // Refusing the document and parsing it without the file's text are both accepted; only the
    // secret showing up fails.
    if (downloaded.doc) {
        EXPECT_EQ(rt::find(downloaded.doc->getRootElement()->getContent(), u"secret"), -1);
    }
}

TEST(XmlErrorFunction, SeesParseErrorsAndRethrowsWhatItRaises)
{
    int calls = 0;
    rt::String message;
    // The handler refers to the locals calls and message, so it must be replaced or cleared before
    // this test returns.
    xml::setXmlErrorFunction(
        [&](rt::Ref<rt::Object>, rt::Ref<xml::TxmlError> error) {
            ++calls;
            message = error->getErrorMessage();
            return 0;
        },
        nullptr);
    EXPECT_TRUE(parseBytes("<a><b></a>").isNull());
    EXPECT_GT(calls, 0);
    EXPECT_FALSE(message.empty());
    ASSERT_TRUE(xml::lastXmlError());
    EXPECT_NE(xml::lastXmlError()->getErrorCode(), 0);

    xml::setXmlErrorFunction(
        [](rt::Ref<rt::Object>, rt::Ref<xml::TxmlError>) -> int32_t {
            throw std::runtime_error("handler failed");
        },
        nullptr);
    // A handler's exception comes out of the parse call itself, so a caller with such a handler
    // gets a throw where it would otherwise get Null.
    EXPECT_THROW(parseBytes("<a><b></a>"), std::runtime_error);
    // The next parse starts clean.
    Parsed fine(parseBytes("<a/>"));
    // The throwing handler is still installed, but this text has no error to report. An exception
    // kept over from the parse before would surface here.
    EXPECT_TRUE(fine.doc);
    // Without this, the throwing handler would stay in place for later tests that parse malformed
    // text.
    xml::setXmlErrorFunction(nullptr, nullptr);
}

TEST(XmlPerformance, DirectorySizedDocumentParsesAndWalksFast)
{
    std::string bytes = testsupport::generatedIcecastDirectory(30000);
    // The size is checked first, so that a generator giving less could not make the time limit
    // pass for nothing.
    ASSERT_GT(bytes.size(), 10u * 1000 * 1000);
    rt::String text = rt::fromBytes(bytes);

    // The clock starts after the text is made and converted, so it covers the parse, the walk and
    // the reading of every field's content.
    auto start = std::chrono::steady_clock::now();
    Parsed parsed(TxmlDoc::parseDoc(text));
    ASSERT_TRUE(parsed.doc);
    size_t entries = 0;
    size_t fields = 0;
    xml::TxmlBaseList all = parsed.doc->getRootElement()->getChildren(1);
    for (const auto& entry : *all) {
        ++entries;
        xml::TxmlBaseList entryFields = entry->getChildren(1);
        for (const auto& field : *entryFields) {
            rt::Ref<TxmlNode> node = rt::cast<TxmlNode>(field);
            if (!node->getContent().empty())
                ++fields;
        }
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(entries, 30000u);
    // All eight fields of an entry must have content, 240,000 in total, so a walk that skips nodes
    // cannot pass by being fast.
    EXPECT_EQ(fields, 30000u * 8);
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kLimit = 5.0;  // the instrumented build is several times slower
#else
    constexpr double kLimit = 1.0;
#endif
    EXPECT_LT(seconds, kLimit);
}

}  // namespace
