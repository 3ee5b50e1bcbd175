// Server copies of handed-over bitmaps. Painting an image in memory onto the
// window makes the drawing library send all of it to the display server on
// every paint, through shared memory for anything but a small image, and to
// learn when the shared segment is free again it sends itself an event that
// wakes the main loop once more. A copy kept on the server is sent only what
// changed, over the connection itself, and nothing comes back.

#include "gui/drawing/ServerBitmapCopy.h"

#include <cairo.h>
#if CAIRO_HAS_XLIB_SURFACE && CAIRO_HAS_XLIB_XRENDER_SURFACE
#include <cairo-xlib-xrender.h>
#include <cairo-xlib.h>
#define KESTRUNE_SERVER_COPY 1
#endif

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace gui::drawing {

// The record rides on the bitmap's image store as data of a type no backend
// reads: the drawing library drops such data, and so the record, whenever
// the surface is written or destroyed, which is how a write by any other
// path is seen.
struct Record {
    const ::wxObjectRefData* bitmap;  // the key of its entry; null once replaced
    cairo_surface_t* store;           // not owned: the record lives as its data
    cairo_surface_t* copy = nullptr;  // owned; an X pixmap with an ARGB picture
    const void* refusedOn = nullptr;  // a display where no fitting copy could be made
    // The part of the store the copy lacks; empty when left >= right.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool held = false;  // set while a bracketed write has it off the store
};

namespace {

constexpr const char* kRecordType = "application/x-kestrune-server-copy";

size_t liveCopies = 0;

// Records by the bitmap's shared data: the paint has only the bitmap, and
// looking at its store for any other bitmap could change how it is kept.
// Never destroyed: stores die in the toolkit's clean-up, after statics may.
std::unordered_map<const ::wxObjectRefData*, Record*>& records()
{
    static auto* table = new std::unordered_map<const ::wxObjectRefData*, Record*>;
    return *table;
}

void dropCopy(Record& record)
{
    if (!record.copy)
        return;
    cairo_surface_destroy(record.copy);
    record.copy = nullptr;
    --liveCopies;
}

void forget(Record* record)
{
    auto& table = records();
    if (auto it = table.find(record->bitmap); it != table.end() && it->second == record)
        table.erase(it);
    dropCopy(*record);
    delete record;
}

extern "C" void recordDetached(void* closure) noexcept
{
    auto* record = static_cast<Record*>(closure);
    if (!record->held)
        forget(record);
}

void markWhole(Record& record)
{
    record.left = record.top = 0;
    record.right = cairo_image_surface_get_width(record.store);
    record.bottom = cairo_image_surface_get_height(record.store);
}

}  // namespace

ServerCopyWrite::ServerCopyWrite(const ::wxBitmap& bitmap, cairo_surface_t* store) : store(store)
{
    auto& table = records();
    const ::wxObjectRefData* key = bitmap.GetRefData();
    auto it = table.find(key);
    if (it != table.end() && it->second->store == store) {
        record = it->second;
    } else {
        if (it != table.end()) {
            // The shared data was freed and made again at the same address
            // while something kept its old store alive: that store's record
            // goes with it.
            it->second->bitmap = nullptr;
            table.erase(it);
        }
        record = new Record{key, store};
        table.emplace(key, record);
    }
    record->held = true;
}

ServerCopyWrite::~ServerCopyWrite()
{
    const cairo_status_t status = cairo_surface_set_mime_data(
        store, kRecordType, reinterpret_cast<const unsigned char*>(record), sizeof *record,
        recordDetached, record);
    record->held = false;
    if (status != CAIRO_STATUS_SUCCESS)
        forget(record);
}

void ServerCopyWrite::written(PixelArea area)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    Record& r = *record;
    if (r.left >= r.right) {
        r.left = area.x, r.top = area.y;
        r.right = area.x + area.width, r.bottom = area.y + area.height;
        return;
    }
    r.left = std::min(r.left, area.x);
    r.top = std::min(r.top, area.y);
    r.right = std::max(r.right, area.x + area.width);
    r.bottom = std::max(r.bottom, area.y + area.height);
}

size_t liveServerCopies()
{
    return liveCopies;
}

#ifdef KESTRUNE_SERVER_COPY

namespace {

// A picture whose pixels are the image store's words as they stand:
// premultiplied alpha, red, green, blue from the high byte down.
bool isArgbPixmap(cairo_surface_t* surface)
{
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_XLIB ||
        cairo_xlib_surface_get_depth(surface) != 32)
        return false;
    const XRenderPictFormat* format = cairo_xlib_surface_get_xrender_format(surface);
    return format && format->type == PictTypeDirect && format->depth == 32 &&
           format->direct.alpha == 24 && format->direct.alphaMask == 0xFF &&
           format->direct.red == 16 && format->direct.redMask == 0xFF &&
           format->direct.green == 8 && format->direct.greenMask == 0xFF &&
           format->direct.blue == 0 && format->direct.blueMask == 0xFF;
}

// Sends the stale part of the store to the copy as it is in memory.
bool upload(Record& record)
{
    if (record.left >= record.right || record.top >= record.bottom)
        return true;
    XImage image{};
    image.width = cairo_image_surface_get_width(record.store);
    image.height = cairo_image_surface_get_height(record.store);
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(cairo_image_surface_get_data(record.store));
    // The words are in this machine's order; the library swaps them for a
    // server that keeps the other.
    image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_unit = 32;
    image.bitmap_pad = 32;
    image.depth = 32;
    image.bits_per_pixel = 32;
    image.bytes_per_line = cairo_image_surface_get_stride(record.store);
    image.red_mask = 0xFF0000;
    image.green_mask = 0xFF00;
    image.blue_mask = 0xFF;
    if (!image.data || !XInitImage(&image))
        return false;
    Display* display = cairo_xlib_surface_get_display(record.copy);
    const Drawable pixmap = cairo_xlib_surface_get_drawable(record.copy);
    const int width = record.right - record.left, height = record.bottom - record.top;
    cairo_surface_flush(record.copy);
    // A graphics context only for this request: one kept with the copy could
    // outlive the connection at exit, which the drawing library's own
    // resources are guarded against and ours would not be.
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XPutImage(display, pixmap, gc, &image, record.left, record.top, record.left, record.top,
              static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFreeGC(display, gc);
    cairo_surface_mark_dirty_rectangle(record.copy, record.left, record.top, width, height);
    record.left = record.right = 0;
    return true;
}

// A copy on the target's display and screen, made first if there is none.
bool copyFor(Record& record, cairo_surface_t* target)
{
    Display* display = cairo_xlib_surface_get_display(target);
    if (record.copy && (cairo_xlib_surface_get_display(record.copy) != display ||
                        cairo_xlib_surface_get_screen(record.copy) !=
                            cairo_xlib_surface_get_screen(target)))
        dropCopy(record);
    if (record.copy)
        return true;
    if (record.refusedOn == display)
        return false;
    cairo_surface_t* copy = cairo_surface_create_similar(
        target, CAIRO_CONTENT_COLOR_ALPHA, cairo_image_surface_get_width(record.store),
        cairo_image_surface_get_height(record.store));
    if (!isArgbPixmap(copy)) {
        cairo_surface_destroy(copy);
        record.refusedOn = display;
        return false;
    }
    record.copy = copy;
    ++liveCopies;
    markWhole(record);
    return true;
}

// Whether the record's store still is the bitmap's: its shared data may have
// been made again at a freed one's address.
bool isStoreOf(const ::wxBitmap& bitmap, const Record& record)
{
    cairo_t* context = bitmap.CairoCreate();
    const bool same = context && cairo_get_target(context) == record.store;
    cairo_destroy(context);
    return same;
}

}  // namespace

bool drawFromServerCopy(cairo_t* context, const ::wxBitmap& bitmap, int x, int y, bool useMask)
{
    auto& table = records();
    if (table.empty() || !bitmap.IsOk())
        return false;
    auto it = table.find(bitmap.GetRefData());
    if (it == table.end() || (useMask && bitmap.GetMask()) || bitmap.GetScaleFactor() != 1.0)
        return false;
    Record& record = *it->second;
    cairo_surface_t* target = cairo_get_target(context);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_XLIB || !isStoreOf(bitmap, record) ||
        !copyFor(record, target))
        return false;
    if (!upload(record)) {
        dropCopy(record);
        return false;
    }
    // As the toolkit draws a bitmap: its pixels unfiltered at whole offsets,
    // over what is there.
    cairo_set_source_surface(context, record.copy, x, y);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
    cairo_paint(context);
    return true;
}

#else

bool drawFromServerCopy(cairo_t*, const ::wxBitmap&, int, int, bool)
{
    return false;
}

#endif

}  // namespace gui::drawing
