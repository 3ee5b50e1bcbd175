#pragma once
// Bitmaps and their masks: owning wrappers of heap toolkit objects. The
// display picture reaches the screen through CreateFromPixmap.

#include "gui/core/wxGDIObject.h"
#include "gui/drawing/ImageSource.h"
#include "runtime/Ref.h"

#include <cstdint>

class wxBitmap;

namespace rt {
class Pixmap;
}

namespace gui {

class wxColour;
class wxImage;
class wxMask;
class wxPalette;
class wxRect;

class wxBitmap : public wxGDIObject {
public:
    void Delete() override;

    static rt::Ref<wxBitmap> _create(void* ptr);  // takes ownership; Null for null
    static rt::Ref<wxBitmap> CreateBitmap();
    static rt::Ref<wxBitmap> CreateFromImage(const rt::Ref<wxImage>& image, int32_t depth);
    // The shared null bitmap when nothing could be loaded.
    static rt::Ref<wxBitmap> CreateFromFile(const ImageSource& source, int32_t type, int32_t width,
                                            int32_t height);
    static rt::Ref<wxBitmap> CreateBitmapFromPixmap(const rt::Ref<rt::Pixmap>& pixmap);
    // The one null bitmap shared for the whole run.
    static const rt::Ref<wxBitmap>& nullBitmap();

    rt::Ref<wxBitmap> Create();
    rt::Ref<wxBitmap> CreateNull();
    rt::Ref<wxBitmap> CreateEmpty(int32_t width, int32_t height, int32_t depth);
    // Bytes 0, 1, 2, 3 of every pixel become red, green, blue and alpha,
    // whatever the pixmap's channel order: a blue-green-red-alpha pixmap shows
    // with red and blue exchanged, which the player's colours are written for.
    // Only four-byte formats (5 and 6) are read; any other pixmap, or none,
    // gives a bitmap whose IsOk is 0.
    rt::Ref<wxBitmap> CreateFromPixmap(const rt::Ref<rt::Pixmap>& pixmap);
    // The hand-over for a bitmap kept from paint to paint: the pixmap's
    // pixels are written into the bitmap's own image in place, with no new
    // toolkit bitmap or image in between, once it holds one of the pixmap's
    // size (the first call makes it); the screen shows what CreateFromPixmap
    // would give. Where that cannot be, it is CreateFromPixmap. Returns self.
    rt::Ref<wxBitmap> UpdateFromPixmap(const rt::Ref<rt::Pixmap>& pixmap);
    // The same for a rectangle of the pixmap alone, where only that part
    // changed since the last hand-over; a bitmap made anew takes the whole.
    rt::Ref<wxBitmap> UpdatePartFromPixmap(const rt::Ref<rt::Pixmap>& pixmap, int32_t x,
                                           int32_t y, int32_t width, int32_t height);
    rt::Ref<wxImage> ConvertToImage();
    // Loads through the image-source rule; width and height are not used.
    // Returns IsOk(); a source that gives nothing leaves the bitmap as it was.
    virtual int32_t LoadFile(const ImageSource& source, int32_t type, int32_t width,
                             int32_t height);
    virtual int32_t GetDepth();
    virtual int32_t GetHeight();
    rt::Ref<wxPalette> GetPalette();
    // Refers to the bitmap's own mask; the wrapper does not own it.
    rt::Ref<wxMask> GetMask();
    virtual int32_t GetWidth();
    rt::Ref<wxBitmap> GetSubBitmap(int32_t x, int32_t y, int32_t width, int32_t height);
    rt::Ref<wxBitmap> GetSubBitmapRect(const rt::Ref<wxRect>& rect);
    virtual int32_t IsOk();
    virtual int32_t SetDepth(int32_t depth);
    virtual int32_t SetHeight(int32_t height);
    // The bitmap takes the mask over; the mask wrapper lets go of it.
    int32_t SetMask(const rt::Ref<wxMask>& mask);
    int32_t SetPalette(const rt::Ref<wxPalette>& palette);
    virtual int32_t SetWidth(int32_t width);
    // ANDs every pixel's red, green and blue with the colour's; alpha stays.
    int32_t Colourize(const rt::Ref<wxColour>& colour);

    ::wxBitmap* native() const;  // null before Create
};

class wxMask : public wxObject {
public:
    void Delete() override;  // destroys the mask unless it was handed over

    // Takes ownership; Null for null.
    static rt::Ref<wxMask> _create(void* ptr);
    static rt::Ref<wxMask> CreateMask(const rt::Ref<wxBitmap>& bitmap,
                                      const rt::Ref<wxColour>& colour);
    // A Null colour takes the bitmap as a monochrome mask; else the pixels of
    // that colour are masked.
    rt::Ref<wxMask> Create(const rt::Ref<wxBitmap>& bitmap, const rt::Ref<wxColour>& colour);

    int32_t owner = 1;  // 0 for a wrapper that only refers to a bitmap's mask
};

}  // namespace gui
