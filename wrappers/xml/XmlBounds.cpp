// The bounds a downloaded document is held to: attributes per start tag before
// the parse, entity expansion after it.

#include "wrappers/xml/XmlBounds.h"

#include <libxml/entities.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace xml::detail {

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kDeepestNesting = 64;  // past libxml2's own limit for entities within entities

bool startsWithAt(std::string_view bytes, size_t at, std::string_view prefix)
{
    return bytes.compare(at, prefix.size(), prefix) == 0;
}

// What the entity references of one document expand to, each entity measured
// once; every sum saturates just past the limit, so no count can overflow.
class ExpansionMeter {
public:
    ExpansionMeter(xmlDocPtr doc, size_t limit) : doc(doc), limit(limit) {}

    // Adds one reference in the tree; false once the total is past the limit.
    bool addReference(const xmlChar* name)
    {
        total = std::min(total + expansionOf(xmlGetDocEntity(doc, name)), limit + 1);
        return total <= limit;
    }

private:
    size_t expansionOf(xmlEntityPtr entity)
    {
        if (!entity || !entity->content)
            return 0;  // external entities are never loaded, so they read as nothing
        if (auto found = known.find(entity); found != known.end())
            return found->second;
        if (open.size() >= kDeepestNesting || !open.insert(entity).second)
            return limit + 1;  // a loop, or nesting deeper than the parser allows
        const auto* content = reinterpret_cast<const char*>(entity->content);
        std::string_view text(content, std::strlen(content));
        size_t size = 0;
        for (size_t at = 0; at < text.size() && size <= limit;) {
            size_t end = text[at] == '&' ? text.find(';', at) : npos;
            if (end == npos || end == at + 1) {
                ++size;
                ++at;
                continue;
            }
            std::string name(text.substr(at + 1, end - at - 1));
            xmlEntityPtr inner = name[0] == '#' ? nullptr
                                                : xmlGetDocEntity(doc, reinterpret_cast<const xmlChar*>(name.c_str()));
            size += inner ? expansionOf(inner) : end + 1 - at;  // an unknown one stays as written
            at = end + 1;
        }
        open.erase(entity);
        size = std::min(size, limit + 1);
        known.emplace(entity, size);
        return size;
    }

    xmlDocPtr doc;
    size_t limit;
    size_t total = 0;
    std::unordered_map<xmlEntityPtr, size_t> known;
    std::unordered_set<xmlEntityPtr> open;
};

// Visits the element and its attribute values: false once the meter is past
// its limit.
bool meterElement(ExpansionMeter& meter, xmlNodePtr element)
{
    for (xmlAttrPtr attribute = element->properties; attribute; attribute = attribute->next) {
        for (xmlNodePtr value = attribute->children; value; value = value->next) {
            if (value->type == XML_ENTITY_REF_NODE && !meter.addReference(value->name))
                return false;
        }
    }
    return true;
}

// At most `limit` '=' in the bytes: a directory has a few, so this is a few
// calls of memchr over the whole text.
bool fewEqualsSigns(std::string_view bytes, size_t limit)
{
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    for (size_t seen = 0; at < end; ++seen, ++at) {
        at = static_cast<const char*>(std::memchr(at, '=', static_cast<size_t>(end - at)));
        if (!at)
            return true;
        if (seen == limit)
            return false;
    }
    return true;
}

}  // namespace

bool attributesWithinBound(std::string_view bytes)
{
    if (fewEqualsSigns(bytes, kMaxAttributesPerElement))
        return true;
    const size_t n = bytes.size();
    size_t at = 0;
    auto skipPast = [&](std::string_view end) {
        size_t found = bytes.find(end, at);
        at = found == npos ? n : found + end.size();
    };
    while ((at = bytes.find('<', at)) != npos) {
        ++at;
        if (startsWithAt(bytes, at, "!--")) {
            at += 3;
            skipPast("-->");
            continue;
        }
        if (startsWithAt(bytes, at, "![CDATA[")) {
            skipPast("]]>");
            continue;
        }
        if (startsWithAt(bytes, at, "?")) {
            skipPast("?>");
            continue;
        }
        if (startsWithAt(bytes, at, "!") || startsWithAt(bytes, at, "/"))
            continue;  // a declaration is read on as text; an end tag has no attributes
        size_t equals = 0;
        char quote = 0;
        for (; at < n; ++at) {
            const char c = bytes[at];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++equals > kMaxAttributesPerElement)
                    return false;
            } else if (c == '>' || c == '<') {
                break;
            }
        }
    }
    return true;
}

bool entityExpansionWithinBound(xmlDocPtr doc, size_t documentBytes)
{
    if (!doc || !doc->intSubset || !doc->intSubset->entities)
        return true;
    ExpansionMeter meter(doc, std::min(kMaxExpandedBytes, kMaxExpansionFactor * documentBytes));
    xmlNodePtr root = xmlDocGetRootElement(doc);
    for (xmlNodePtr node = root; node;) {
        if (node->type == XML_ENTITY_REF_NODE) {
            if (!meter.addReference(node->name))
                return false;
        } else if (node->type == XML_ELEMENT_NODE) {
            if (!meterElement(meter, node))
                return false;
            if (node->children) {
                node = node->children;  // an entity reference's children are its entity: never entered
                continue;
            }
        }
        while (node != root && !node->next)
            node = node->parent;
        node = node == root ? nullptr : node->next;
    }
    return true;
}

}  // namespace xml::detail
