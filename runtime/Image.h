#pragma once
// A picture of one or more frames (one for a still image, several for an
// animation), each of which may carry a pixmap; drawing surfaces can be made
// over its first frame.

#include "runtime/Object.h"
#include "runtime/Pixmap.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace rt {

class Image : public Object {
public:
    // An image of the given size with one frame and no pixmap yet. Raises a
    // RuntimeError for a negative size.
    Image(int32_t width, int32_t height);

    int32_t width() const { return w; }
    int32_t height() const { return h; }

    // The frames' pixmaps in order; an entry may be the null object.
    std::vector<Ref<Pixmap>> frames;

    // The first frame's pixmap in format 5, ready to draw on: a zeroed one of the
    // image's size when the frame has none (or there is no frame), a converted
    // copy when it has another format; either way stored back in the frame, so
    // what is drawn is what the image holds.
    Ref<Pixmap> firstFrameBgra();

private:
    int32_t w;
    int32_t h;
};

}  // namespace rt
