#pragma once
// The XML library's node types that callers of the XML wrappers pass or read,
// under the library's names (checked in XmlNumbers.cpp).

#include <cstdint>

namespace xml {

inline constexpr int32_t XML_ELEMENT_NODE = 1;

}  // namespace xml
