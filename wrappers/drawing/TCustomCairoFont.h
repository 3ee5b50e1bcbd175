#pragma once
// Finding and loading fonts: a family name to a font file in a list of font
// folders, and a file or embedded file to a FreeType face.

#include "runtime/String.h"

struct FT_FaceRec_;

namespace drawing {

// Loads face 0 of a font file, or of an embedded file or other stream when the
// path names a scheme ("incbin::resources/arial.ttf", runtime/SchemePath.h).
// Null on any failure; never raises. Faces live until the process ends.
FT_FaceRec_* loadFreeTypeFace(const rt::String& path);

// A string holding the UTF-8 bytes of text, one character per byte. A surrogate
// pair is one 4-byte sequence and a lone surrogate U+FFFD: the library refuses
// anything else and would stop drawing for good.
rt::String utf8Encode(const rt::String& text);

class TCustomCairoFont {
public:
    // A font file for the family name, or the empty string.
    static rt::String getFont(const rt::String& name);
    // The ";"-separated file base names tried for a family, or the empty string.
    static rt::String alternateFontList(const rt::String& name);
    // The first existing file over names (outer) and folders (inner), or "".
    static rt::String getFontPath(const rt::String& folders, const rt::String& names);

    // The folder searched before the system's font folders ("." at start; empty
    // searches the system folders only).
    static rt::String fontDir();
    static void setFontDir(const rt::String& folder);
    // The system's font folders, ";"-separated, searched after fontDir.
    static rt::String systemFontFolders();
};

}  // namespace drawing
