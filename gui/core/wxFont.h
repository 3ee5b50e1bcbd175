#pragma once
// The font wrapper and the font mapper's type functions. A font wrapper owns
// one heap toolkit font; copies share the toolkit's font data.

#include "gui/core/wxGDIObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class wxFont;

namespace gui {

class wxFont : public wxGDIObject {
public:
    void Delete() override;

    // Takes ownership of `ptr`, a heap ::wxFont as its ::wxObject* address.
    static rt::Ref<wxFont> _create(void* ptr);
    static rt::Ref<wxFont> CreateFont();
    static rt::Ref<wxFont> CreateFontWithAttributes(int32_t pointSize, int32_t family,
                                                    int32_t style, int32_t weight,
                                                    int32_t underlined,
                                                    const rt::String& faceName,
                                                    int32_t encoding);

    // A default font, not valid until attributes are given.
    rt::Ref<wxFont> Create();
    // Weights are the classic 90 normal, 91 light, 92 bold; a size is in points.
    rt::Ref<wxFont> CreateWithAttribs(int32_t pointSize, int32_t family, int32_t style,
                                      int32_t weight, int32_t underlined,
                                      const rt::String& faceName, int32_t encoding);
    rt::Ref<wxFont> Copy();

    static int32_t GetDefaultEncoding();
    static int32_t SetDefaultEncoding(int32_t encoding);

    int32_t IsFixedWidth();
    int32_t GetEncoding();
    rt::String GetFaceName();
    int32_t GetFamily();
    rt::String GetFamilyString();
    rt::String GetNativeFontInfoDesc();
    rt::String GetNativeFontInfoUserDesc();
    int32_t GetPointSize();
    int32_t GetStyle();
    rt::String GetStyleString();
    int32_t GetUnderlined();
    // 91 for weights lighter than normal, 92 for semi-bold and heavier, else 90.
    int32_t GetWeight();
    rt::String GetWeightString();
    int32_t IsOk();
    int32_t SetEncoding(int32_t encoding);
    int32_t SetFaceName(const rt::String& faceName);
    int32_t SetFamily(int32_t family);
    int32_t SetNativeFontInfo(const rt::String& description);
    int32_t SetNativeFontInfoUserDesc(const rt::String& description);
    int32_t SetPointSize(int32_t pointSize);
    int32_t SetStyle(int32_t style);
    int32_t SetUnderlined(int32_t underlined);
    int32_t SetWeight(int32_t weight);  // classic 90, 91, 92 or a numeric weight

    ::wxFont* native() const;  // null before Create
};

// Type functions over the toolkit's global font mapper.
class wxFontMapper : public rt::Object {
public:
    static int32_t GetEncoding(int32_t index);
    static rt::String GetEncodingDescription(int32_t encoding);
    static rt::String GetEncodingName(int32_t encoding);
    static int32_t GetSupportedEncodingsCount();
};

}  // namespace gui
