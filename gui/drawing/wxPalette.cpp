// Palettes over heap toolkit palettes.

#include "gui/drawing/wxPalette.h"

#include "gui/drawing/NativeDrawing.h"

#include <wx/palette.h>

#include <algorithm>

namespace gui {

using namespace drawing;

::wxPalette* wxPalette::native() const
{
    return nativeAs<::wxPalette>();
}

void wxPalette::Delete()
{
    // The native palette must go before the pointer is cleared, since native() reads that pointer.
    // Deleting null is harmless, so a wrapper without a palette passes through.
    delete native();
    wxObjectPtr = nullptr;
    wxGDIObject::Delete();
}

rt::Ref<wxPalette> wxPalette::_create(void* ptr)
{
    return wrapNative<wxPalette>(ptr);
}

rt::Ref<wxPalette> wxPalette::CreatePalette(const std::vector<int32_t>& red,
                                            const std::vector<int32_t>& green,
                                            const std::vector<int32_t>& blue)
{
    return rt::make<wxPalette>()->Create(red, green, blue);
}

rt::Ref<wxPalette> wxPalette::Create(const std::vector<int32_t>& red,
                                     const std::vector<int32_t>& green,
                                     const std::vector<int32_t>& blue)
{
    // Shorter green or blue arrays would otherwise be read past their end.
    const size_t count = std::min({red.size(), green.size(), blue.size()});
    // The extra element keeps data() from being null when count is 0. It is not part of the
    // palette, which is told only count entries.
    std::vector<unsigned char> r(count + 1), g(count + 1), b(count + 1);
    for (size_t i = 0; i < count; ++i) {
        r[i] = lowByte(red[i]);
        g[i] = lowByte(green[i]);
        b[i] = lowByte(blue[i]);
    }
    replaceNative(*this, ::wxPalette(static_cast<int>(count), r.data(), g.data(), b.data()));
    return rt::Ref<wxPalette>(this);
}

// A palette without data counts as 0 colours, and GetRGB relies on that to refuse its indices.
int32_t wxPalette::GetColoursCount()
{
    ::wxPalette* palette = native();
    return palette && palette->IsOk() ? palette->GetColoursCount() : 0;
}

int32_t wxPalette::GetPixel(int32_t red, int32_t green, int32_t blue)
{
    ::wxPalette* palette = native();
    if (!palette || !palette->IsOk())
        return -1;
    return palette->GetPixel(lowByte(red), lowByte(green), lowByte(blue));
}

int32_t wxPalette::GetRGB(int32_t index, int32_t& red, int32_t& green, int32_t& blue)
{
    ::wxPalette* palette = native();
    // GetColoursCount also covers a palette without data. With 16 colours, 0 to 15 pass and 16 is
    // refused.
    if (!palette || index < 0 || index >= GetColoursCount())
        return 0;
    // The toolkit writes bytes, while the caller's variables are 32-bit, so the values pass
    // through locals and are widened only after success.
    unsigned char r = 0, g = 0, b = 0;
    if (!palette->GetRGB(index, &r, &g, &b))
        return 0;
    red = r;
    green = g;
    blue = b;
    return 1;
}

int32_t wxPalette::IsOk()
{
    ::wxPalette* palette = native();
    return flag(palette && palette->IsOk());
}

}  // namespace gui
