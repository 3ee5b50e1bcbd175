#pragma once
// A copy on the display server of a bitmap whose pixels are handed over
// paint after paint, so a paint sends only what changed since the last one
// (native side: includes the toolkit).

#include "gui/drawing/PixmapBitmap.h"

#include <wx/bitmap.h>

#include <cairo.h>

namespace gui::drawing {

// Brackets a write into a bitmap's image store (the 32-bit image surface the
// toolkit keeps as its only store, as updateBitmapPixels makes it): made
// before the surface is flushed for writing, told every rectangle written,
// it leaves the bitmap with a server copy record that knows those rectangles
// are stale. Any write to the store that does not go through one (and any
// toolkit read that flushes it first) drops the record and its server copy
// whole, so a paint falls back to the toolkit's own path until the next
// bracketed write.
class ServerCopyWrite {
public:
    ServerCopyWrite(const ::wxBitmap& bitmap, cairo_surface_t* store);
    ~ServerCopyWrite();
    ServerCopyWrite(const ServerCopyWrite&) = delete;
    ServerCopyWrite& operator=(const ServerCopyWrite&) = delete;

    void written(PixelArea area);

private:
    struct Record* record;
    cairo_surface_t* store;
};

// Paints a bitmap that keeps a server copy on a context whose target is an
// X drawable, as ::wxBitmap::Draw paints it, from the copy: the rectangles
// written since the last paint are sent first with a plain image request,
// which the server neither answers nor acknowledges with an event. False,
// with nothing drawn, for any other bitmap or target, a mask in use or a
// scale factor other than 1: the caller then draws as before.
bool drawFromServerCopy(cairo_t* context, const ::wxBitmap& bitmap, int x, int y, bool useMask);

// Server copies held now, so their lifetime can be checked.
size_t liveServerCopies();

}  // namespace gui::drawing
