// The image-source rule.

#include "gui/drawing/NativeImageSource.h"

#include "gui/core/WxString.h"
#include "gui/core/wxStream.h"
#include "gui/drawing/wxZelInputStream.h"
#include "runtime/SchemePath.h"
#include "runtime/Stream.h"

#include <wx/log.h>
#include <wx/stream.h>

namespace gui::drawing {

namespace {

::wxImage readThrough(const rt::Ref<rt::Stream>& stream, int type, int index)
{
    ::wxImage image;
    {
        // This reference to the reader ends with the inner block, so it is dropped before the
        // stream beneath is closed.
        rt::Ref<wxZelInputStream> reader = wxZelInputStream::CreateZelInputStream(stream);
        // The void* is read back as ::wxStreamBase* first and only then cast down to the input
        // stream.
        auto* native = static_cast<::wxInputStream*>(static_cast<::wxStreamBase*>(reader->wxStreamPtr));
        ::wxLogNull quiet;
        image.LoadFile(*native, static_cast<::wxBitmapType>(type), index);
    }
    stream->close();
    return image;
}

}  // namespace

ResolvedSource resolveImageSource(const ImageSource& source, int type, int index)
{
    ResolvedSource resolved;
    // The object is tested before the path, and the kind is set before reading, so a failed decode
    // still answers Image.
    if (rt::Ref<rt::Stream> stream = rt::cast<rt::Stream>(source.object)) {
        resolved.kind = Resolved::Image;
        resolved.image = readThrough(stream, type, index);
        return resolved;
    }
    if (rt::Ref<wxInputStream> wrapper = rt::cast<wxInputStream>(source.object)) {
        resolved.kind = Resolved::Image;
        auto* native = dynamic_cast<::wxInputStream*>(wrapper->native());
        // Without a native input stream the answer is still Image, with an image that is not
        // valid.
        if (native) {
            ::wxLogNull quiet;
            resolved.image.LoadFile(*native, static_cast<::wxBitmapType>(type), index);
        }
        return resolved;
    }
    // Only an object that is neither kind of stream gets this far; it blanks the path and so ends
    // as Nothing.
    const rt::String path = source.object ? rt::String() : source.path;
    if (path.empty())
        return resolved;
    // "back.png" has no scheme and leaves here as a native path; "incbin::resources/back.png" goes
    // on to the opener.
    if (!rt::splitScheme(path)) {
        resolved.kind = Resolved::NativePath;
        resolved.path = toWxString(path);
        return resolved;
    }
    rt::Ref<rt::Stream> opened = rt::openStream(path);
    if (!opened)
        return resolved;
    resolved.kind = Resolved::Image;
    resolved.image = readThrough(opened, type, index);
    return resolved;
}

}  // namespace gui::drawing
