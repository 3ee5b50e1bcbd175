// The font wrapper over a heap toolkit font, and the font mapper.

#include "gui/core/wxFont.h"

#include "gui/core/WxString.h"

#include <wx/font.h>
#include <wx/fontmap.h>

namespace gui {

namespace {

// The classic weight numbers callers use; the toolkit now counts 100 to 1000.
constexpr int32_t kClassicNormal = 90;
constexpr int32_t kClassicLight = 91;
constexpr int32_t kClassicBold = 92;

// Folds the toolkit's scale into the three classic numbers. Below 400 is light, 400 up to 599 is
// normal and 600 or more is bold, so 300 gives 91, 500 gives 90 and 700 gives 92.
int32_t classicWeight(int numeric)
{
    if (numeric < ::wxFONTWEIGHT_NORMAL)
        return kClassicLight;
    if (numeric >= ::wxFONTWEIGHT_SEMIBOLD)
        return kClassicBold;
    return kClassicNormal;
}

::wxFontWeight toolkitWeight(int32_t weight)
{
    // The classic numbers are translated and all others pass unchanged as toolkit weights. The way
    // back through classicWeight is coarser: 90, 91 and 92 come back as they were, but a weight
    // set as 500 reads back as 90.
    switch (weight) {
    case kClassicNormal: return ::wxFONTWEIGHT_NORMAL;
    case kClassicLight: return ::wxFONTWEIGHT_LIGHT;
    case kClassicBold: return ::wxFONTWEIGHT_BOLD;
    default: return static_cast<::wxFontWeight>(weight);
    }
}

// A font never given attributes has nothing to tell and the toolkit asserts
// on it; the getters answer 0 or an empty text for it instead.
::wxFont* validFont(const wxFont& wrapper)
{
    ::wxFont* font = wrapper.native();
    // The attribute getters go through this test. The setters use native() directly, so they also
    // reach a font that is not initialised yet.
    return font && font->IsOk() ? font : nullptr;
}

void* newNative(const ::wxFont& font)
{
    // Copying a toolkit font shares its reference-counted data until one of the two is changed, so
    // the copy is cheap and the fonts still behave as separate ones. The pointer is stored as a
    // ::wxObject* address, as _create expects.
    return static_cast<::wxObject*>(new ::wxFont(font));
}

}  // namespace

::wxFont* wxFont::native() const
{
    return nativeAs<::wxFont>();
}

void wxFont::Delete()
{
    // The font is owned here and goes before the base's Delete; clearing the pointer keeps the
    // base from seeing a deleted object.
    delete native();
    wxObjectPtr = nullptr;
    wxGDIObject::Delete();
}

rt::Ref<wxFont> wxFont::_create(void* ptr)
{
    rt::Ref<wxFont> font = rt::make<wxFont>();
    // The wrapper takes ownership: its Delete, or a later Create, deletes the font at `ptr`. The
    // caller must not delete it or give it to a second wrapper.
    font->wxObjectPtr = ptr;
    return font;
}

rt::Ref<wxFont> wxFont::CreateFont()
{
    // The result holds a font without attributes: IsOk is 0 and the attribute getters give 0 or an
    // empty text.
    return rt::make<wxFont>()->Create();
}

rt::Ref<wxFont> wxFont::CreateFontWithAttributes(int32_t pointSize, int32_t family, int32_t style,
                                                 int32_t weight, int32_t underlined,
                                                 const rt::String& faceName, int32_t encoding)
{
    return rt::make<wxFont>()->CreateWithAttribs(pointSize, family, style, weight, underlined,
                                                 faceName, encoding);
}

rt::Ref<wxFont> wxFont::Create()
{
    // A font held before is deleted first, so pointers taken from native() earlier are no longer
    // valid. The result refers to this same wrapper, not a new one.
    delete native();
    wxObjectPtr = newNative(::wxFont());
    return rt::Ref<wxFont>(this);
}

rt::Ref<wxFont> wxFont::CreateWithAttribs(int32_t pointSize, int32_t family, int32_t style,
                                          int32_t weight, int32_t underlined,
                                          const rt::String& faceName, int32_t encoding)
{
    delete native();
    // Family, style and encoding reach the toolkit with their numbers unchanged; only the weight
    // is translated. The underline flag counts by its low byte, so 256 means not underlined.
    wxObjectPtr = newNative(::wxFont(pointSize, static_cast<::wxFontFamily>(family),
                                     static_cast<::wxFontStyle>(style), toolkitWeight(weight),
                                     (underlined & 0xFF) != 0, toWxString(faceName),
                                     static_cast<::wxFontEncoding>(encoding)));
    return rt::Ref<wxFont>(this);
}

rt::Ref<wxFont> wxFont::Copy()
{
    ::wxFont* font = native();
    // The copy always holds a font of its own. A wrapper without one gives a copy with an
    // uninitialised font.
    return _create(newNative(font ? *font : ::wxFont()));
}

int32_t wxFont::GetDefaultEncoding()
{
    // The default encoding belongs to the toolkit as a whole, not to this font, so it can be read
    // and set on a wrapper that holds no font.
    return ::wxFont::GetDefaultEncoding();
}

int32_t wxFont::SetDefaultEncoding(int32_t encoding)
{
    ::wxFont::SetDefaultEncoding(static_cast<::wxFontEncoding>(encoding));
    return 0;
}

int32_t wxFont::IsFixedWidth()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return 0;
    return font->IsFixedWidth() ? 1 : 0;
}

int32_t wxFont::GetEncoding()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return 0;
    // The toolkit's default encoding is also 0, so a 0 here does not prove that the font is
    // uninitialised; IsOk does.
    return font->GetEncoding();
}

rt::String wxFont::GetFaceName()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return rt::String();
    return fromWxString(font->GetFaceName());
}

int32_t wxFont::GetFamily()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return 0;
    return font->GetFamily();
}

rt::String wxFont::GetFamilyString()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return rt::String();
    return fromWxString(font->GetFamilyString());
}

rt::String wxFont::GetNativeFontInfoDesc()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return rt::String();
    // This text is the form SetNativeFontInfo reads back, while the user description below pairs
    // with SetNativeFontInfoUserDesc. The two forms should not be mixed.
    return fromWxString(font->GetNativeFontInfoDesc());
}

rt::String wxFont::GetNativeFontInfoUserDesc()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return rt::String();
    return fromWxString(font->GetNativeFontInfoUserDesc());
}

int32_t wxFont::GetPointSize()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return 0;
    return font->GetPointSize();
}

int32_t wxFont::GetStyle()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return 0;
    return font->GetStyle();
}

rt::String wxFont::GetStyleString()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return rt::String();
    return fromWxString(font->GetStyleString());
}

int32_t wxFont::GetUnderlined()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return 0;
    return font->GetUnderlined() ? 1 : 0;
}

int32_t wxFont::GetWeight()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return 0;
    // Only 90, 91 or 92 can come back from an initialised font: a semibold one of 600 reports 92,
    // just like a bold one of 700.
    return classicWeight(font->GetNumericWeight());
}

rt::String wxFont::GetWeightString()
{
    ::wxFont* font = validFont(*this);
    if (!font)
        return rt::String();
    // The text comes straight from the toolkit without the folding GetWeight does, so it can tell
    // apart weights that share one classic number.
    return fromWxString(font->GetWeightString());
}

int32_t wxFont::IsOk()
{
    ::wxFont* font = native();
    return font && font->IsOk() ? 1 : 0;
}

int32_t wxFont::SetEncoding(int32_t encoding)
{
    // Without a held font the call is dropped, and the result is 0 in both cases, so the caller
    // cannot tell. The other setters that return a fixed 0 do the same.
    if (::wxFont* font = native())
        font->SetEncoding(static_cast<::wxFontEncoding>(encoding));
    return 0;
}

int32_t wxFont::SetFaceName(const rt::String& faceName)
{
    ::wxFont* font = native();
    // Here the result does carry meaning: 1 when the toolkit accepted the name, 0 when it refused
    // it or there is no font. The two description setters answer in the same way.
    return font && font->SetFaceName(toWxString(faceName)) ? 1 : 0;
}

int32_t wxFont::SetFamily(int32_t family)
{
    if (::wxFont* font = native())
        font->SetFamily(static_cast<::wxFontFamily>(family));
    return 0;
}

int32_t wxFont::SetNativeFontInfo(const rt::String& description)
{
    ::wxFont* font = native();
    return font && font->SetNativeFontInfo(toWxString(description)) ? 1 : 0;
}

int32_t wxFont::SetNativeFontInfoUserDesc(const rt::String& description)
{
    ::wxFont* font = native();
    return font && font->SetNativeFontInfoUserDesc(toWxString(description)) ? 1 : 0;
}

int32_t wxFont::SetPointSize(int32_t pointSize)
{
    if (::wxFont* font = native())
        font->SetPointSize(pointSize);
    return 0;
}

int32_t wxFont::SetStyle(int32_t style)
{
    if (::wxFont* font = native())
        font->SetStyle(static_cast<::wxFontStyle>(style));
    return 0;
}

int32_t wxFont::SetUnderlined(int32_t underlined)
{
    if (::wxFont* font = native())
        font->SetUnderlined((underlined & 0xFF) != 0);
    return 0;
}

int32_t wxFont::SetWeight(int32_t weight)
{
    // The weight is translated as at creation, so 92 sets the toolkit's bold of 700 and 600 is
    // passed on as 600.
    if (::wxFont* font = native())
        font->SetWeight(toolkitWeight(weight));
    return 0;
}

int32_t wxFontMapper::GetEncoding(int32_t index)
{
    // The index runs from 0 to GetSupportedEncodingsCount() - 1. The cast makes a negative index a
    // huge one, so -1 is out of range and not a way to count from the end.
    return ::wxFontMapper::GetEncoding(static_cast<size_t>(index));
}

rt::String wxFontMapper::GetEncodingDescription(int32_t encoding)
{
    return fromWxString(::wxFontMapper::GetEncodingDescription(static_cast<::wxFontEncoding>(encoding)));
}

rt::String wxFontMapper::GetEncodingName(int32_t encoding)
{
    return fromWxString(::wxFontMapper::GetEncodingName(static_cast<::wxFontEncoding>(encoding)));
}

int32_t wxFontMapper::GetSupportedEncodingsCount()
{
    // The count bounds the index of GetEncoding, so a loop from 0 up to it visits each supported
    // encoding.
    return static_cast<int32_t>(::wxFontMapper::GetSupportedEncodingsCount());
}

}  // namespace gui
