#pragma once
// Text crossing between the runtime's UTF-16 strings and libxml2's UTF-8 bytes.

#include "runtime/String.h"

namespace xml {

// The UTF-8 bytes of the text, one character per byte. A surrogate pair becomes
// one 4-byte sequence and a lone surrogate U+FFFD, so the parser never sees
// encoded surrogates (which it rejects as characters out of range).
rt::String xmlUtf8Encode(const rt::String& text);

// Reads UTF-8 up to the NUL; null gives the empty String. Continuation bytes
// are checked, 4-byte sequences become surrogate pairs and every malformed or
// truncated sequence becomes U+FFFD: a record's bytes are never read past the NUL.
rt::String xmlUtf8Decode(const unsigned char* bytes);

}  // namespace xml
