#pragma once
// Pixel images: owning wrappers of heap toolkit images, and the toolkit's
// list of registered format handlers. Operations that make a new image hand
// back a new wrapper and leave the receiver as it was.

#include "gui/core/wxObject.h"
#include "gui/drawing/ImageSource.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class wxImage;

namespace gui {

class wxImageHandler;
class wxPalette;
class wxRect;

class wxImage : public wxObject {
public:
    void Delete() override;

    static rt::Ref<wxImage> _create(void* ptr);  // takes ownership; Null for null
    // The image the source gives (an empty, invalid one when it gives none).
    rt::Ref<wxImage> Create(const ImageSource& source, int32_t type, int32_t index);
    static rt::Ref<wxImage> CreateFromFile(const ImageSource& source, int32_t type,
                                           int32_t index);
    static rt::Ref<wxImage> CreateEmptyImage(int32_t width, int32_t height);  // black
    static int32_t CreateImageFromMime(const rt::String& data, const rt::String& mimeType);

    // The toolkit's handler list. The Find functions give a plain handler
    // wrapper that does not own the handler. Adding a format already
    // registered changes nothing; removing a handler the binding made only
    // detaches it, since other wrappers share it.
    static int32_t AddHandler(const rt::Ref<wxImageHandler>& handler);
    static int32_t InsertHandler(const rt::Ref<wxImageHandler>& handler);
    static int32_t RemoveHandler(const rt::String& name);
    static rt::Ref<wxImageHandler> FindHandler(const rt::String& name);
    static rt::Ref<wxImageHandler> FindHandlerByExtension(const rt::String& extension,
                                                          int32_t type);
    static rt::Ref<wxImageHandler> FindHandlerByType(int32_t type);
    static rt::Ref<wxImageHandler> FindHandlerMime(const rt::String& mimeType);
    static rt::String GetImageExtWildcard();

    rt::Ref<wxImage> Blur(int32_t radius);
    rt::Ref<wxImage> BlurHorizontal(int32_t radius);
    rt::Ref<wxImage> BlurVertical(int32_t radius);
    int32_t ConvertAlphaToMask(int32_t threshold);
    rt::Ref<wxImage> ConvertToGreyscale();
    rt::Ref<wxImage> ConvertToMono(int32_t red, int32_t green, int32_t blue);
    rt::Ref<wxImage> Copy();
    int32_t Destroy();  // releases the data; the wrapper keeps an empty image
    int32_t FindFirstUnusedColour(int32_t& red, int32_t& green, int32_t& blue, int32_t startRed,
                                  int32_t startGreen, int32_t startBlue);
    int32_t GetAlpha(int32_t x, int32_t y);
    int32_t GetBlue(int32_t x, int32_t y);
    uint8_t* GetData();  // 3 bytes a pixel, owned by the image
    int32_t GetGreen(int32_t x, int32_t y);
    int32_t GetHeight();
    int32_t GetMaskBlue();
    int32_t GetMaskGreen();
    int32_t GetMaskRed();
    int32_t GetOrFindMaskColour(int32_t& red, int32_t& green, int32_t& blue);
    rt::Ref<wxPalette> GetPalette();
    int32_t GetRed(int32_t x, int32_t y);
    rt::Ref<wxImage> GetSubImage(const rt::Ref<wxRect>& rect);
    int32_t GetWidth();
    int32_t HasAlpha();
    int32_t HasMask();
    rt::String GetOption(const rt::String& name);
    int32_t GetOptionInt(const rt::String& name);
    int32_t HasOption(const rt::String& name);
    int32_t InitAlpha();
    int32_t IsTransparent(int32_t x, int32_t y, int32_t threshold);
    int32_t IsOk();
    rt::Ref<wxImage> Mirror(int32_t horizontally);
    int32_t Replace(int32_t red1, int32_t green1, int32_t blue1, int32_t red2, int32_t green2,
                    int32_t blue2);
    rt::Ref<wxImage> Rescale(int32_t width, int32_t height, int32_t quality);
    rt::Ref<wxImage> Resize(int32_t width, int32_t height, int32_t x, int32_t y, int32_t red,
                            int32_t green, int32_t blue);
    // Radians about (cx, cy); the rotated image's offset goes to offsetX, offsetY.
    rt::Ref<wxImage> Rotate(double angle, int32_t cx, int32_t cy, int32_t interpolating,
                            int32_t& offsetX, int32_t& offsetY);
    int32_t RotateHue(double angle);
    rt::Ref<wxImage> Rotate90(int32_t clockwise);
    int32_t SaveFileType(const rt::String& name, int32_t type);
    int32_t SaveFileMimeType(const rt::String& name, const rt::String& mimeType);
    int32_t SaveFile(const rt::String& name);
    rt::Ref<wxImage> Scale(int32_t width, int32_t height, int32_t quality);
    rt::Ref<wxImage> Size(int32_t width, int32_t height, int32_t x, int32_t y, int32_t red,
                          int32_t green, int32_t blue);
    int32_t SetAlpha(int32_t x, int32_t y, int32_t alpha);
    // Takes over a malloc'ed buffer of width x height x 3 bytes.
    int32_t SetData(uint8_t* data);
    int32_t SetMask(int32_t mask);
    int32_t SetMaskColour(int32_t red, int32_t green, int32_t blue);
    int32_t SetMaskFromImage(const rt::Ref<wxImage>& mask, int32_t red, int32_t green,
                             int32_t blue);
    int32_t SetOption(const rt::String& name, const rt::String& value);
    int32_t SetOptionInt(const rt::String& name, int32_t value);
    int32_t SetPalette(const rt::Ref<wxPalette>& palette);
    int32_t SetRGB(int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue);
    int32_t SetRGBRange(int32_t x, int32_t y, int32_t width, int32_t height, int32_t red,
                        int32_t green, int32_t blue);
    int32_t SetRGBRect(const rt::Ref<wxRect>& rect, int32_t red, int32_t green, int32_t blue);

    ::wxImage* native() const;  // null before Create
};

}  // namespace gui
