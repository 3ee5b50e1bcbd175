// The window wrapper's members that take or give sizers, cursors, carets,
// tooltips, validators and drop targets.

#include "gui/windows/wxWindow.h"

// Before any toolkit header: it names what the toolkit spells as macros.
#include "gui/drawing/wxCursor.h"

#include "gui/windows/wxCaret.h"
#include "gui/windows/wxDropTarget.h"
#include "gui/windows/wxSizer.h"
#include "gui/windows/wxToolTip.h"
#include "gui/windows/wxValidator.h"

#include <wx/window.h>
#include <wx/caret.h>
#include <wx/cursor.h>
#include <wx/dnd.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>
#include <wx/validate.h>

namespace gui {

// Each getter takes the object the native window holds and wraps it, and each setter unwraps its
// argument and passes the pointer or value on. Both start from nativeWindow(): without a native
// window a getter answers the null object and a setter makes no toolkit call. The setters return 0
// either way, so the result never tells whether anything happened.
rt::Ref<wxCaret> wxWindow::GetCaret()
{
    ::wxWindow* window = nativeWindow();
    return window ? wxCaret::_create(window->GetCaret()) : rt::Ref<wxCaret>();
}

rt::Ref<wxToolTip> wxWindow::GetToolTip()
{
    ::wxWindow* window = nativeWindow();
    return window ? wxToolTip::_create(static_cast<::wxObject*>(window->GetToolTip()))
                  : rt::Ref<wxToolTip>();
}

rt::Ref<wxDropTarget> wxWindow::GetDropTarget()
{
    ::wxWindow* window = nativeWindow();
    // wxDropTarget, like wxCaret, has no wxObject base in the toolkit, so its pointer goes in
    // without the cast the other getters make.
    return window ? wxDropTarget::_create(window->GetDropTarget()) : rt::Ref<wxDropTarget>();
}

rt::Ref<wxCursor> wxWindow::GetCursor()
{
    ::wxWindow* window = nativeWindow();
    // The heap copy gives the wrapper an object of its own, apart from the cursor the window
    // holds.
    return window ? wxCursor::_create(static_cast<::wxObject*>(new ::wxCursor(window->GetCursor())))
                  : rt::Ref<wxCursor>();
}

rt::Ref<wxSizer> wxWindow::GetSizer()
{
    ::wxWindow* window = nativeWindow();
    return window ? wxSizer::_find(static_cast<::wxObject*>(window->GetSizer()))
                  : rt::Ref<wxSizer>();
}

rt::Ref<wxSizer> wxWindow::GetContainingSizer()
{
    ::wxWindow* window = nativeWindow();
    return window ? wxSizer::_find(static_cast<::wxObject*>(window->GetContainingSizer()))
                  : rt::Ref<wxSizer>();
}

int32_t wxWindow::SetCaret(const rt::Ref<wxCaret>& caret)
{
    ::wxWindow* window = nativeWindow();
    ::wxCaret* native = wxCaret::nativeOf(caret);
    // The toolkit deletes the caret it has before it stores the new one, so
    // the same caret again would be left deleted in place.
    if (window && window->GetCaret() != native)
        window->SetCaret(native);
    return 0;
}

// Only stores the window's link back to a sizer, which the toolkit sets itself when a window is
// added to one; it does not add the window to that sizer.
int32_t wxWindow::SetContainingSizer(const rt::Ref<wxSizer>& sizer)
{
    if (::wxWindow* window = nativeWindow())
        window->SetContainingSizer(wxSizer::nativeOf(sizer));
    return 0;
}

int32_t wxWindow::SetCursor(const rt::Ref<wxCursor>& cursor)
{
    if (::wxWindow* window = nativeWindow()) {
        ::wxCursor* native = wxCursor::nativeOf(cursor);
        window->SetCursor(native ? *native : ::wxNullCursor);
    }
    return 0;
}

int32_t wxWindow::SetDropTarget(const rt::Ref<wxDropTarget>& target)
{
    ::wxWindow* window = nativeWindow();
    auto* native = target ? static_cast<::wxDropTarget*>(target->wxObjectPtr) : nullptr;
    // A Null target differs from an existing one, so the call goes on and the window deletes what
    // it had. Null on a window without a target compares equal and calls nothing.
    if (window && window->GetDropTarget() != native)  // as with carets
        window->SetDropTarget(native);
    return 0;
}

int32_t wxWindow::SetSizer(const rt::Ref<wxSizer>& sizer, int32_t deleteOld)
{
    // Only the low byte of deleteOld counts: 1 and -1 give true, but 256 (0x100) masks to 0 and
    // gives false.
    if (::wxWindow* window = nativeWindow())
        window->SetSizer(wxSizer::nativeOf(sizer), (deleteOld & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::SetSizerAndFit(const rt::Ref<wxSizer>& sizer, int32_t deleteOld)
{
    ::wxWindow* window = nativeWindow();
    // Unlike SetSizer, a Null sizer does not detach the present one here: fitting needs a sizer to
    // measure, so nothing is called.
    if (::wxSizer* native = wxSizer::nativeOf(sizer); window && native)
        window->SetSizerAndFit(native, (deleteOld & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::SetValidator(const rt::Ref<wxValidator>& validator)
{
    // Stored before the window test, so without a native window this reference still changes while
    // no toolkit validator is installed.
    _validator = validator;
    if (::wxWindow* window = nativeWindow()) {
        ::wxValidator* native = validator ? validator->nativeValidator() : nullptr;
        window->SetValidator(native ? *native : ::wxDefaultValidator);
    }
    return 0;
}

}  // namespace gui
