#pragma once
// Where the player's text meets bytes. The wrappers hand over received bytes
// one character per byte and take an 8-bit copy of what they are given; the
// stations and directories send UTF-8 or ISO 8859-1 without saying which.

#include "runtime/String.h"

namespace player {

// A text that holds bytes one per character (a header line, a title, a
// downloaded document, a text stored by a run that kept them so) in its real
// characters: its bytes read as UTF-8 when they are well-formed UTF-8, else
// one ISO 8859-1 character a byte, which leaves it as it is. A text with any
// character above U+00FF already holds real characters and stays too.
inline rt::String fromByteText(const rt::String& text)
{
    bool ascii = true;
    for (char16_t c : text) {
        if (c > 0xFF)
            return text;
        ascii = ascii && c < 0x80;
    }
    if (ascii)
        return text;  // reads the same either way, without the copies
    return rt::fromUtf8OrLatin1(rt::toBytes(text));
}

// The text's UTF-8 bytes one per character, so that an 8-bit copy of it (an
// engine URL, a text to escape) is those bytes.
inline rt::String utf8ByteText(const rt::String& text)
{
    return rt::fromBytes(rt::toUtf8(text));
}

}  // namespace player
