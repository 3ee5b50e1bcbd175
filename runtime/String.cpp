// Text conversions shared by every module.

#include "runtime/String.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace rt {

namespace {

// U+FFFD, the standard replacement character. toUtf8 writes it for a lone surrogate and fromUtf8
// for each malformed sequence, so bad input still leaves a visible mark in the text.
constexpr char32_t kReplacement = 0xFFFD;

// A high surrogate at i followed by a low one.
bool isPairAt(std::u16string_view text, size_t i)
{
    // The caller passes i < text.size(). The bounds test on i + 1 stands before the read of text[i
    // + 1], so a high surrogate as the last unit is simply not a pair.
    return text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
           text[i + 1] <= 0xDFFF;
}

// Writes one to four bytes at out and returns the position after them. It checks neither room nor
// validity: toUtf8 makes four bytes available first and has already replaced lone surrogates.
// U+20AC, for example, takes the third branch and becomes E2 82 AC.
char* putUtf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Counts every control character, including U+0000, as blank, but not U+00A0 or other wide spaces.
// trim and the number readers share this rule.
bool isBlank(char16_t c) { return c <= u' '; }

// Reads an optional sign and the digits after leading blanks; returns the
// position after the digits, or npos when there are none.
struct NumberStart {
    size_t begin = 0;  // first character of the sign or digits
    size_t end = 0;    // one past the last digit
    // False when no digit was found, as for "" or "-". begin may then equal text.size(), so test
    // this before reading text[begin].
    bool any = false;
};

NumberStart scanInteger(std::u16string_view text)
{
    NumberStart n;
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    n.begin = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Remembers where digits could start, so that a sign alone leaves i == digits and counts as no
    // number. For "  -12ab" begin is 2, digits 3 and end 5.
    size_t digits = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    n.end = i;
    n.any = i > digits;
    return n;
}

}  // namespace

std::string toUtf8(std::u16string_view text)
{
    // Documents of megabytes come through here, nearly all ASCII: the buffer
    // starts at one byte a unit and grows only when a longer sequence needs it.
    std::string out(text.size(), '\0');
    // Bytes written so far. At the top of each pass out has room for at least one byte per unit
    // still to read, which is why the ASCII branch writes without a check.
    size_t used = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            out[used++] = static_cast<char>(c);
            continue;
        }
        if (isPairAt(text, i)) {
            // Each half carries ten bits above the base 0x10000. D83D DE00 gives 0x10000 + (0x3D
            // << 10) + 0x200 = 0x1F600. The increment of i below consumes the low half, and must
            // come before the room calculation that counts the units left.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        // Room for this sequence and one byte for each unit still to come.
        const size_t needed = used + 4 + (text.size() - i - 1);
        // Growing by at least half the current size keeps the number of reallocations small for
        // text that is mostly non-ASCII. A text of the single unit U+00E9 needs 0 + 4 + 0 bytes,
        // grows from 1 to 4, uses 2 and is cut to 2 at the end.
        if (needed > out.size())
            out.resize(std::max(needed, out.size() + out.size() / 2));
        used = static_cast<size_t>(putUtf8(out.data() + used, c) - out.data());
    }
    out.resize(used);
    return out;
}

String fromUtf8(std::string_view bytes)
{
    // Each byte gives at most one code unit (a 4-byte sequence gives two), so
    // the text is written in place and cut to length at the end.
    String out(bytes.size(), u'\0');
    size_t length = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    size_t i = 0;
    auto put = [&](char32_t c) {
        if (c < 0x10000) {
            out[length++] = static_cast<char16_t>(c);
        } else {
            // The inverse of the pairing in toUtf8: the 20 bits left after subtracting 0x10000 are
            // split, the upper ten to the high surrogate and the lower ten to the low one.
            c -= 0x10000;
            out[length++] = static_cast<char16_t>(0xD800 + (c >> 10));
            out[length++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    };
    while (i < n) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out[length++] = static_cast<char16_t>(b);
            ++i;
            continue;
        }
        size_t len;
        char32_t c;
        // Smallest code point that needs a sequence of this length. A smaller result means an
        // overlong form, which is rejected below.
        char32_t min;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2; c = b & 0x1F; min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3; c = b & 0x0F; min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4; c = b & 0x07; min = 0x10000;
        } else {
            // Not a possible lead byte: a stray continuation byte, C0, C1 or F5 to FF. One byte is
            // replaced and decoding resumes at the next.
            put(kReplacement);
            ++i;
            continue;
        }
        // j counts the bytes that belong to the sequence, lead included. It stops at the first
        // byte that is not a continuation, so that byte is decoded afresh: E2 41 gives U+FFFD and
        // then "A".
        size_t j = 1;
        for (; j < len && i + j < n && (p[i + j] & 0xC0) == 0x80; ++j)
            c = (c << 6) | (p[i + j] & 0x3F);
        // In order: cut short, overlong, past the last code point, or an encoded surrogate. E0 80
        // 80 decodes to 0, below 0x800, so its three bytes become one U+FFFD. Since j is at least
        // 1, the loop always moves on.
        if (j < len || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            // Skip the lead byte and the continuation bytes that did belong to it.
            put(kReplacement);
            i += j;
            continue;
        }
        put(c);
        i += len;
    }
    out.resize(length);
    return out;
}

bool isUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        // Documents are nearly all ASCII: eight bytes at a time while they are.
        uint64_t eight;
        if (n - i >= sizeof eight) {
            // Copying into a local avoids an unaligned read through a cast pointer. The length
            // test above keeps the copy inside the input.
            std::memcpy(&eight, p + i, sizeof eight);
            // ASCII bytes have a clear top bit, so one mask tests all eight. If any is set, a
            // single character is checked below and the next pass tries eight bytes again from
            // there.
            if ((eight & 0x8080808080808080u) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The second byte's range rules out overlongs (E0, F0), surrogates
        // (ED) and code points past U+10FFFF (F4); C0, C1 and F5-FF never lead.
        size_t len;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The length is compared first, so p[i + 1] and the later bytes are read only when they
        // exist. ED A0 80, an encoded surrogate, fails here because A0 is above the 9F limit set
        // for ED.
        if (n - i < len || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (size_t j = 2; j < len; ++j)
            if ((p[i + j] & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

size_t utf16Length(std::string_view utf8)
{
    size_t units = 0;
    for (char b : utf8) {
        const auto byte = static_cast<unsigned char>(b);
        // Adds the comparisons as 0 or 1. For C3 A9 F0 9F 98 80, C3 adds one, F0 adds one here and
        // one more below, and the continuation bytes add none: three units.
        units += (byte & 0xC0) != 0x80;  // a lead byte or ASCII starts a character
        units += byte >= 0xF0;           // past U+FFFF: a surrogate pair
    }
    return units;
}

std::string latin1ToUtf8(std::string_view bytes)
{
    // Each byte from 0x80 up takes two bytes in UTF-8, so counting them first gives the exact
    // output size and the loop needs no checks. E9 becomes C3 A9.
    const size_t high = static_cast<size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; }));
    std::string out(bytes.size() + high, '\0');
    char* at = out.data();
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80) {
            *at++ = b;
        } else {
            *at++ = static_cast<char>(0xC0 | (byte >> 6));
            *at++ = static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

String fromUtf8OrLatin1(std::string_view bytes)
{
    // The choice is made for the whole text: one malformed sequence makes every byte read as
    // Latin-1. C3 A9 alone and E9 alone both give U+00E9, the first as UTF-8 and the second as a
    // single byte.
    return isUtf8(bytes) ? fromUtf8(bytes) : fromBytes(bytes);
}

std::string toBytes(std::u16string_view text)
{
    std::string out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(text[i] & 0xFF);
    return out;
}

String fromBytes(std::string_view bytes)
{
    String out(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
    return out;
}

String toLowerAscii(std::u16string_view text)
{
    String out(text);
    for (auto& c : out)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + 32);
    return out;
}

String toUpperAscii(std::u16string_view text)
{
    String out(text);
    for (auto& c : out)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - 32);
    return out;
}

String trim(std::u16string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    // The test e > b stops this loop at once when the first one has consumed an all-blank text,
    // which gives an empty result.
    while (e > b && isBlank(text[e - 1]))
        --e;
    return String(text.substr(b, e - b));
}

std::vector<String> split(std::u16string_view text, std::u16string_view separator)
{
    std::vector<String> pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::u16string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        // The search resumes after the whole separator, so matches never overlap: "aaa" split at
        // "aa" gives "" and "a". After a trailing separator start equals text.size(), which substr
        // accepts, and the last piece is empty.
        start = at + separator.size();
    }
}

String join(const std::vector<String>& pieces, std::u16string_view separator)
{
    String out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i)
            out += separator;
        out += pieces[i];
    }
    return out;
}

int32_t find(std::u16string_view text, std::u16string_view what, int32_t from)
{
    if (from < 0)
        from = 0;
    // A start equal to the size is let through, so an empty `what` is found at the very end.
    if (static_cast<size_t>(from) > text.size())
        return -1;
    size_t at = text.find(what, static_cast<size_t>(from));
    return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

bool startsWith(std::u16string_view text, std::u16string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::u16string_view text, std::u16string_view suffix)
{
    // The size comparison must come first, since the unsigned subtraction would wrap for a suffix
    // longer than the text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

int64_t toLong(std::u16string_view text)
{
    NumberStart n = scanInteger(text);
    if (!n.any)
        return 0;
    bool negative = text[n.begin] == u'-';
    size_t i = n.begin + ((text[n.begin] == u'-' || text[n.begin] == u'+') ? 1 : 0);
    // 2^63, the magnitude of the smallest int64_t and one more than the largest. Accumulating
    // unsigned lets both signs share one loop.
    constexpr uint64_t kLimit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
    uint64_t value = 0;
    for (; i < n.end; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > kLimit) {
            value = kLimit;
            break;
        }
    }
    // The minimum is returned by name because 2^63 does not fit in int64_t and so cannot be
    // converted and negated like smaller values.
    if (negative)
        return value >= kLimit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
    return value >= kLimit ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(value);
}

int32_t toInt(std::u16string_view text)
{
    // Narrowing happens after the 64-bit read, so "3000000000" is seen whole and gives 2147483647.
    int64_t v = toLong(text);
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

double toFloat(std::u16string_view text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // Locale-independent: only the ASCII form of a number is read.
    std::string ascii;
    for (; i < text.size() && text[i] < 0x80; ++i) {
        char c = static_cast<char>(text[i]);
        bool part = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!part)
            break;
        ascii += c;
    }
    const char* b = ascii.data();
    const char* e = b + ascii.size();
    bool negative = false;
    // std::from_chars does not accept a leading plus, so the sign is taken off here and applied to
    // the result.
    if (b < e && (*b == '+' || *b == '-')) {
        negative = *b == '-';
        ++b;
    }
    double value = 0;
    auto result = std::from_chars(b, e, value);
    // Reached when the collected characters do not start a number, as for "" or ".". Otherwise the
    // longest valid start is read: "12-3" gives 12.
    if (result.ec == std::errc::invalid_argument)
        return 0;
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

String toString(int64_t value)
{
    return fromBytes(std::to_string(value));
}

String toString(double value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars writes no terminating zero, so the length comes from the end pointer. The
    // shortest form of a double fits easily in the 64 bytes.
    return fromBytes(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

}  // namespace rt
