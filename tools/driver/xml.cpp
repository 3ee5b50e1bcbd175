// xml FILE|URL: parses a document (a URL is downloaded first) and prints its
// root, each element child with its attributes and, for children with
// element children of their own, those children's names and contents.

#include "DriverCommand.h"

#ifdef KESTRUNE_DRIVER_XML

#include "wrappers/transfer/CurlModule.h"
#include "wrappers/transfer/TCurlEasy.h"
#include "wrappers/xml/TxmlAttribute.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlModule.h"

#include <cstdio>

namespace {

// Prints an XML document's root, its children with their attributes, and one further level of
// names and contents. load fetches the document from a file or a URL, and xmlCommand walks the
// tree and then frees it. A failed download and a parse error both come back as a null document,
// so they share one message and exit status 1.
constexpr int32_t kUrl = 10002;
constexpr int32_t kFollowLocation = 52;

bool isUrl(const std::string& source)
{
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

rt::Ref<xml::TxmlDoc> load(const std::string& source)
{
    if (!isUrl(source))
        return xml::TxmlDoc::parseFile(rt::fromUtf8(source));
    transfer::libcurlModuleInit();
    transfer::curlGlobalInit(3);
    rt::Ref<transfer::TCurlEasy> easy = transfer::TCurlEasy::Create();
    if (!easy)
        return {};
    easy->setOptString(kUrl, rt::fromUtf8(source));
    easy->setOptInt(kFollowLocation, 1);
    easy->setWriteString();
    const int32_t status = easy->perform();
    easy->cleanup();
    std::printf("status: %d\n", status);
    // The text is read after cleanup, so the wrapper has to keep the received string beyond the
    // life of its transfer handle.
    return status == 0 ? xml::TxmlDoc::parseDoc(easy->toString()) : rt::Ref<xml::TxmlDoc>();
}

std::string attributesOf(const xml::TxmlNode& node)
{
    std::string line;
    xml::TxmlBaseList attributes = node.getAttributeList();
    // Without a list the result is an empty string, and the element's name is printed alone.
    if (!attributes)
        return line;
    for (const auto& item : *attributes) {
        auto attribute = rt::cast<xml::TxmlAttribute>(item);
        // The leading space separates the name from its attributes, as in entry genre="rock",
        // because the caller prints the two with nothing between them.
        line += " " + rt::toUtf8(attribute->getName()) + "=\"" + rt::toUtf8(attribute->getValue()) + "\"";
    }
    return line;
}

int xmlCommand(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: kestrune-driver xml FILE|URL\n");
        return 2;
    }
    xml::libxmlModuleInit();
    rt::Ref<xml::TxmlDoc> doc = load(args[0]);
    if (!doc) {
        std::printf("document: not well formed\n");
        return 1;
    }
    rt::Ref<xml::TxmlNode> root = doc->getRootElement();
    std::printf("root: %s\n", rt::toUtf8(root->getName()).c_str());
    xml::TxmlBaseList children = root->getChildren(1);
    size_t count = children ? children->size() : 0;
    if (children) {
        for (const auto& item : *children) {
            auto child = rt::cast<xml::TxmlNode>(item);
            std::printf("child: %s%s\n", rt::toUtf8(child->getName()).c_str(), attributesOf(*child).c_str());
            xml::TxmlBaseList fields = child->getChildren(1);
            // A null list means there is nothing below this child to print.
            if (!fields)
                continue;
            for (const auto& field : *fields) {
                auto node = rt::cast<xml::TxmlNode>(field);
                std::printf("  %s: %s\n", rt::toUtf8(node->getName()).c_str(),
                            rt::toUtf8(node->getContent()).c_str());
            }
        }
    }
    std::printf("children: %zu\n", count);
    // Nodes point into the document's tree, so it is freed only after the last name and content
    // have been read.
    doc->free();
    return 0;
}

const driver::Registration registration("xml", "FILE|URL", xmlCommand);

}  // namespace

#endif
