// UTF-16 <-> the toolkit's wide strings, written out by hand so that zero
// characters and characters outside the basic plane survive.

#include "gui/core/WxString.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

namespace gui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

::wxString toWxString(const rt::String& text)
{
    // The reserve is an upper bound: a pair shrinks to one wide character and every other unit
    // gives exactly one.
    std::wstring wide;
    wide.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end is not read past; it falls to the replacement below.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            char32_t high = unit - 0xD800;
            // The increment consumes the low half, which would otherwise come round again as a
            // lone surrogate. D83D DE00 gives high 0x3D and low 0x200, so 0x10000 + 0xF400 + 0x200
            // = 0x1F600.
            char32_t low = text[++i] - 0xDC00;
            wide.push_back(static_cast<wchar_t>(0x10000 + (high << 10) + low));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            wide.push_back(static_cast<wchar_t>(kReplacement));
        } else {
            wide.push_back(static_cast<wchar_t>(unit));
        }
    }
    // The length is passed because a bare pointer would end the text at its first zero character.
    return ::wxString(wide.data(), wide.size());
}

rt::String fromWxString(const ::wxString& text)
{
    // A const reference serves whether the toolkit returns a reference or a temporary, whose life
    // it extends to the end of the function.
    const std::wstring& wide = text.ToStdWstring();
    rt::String result;
    result.reserve(wide.size());
    for (wchar_t wc : wide) {
        auto code = static_cast<char32_t>(wc);
        if (code >= 0x10000 && code <= 0x10FFFF) {
            // The reverse split: 0x1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D and
            // its low ten bits 0x200 give DE00.
            code -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else if (code > 0x10FFFF) {
            // Beyond Unicode's range there is no pair to write; a negative wchar_t also lands
            // here, as the cast makes it a huge value.
            result.push_back(static_cast<char16_t>(kReplacement));
        } else {
            // A surrogate value already in the wide text passes through unchanged; only the other
            // direction replaces it.
            result.push_back(static_cast<char16_t>(code));
        }
    }
    return result;
}

::wxArrayString toWxArrayString(const std::vector<rt::String>& items)
{
    ::wxArrayString result;
    result.reserve(items.size());
    for (const rt::String& item : items)
        result.Add(toWxString(item));
    return result;
}

std::vector<rt::String> fromWxArrayString(const ::wxArrayString& items)
{
    std::vector<rt::String> result;
    result.reserve(items.size());
    for (const ::wxString& item : items)
        result.push_back(fromWxString(item));
    return result;
}

::wxArrayInt toWxArrayInt(const std::vector<int32_t>& items)
{
    ::wxArrayInt result;
    result.reserve(items.size());
    for (int32_t item : items)
        result.Add(item);
    return result;
}

std::vector<int32_t> fromWxArrayInt(const ::wxArrayInt& items)
{
    std::vector<int32_t> result;
    result.reserve(items.size());
    for (int item : items)
        result.push_back(item);
    return result;
}

::wxArrayDouble toWxArrayDouble(const std::vector<double>& items)
{
    ::wxArrayDouble result;
    for (double item : items)
        result.Add(item);
    return result;
}

}  // namespace gui
