// XPath results, node sets and namespaces over a small directory document.

#include "wrappers/xml/TxmlAttribute.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/TxmlXPath.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <gtest/gtest.h>

namespace {

using namespace xml;

// Runs XPath queries over one small in-memory document and checks the types, values and node sets
// that come back. The fixture parses the document and opens a context before each test and frees
// both afterwards, so the tests share no state. Result objects are freed by the tests themselves,
// while the context and document are still open. The expected counts and strings follow from the
// text below: two entry elements, Ice Rock before Blue, and one item in a namespace.
const char16_t* const kDirectory =
    u"<directory xmlns:k=\"urn:kestrune\">"
    u"<entry genre=\"rock\"><name>Ice Rock</name></entry>"
    u"<entry genre=\"jazz\"><name>Blue</name></entry>"
    u"<k:item/>"
    u"</directory>";

class XPath : public testing::Test {
protected:
    void SetUp() override
    {
        doc = TxmlDoc::parseDoc(kDirectory);
        ASSERT_TRUE(doc);
        context = doc->newXPathContext();
        ASSERT_TRUE(context);
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT stopped SetUp halfway, so either reference may still
        // be null. The context goes first because it was made from the document.
        if (context)
            context->free();
        if (doc)
            doc->free();
    }

    rt::Ref<TxmlDoc> doc;
    rt::Ref<TxmlXPathContext> context;
};

TEST_F(XPath, CountAndStringValue)
{
    rt::Ref<TxmlXPathObject> count = context->evalExpression(u"count(//entry)");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->getType(), XPATH_NUMBER);
    EXPECT_EQ(count->castToNumber(), 2.0);
    count->free();

    rt::Ref<TxmlXPathObject> name = context->eval(u"string(//entry[@genre='jazz']/name)");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getType(), XPATH_STRING);
    EXPECT_EQ(name->getStringValue(), u"Blue");
    name->free();

    rt::Ref<TxmlXPathCompExpr> compiled = TxmlXPathCompExpr::Compile(u"//entry/name");
    ASSERT_TRUE(compiled);
    rt::Ref<TxmlXPathObject> names = compiled->eval(context);
    ASSERT_TRUE(names);
    // The path matches both name elements in document order, so index 1 is Blue.
    TxmlObjectList list = names->getNodeSet()->getNodeList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(rt::cast<TxmlNode>((*list)[1])->getContent(), u"Blue");
    EXPECT_EQ(names->castToString(), u"Ice Rock");  // the first node's string value
    names->free();
    compiled->free();

    // The unclosed predicate is a syntax error. Compiling and direct evaluation both report it
    // with a null reference.
    EXPECT_TRUE(TxmlXPathCompExpr::Compile(u"//entry[").isNull());
    EXPECT_TRUE(context->eval(u"//entry[").isNull());
}

TEST_F(XPath, EmptyNodeSetVersusNoTable)
{
    rt::Ref<TxmlXPathObject> none = context->eval(u"//missing");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->nodeSetIsEmpty(), 1);
    rt::Ref<TxmlNodeSet> set = none->getNodeSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->isEmpty(), 1);
    EXPECT_TRUE(set->getNodeList().isNull());  // the library made no table
    none->free();

    // A set whose table exists but whose last node was taken out.
    xmlNodePtr root = doc->getRootElement()->_xmlNodePtr;
    // Creating the set with a node makes the library allocate the table, and deleting that node
    // only brings the count down to 0. The list is therefore empty here but null in the case
    // above, while isEmpty answers 1 for both.
    xmlNodeSetPtr emptied = xmlXPathNodeSetCreate(root);
    xmlXPathNodeSetDel(emptied, root);
    rt::Ref<TxmlNodeSet> wrapped = TxmlNodeSet::_create(emptied);
    TxmlObjectList list = wrapped->getNodeList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(wrapped->isEmpty(), 1);
    wrapped->free();
}

TEST_F(XPath, NamespaceNodesComeBackAsNamespaces)
{
    rt::Ref<TxmlXPathObject> result = context->eval(u"/directory/namespace::*");
    ASSERT_TRUE(result);
    TxmlObjectList list = result->getNodeSet()->getNodeList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);  // k and the implicit xml prefix
    // The loop does not rely on the order of the two nodes, so a flag records that k was among
    // them.
    bool sawOurs = false;
    for (const rt::Ref<rt::Object>& item : *list) {
        EXPECT_FALSE(rt::isA<TxmlNode>(item));
        rt::Ref<TxmlNs> ns = rt::cast<TxmlNs>(item);
        ASSERT_TRUE(ns);
        if (ns->getPrefix() == u"k") {
            sawOurs = true;
            EXPECT_EQ(ns->getHref(), u"urn:kestrune");
        }
    }
    EXPECT_TRUE(sawOurs);
    result->free();
}

TEST_F(XPath, RegisteredPrefixAndItsRemoval)
{
    // Names match by URI, not by prefix: the document writes k:item, yet q:item finds it once q
    // stands for the same URI.
    EXPECT_EQ(context->registerNamespace(u"q", u"urn:kestrune"), 0);
    rt::Ref<TxmlXPathObject> found = context->eval(u"count(//q:item)");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->castToNumber(), 1.0);
    found->free();

    EXPECT_EQ(context->registerNamespace(u"q", u""), 0);
    EXPECT_TRUE(context->eval(u"count(//q:item)").isNull());  // unknown prefix now
}

TEST_F(XPath, ConvertReplacesTheObject)
{
    rt::Ref<TxmlXPathObject> set = context->eval(u"//entry");
    // Conversion consumes its operand, so only flag is left to free. Two entries match, and XPath
    // counts a non-empty node set as true, hence the 1.
    rt::Ref<TxmlXPathObject> flag = set->convertBoolean();
    EXPECT_EQ(set->_xmlXPathObjectPtr, nullptr);  // the library freed it
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->castToBoolean(), 1);
    flag->free();
}

}  // namespace
