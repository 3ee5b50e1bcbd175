#pragma once
// Image-format handlers. The binding makes at most one toolkit handler per
// format for the whole run: the first wrapper of a format makes it, and every
// later wrapper of that format refers to the same one. No wrapper ever
// destroys a handler.

#include "gui/core/wxObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace gui {

class wxImageHandler : public wxObject {
public:
    // Over a toolkit handler somebody else keeps (not owned).
    static rt::Ref<wxImageHandler> _create(void* ptr);
    rt::String GetName();
    rt::String GetExtension();
    int32_t GetType();
    rt::String GetMimeType();

    // Whether `ptr` (a ::wxObject* address) is a handler the binding made.
    static bool madeByBinding(const void* ptr);
};

class wxPNGHandler : public wxImageHandler { public: wxPNGHandler(); };
class wxXPMHandler : public wxImageHandler { public: wxXPMHandler(); };
class wxGIFHandler : public wxImageHandler { public: wxGIFHandler(); };
class wxBMPHandler : public wxImageHandler { public: wxBMPHandler(); };
class wxJPEGHandler : public wxImageHandler { public: wxJPEGHandler(); };
class wxPCXHandler : public wxImageHandler { public: wxPCXHandler(); };
class wxPNMHandler : public wxImageHandler { public: wxPNMHandler(); };
class wxTIFFHandler : public wxImageHandler { public: wxTIFFHandler(); };
class wxTGAHandler : public wxImageHandler { public: wxTGAHandler(); };
class wxICOHandler : public wxImageHandler { public: wxICOHandler(); };
class wxCURHandler : public wxImageHandler { public: wxCURHandler(); };
class wxANIHandler : public wxImageHandler { public: wxANIHandler(); };

}  // namespace gui
