// Checks the wrappers' copies of the XML library's numbers against it.

#include "wrappers/xml/XmlNumbers.h"

#include <libxml/tree.h>

static_assert(xml::XML_ELEMENT_NODE == ::XML_ELEMENT_NODE);
