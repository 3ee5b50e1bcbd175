// Images of frames and the format-5 pixmap of their first frame.

#include "runtime/Image.h"

#include "runtime/RuntimeError.h"

namespace rt {

Image::Image(int32_t width, int32_t height) : frames(1), w(width), h(height)
{
    if (width < 0 || height < 0)
        throw RuntimeError("Invalid image size");
}

Ref<Pixmap> Image::firstFrameBgra()
{
    if (frames.empty())
        frames.emplace_back();
    Ref<Pixmap>& first = frames.front();
    if (!first)
        first = make<Pixmap>(w, h, kPixmapBgra);
    else if (first->format() != kPixmapBgra)
        first = first->toBgra();
    return first;
}

}  // namespace rt
