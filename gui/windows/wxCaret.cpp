// Caret wrappers over the toolkit's carets.

#include "gui/windows/wxCaret.h"

#include "gui/windows/NativeWindowWalk.h"
#include "gui/windows/wxWindow.h"

#include <wx/window.h>
#include <wx/caret.h>

#include <set>

namespace gui {

namespace {

// Guards caret wrappers against native carets that are deleted behind their backs. Carets made
// here enter a shared set on construction and leave it on destruction; carets from elsewhere are
// looked for among the live windows. Instance methods that use a caret get it through liveCaret
// each time, and do nothing or answer 0 or null once it is gone. The blink time is a toolkit-wide
// setting and needs no caret.
std::set<const ::wxCaret*>& madeCarets()
{
    // Never deleted, so a caret destroyed during program exit can still erase itself.
    static auto* carets = new std::set<const ::wxCaret*>;  // touched until the end
    return *carets;
}

// A caret that keeps the set of carets we made up to date, so a wrapper can
// tell whether its caret still lives.
class ZelCaret : public ::wxCaret {
public:
    ZelCaret(::wxWindow* window, int width, int height) : ::wxCaret(window, width, height)
    {
        madeCarets().insert(this);
    }
    // Runs before the base destructor, so the set never lists a caret whose toolkit part is
    // already gone.
    ~ZelCaret() override { madeCarets().erase(this); }
};

}  // namespace

::wxCaret* wxCaret::liveCaret() const
{
    // The pointer may dangle at this point. It may be compared by address but not dereferenced
    // until one of the tests below has found it.
    auto* caret = static_cast<::wxCaret*>(wxObjectPtr);
    if (!caret)
        return nullptr;
    if (madeCarets().count(caret))
        return caret;
    // A caret made elsewhere counts as live only while some window holds it. The windows are asked
    // for their carets; the caret itself is not touched.
    bool owned = anyLiveWindow([caret](::wxWindow* window) { return window->GetCaret() == caret; });
    return owned ? caret : nullptr;
}

::wxCaret* wxCaret::nativeOf(const rt::Ref<wxCaret>& caret)
{
    return caret ? caret->liveCaret() : nullptr;
}

rt::Ref<wxCaret> wxCaret::_create(void* ptr)
{
    return wrapNative<wxCaret>(ptr);
}

rt::Ref<wxCaret> wxCaret::CreateCaret(const rt::Ref<wxWindow>& window, int32_t width,
                                      int32_t height)
{
    return rt::make<wxCaret>()->Create(window, width, height);
}

rt::Ref<wxCaret> wxCaret::Create(const rt::Ref<wxWindow>& window, int32_t width, int32_t height)
{
    rt::Ref<wxCaret> self(this);
    // The new caret enters the set in its constructor, so liveCaret finds it even before a window
    // takes it.
    wxObjectPtr = new ZelCaret(wxWindow::nativeOf(window), width, height);
    return self;
}

int32_t wxCaret::GetBlinkTime()
{
    return ::wxCaret::GetBlinkTime();
}

int32_t wxCaret::GetPosition(int32_t& x, int32_t& y)
{
    // With no live caret x and y keep the caller's values and the result is still 0, so set them
    // beforehand.
    if (::wxCaret* caret = liveCaret()) {
        ::wxPoint position = caret->GetPosition();
        x = position.x;
        y = position.y;
    }
    return 0;
}

int32_t wxCaret::GetSize(int32_t& width, int32_t& height)
{
    // Width and height likewise stay untouched when the caret is gone.
    if (::wxCaret* caret = liveCaret()) {
        ::wxSize size = caret->GetSize();
        width = size.GetWidth();
        height = size.GetHeight();
    }
    return 0;
}

rt::Ref<wxWindow> wxCaret::GetWindow()
{
    ::wxCaret* caret = liveCaret();
    return caret ? wxWindow::_find(static_cast<::wxObject*>(caret->GetWindow()))
                 : rt::Ref<wxWindow>();
}

int32_t wxCaret::Hide()
{
    // Hides are counted against shows: after two shows, one hide leaves the caret visible.
    if (::wxCaret* caret = liveCaret())
        caret->Hide();
    return 0;
}

int32_t wxCaret::IsOk()
{
    ::wxCaret* caret = liveCaret();
    // Liveness is tested first, so a deleted caret answers 0 like one with an empty size.
    return caret && caret->IsOk() ? 1 : 0;
}

int32_t wxCaret::IsVisible()
{
    ::wxCaret* caret = liveCaret();
    return caret && caret->IsVisible() ? 1 : 0;
}

int32_t wxCaret::Move(int32_t x, int32_t y)
{
    if (::wxCaret* caret = liveCaret())
        caret->Move(x, y);
    return 0;
}

int32_t wxCaret::SetBlinkTime(int32_t milliseconds)
{
    ::wxCaret::SetBlinkTime(milliseconds);
    return 0;
}

int32_t wxCaret::SetSize(int32_t width, int32_t height)
{
    if (::wxCaret* caret = liveCaret())
        caret->SetSize(width, height);
    return 0;
}

int32_t wxCaret::Show(int32_t show)
{
    // Only the low byte counts, so 256 hides. Each call moves the nesting count by one step, so
    // repeated shows need as many hides.
    if (::wxCaret* caret = liveCaret())
        caret->Show((show & 0xFF) != 0);
    return 0;
}

}  // namespace gui
