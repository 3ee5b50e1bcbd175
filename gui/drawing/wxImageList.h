#pragma once
// Image lists. A list made by Create is registered to its wrapper and belongs
// to whoever it is given to (a control); no wrapper ever destroys one.

#include "gui/core/wxObject.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace gui {

class wxBitmap;
class wxColour;
class wxDC;
class wxIcon;

class wxImageList : public wxObject {
public:
    void Delete() override;  // lets go of the list without destroying it

    static rt::Ref<wxImageList> _create(void* ptr);  // Null for null; not registered
    static rt::Ref<wxImageList> CreateImageList(int32_t width, int32_t height, int32_t mask,
                                                int32_t initialCount);
    rt::Ref<wxImageList> Create(int32_t width, int32_t height, int32_t mask, int32_t initialCount);

    // Index of the new image, or -1. A Null mask adds the bitmap unmasked.
    int32_t Add(const rt::Ref<wxBitmap>& bitmap, const rt::Ref<wxBitmap>& mask);
    int32_t AddWithColourMask(const rt::Ref<wxBitmap>& bitmap, const rt::Ref<wxColour>& maskColour);
    int32_t AddIcon(const rt::Ref<wxIcon>& icon);
    int32_t Draw(int32_t index, const rt::Ref<wxDC>& dc, int32_t x, int32_t y, int32_t flags,
                 int32_t solidBackground);
    rt::Ref<wxBitmap> GetBitmap(int32_t index);
    rt::Ref<wxIcon> GetIcon(int32_t index);
    int32_t GetImageCount();
    int32_t GetSize(int32_t index, int32_t& width, int32_t& height);
    int32_t Remove(int32_t index);
    int32_t RemoveAll();
    int32_t Replace(int32_t index, const rt::Ref<wxBitmap>& bitmap, const rt::Ref<wxBitmap>& mask);
    int32_t ReplaceIcon(int32_t index, const rt::Ref<wxIcon>& icon);
};

}  // namespace gui
