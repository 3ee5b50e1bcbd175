#pragma once
// Palettes: owning wrappers of heap toolkit palettes.

#include "gui/core/wxGDIObject.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

class wxPalette;

namespace gui {

class wxPalette : public wxGDIObject {
public:
    void Delete() override;

    static rt::Ref<wxPalette> _create(void* ptr);  // takes ownership
    static rt::Ref<wxPalette> CreatePalette(const std::vector<int32_t>& red,
                                            const std::vector<int32_t>& green,
                                            const std::vector<int32_t>& blue);
    // One entry per index present in all three arrays (the shortest decides);
    // each component is its low byte.
    rt::Ref<wxPalette> Create(const std::vector<int32_t>& red, const std::vector<int32_t>& green,
                              const std::vector<int32_t>& blue);

    int32_t GetColoursCount();
    int32_t GetPixel(int32_t red, int32_t green, int32_t blue);  // -1 when none
    // 0, with the variables untouched, for an index outside the palette.
    int32_t GetRGB(int32_t index, int32_t& red, int32_t& green, int32_t& blue);
    int32_t IsOk();

    ::wxPalette* native() const;  // null before Create
};

}  // namespace gui
