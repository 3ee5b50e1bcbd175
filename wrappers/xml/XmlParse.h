#pragma once
// Module-private: the one road from bytes to a libxml2 document.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "runtime/String.h"

namespace xml::detail {

// Parses bytes as a document with the network forbidden and no external
// entity or DTD ever loaded; `substitute` replaces internal entity references.
// The encoding is the document's own (its byte-order mark or declaration).
// Null when the bytes are not a well-formed document.
xmlDocPtr parseBytes(std::string_view bytes, const char* url, bool substitute);

// Parses well-formed UTF-8 as UTF-8 whatever encoding the document declares,
// without substituting entities. Null when it is not a well-formed document.
xmlDocPtr parseUtf8(const std::string& bytes);

// The bytes of the embedded file of that name; false when there is none.
bool embeddedBytes(const rt::String& name, std::string& bytes);

// The value setXmlSubstituteEntities last set; off at first.
bool substituteEntities();
void setSubstituteEntities(bool on);

// Swaps in libxml2's loader that refuses network resources for one call that
// may load outside files (an external subset, an XInclude).
class NoNetworkLoader {
public:
    NoNetworkLoader();
    ~NoNetworkLoader();
    NoNetworkLoader(const NoNetworkLoader&) = delete;
    NoNetworkLoader& operator=(const NoNetworkLoader&) = delete;

private:
    xmlExternalEntityLoader previous;
};

// Names a local file: false for a URL of any scheme but "file", which the
// library would otherwise fetch itself.
bool isLocalPath(const rt::String& path);

// Marks a libxml2 call of ours during which the error handler may run: an
// exception the handler raises is kept and rethrown when the scope finishes.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    // Rethrows the kept exception, if any.
    void finish();
};

}  // namespace xml::detail
