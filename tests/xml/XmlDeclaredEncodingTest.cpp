// parseDoc hands the parser the UTF-8 it makes from its text, so the text's
// own encoding declaration must not decode it a second time; a file keeps
// the encoding it declares.

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using xml::TxmlDoc;

TEST(XmlDeclaredEncoding, TextReadsTheSameWhateverItDeclares)
{
    xml::libxmlModuleInit();
    for (const char16_t* declaration :
         {u"", u"<?xml version=\"1.0\"?>", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
          u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", u"<?xml version=\"1.0\" encoding=\"windows-1252\"?>",
          u"<?xml version=\"1.0\" encoding=\"latin1\"?>", u"<?xml version=\"1.0\" encoding=\"no-such-set\"?>"}) {
        SCOPED_TRACE(rt::toUtf8(declaration));
        rt::Ref<TxmlDoc> doc =
            TxmlDoc::parseDoc(rt::String(declaration) + u"<s name=\"Caf\u00E9 \u20AC\">\u00C9t\u00E9 \U0001F3B5</s>");
        ASSERT_TRUE(doc);
        rt::Ref<xml::TxmlNode> root = doc->getRootElement();
        EXPECT_EQ(root->getAttribute(u"name"), u"Caf\u00E9 \u20AC");
        EXPECT_EQ(root->getContent(), u"\u00C9t\u00E9 \U0001F3B5");
        doc->free();
    }
}

// A downloaded text, one byte a character, reads as the characters its bytes
// are: UTF-8 when they are well-formed UTF-8, else ISO 8859-1, whatever the
// declaration says; a byte-order mark goes either way.
TEST(XmlDeclaredEncoding, DownloadedBytesReadAsUtf8ElseLatin1)
{
    xml::libxmlModuleInit();
    struct Case { const char* name; std::string bytes; rt::String value; };
    const std::string latin1Declared = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    for (const Case& c : {
             Case{"Utf8", "<s n=\"Caf\xC3\xA9 \xF0\x9F\x8E\xB5\"/>", u"Caf\u00E9 \U0001F3B5"},
             Case{"Utf8DeclaredLatin1", latin1Declared + "<s n=\"\xC3\x89t\xC3\xA9\"/>", u"\u00C9t\u00E9"},
             Case{"Latin1DeclaredLatin1", latin1Declared + "<s n=\"\xC9t\xE9\"/>", u"\u00C9t\u00E9"},
             Case{"Latin1Undeclared", "<s n=\"Caf\xE9\"/>", u"Caf\u00E9"},
             Case{"Utf8AfterMark", "\xEF\xBB\xBF<s n=\"Caf\xC3\xA9\"/>", u"Caf\u00E9"},
             Case{"Latin1AfterMark", "\xEF\xBB\xBF<s n=\"Caf\xE9\"/>", u"Caf\u00E9"},
             Case{"Ascii", "<s n=\"Cafe\"/>", u"Cafe"}}) {
        SCOPED_TRACE(c.name);
        rt::Ref<TxmlDoc> doc = TxmlDoc::parseDownloadedDoc(rt::fromBytes(c.bytes));
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->getRootElement()->getAttribute(u"n"), c.value);
        EXPECT_EQ(doc->getEncoding(), u"UTF-8");
        doc->free();
    }
    // Characters above U+00FF are real characters already, parsed as they are.
    rt::Ref<TxmlDoc> doc = TxmlDoc::parseDownloadedDoc(u"<s n=\"\u20AC\u00E9\"/>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->getRootElement()->getAttribute(u"n"), u"\u20AC\u00E9");
    doc->free();
    // Four leading bytes with a NUL are no UTF-16 to a downloaded text.
    EXPECT_TRUE(TxmlDoc::parseDownloadedDoc(rt::fromBytes(std::string("<\0a\0/\0>\0", 8))).isNull());
}

TEST(XmlDeclaredEncoding, AFileIsReadInTheEncodingItDeclares)
{
    xml::libxmlModuleInit();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kestrune-latin1-" + std::to_string(::getpid()) + ".xml");
    {
        std::ofstream out(path, std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><s name=\"Caf\xE9\"/>";
    }

    rt::Ref<TxmlDoc> doc = TxmlDoc::parseFile(rt::fromUtf8(path.string()));
    std::filesystem::remove(path);

    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->getRootElement()->getAttribute(u"name"), u"Caf\u00E9");
    doc->free();
}

}  // namespace
