// The shared toolkit handlers behind the handler wrappers.

#include "gui/drawing/wxImageHandler.h"

#include "gui/core/WxString.h"

#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/imagpcx.h>
#include <wx/imagpng.h>
#include <wx/imagpnm.h>
#include <wx/imagtga.h>
#include <wx/imagtiff.h>
#include <wx/imagxpm.h>

#include <set>

namespace gui {

namespace {

std::set<const void*>& bindingHandlers()
{
    // The set is on the heap and never freed, so it can still be queried while other statics are
    // being destroyed at exit.
    static auto* made = new std::set<const void*>;  // for the whole run
    return *made;
}

// The first wrapper of a format makes its handler and becomes the format's
// shared instance; that reference is never given back, so the handler lives
// until the program ends.
template <class Native>
void* sharedHandler(wxImageHandler* wrapper)
{
    // Each handler type instantiates the template separately and so has its own static. The first
    // PNG wrapper creates the handler; a second finds this pointer set and receives the same
    // address.
    static rt::Ref<wxImageHandler>* shared = nullptr;
    if (!shared) {
        ::wxImageHandler* handler = new Native;
        wrapper->wxObjectPtr = static_cast<::wxObject*>(handler);
        // Recording the address lets RemoveHandler recognise the handler later and detach it
        // without deleting it.
        bindingHandlers().insert(wrapper->wxObjectPtr);
        shared = new rt::Ref<wxImageHandler>(wrapper);
    }
    return (*shared)->wxObjectPtr;
}

::wxImageHandler* nativeOf(const wxImageHandler& wrapper)
{
    return wrapper.nativeAs<::wxImageHandler>();
}

}  // namespace

rt::Ref<wxImageHandler> wxImageHandler::_create(void* ptr)
{
    return wrapNative<wxImageHandler>(ptr);
}

rt::String wxImageHandler::GetName()
{
    ::wxImageHandler* handler = nativeOf(*this);
    // A wrapper without a handler answers with an empty string, and GetType with 0, so these
    // getters need no check by the caller.
    return handler ? fromWxString(handler->GetName()) : rt::String();
}

rt::String wxImageHandler::GetExtension()
{
    ::wxImageHandler* handler = nativeOf(*this);
    return handler ? fromWxString(handler->GetExtension()) : rt::String();
}

int32_t wxImageHandler::GetType()
{
    ::wxImageHandler* handler = nativeOf(*this);
    return handler ? handler->GetType() : 0;
}

rt::String wxImageHandler::GetMimeType()
{
    ::wxImageHandler* handler = nativeOf(*this);
    return handler ? fromWxString(handler->GetMimeType()) : rt::String();
}

bool wxImageHandler::madeByBinding(const void* ptr)
{
    // The pointer must have been converted to the toolkit's base object first, since that is the
    // form kept in the set.
    return bindingHandlers().count(ptr) != 0;
}

// Constructing a wrapper only creates or shares the handler. The toolkit does not use it until it
// is passed to AddHandler or InsertHandler.
wxPNGHandler::wxPNGHandler() { wxObjectPtr = sharedHandler<::wxPNGHandler>(this); }
wxXPMHandler::wxXPMHandler() { wxObjectPtr = sharedHandler<::wxXPMHandler>(this); }
wxGIFHandler::wxGIFHandler() { wxObjectPtr = sharedHandler<::wxGIFHandler>(this); }
wxBMPHandler::wxBMPHandler() { wxObjectPtr = sharedHandler<::wxBMPHandler>(this); }
wxJPEGHandler::wxJPEGHandler() { wxObjectPtr = sharedHandler<::wxJPEGHandler>(this); }
wxPCXHandler::wxPCXHandler() { wxObjectPtr = sharedHandler<::wxPCXHandler>(this); }
wxPNMHandler::wxPNMHandler() { wxObjectPtr = sharedHandler<::wxPNMHandler>(this); }
wxTIFFHandler::wxTIFFHandler() { wxObjectPtr = sharedHandler<::wxTIFFHandler>(this); }
wxTGAHandler::wxTGAHandler() { wxObjectPtr = sharedHandler<::wxTGAHandler>(this); }
// In the toolkit the icon, cursor and animated cursor handlers derive from the bitmap one. The
// template is keyed on the exact type, so each still gets a handler of its own.
wxICOHandler::wxICOHandler() { wxObjectPtr = sharedHandler<::wxICOHandler>(this); }
wxCURHandler::wxCURHandler() { wxObjectPtr = sharedHandler<::wxCURHandler>(this); }
wxANIHandler::wxANIHandler() { wxObjectPtr = sharedHandler<::wxANIHandler>(this); }

}  // namespace gui
