// Surfaces: the library's surfaces, PDF and PostScript files, and image surfaces
// over runtime pixmaps.

#include "wrappers/drawing/TCairoSurface.h"

#include "wrappers/drawing/CairoNative.h"

#include "runtime/Image.h"
#include "runtime/Pixmap.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>

#include <string>
#include <utility>

namespace drawing {

namespace {

// File names reach the library as the platform's UTF-8 paths.
std::string fileName(const rt::String& file) { return rt::toUtf8(file); }

// cairo tells user data entries apart by the address of their key, so this object's contents do
// not matter, but it has to stay at one address for as long as surfaces use it.
cairo_user_data_key_t pixmapKey;

// cairo calls this when the surface goes away, and it gives back the count that CreateFromPixmap
// took with retain. The call comes from C code, so no exception may leave it.
extern "C" void releasePixmap(void* pixmap) noexcept
{
    static_cast<rt::Pixmap*>(pixmap)->release();
}

}  // namespace

// The wrapper is Borrowed by default, so releaseOwnedReference does nothing for it. A caller that
// received a reference along with the pointer gives it back through Destroy.
rt::Ref<TCairoSurface> TCairoSurface::_create(_cairo_surface* surface)
{
    return surface ? rt::make<TCairoSurface>(surface) : rt::Ref<TCairoSurface>();
}

rt::Ref<TCairoSurface> TCairoSurface::CreateSimilar(const rt::Ref<TCairoSurface>& other,
                                                    int32_t content, int32_t width,
                                                    int32_t height)
{
    // The model for the new surface is other, not the object the method is called on. cairo
    // reports a failure as a surface in an error state, so a non-null result can still carry a bad
    // Status.
    cairo_surface_t* similar = cairo_surface_create_similar(
        pointerOf(other, &TCairoSurface::surfacePtr),
        static_cast<cairo_content_t>(content), width, height);
    return similar ? rt::make<TCairoSurface>(similar, SurfaceReference::Owned) : rt::Ref<TCairoSurface>();
}

int32_t TCairoSurface::Destroy()
{
    cairo_surface_destroy(surfacePtr);
    // Clearing the flag stops a later releaseOwnedReference from giving the same reference back
    // again. After one Reference on an owned surface the count is 2; Destroy brings it to 1 and
    // clears the flag, so the remaining reference needs its own Destroy.
    ownsReference = false;
    return 0;
}

void TCairoSurface::releaseOwnedReference()
{
    if (ownsReference) {
        // The flag is cleared before the library call, so a repeated call finds nothing left to
        // release.
        ownsReference = false;
        cairo_surface_destroy(surfacePtr);
    }
}

int32_t TCairoSurface::Finish()
{
    // Ends the output, which for PDF and PostScript completes the file. Drawing on the surface
    // afterwards is an error, and the reference is still held, so it has yet to be given back.
    cairo_surface_finish(surfacePtr);
    return 0;
}

int32_t TCairoSurface::Flush()
{
    // Has to come before other code touches the pixels directly, for example through GetData, so
    // that pending drawing has reached them.
    cairo_surface_flush(surfacePtr);
    return 0;
}

int32_t TCairoSurface::GetContent() { return cairo_surface_get_content(surfacePtr); }

int32_t TCairoSurface::GetDeviceOffset(double& x, double& y)
{
    cairo_surface_get_device_offset(surfacePtr, &x, &y);
    return 0;
}

int32_t TCairoSurface::GetType() { return cairo_surface_get_type(surfacePtr); }

int32_t TCairoSurface::MarkDirty()
{
    // The counterpart of Flush: after pixels were changed outside cairo, this makes the library
    // drop what it remembers of the old contents.
    cairo_surface_mark_dirty(surfacePtr);
    return 0;
}

int32_t TCairoSurface::MarkDirtyRectangle(int32_t x, int32_t y, int32_t width, int32_t height)
{
    cairo_surface_mark_dirty_rectangle(surfacePtr, x, y, width, height);
    return 0;
}

int32_t TCairoSurface::Reference()
{
    surfacePtr = cairo_surface_reference(surfacePtr);
    return 0;
}

int32_t TCairoSurface::SetDeviceOffset(double x, double y)
{
    cairo_surface_set_device_offset(surfacePtr, x, y);
    return 0;
}

int32_t TCairoSurface::SetFallbackResolution(double x, double y)
{
    // Sets the pixels per inch for those parts that a vector target such as PDF cannot express and
    // has to store as an image.
    cairo_surface_set_fallback_resolution(surfacePtr, x, y);
    return 0;
}

int32_t TCairoSurface::Status() { return cairo_surface_status(surfacePtr); }

int32_t TCairoSurface::WriteToPNG(const rt::String& file)
{
    // The temporary string lives until the end of the whole expression, so the pointer from
    // c_str() stays valid during the write.
    return cairo_surface_write_to_png(surfacePtr, fileName(file).c_str());
}

rt::Ref<TCairoPDFSurface> TCairoPDFSurface::CreateForPDF(const rt::String& file, double width,
                                                         double height)
{
    return rt::make<TCairoPDFSurface>(
        cairo_pdf_surface_create(fileName(file).c_str(), width, height), SurfaceReference::Owned);
}

int32_t TCairoPDFSurface::SetSize(double width, double height)
{
    // The size, in points, holds for the current page and those after it, so it is set before
    // anything is drawn on the page.
    cairo_pdf_surface_set_size(surfacePtr, width, height);
    return 0;
}

rt::Ref<TCairoPSSurface> TCairoPSSurface::CreateForPS(const rt::String& file, double width,
                                                      double height)
{
    return rt::make<TCairoPSSurface>(
        cairo_ps_surface_create(fileName(file).c_str(), width, height), SurfaceReference::Owned);
}

int32_t TCairoPSSurface::SetSize(double width, double height)
{
    cairo_ps_surface_set_size(surfacePtr, width, height);
    return 0;
}

// The pixmap is null when cairo allocated the pixels itself, as in Create and CreateFromPNG;
// Pixmap() then returns null too.
TCairoImageSurface::TCairoImageSurface(_cairo_surface* surface, SurfaceReference reference,
                                       rt::Ref<rt::Pixmap> pixmap)
    : TCairoSurface(surface, reference), pix(std::move(pixmap))
{
}

// Defined here because the header only forward-declares rt::Pixmap, and letting go of pix needs
// the complete class.
TCairoImageSurface::~TCairoImageSurface() = default;

rt::Ref<TCairoImageSurface> TCairoImageSurface::Create(int32_t width, int32_t height,
                                                       int32_t format)
{
    return rt::make<TCairoImageSurface>(
        cairo_image_surface_create(static_cast<cairo_format_t>(format), width, height),
        SurfaceReference::Owned, nullptr);
}

rt::Ref<TCairoImageSurface> TCairoImageSurface::CreateFromPNG(const rt::String& file)
{
    return rt::make<TCairoImageSurface>(
        cairo_image_surface_create_from_png(fileName(file).c_str()), SurfaceReference::Owned,
        nullptr);
}

rt::Ref<TCairoImageSurface> TCairoImageSurface::CreateFromPixmap(rt::Ref<rt::Pixmap> pixmap)
{
    // The pixmap is used at once, so it must not be null.
    if (pixmap->format() != rt::kPixmapBgra)
        pixmap = pixmap->toBgra();
    // cairo does not copy the pixels but draws into the pixmap's own memory. Its ARGB32 is a
    // 32-bit word with alpha on top, which on a little-endian machine lies in memory as blue,
    // green, red, alpha. The pitch must be a multiple of 4, or cairo returns an error surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        pixmap->pixels(), CAIRO_FORMAT_ARGB32, pixmap->width(), pixmap->height(),
        pixmap->pitch());
    // The library surface can outlive this wrapper (a context or a pattern keeps
    // it), so it holds its own count on the pixels it draws into.
    pixmap->retain();
    // On success the pixels have two holders, the wrapper's pix and the library surface. On
    // failure cairo will not call releasePixmap, so the extra count is taken back by hand.
    if (cairo_surface_set_user_data(surface, &pixmapKey, pixmap.get(), releasePixmap)
        != CAIRO_STATUS_SUCCESS)
        pixmap->release();  // an error surface never touches the pixels
    return rt::make<TCairoImageSurface>(surface, SurfaceReference::Owned, std::move(pixmap));
}

rt::Ref<TCairoImageSurface> TCairoImageSurface::CreateFromImage(const rt::Ref<rt::Image>& image)
{
    if (!image)
        return {};
    return CreateFromPixmap(image->firstFrameBgra());
}

rt::Ref<TCairoImageSurface> TCairoImageSurface::CreateForPixmap(int32_t width, int32_t height,
                                                                int32_t, int32_t)
{
    return CreateFromPixmap(rt::make<rt::Pixmap>(width, height, rt::kPixmapBgra));
}

rt::Ref<rt::Pixmap> TCairoImageSurface::Pixmap() const { return pix; }

// Rows lie GetStride bytes apart, which can be more than the width needs. In a 4-byte format with
// a stride of 40, pixel x = 2, y = 3 starts at byte 3 * 40 + 2 * 4 = 128.
unsigned char* TCairoImageSurface::GetData() { return cairo_image_surface_get_data(surfacePtr); }
int32_t TCairoImageSurface::getFormat() { return cairo_image_surface_get_format(surfacePtr); }
int32_t TCairoImageSurface::GetHeight() { return cairo_image_surface_get_height(surfacePtr); }
int32_t TCairoImageSurface::GetStride() { return cairo_image_surface_get_stride(surfacePtr); }
int32_t TCairoImageSurface::GetWidth() { return cairo_image_surface_get_width(surfacePtr); }

}  // namespace drawing
