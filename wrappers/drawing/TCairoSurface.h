#pragma once
// Drawing targets: the library's surfaces, PDF and PostScript files, and image
// surfaces that draw straight into a runtime pixmap's pixels.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct _cairo_surface;
namespace rt {
class Image;
class Pixmap;
}  // namespace rt

namespace drawing {

// Whether a wrapper holds the library reference that the surface's creation gave.
enum class SurfaceReference { Borrowed, Owned };

class TCairoSurface : public rt::Object {
public:
    // An owned reference is given back exactly once: by Destroy, or when the
    // context drawing on the surface is released.
    explicit TCairoSurface(_cairo_surface* surface,
                           SurfaceReference reference = SurfaceReference::Borrowed)
        : surfacePtr(surface), ownsReference(reference == SurfaceReference::Owned) {}

    // Null object for a null pointer; no library reference is added or owned.
    static rt::Ref<TCairoSurface> _create(_cairo_surface* surface);

    // Null object when the library makes none.
    rt::Ref<TCairoSurface> CreateSimilar(const rt::Ref<TCairoSurface>& other, int32_t content,
                                         int32_t width, int32_t height);
    // Gives one library reference back (the owned one, when the wrapper has it).
    int32_t Destroy();
    int32_t Finish();
    int32_t Flush();
    int32_t GetContent();
    int32_t GetDeviceOffset(double& x, double& y);
    int32_t GetType();
    int32_t MarkDirty();
    int32_t MarkDirtyRectangle(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t Reference();
    int32_t SetDeviceOffset(double x, double y);
    int32_t SetFallbackResolution(double x, double y);
    int32_t Status();
    // The library's status for the write.
    int32_t WriteToPNG(const rt::String& file);

    // Gives back the owned creation reference, if this wrapper still holds it.
    void releaseOwnedReference();

    _cairo_surface* surfacePtr = nullptr;
    bool ownsReference = false;
};

// Sizes are points. The wrapper is returned whatever the library's status.
class TCairoPDFSurface : public TCairoSurface {
public:
    using TCairoSurface::TCairoSurface;
    static rt::Ref<TCairoPDFSurface> CreateForPDF(const rt::String& file, double width,
                                                  double height);
    int32_t SetSize(double width, double height);
};

class TCairoPSSurface : public TCairoSurface {
public:
    using TCairoSurface::TCairoSurface;
    static rt::Ref<TCairoPSSurface> CreateForPS(const rt::String& file, double width,
                                                double height);
    int32_t SetSize(double width, double height);
};

// Pixmaps are drawn on in format 5 (blue, green, red, alpha bytes, premultiplied
// as the library keeps them); a pixmap in any other format is replaced by a
// converted copy, and that copy is the one drawn on and returned by Pixmap().
class TCairoImageSurface : public TCairoSurface {
public:
    TCairoImageSurface(_cairo_surface* surface, SurfaceReference reference,
                       rt::Ref<rt::Pixmap> pixmap);
    ~TCairoImageSurface() override;

    static rt::Ref<TCairoImageSurface> Create(int32_t width, int32_t height, int32_t format);
    static rt::Ref<TCairoImageSurface> CreateFromPNG(const rt::String& file);
    static rt::Ref<TCairoImageSurface> CreateFromPixmap(rt::Ref<rt::Pixmap> pixmap);
    // Over the image's first frame, which is given a format-5 pixmap first (made
    // or converted, and kept by the image). Null for a null image.
    static rt::Ref<TCairoImageSurface> CreateFromImage(const rt::Ref<rt::Image>& image);
    // format and alignment are not used: the pixmap is always format 5 with rows
    // aligned to 4 bytes, the only layout the library draws on.
    static rt::Ref<TCairoImageSurface> CreateForPixmap(int32_t width, int32_t height,
                                                       int32_t format, int32_t alignment);

    rt::Ref<rt::Pixmap> Pixmap() const;
    unsigned char* GetData();
    int32_t getFormat();
    int32_t GetHeight();
    int32_t GetStride();
    int32_t GetWidth();

    // Keeps the pixels alive while the wrapper lives (the library surface keeps
    // its own reference too, so a context or pattern that outlives the wrapper
    // never draws into freed memory).
    rt::Ref<rt::Pixmap> pix;
};

}  // namespace drawing
