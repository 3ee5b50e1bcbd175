// Bitmaps and masks over heap toolkit objects.

#include "gui/drawing/wxBitmap.h"

#include "gui/core/wxRect.h"
#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/NativeImageSource.h"
#include "gui/drawing/PixmapBitmap.h"
#include "gui/drawing/ServerBitmapCopy.h"
#include "gui/drawing/wxImage.h"
#include "gui/drawing/wxPalette.h"
#include "runtime/Pixmap.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/palette.h>

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace gui {

namespace drawing {

::wxBitmap bitmapFromPixels(const uint8_t* pixels, int32_t width, int32_t height, int32_t pitch,
                            int32_t format)
{
    // Four bytes are read for every pixel, so a narrower format would be
    // read past the end of its rows.
    constexpr int32_t kBytesPerPixel = 4;
    if (format != rt::kPixmapBgra && format != rt::kPixmapRgba)
        return ::wxBitmap();
    if (!pixels || width <= 0 || height <= 0 || pitch / kBytesPerPixel < width)
        return ::wxBitmap();
    ::wxImage image(width, height, true);
    image.SetAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* source = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int32_t x = 0; x < width; ++x, source += kBytesPerPixel) {
            *rgb++ = source[0];
            *rgb++ = source[1];
            *rgb++ = source[2];
            *alpha++ = source[3];
        }
    }
    return ::wxBitmap(image, -1);
}

namespace {

// A colour byte times alpha / 255, rounded as the toolkit's own conversion of
// a straight-alpha bitmap to the premultiplied one the screen copies from.
inline uint32_t premultiplied(uint32_t colour, uint32_t alpha)
{
    const uint32_t product = colour * alpha + 0x80;
    return ((product >> 8) + product) >> 8;
}

// A pixel's four bytes as one word, byte 0 lowest: one load where the
// machine keeps words that way.
inline uint32_t pixelWord(const uint8_t* source)
{
    if constexpr (std::endian::native == std::endian::little) {
        uint32_t word;
        std::memcpy(&word, source, sizeof word);
        return word;
    }
    return uint32_t{source[0]} | uint32_t{source[1]} << 8 | uint32_t{source[2]} << 16 |
           uint32_t{source[3]} << 24;
}

// A row's pixels as the screen's words: bytes 0 and 2 exchanged, the others
// kept. True when every pixel has alpha 255, as the display's picture always
// does; such a row needs nothing more. Otherwise the caller writes the row
// again with its colours premultiplied. The pixels go in blocks of a fixed
// count with no branch inside, and the two rows never overlap, so that the
// compiler's cheapest vectorising at -O2 takes the blocks whole.
bool copyOpaqueRow(const uint8_t* __restrict source, uint32_t* __restrict target, int32_t count)
{
    constexpr int32_t kBlock = 8;
    uint32_t all = 0xFF000000u;
    int32_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        const uint8_t* __restrict from = source + 4 * static_cast<size_t>(i);
        uint32_t* __restrict to = target + i;
        uint32_t blockAll = 0xFF000000u;
        for (int32_t k = 0; k < kBlock; ++k) {
            const uint32_t word = pixelWord(from + 4 * static_cast<size_t>(k));
            blockAll &= word;
            to[k] = (word & 0xFF00FF00u) | (word & 0xFFu) << 16 | (word >> 16 & 0xFFu);
        }
        all &= blockAll;
    }
    for (; i < count; ++i) {
        const uint32_t word = pixelWord(source + 4 * static_cast<size_t>(i));
        all &= word;
        target[i] = (word & 0xFF00FF00u) | (word & 0xFFu) << 16 | (word >> 16 & 0xFFu);
    }
    return (all & 0xFF000000u) == 0xFF000000u;
}

}  // namespace

namespace {

// The 32-bit image in memory the toolkit keeps as the bitmap's only store,
// with a drawing context over it to release after writing. Null when the
// bitmap keeps its pixels elsewhere: an image the toolkit made to match the
// screen can be shared with the display server, and writing into one waits
// for the server to let go of it.
cairo_t* imageStoreOf(::wxBitmap& bitmap, int32_t width, int32_t height)
{
#ifndef __WXGTK3__
    (void)bitmap, (void)width, (void)height;
    return nullptr;  // the toolkit keeps its bitmaps on the display server
#else
    if (!bitmap.IsOk() || !bitmap.HasAlpha() || bitmap.GetWidth() != width ||
        bitmap.GetHeight() != height)
        return nullptr;
    // A context over the bitmap makes the image its only store (once, from
    // what it held before); the screen copies from that image directly.
    cairo_t* context = bitmap.CairoCreate();
    cairo_surface_t* surface = cairo_get_target(context);
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
        cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 &&
        cairo_image_surface_get_width(surface) == width &&
        cairo_image_surface_get_height(surface) == height && !cairo_surface_get_device(surface))
        return context;
    cairo_destroy(context);
    return nullptr;
#endif
}

}  // namespace

bool updateBitmapPixels(::wxBitmap& bitmap, const uint8_t* pixels, int32_t width, int32_t height,
                        int32_t pitch, int32_t format, PixelArea part)
{
    constexpr int32_t kBytesPerPixel = 4;
    if (format != rt::kPixmapBgra && format != rt::kPixmapRgba)
        return false;
    if (!pixels || width <= 0 || height <= 0 || pitch / kBytesPerPixel < width)
        return false;
    cairo_t* context = imageStoreOf(bitmap, width, height);
    if (!context) {
        // A new 32-bit bitmap, whose context makes a plain image its store;
        // all of it is written.
        ::wxBitmap fresh(width, height, 32);
        context = imageStoreOf(fresh, width, height);
        if (!context)
            return false;
        bitmap = fresh;
        part = {};
    }
    const int32_t left = std::clamp(part.x, 0, width);
    const int32_t top = std::clamp(part.y, 0, height);
    const int32_t right = part.width > 0 ? std::clamp(part.x + part.width, left, width) : width;
    const int32_t bottom = part.height > 0 ? std::clamp(part.y + part.height, top, height) : height;
    cairo_surface_t* surface = cairo_get_target(context);
    ServerCopyWrite write(bitmap, surface);  // before the flush, which drops the copy
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int32_t y = top; y < bottom; ++y) {
        const uint8_t* source = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch) +
                                static_cast<size_t>(left) * kBytesPerPixel;
        auto* target = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * stride);
        if (copyOpaqueRow(source, target + left, right - left))
            continue;
        for (int32_t x = left; x < right; ++x, source += kBytesPerPixel) {
            // Bytes 0, 1, 2 are red, green, blue, as bitmapFromPixels reads them.
            const uint32_t alpha = source[3];
            target[x] = alpha == 255 ? 0xFF000000u | uint32_t{source[0]} << 16 |
                                           uint32_t{source[1]} << 8 | source[2]
                                     : alpha << 24 | premultiplied(source[0], alpha) << 16 |
                                           premultiplied(source[1], alpha) << 8 |
                                           premultiplied(source[2], alpha);
        }
    }
    cairo_surface_mark_dirty_rectangle(surface, left, top, right - left, bottom - top);
    write.written({left, top, right - left, bottom - top});
    cairo_destroy(context);
    return true;
}

}  // namespace drawing

using namespace drawing;

::wxBitmap* wxBitmap::native() const
{
    return nativeAs<::wxBitmap>();
}

void wxBitmap::Delete()
{
    delete native();
    wxObjectPtr = nullptr;
    wxGDIObject::Delete();
}

rt::Ref<wxBitmap> wxBitmap::_create(void* ptr)
{
    return wrapNative<wxBitmap>(ptr);
}

rt::Ref<wxBitmap> wxBitmap::CreateBitmap()
{
    return rt::make<wxBitmap>()->Create();
}

const rt::Ref<wxBitmap>& wxBitmap::nullBitmap()
{
    // Kept past the toolkit's clean-up at exit, so never destroyed.
    static auto* shared = new rt::Ref<wxBitmap>(rt::make<wxBitmap>()->CreateNull());
    return *shared;
}

rt::Ref<wxBitmap> wxBitmap::CreateFromImage(const rt::Ref<wxImage>& image, int32_t depth)
{
    ::wxImage* native = image ? image->native() : nullptr;
    return _create(heapCopy(native && native->IsOk() ? ::wxBitmap(*native, depth) : ::wxBitmap()));
}

rt::Ref<wxBitmap> wxBitmap::CreateFromFile(const ImageSource& source, int32_t type, int32_t, int32_t)
{
    rt::Ref<wxBitmap> bitmap = CreateBitmap();
    if (bitmap->LoadFile(source, type, -1, -1) != 0)
        return bitmap;
    return nullBitmap();
}

rt::Ref<wxBitmap> wxBitmap::CreateBitmapFromPixmap(const rt::Ref<rt::Pixmap>& pixmap)
{
    return rt::make<wxBitmap>()->CreateFromPixmap(pixmap);
}

rt::Ref<wxBitmap> wxBitmap::Create()
{
    replaceNative(*this, ::wxBitmap());
    return rt::Ref<wxBitmap>(this);
}

rt::Ref<wxBitmap> wxBitmap::CreateNull()
{
    replaceNative(*this, ::wxNullBitmap);
    return rt::Ref<wxBitmap>(this);
}

rt::Ref<wxBitmap> wxBitmap::CreateEmpty(int32_t width, int32_t height, int32_t depth)
{
    ::wxBitmap bitmap;
    if (width > 0 && height > 0)
        bitmap.Create(width, height, depth);
    replaceNative(*this, bitmap);
    return rt::Ref<wxBitmap>(this);
}

rt::Ref<wxBitmap> wxBitmap::CreateFromPixmap(const rt::Ref<rt::Pixmap>& pixmap)
{
    ::wxBitmap bitmap;
    if (pixmap)
        bitmap = bitmapFromPixels(pixmap->pixels(), pixmap->width(), pixmap->height(),
                                  pixmap->pitch(), pixmap->format());
    replaceNative(*this, bitmap);
    return rt::Ref<wxBitmap>(this);
}

rt::Ref<wxBitmap> wxBitmap::UpdateFromPixmap(const rt::Ref<rt::Pixmap>& pixmap)
{
    return UpdatePartFromPixmap(pixmap, 0, 0, 0, 0);
}

rt::Ref<wxBitmap> wxBitmap::UpdatePartFromPixmap(const rt::Ref<rt::Pixmap>& pixmap, int32_t x,
                                                 int32_t y, int32_t width, int32_t height)
{
    ::wxBitmap* bitmap = native();
    if (pixmap && bitmap &&
        updateBitmapPixels(*bitmap, pixmap->pixels(), pixmap->width(), pixmap->height(),
                           pixmap->pitch(), pixmap->format(), {x, y, width, height}))
        return rt::Ref<wxBitmap>(this);
    return CreateFromPixmap(pixmap);
}

rt::Ref<wxImage> wxBitmap::ConvertToImage()
{
    ::wxBitmap* bitmap = native();
    return wxImage::_create(heapCopy(bitmap && bitmap->IsOk() ? bitmap->ConvertToImage()
                                                              : ::wxImage()));
}

int32_t wxBitmap::LoadFile(const ImageSource& source, int32_t type, int32_t, int32_t)
{
    if (!native())
        Create();
    ResolvedSource resolved = resolveImageSource(source, type, -1);
    if (resolved.kind == Resolved::NativePath) {
        ::wxLogNull quiet;
        return flag(native()->LoadFile(resolved.path, static_cast<::wxBitmapType>(type)));
    }
    if (resolved.kind == Resolved::Image)
        replaceNative(*this, resolved.image.IsOk() ? ::wxBitmap(resolved.image, -1) : ::wxBitmap());
    return IsOk();
}

int32_t wxBitmap::GetDepth()
{
    ::wxBitmap* bitmap = native();
    return bitmap && bitmap->IsOk() ? bitmap->GetDepth() : 0;
}

int32_t wxBitmap::GetHeight()
{
    ::wxBitmap* bitmap = native();
    return bitmap && bitmap->IsOk() ? bitmap->GetHeight() : 0;
}

rt::Ref<wxPalette> wxBitmap::GetPalette()
{
    ::wxBitmap* bitmap = native();
    if (!bitmap || !bitmap->IsOk())
        return {};
    const ::wxPalette* palette = bitmap->GetPalette();
    return wxPalette::_create(heapCopy(palette ? *palette : ::wxPalette()));
}

rt::Ref<wxMask> wxBitmap::GetMask()
{
    ::wxBitmap* bitmap = native();
    ::wxMask* mask = bitmap && bitmap->IsOk() ? bitmap->GetMask() : nullptr;
    if (!mask)
        return {};
    rt::Ref<wxMask> wrapper = wxMask::_create(static_cast<::wxObject*>(mask));
    wrapper->owner = 0;
    return wrapper;
}

int32_t wxBitmap::GetWidth()
{
    ::wxBitmap* bitmap = native();
    return bitmap && bitmap->IsOk() ? bitmap->GetWidth() : 0;
}

rt::Ref<wxBitmap> wxBitmap::GetSubBitmap(int32_t x, int32_t y, int32_t width, int32_t height)
{
    ::wxBitmap* bitmap = native();
    const ::wxRect part(x, y, width, height);
    const bool within = bitmap && bitmap->IsOk() && width > 0 && height > 0 &&
                        ::wxRect(0, 0, bitmap->GetWidth(), bitmap->GetHeight()).Contains(part);
    return _create(heapCopy(within ? bitmap->GetSubBitmap(part) : ::wxBitmap()));
}

rt::Ref<wxBitmap> wxBitmap::GetSubBitmapRect(const rt::Ref<wxRect>& rect)
{
    const ::wxRect* part = rect ? rect->native() : nullptr;
    return part ? GetSubBitmap(part->x, part->y, part->width, part->height)
                : _create(heapCopy(::wxBitmap()));
}

int32_t wxBitmap::IsOk()
{
    ::wxBitmap* bitmap = native();
    return flag(bitmap && bitmap->IsOk());
}

// The sizes are set through the base, whose declarations are not deprecated.
int32_t wxBitmap::SetDepth(int32_t depth)
{
    if (::wxBitmap* bitmap = native(); bitmap && bitmap->IsOk())
        static_cast<::wxBitmapBase*>(bitmap)->SetDepth(depth);
    return 0;
}

int32_t wxBitmap::SetHeight(int32_t height)
{
    if (::wxBitmap* bitmap = native(); bitmap && bitmap->IsOk())
        static_cast<::wxBitmapBase*>(bitmap)->SetHeight(height);
    return 0;
}

int32_t wxBitmap::SetWidth(int32_t width)
{
    if (::wxBitmap* bitmap = native(); bitmap && bitmap->IsOk())
        static_cast<::wxBitmapBase*>(bitmap)->SetWidth(width);
    return 0;
}

int32_t wxBitmap::SetMask(const rt::Ref<wxMask>& mask)
{
    ::wxBitmap* bitmap = native();
    ::wxMask* native = mask ? mask->nativeAs<::wxMask>() : nullptr;
    if (!bitmap || !bitmap->IsOk() || !native)
        return 0;
    bitmap->SetMask(native);
    mask->wxObjectPtr = nullptr;
    return 0;
}

int32_t wxBitmap::SetPalette(const rt::Ref<wxPalette>& palette)
{
    ::wxBitmap* bitmap = native();
    const ::wxPalette* native = palette ? palette->native() : nullptr;
    if (bitmap && bitmap->IsOk() && native)
        bitmap->SetPalette(*native);
    return 0;
}

int32_t wxBitmap::Colourize(const rt::Ref<wxColour>& colour)
{
    ::wxBitmap* bitmap = native();
    if (!bitmap || !bitmap->IsOk())
        return 0;
    const ::wxColour tint = colourOf(colour);
    ::wxImage image = bitmap->ConvertToImage();
    unsigned char* rgb = image.GetData();
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < pixels; ++i, rgb += 3) {
        rgb[0] &= tint.Red();
        rgb[1] &= tint.Green();
        rgb[2] &= tint.Blue();
    }
    *bitmap = ::wxBitmap(image, -1);
    return 0;
}

void wxMask::Delete()
{
    if (owner == 1)
        delete nativeAs<::wxMask>();
    wxObjectPtr = nullptr;
    wxObject::Delete();
}

rt::Ref<wxMask> wxMask::_create(void* ptr)
{
    return wrapNative<wxMask>(ptr);
}

rt::Ref<wxMask> wxMask::CreateMask(const rt::Ref<wxBitmap>& bitmap, const rt::Ref<wxColour>& colour)
{
    return rt::make<wxMask>()->Create(bitmap, colour);
}

rt::Ref<wxMask> wxMask::Create(const rt::Ref<wxBitmap>& bitmap, const rt::Ref<wxColour>& colour)
{
    if (owner == 1)
        delete nativeAs<::wxMask>();
    ::wxBitmap* source = bitmap ? bitmap->native() : nullptr;
    ::wxMask* mask = nullptr;
    if (source && source->IsOk())
        mask = colour ? new ::wxMask(*source, colourOf(colour)) : new ::wxMask(*source);
    else
        mask = new ::wxMask;
    wxObjectPtr = static_cast<::wxObject*>(mask);
    owner = 1;
    return rt::Ref<wxMask>(this);
}

}  // namespace gui
