// The streaming reader, errors, DTD validation, catalogs and URIs.

#include "wrappers/xml/TxmlCatalog.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlDtd.h"
#include "wrappers/xml/TxmlError.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/TxmlTextReader.h"
#include "wrappers/xml/TxmlURI.h"
#include "wrappers/xml/TxmlValidCtxt.h"

#include "runtime/EmbeddedFiles.h"

#include <libxml/xmlerror.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using namespace xml;

// The loop ends on any result but 1, so an error midway gives a shorter list, not a failure. End
// tags are nodes too: an element with children is listed twice and an empty one once.
std::vector<rt::String> readAll(TxmlTextReader& reader)
{
    std::vector<rt::String> names;
    while (reader.read() == 1)
        names.push_back(reader.constName());
    return names;
}

TEST(TextReader, FromDocKeepsReadingAfterItsSourceIsGone)
{
    // The reader is declared outside the block and the text inside it, so the text is destroyed
    // before the first read. The reader must therefore keep what it needs itself.
    rt::Ref<TxmlTextReader> reader;
    {
        rt::String text = u"<list><station name='Caf\u00E9'/>tail</list>";
        reader = TxmlTextReader::fromDoc(text, u"mem.xml", u"", 0);
    }
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->read(), 1);
    EXPECT_EQ(reader->name(), u"list");
    ASSERT_EQ(reader->read(), 1);
    EXPECT_EQ(reader->name(), u"station");
    EXPECT_EQ(reader->isEmptyElement(), 1);
    EXPECT_EQ(reader->getAttribute(u"name"), u"Caf\u00E9");
    ASSERT_EQ(reader->moveToFirstAttribute(), 1);
    // Either quote is accepted, since the reader need not report the one the source used.
    rt::String quote = reader->quoteChar();
    EXPECT_TRUE(quote == u"'" || quote == u"\"") << rt::toUtf8(quote);
    EXPECT_EQ(reader->value(), u"Caf\u00E9");
    // While the reader stands on an attribute, value() gives that attribute's value; this takes it
    // back to the station element.
    reader->moveToElement();
    ASSERT_EQ(reader->read(), 1);
    EXPECT_EQ(reader->constValue(), u"tail");
    // The root is at depth 0, so its text child is at 1. The empty station has no end node, so a
    // single read led from it to this text.
    EXPECT_EQ(reader->depth(), 1);
    reader->free();
    EXPECT_EQ(reader->read(), 0);  // freed: does nothing
    EXPECT_EQ(reader->quoteChar(), u"");
}

TEST(TextReader, FromFileSchemes)
{
    static const std::string embedded = "<genrelist><genre name='Rock'/></genrelist>";
    rt::registerEmbeddedFile("tests/reader.xml", embedded.data(), embedded.size());

    rt::Ref<TxmlTextReader> reader = TxmlTextReader::fromFile(u"incbin::tests/reader.xml", u"", 0);
    ASSERT_TRUE(reader);
    // genrelist appears for its start and its end tag, and the empty genre only once.
    EXPECT_EQ(readAll(*reader), (std::vector<rt::String>{u"genrelist", u"genre", u"genrelist"}));
    reader->free();

    EXPECT_TRUE(TxmlTextReader::fromFile(u"incbin::tests/none.xml", u"", 0).isNull());
    EXPECT_TRUE(TxmlTextReader::fromFile(u"zip::tests/reader.xml", u"", 0).isNull());
    EXPECT_TRUE(TxmlTextReader::fromFile(u"http://127.0.0.1:9/yp.xml", u"", 0).isNull());
}

TEST(XmlErrorRecord, ExtraTextsThatArePresentInOrder)
{
    // The record starts zeroed, so str1 and str3 are null. Absent texts are left out, not given as
    // empty strings, so a position in the list does not tell which field a text came from.
    xmlError record{};
    char second[] = "second";
    record.str2 = second;
    record.code = 5;
    EXPECT_EQ(TxmlError(&record).getExtraText(), (std::vector<rt::String>{u"second"}));

    xmlError none{};
    EXPECT_TRUE(TxmlError(&none).getExtraText().empty());
    // A null file name in the record reads as an empty string.
    EXPECT_EQ(TxmlError(&none).getFilename(), u"");
}

// A station must be empty and must have a name, while br may be left out and then counts as 128.
const char16_t* const kDtd =
    u"<!DOCTYPE stationlist ["
    u"<!ELEMENT stationlist (station*)>"
    u"<!ELEMENT station EMPTY>"
    u"<!ATTLIST station name CDATA #REQUIRED br CDATA \"128\">"
    u"]>";

TEST(DtdValidation, ValidAndInvalidDocuments)
{
    struct Case {
        const char16_t* body;
        int32_t valid;
    };
    // The first case is valid although br is missing, because br has a default. The second lacks
    // the required name, and the third holds an element the DTD does not declare.
    for (const Case& c : {Case{u"<stationlist><station name='a'/></stationlist>", 1},
                          Case{u"<stationlist><station/></stationlist>", 0},
                          Case{u"<stationlist><genre/></stationlist>", 0}}) {
        SCOPED_TRACE(rt::toUtf8(c.body));
        rt::Ref<TxmlDoc> doc = TxmlDoc::parseDoc(rt::String(kDtd) + c.body);
        // An invalid document still parses, because it is well-formed. Validity is only found out
        // by validateDocument.
        ASSERT_TRUE(doc);
        rt::Ref<TxmlValidCtxt> context = TxmlValidCtxt::newValidCtxt();
        EXPECT_EQ(context->validateDocument(doc), c.valid);
        context->free();
        doc->free();
    }
}

TEST(DtdValidation, DeclarationsReadBack)
{
    rt::Ref<TxmlDoc> doc = TxmlDoc::parseDoc(rt::String(kDtd) + u"<stationlist/>");
    ASSERT_TRUE(doc);
    // The DTD is part of the document's tree, so it is not freed by itself and must not be used
    // after doc->free().
    rt::Ref<TxmlDtd> dtd = doc->getInternalSubset();
    ASSERT_TRUE(dtd);
    EXPECT_EQ(dtd->getName(), u"stationlist");
    ASSERT_TRUE(dtd->getElementDesc(u"station"));
    EXPECT_TRUE(dtd->getElementDesc(u"genre").isNull());
    rt::Ref<TxmlDtdAttribute> br = dtd->getAttrDesc(u"station", u"br");
    ASSERT_TRUE(br);
    EXPECT_EQ(br->getDefaultValue(), u"128");
    // Declarations are children of the DTD, wrapped by their kind.
    EXPECT_TRUE(rt::isA<TxmlDtdElement>(dtd->getFirstChild(0)));
    doc->free();

    // A name cannot contain a space, but a list of names is separated by them. An Nmtoken, unlike
    // a name, may begin with a digit.
    EXPECT_EQ(TxmlValidCtxt::validateNameValue(u"a b"), 0);
    EXPECT_EQ(TxmlValidCtxt::validateNamesValue(u"a b"), 1);
    EXPECT_EQ(TxmlValidCtxt::validateNmtokenValue(u"80s"), 1);
}

TEST(Catalog, AddResolveRemove)
{
    // An XML catalog takes entries once it stands on a catalog file.
    const std::string path = (std::filesystem::temp_directory_path() / "kestrune-catalog.xml").string();
    std::ofstream(path) << "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\"/>";
    rt::Ref<TxmlCatalog> catalog = TxmlCatalog::loadCatalog(rt::fromUtf8(path));
    ASSERT_TRUE(catalog);
    // add returns 0 when it succeeds, the opposite sense of the validators above, which return 1
    // for a match.
    ASSERT_EQ(catalog->add(u"system", u"http://dir.invalid/list.dtd", u"file:///usr/share/list.dtd"), 0);
    EXPECT_EQ(catalog->isEmpty(), 0);
    EXPECT_EQ(catalog->resolveSystem(u"http://dir.invalid/list.dtd"), u"file:///usr/share/list.dtd");
    // With no public identifier to go by, resolve finds the entry by its system identifier.
    EXPECT_EQ(catalog->resolve(u"", u"http://dir.invalid/list.dtd"), u"file:///usr/share/list.dtd");
    // An identifier without an entry gives an empty string, not the identifier itself.
    EXPECT_EQ(catalog->resolveSystem(u"http://dir.invalid/other.dtd"), u"");
    catalog->remove(u"http://dir.invalid/list.dtd");
    EXPECT_EQ(catalog->resolveSystem(u"http://dir.invalid/list.dtd"), u"");
    catalog->free();
    std::filesystem::remove(path);  // read lazily, so kept until the catalog is done
    EXPECT_TRUE(TxmlCatalog::loadCatalog(u"http://dir.invalid/catalog.xml").isNull());

    // The argument 1 asks for an SGML catalog, which takes entries without a file behind it and
    // names the entry type in capitals.
    rt::Ref<TxmlCatalog> sgml = TxmlCatalog::newCatalog(1);
    EXPECT_EQ(sgml->isEmpty(), 1);
    ASSERT_EQ(sgml->add(u"SYSTEM", u"list.dtd", u"/usr/share/list.dtd"), 0);
    EXPECT_EQ(sgml->isEmpty(), 0);
    EXPECT_EQ(sgml->resolveSystem(u"list.dtd"), u"/usr/share/list.dtd");
    sgml->free();
}

TEST(Uri, ParseSaveAndEscape)
{
    const rt::String text = u"http://user@dir.invalid:8000/sbin/newxml.phtml?genre=rock#top";
    rt::Ref<TxmlURI> uri = TxmlURI::parseURI(text);
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->getScheme(), u"http");
    EXPECT_EQ(uri->getUser(), u"user");
    EXPECT_EQ(uri->getServer(), u"dir.invalid");
    EXPECT_EQ(uri->getPort(), 8000);
    EXPECT_EQ(uri->getPath(), u"/sbin/newxml.phtml");
    EXPECT_EQ(uri->getQuery(), u"genre=rock");
    EXPECT_EQ(uri->getFragment(), u"top");
    // Saving puts the parts together again, so the text must come back unchanged, port, query and
    // fragment included.
    EXPECT_EQ(uri->saveURI(), text);
    uri->free();

    rt::Ref<TxmlURI> reused = TxmlURI::createURI();
    // parseURIReference fills an existing object and returns 0 on success. It accepts a relative
    // reference and leaves the leading dots in the path.
    EXPECT_EQ(reused->parseURIReference(u"../yp.xml"), 0);
    EXPECT_EQ(reused->getPath(), u"../yp.xml");
    reused->free();

    EXPECT_EQ(TxmlURI::URIEscape(text), text);  // escapes a URI's parts, which need none
    // The spaces keep this from parsing as a URI, and the result is then empty.
    EXPECT_EQ(TxmlURI::URIEscape(u"not a uri"), u"");
    // URIEscapeString works on plain text and escapes the ampersand too, so it suits one part of a
    // URI and not a whole one.
    EXPECT_EQ(TxmlURI::URIEscapeString(u"a b&c", u""), u"a%20b%26c");
    EXPECT_EQ(TxmlURI::URIUnescapeString(u"caf%C3%A9%20x"), u"caf\u00E9 x");
    // The single dot is dropped, and b is cancelled by the two dots after it, which leaves /a/c.
    EXPECT_EQ(TxmlURI::normalizeURIPath(u"/a/./b/../c"), u"/a/c");
    // The relative name replaces the last segment of the base, newxml.phtml, and keeps the sbin
    // directory.
    EXPECT_EQ(TxmlURI::buildURI(u"yp.xml", u"http://dir.invalid/sbin/newxml.phtml"),
              u"http://dir.invalid/sbin/yp.xml");
}

}  // namespace
