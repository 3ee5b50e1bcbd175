#pragma once
// The one rule by which images, bitmaps and icons load from a source (native
// side: includes the toolkit).

#include "gui/drawing/ImageSource.h"

#include <wx/image.h>
#include <wx/string.h>

namespace gui::drawing {

enum class Resolved {
    Nothing,     // the empty path, or a stream URL that cannot be opened
    NativePath,  // a file name for the toolkit's own loaders
    Image,       // read through a stream; not valid when it did not decode
};

struct ResolvedSource {
    Resolved kind = Resolved::Nothing;
    ::wxString path;
    ::wxImage image;
};

// A runtime stream is read and then closed, decoded or not; a stream wrapper
// is read and left open; a path with "::" past its start is opened by the
// runtime's opener and closed after reading. Loading reports nothing.
ResolvedSource resolveImageSource(const ImageSource& source, int type, int index);

}  // namespace gui::drawing
