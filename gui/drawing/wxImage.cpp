// Images over heap toolkit images, and the toolkit's handler list.

#include "gui/drawing/wxImage.h"

#include "gui/core/wxRect.h"
#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/NativeImageSource.h"
#include "gui/drawing/wxImageHandler.h"
#include "gui/drawing/wxPalette.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/palette.h>

namespace gui {

using namespace drawing;

namespace {

// The toolkit asserts on nearly every use of an image without data.
::wxImage* okImage(const wxImage& wrapper)
{
    ::wxImage* image = wrapper.native();
    // Methods that go through this helper treat a missing image and an empty one alike, and fall
    // back to 0, null, an empty object or no action.
    return image && image->IsOk() ? image : nullptr;
}

bool inside(const ::wxImage& image, int32_t x, int32_t y)
{
    // Coordinates count from 0, so the far edges are excluded: in a 4 by 3 image (3, 2) is the
    // last pixel, while (4, 2) and (3, 3) are outside.
    return x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight();
}

rt::Ref<wxImage> wrapCopy(const ::wxImage& image)
{
    // Copying a toolkit image shares its reference-counted pixel data, so moving a result to the
    // heap does not duplicate the pixels.
    return wxImage::_create(heapCopy(image));
}

// A new image from `make` when there is a valid one to start from, else a
// new empty image.
template <class F>
rt::Ref<wxImage> derived(const wxImage& wrapper, F make)
{
    ::wxImage* image = okImage(wrapper);
    // The callers' lambdas take the image as const, which keeps the receiver unchanged. Without
    // valid data the lambda is not run at all.
    return wrapCopy(image ? make(*image) : ::wxImage());
}

::wxImageHandler* handlerOf(const rt::Ref<wxImageHandler>& handler)
{
    return handler ? handler->nativeAs<::wxImageHandler>() : nullptr;
}

rt::Ref<wxImageHandler> borrowed(::wxImageHandler* handler)
{
    // The pointer is converted to the toolkit's base object before it becomes void*, the same form
    // in which sharedHandler stores it. Both must agree, since handlers are compared and cast back
    // by that address.
    return wxImageHandler::_create(handler ? static_cast<::wxObject*>(handler) : nullptr);
}

::wxRect rectOf(const rt::Ref<wxRect>& rect)
{
    const ::wxRect* native = rect ? rect->native() : nullptr;
    // A null rect, or a wrapper with no native one, is read as a rectangle of zeros.
    return native ? *native : ::wxRect();
}

}  // namespace

::wxImage* wxImage::native() const
{
    return nativeAs<::wxImage>();
}

void wxImage::Delete()
{
    // The member is cleared before the base Delete so that no later step sees the freed image.
    delete native();
    wxObjectPtr = nullptr;
    wxObject::Delete();
}

rt::Ref<wxImage> wxImage::_create(void* ptr)
{
    return wrapNative<wxImage>(ptr);
}

// The source is read into a local image first and only then put in place of the old one. A source
// that fails or gives nothing therefore leaves the wrapper with an empty image, not with its
// earlier picture.
rt::Ref<wxImage> wxImage::Create(const ImageSource& source, int32_t type, int32_t index)
{
    ResolvedSource resolved = resolveImageSource(source, type, index);
    ::wxImage image;
    if (resolved.kind == Resolved::NativePath) {
        ::wxLogNull quiet;
        // The index picks one picture from a file that holds several. The result is not tested,
        // because a failed load leaves the local image invalid and IsOk() reports that later.
        image.LoadFile(resolved.path, static_cast<::wxBitmapType>(type), index);
    } else if (resolved.kind == Resolved::Image) {
        image = resolved.image;
    }
    replaceNative(*this, image);
    return rt::Ref<wxImage>(this);
}

rt::Ref<wxImage> wxImage::CreateFromFile(const ImageSource& source, int32_t type, int32_t index)
{
    return rt::make<wxImage>()->Create(source, type, index);
}

rt::Ref<wxImage> wxImage::CreateEmptyImage(int32_t width, int32_t height)
{
    ::wxImage image;
    // Sizes of zero or less skip the allocation and give an empty image. The last argument clears
    // the pixels, which makes them black.
    if (width > 0 && height > 0)
        image.Create(width, height, true);
    return wrapCopy(image);
}

int32_t wxImage::CreateImageFromMime(const rt::String&, const rt::String&)
{
    return 0;
}

int32_t wxImage::AddHandler(const rt::Ref<wxImageHandler>& handler)
{
    // The toolkit deletes a handler whose format is already registered, which
    // would take the shared one from under its other wrappers.
    ::wxImageHandler* native = handlerOf(handler);
    // After this call the toolkit's list holds the handler, and it is searched when images are
    // loaded or saved. The result is 0 whether or not the handler was added.
    if (native && !::wxImage::FindHandler(native->GetType()))
        ::wxImage::AddHandler(native);
    return 0;
}

int32_t wxImage::InsertHandler(const rt::Ref<wxImageHandler>& handler)
{
    ::wxImageHandler* native = handlerOf(handler);
    // The same test as in AddHandler applies, but the handler goes to the front of the list, so
    // the toolkit tries it before those already there.
    if (native && !::wxImage::FindHandler(native->GetType()))
        ::wxImage::InsertHandler(native);
    return 0;
}

int32_t wxImage::RemoveHandler(const rt::String& name)
{
    ::wxImageHandler* handler = ::wxImage::FindHandler(toWxString(name));
    // An unknown name is answered here with 0, so the code below can count on a registered
    // handler.
    if (!handler)
        return 0;
    // Who made the handler decides how it is removed. The cast matters, because the lookup
    // compares addresses stored as base object pointers.
    if (wxImageHandler::madeByBinding(static_cast<::wxObject*>(handler))) {
        // The toolkit's own removal deletes the handler; ours must live on.
        ::wxImage::GetHandlers().DeleteObject(handler);
        return 1;
    }
    // A handler the toolkit made itself has no shared wrapper behind it, so the normal removal may
    // delete it. A wrapper obtained earlier from a Find function must not be used after that.
    return flag(::wxImage::RemoveHandler(toWxString(name)));
}

rt::Ref<wxImageHandler> wxImage::FindHandler(const rt::String& name)
{
    return borrowed(::wxImage::FindHandler(toWxString(name)));
}

rt::Ref<wxImageHandler> wxImage::FindHandlerByExtension(const rt::String& extension, int32_t type)
{
    return borrowed(::wxImage::FindHandler(toWxString(extension),
                                           static_cast<::wxBitmapType>(type)));
}

rt::Ref<wxImageHandler> wxImage::FindHandlerByType(int32_t type)
{
    return borrowed(::wxImage::FindHandler(static_cast<::wxBitmapType>(type)));
}

rt::Ref<wxImageHandler> wxImage::FindHandlerMime(const rt::String& mimeType)
{
    return borrowed(::wxImage::FindHandlerMime(toWxString(mimeType)));
}

rt::String wxImage::GetImageExtWildcard()
{
    return fromWxString(::wxImage::GetImageExtWildcard());
}

rt::Ref<wxImage> wxImage::Blur(int32_t radius)
{
    return derived(*this, [&](const ::wxImage& i) { return i.Blur(radius); });
}

rt::Ref<wxImage> wxImage::BlurHorizontal(int32_t radius)
{
    return derived(*this, [&](const ::wxImage& i) { return i.BlurHorizontal(radius); });
}

rt::Ref<wxImage> wxImage::BlurVertical(int32_t radius)
{
    return derived(*this, [&](const ::wxImage& i) { return i.BlurVertical(radius); });
}

int32_t wxImage::ConvertAlphaToMask(int32_t threshold)
{
    ::wxImage* image = okImage(*this);
    // This changes the receiver in place, unlike the operations built on derived(): the alpha
    // channel is turned into a mask and then dropped.
    return flag(image && image->ConvertAlphaToMask(lowByte(threshold)));
}

rt::Ref<wxImage> wxImage::ConvertToGreyscale()
{
    return derived(*this, [](const ::wxImage& i) { return i.ConvertToGreyscale(); });
}

rt::Ref<wxImage> wxImage::ConvertToMono(int32_t red, int32_t green, int32_t blue)
{
    return derived(*this, [&](const ::wxImage& i) {
        return i.ConvertToMono(lowByte(red), lowByte(green), lowByte(blue));
    });
}

rt::Ref<wxImage> wxImage::Copy()
{
    // The explicit Copy duplicates the pixels. A plain copy would share them, and writing through
    // the GetData() pointer of one image would then show in the other.
    return derived(*this, [](const ::wxImage& i) { return i.Copy(); });
}

int32_t wxImage::Destroy()
{
    // The raw pointer is enough here, since destroying an empty image does no harm. Afterwards
    // okImage() gives null, so the size getters return 0 until Create loads something again.
    if (::wxImage* image = native())
        image->Destroy();
    return 0;
}

int32_t wxImage::FindFirstUnusedColour(int32_t& red, int32_t& green, int32_t& blue,
                                       int32_t startRed, int32_t startGreen, int32_t startBlue)
{
    ::wxImage* image = okImage(*this);
    unsigned char r = 0, g = 0, b = 0;
    // The toolkit writes bytes while the caller's variables are 32-bit, hence the locals. On
    // failure the function leaves before the assignments, so the caller's three values stay as
    // they were.
    if (!image || !image->FindFirstUnusedColour(&r, &g, &b, lowByte(startRed),
                                                lowByte(startGreen), lowByte(startBlue)))
        return 0;
    red = r;
    green = g;
    blue = b;
    return 1;
}

int32_t wxImage::GetAlpha(int32_t x, int32_t y)
{
    ::wxImage* image = okImage(*this);
    // The toolkit asserts when alpha is read from an image without it, so HasAlpha comes first. A
    // result of 0 can thus mean fully transparent, outside, or no alpha channel at all.
    return image && image->HasAlpha() && inside(*image, x, y) ? image->GetAlpha(x, y) : 0;
}

int32_t wxImage::GetBlue(int32_t x, int32_t y)
{
    ::wxImage* image = okImage(*this);
    // A 0 may be a real colour value or a position outside the image; callers who need to know
    // must check the size themselves.
    return image && inside(*image, x, y) ? image->GetBlue(x, y) : 0;
}

uint8_t* wxImage::GetData()
{
    ::wxImage* image = okImage(*this);
    // The pointer refers to the image's own buffer. Do not keep it across calls that replace the
    // data, such as Destroy, SetData, Rescale or Resize.
    return image ? image->GetData() : nullptr;
}

int32_t wxImage::GetGreen(int32_t x, int32_t y)
{
    ::wxImage* image = okImage(*this);
    return image && inside(*image, x, y) ? image->GetGreen(x, y) : 0;
}

int32_t wxImage::GetHeight()
{
    ::wxImage* image = okImage(*this);
    return image ? image->GetHeight() : 0;
}

int32_t wxImage::GetMaskBlue()
{
    ::wxImage* image = okImage(*this);
    // The mask getters do not check whether a mask is set, so use HasMask to tell a black mask
    // from none.
    return image ? image->GetMaskBlue() : 0;
}

int32_t wxImage::GetMaskGreen()
{
    ::wxImage* image = okImage(*this);
    return image ? image->GetMaskGreen() : 0;
}

int32_t wxImage::GetMaskRed()
{
    ::wxImage* image = okImage(*this);
    return image ? image->GetMaskRed() : 0;
}

int32_t wxImage::GetOrFindMaskColour(int32_t& red, int32_t& green, int32_t& blue)
{
    ::wxImage* image = okImage(*this);
    unsigned char r = 0, g = 0, b = 0;
    if (!image)
        return 0;
    // The toolkit returns true only if the image already has a mask; otherwise it looks for an
    // unused colour that could serve as one. The outputs are therefore written even when the
    // result is 0, unlike in FindFirstUnusedColour.
    const bool found = image->GetOrFindMaskColour(&r, &g, &b);
    red = r;
    green = g;
    blue = b;
    return flag(found);
}

rt::Ref<wxPalette> wxImage::GetPalette()
{
    ::wxImage* image = okImage(*this);
    // The wrapper gets its own heap palette, so it can be deleted independently of the image. An
    // invalid image gives an empty palette.
    return wxPalette::_create(heapCopy(image ? image->GetPalette() : ::wxPalette()));
}

int32_t wxImage::GetRed(int32_t x, int32_t y)
{
    ::wxImage* image = okImage(*this);
    return image && inside(*image, x, y) ? image->GetRed(x, y) : 0;
}

rt::Ref<wxImage> wxImage::GetSubImage(const rt::Ref<wxRect>& rect)
{
    return derived(*this, [&](const ::wxImage& i) { return i.GetSubImage(rectOf(rect)); });
}

int32_t wxImage::GetWidth()
{
    ::wxImage* image = okImage(*this);
    return image ? image->GetWidth() : 0;
}

int32_t wxImage::HasAlpha()
{
    ::wxImage* image = okImage(*this);
    return flag(image && image->HasAlpha());
}

int32_t wxImage::HasMask()
{
    ::wxImage* image = okImage(*this);
    return flag(image && image->HasMask());
}

rt::String wxImage::GetOption(const rt::String& name)
{
    ::wxImage* image = okImage(*this);
    // An option that was never set also reads as an empty string, so HasOption is the way to tell
    // the two apart.
    return image ? fromWxString(image->GetOption(toWxString(name))) : rt::String();
}

int32_t wxImage::GetOptionInt(const rt::String& name)
{
    ::wxImage* image = okImage(*this);
    return image ? image->GetOptionInt(toWxString(name)) : 0;
}

int32_t wxImage::HasOption(const rt::String& name)
{
    ::wxImage* image = okImage(*this);
    return flag(image && image->HasOption(toWxString(name)));
}

int32_t wxImage::InitAlpha()
{
    ::wxImage* image = okImage(*this);
    // The toolkit asserts if alpha already exists, so a second call does nothing. On first use
    // pixels become opaque, except that those under a mask become transparent.
    if (image && !image->HasAlpha())
        image->InitAlpha();
    return 0;
}

int32_t wxImage::IsTransparent(int32_t x, int32_t y, int32_t threshold)
{
    ::wxImage* image = okImage(*this);
    // The position is checked before the toolkit reads the pixel. Alpha counts as transparent when
    // strictly below the threshold: with 128, an alpha of 127 gives 1 and 128 gives 0.
    return flag(image && inside(*image, x, y) && image->IsTransparent(x, y, lowByte(threshold)));
}

int32_t wxImage::IsOk()
{
    return flag(okImage(*this) != nullptr);
}

rt::Ref<wxImage> wxImage::Mirror(int32_t horizontally)
{
    return derived(*this, [&](const ::wxImage& i) { return i.Mirror(truth(horizontally)); });
}

int32_t wxImage::Replace(int32_t red1, int32_t green1, int32_t blue1, int32_t red2,
                         int32_t green2, int32_t blue2)
{
    if (::wxImage* image = okImage(*this))
        image->Replace(lowByte(red1), lowByte(green1), lowByte(blue1), lowByte(red2),
                       lowByte(green2), lowByte(blue2));
    return 0;
}

rt::Ref<wxImage> wxImage::Rescale(int32_t width, int32_t height, int32_t quality)
{
    // Rescale works in place and returns another reference to this same wrapper, so the caller's
    // original changes too. Scale is the variant that leaves it alone.
    if (::wxImage* image = okImage(*this))
        image->Rescale(width, height, static_cast<::wxImageResizeQuality>(quality));
    return rt::Ref<wxImage>(this);
}

rt::Ref<wxImage> wxImage::Resize(int32_t width, int32_t height, int32_t x, int32_t y, int32_t red,
                                 int32_t green, int32_t blue)
{
    // The fill colour is passed as full integers, not cut to bytes, because -1 for all three tells
    // the toolkit to fill with a mask colour. Like Rescale, this changes the receiver and returns
    // it.
    if (::wxImage* image = okImage(*this))
        image->Resize(::wxSize(width, height), ::wxPoint(x, y), red, green, blue);
    return rt::Ref<wxImage>(this);
}

rt::Ref<wxImage> wxImage::Rotate(double angle, int32_t cx, int32_t cy, int32_t interpolating,
                                 int32_t& offsetX, int32_t& offsetY)
{
    ::wxPoint offset;
    rt::Ref<wxImage> rotated = derived(*this, [&](const ::wxImage& i) {
        // The toolkit fills the offset while derived() runs the lambda, so it must be read only
        // afterwards. If there is no valid image the lambda is skipped and both offsets come out
        // as 0.
        return i.Rotate(angle, ::wxPoint(cx, cy), truth(interpolating), &offset);
    });
    offsetX = offset.x;
    offsetY = offset.y;
    return rotated;
}

int32_t wxImage::RotateHue(double angle)
{
    // The angle is a fraction of a full turn of the colour wheel, from -1.0 to 1.0, and not
    // radians as in Rotate: 0.5 shifts the hue by 180 degrees.
    if (::wxImage* image = okImage(*this))
        image->RotateHue(angle);
    return 0;
}

rt::Ref<wxImage> wxImage::Rotate90(int32_t clockwise)
{
    return derived(*this, [&](const ::wxImage& i) { return i.Rotate90(truth(clockwise)); });
}

int32_t wxImage::SaveFileType(const rt::String& name, int32_t type)
{
    ::wxImage* image = okImage(*this);
    ::wxLogNull quiet;
    // The save functions silence the toolkit's messages, so the returned flag is the only sign of
    // failure. A handler for the given type must be registered.
    return flag(image && image->SaveFile(toWxString(name), static_cast<::wxBitmapType>(type)));
}

int32_t wxImage::SaveFileMimeType(const rt::String& name, const rt::String& mimeType)
{
    ::wxImage* image = okImage(*this);
    ::wxLogNull quiet;
    return flag(image && image->SaveFile(toWxString(name), toWxString(mimeType)));
}

int32_t wxImage::SaveFile(const rt::String& name)
{
    ::wxImage* image = okImage(*this);
    ::wxLogNull quiet;
    // With no type given, the toolkit picks the handler from the file name's extension.
    return flag(image && image->SaveFile(toWxString(name)));
}

rt::Ref<wxImage> wxImage::Scale(int32_t width, int32_t height, int32_t quality)
{
    return derived(*this, [&](const ::wxImage& i) {
        return i.Scale(width, height, static_cast<::wxImageResizeQuality>(quality));
    });
}

rt::Ref<wxImage> wxImage::Size(int32_t width, int32_t height, int32_t x, int32_t y, int32_t red,
                               int32_t green, int32_t blue)
{
    return derived(*this, [&](const ::wxImage& i) {
        // The canvas changes size while the picture keeps its scale and is placed at (x, y). The
        // colours stay full integers for the same -1 rule as in Resize.
        return i.Size(::wxSize(width, height), ::wxPoint(x, y), red, green, blue);
    });
}

int32_t wxImage::SetAlpha(int32_t x, int32_t y, int32_t alpha)
{
    ::wxImage* image = okImage(*this);
    // Without an alpha channel the call is ignored, so InitAlpha has to come first.
    if (image && image->HasAlpha() && inside(*image, x, y))
        image->SetAlpha(x, y, lowByte(alpha));
    return 0;
}

int32_t wxImage::SetData(uint8_t* data)
{
    // The buffer must match the current size: a 4 by 3 image needs 36 bytes. Ownership passes only
    // if the image is valid; otherwise the buffer is not touched and remains the caller's.
    if (::wxImage* image = okImage(*this))
        image->SetData(data);
    return 0;
}

int32_t wxImage::SetMask(int32_t mask)
{
    if (::wxImage* image = okImage(*this))
        image->SetMask(truth(mask));
    return 0;
}

int32_t wxImage::SetMaskColour(int32_t red, int32_t green, int32_t blue)
{
    // Setting a colour also switches the mask on, so no separate SetMask call is needed.
    if (::wxImage* image = okImage(*this))
        image->SetMaskColour(lowByte(red), lowByte(green), lowByte(blue));
    return 0;
}

int32_t wxImage::SetMaskFromImage(const rt::Ref<wxImage>& mask, int32_t red, int32_t green,
                                  int32_t blue)
{
    ::wxImage* image = okImage(*this);
    ::wxImage* maskImage = mask ? okImage(*mask) : nullptr;
    // The colour names the pixels of the mask image that mark masked areas. Both images must be
    // valid, and the toolkit refuses masks of a different size.
    return flag(image && maskImage &&
                image->SetMaskFromImage(*maskImage, lowByte(red), lowByte(green), lowByte(blue)));
}

int32_t wxImage::SetOption(const rt::String& name, const rt::String& value)
{
    if (::wxImage* image = okImage(*this))
        image->SetOption(toWxString(name), toWxString(value));
    return 0;
}

int32_t wxImage::SetOptionInt(const rt::String& name, int32_t value)
{
    if (::wxImage* image = okImage(*this))
        image->SetOption(toWxString(name), value);
    return 0;
}

int32_t wxImage::SetPalette(const rt::Ref<wxPalette>& palette)
{
    ::wxImage* image = okImage(*this);
    const ::wxPalette* native = palette ? palette->native() : nullptr;
    // A null palette is ignored, so this call cannot be used to remove the current one.
    if (image && native)
        image->SetPalette(*native);
    return 0;
}

int32_t wxImage::SetRGB(int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue)
{
    ::wxImage* image = okImage(*this);
    if (image && inside(*image, x, y))
        image->SetRGB(x, y, lowByte(red), lowByte(green), lowByte(blue));
    return 0;
}

int32_t wxImage::SetRGBRange(int32_t x, int32_t y, int32_t width, int32_t height, int32_t red,
                             int32_t green, int32_t blue)
{
    // The last two coordinates are a size, not a corner: (2, 1, 3, 2) covers columns 2 to 4 and
    // rows 1 to 2.
    if (::wxImage* image = okImage(*this))
        image->SetRGB(::wxRect(x, y, width, height), lowByte(red), lowByte(green), lowByte(blue));
    return 0;
}

int32_t wxImage::SetRGBRect(const rt::Ref<wxRect>& rect, int32_t red, int32_t green, int32_t blue)
{
    if (::wxImage* image = okImage(*this))
        image->SetRGB(rectOf(rect), lowByte(red), lowByte(green), lowByte(blue));
    return 0;
}

}  // namespace gui
