#pragma once
// Text: UTF-16 code units with value semantics, and every conversion the system
// makes between text and bytes, written once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using String = std::u16string;

// UTF-8 both ways. A surrogate pair becomes one 4-byte sequence; a lone
// surrogate becomes U+FFFD. Malformed or truncated input gives U+FFFD per bad
// sequence and is never read past its end.
std::string toUtf8(std::u16string_view text);
String fromUtf8(std::string_view bytes);

// Bytes whose encoding nobody declared (stream headers and titles, directory
// documents): well-formed UTF-8 is read as UTF-8 (a character beyond U+FFFF
// as its surrogate pair), anything else one ISO 8859-1 character a byte. Pure
// ASCII reads the same either way.
String fromUtf8OrLatin1(std::string_view bytes);
// True when the bytes are well-formed UTF-8: no overlong forms, no
// surrogates, nothing past U+10FFFF, no sequence cut short.
bool isUtf8(std::string_view bytes);
// The UTF-16 length of well-formed UTF-8.
size_t utf16Length(std::string_view utf8);
// Bytes read one ISO 8859-1 character a byte, as UTF-8: what toUtf8 makes of
// fromBytes, without the text between.
std::string latin1ToUtf8(std::string_view bytes);

// The 8-bit copy: each code unit cut to its low byte.
std::string toBytes(std::u16string_view text);
// Bytes read one character per byte (U+0000-U+00FF).
String fromBytes(std::string_view bytes);

// ASCII-only case conversion; other characters stay as they are.
String toLowerAscii(std::u16string_view text);
String toUpperAscii(std::u16string_view text);

// Trims characters up to U+0020 from both ends.
String trim(std::u16string_view text);

// Splits at every occurrence of the separator, keeping empty pieces
// ("a,,b" gives "a", "", "b"). An empty separator gives the text whole.
std::vector<String> split(std::u16string_view text, std::u16string_view separator);
String join(const std::vector<String>& pieces, std::u16string_view separator);

// Index of the first occurrence at or after `from`, or -1.
int32_t find(std::u16string_view text, std::u16string_view what, int32_t from = 0);
bool startsWith(std::u16string_view text, std::u16string_view prefix);
bool endsWith(std::u16string_view text, std::u16string_view suffix);

// Number conversion: leading blanks and a sign are allowed; the longest run of
// digits that follows is read; no digits gives 0. Out-of-range values saturate.
int32_t toInt(std::u16string_view text);
int64_t toLong(std::u16string_view text);
double toFloat(std::u16string_view text);

String toString(int64_t value);
// Shortest text that reads back as the same double.
String toString(double value);

}  // namespace rt
