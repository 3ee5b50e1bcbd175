// The one-pass walk the directory reader makes: element siblings of one type
// without a list, names compared in place, and an element's text read the
// same however its children are shaped.

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using xml::TxmlDoc;
using xml::TxmlNode;

TEST(XmlElementWalk, SiblingsOfOneTypeAndNamesInPlace)
{
    rt::Ref<TxmlDoc> doc = TxmlDoc::parseDoc(
        u"<e> <server_name>a</server_name><!-- c --> text <caf\u00E9/><server_names/><server_nam/></e>");
    ASSERT_TRUE(doc);
    std::vector<rt::Ref<TxmlNode>> children;
    // nextNode(1) skips the text and the comment and gives Null after the last element, which ends
    // the loop with four children.
    for (rt::Ref<TxmlNode> child = doc->getRootElement()->getFirstChild(1); child; child = child->nextNode(1))
        children.push_back(child);
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[1]->getName(), u"caf\u00E9");
    EXPECT_EQ(children[0]->nextNode(8)->getName(), u"comment");
    // Type 0 takes the very next sibling, which is the comment because nothing stands between it
    // and the first element.
    EXPECT_EQ(children[0]->nextNode(0)->getType(), 8);
    EXPECT_TRUE(children[3]->nextNode(1).isNull());

    // server_nam and server_names are one letter shorter and longer than server_name, so a
    // comparison that stops at the end of the shorter name fails. The empty name must match no
    // child.
    for (const char16_t* name : {u"server_name", u"caf\u00E9", u"server_names", u"server_nam", u""}) {
        SCOPED_TRACE(rt::toUtf8(name));
        for (const rt::Ref<TxmlNode>& child : children)
            EXPECT_EQ(child->isNamed(name), child->getName() == name);
    }
    doc->free();
}

TEST(XmlElementWalk, ContentOfEveryShape)
{
    struct Case { const char16_t* markup; rt::String content; };
    // Content joins the text of all descendants in document order, which is why the c inside b
    // counts. Comments add nothing, while CDATA, character references and entities add the
    // characters they stand for.
    for (const Case& c : {Case{u"<e/>", u""}, Case{u"<e>one</e>", u"one"}, Case{u"<e>a<!--c-->b</e>", u"ab"},
                          Case{u"<e><![CDATA[x<y]]></e>", u"x<y"}, Case{u"<e>a<b>c</b>d</e>", u"acd"},
                          Case{u"<e>caf&#233;</e>", u"caf\u00E9"},
                          Case{u"<!DOCTYPE e [<!ENTITY i 'in'>]><e>&i;</e>", u"in"},
                          Case{u"<!DOCTYPE e [<!ENTITY i 'in'>]><e>x&i;y</e>", u"xiny"}}) {
        SCOPED_TRACE(rt::toUtf8(c.markup));
        rt::Ref<TxmlDoc> doc = TxmlDoc::parseDoc(c.markup);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->getRootElement()->getContent(), c.content);
        doc->free();
    }
}

}  // namespace
