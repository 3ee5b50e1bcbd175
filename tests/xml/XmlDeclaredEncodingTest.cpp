// parseDoc hands the parser the UTF-8 it makes from its text, so the text's
// own encoding declaration must not decode it a second time; a file keeps
// the encoding it declares.

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
