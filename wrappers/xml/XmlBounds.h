#pragma once
// Module-private: what a downloaded document may cost before it is refused as
// one that does not parse. Real directory documents stay far inside these.

#include <libxml/tree.h>

#include <cstddef>
#include <string_view>

namespace xml::detail {

// The largest downloaded text parseDoc reads, in characters: the transfers'
// own download cap, so a document from anywhere else is held to it too.
constexpr size_t kMaxDownloadedChars = 32u * 1024 * 1024;

// libxml2 checks a start tag's attributes against each other and links each
// one at the end of the list, both in quadratic time.
constexpr size_t kMaxAttributesPerElement = 1024;

// Reading a node's text or an attribute expands every entity reference in it;
// the references of a whole document may expand to this much in total, and to
// no more than kMaxExpansionFactor times the document's own size.
constexpr size_t kMaxExpandedBytes = 1024 * 1024;
constexpr size_t kMaxExpansionFactor = 4;

// False when some start tag of the bytes may hold more attributes than the
// bound. Counts the '=' outside quotes of each start tag, so it never lets an
// element with more through; comments, CDATA, declarations and processing
// instructions are skipped.
bool attributesWithinBound(std::string_view bytes);

// False when the entity references in the document's tree, elements' text and
// attribute values alike, would expand beyond the bounds above for a document
// of `documentBytes` bytes. A document that declares no entities passes at once.
bool entityExpansionWithinBound(xmlDocPtr doc, size_t documentBytes);

}  // namespace xml::detail
