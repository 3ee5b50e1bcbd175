// Frames over the toolkit's, and the native frame behind them.

#include "gui/windows/wxFrame.h"

#include "gui/core/Guard.h"
#include "gui/core/WxString.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelFrame.h"

namespace gui {

// Builds native frames that register their wrapper, and forwards the wrapper's calls to them.
// Create makes the native frame, stores its pointer and then calls OnInit, while the destructor
// removes the registration. Calls also run the other way: when the toolkit asks whether a frame
// keeps the program alive, the native frame looks up its wrapper and passes the question on.
ZelFrame::ZelFrame(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& title,
                   int32_t x, int32_t y, int32_t width, int32_t height, long style)
{
    Create(parent, id, title, ::wxPoint(x, y), ::wxSize(width, height), style, "frame");
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

ZelFrame::~ZelFrame()
{
    unbindWrapper(static_cast<::wxObject*>(this));
}

bool ZelFrame::ShouldPreventAppExit() const
{
    return toolkitEntry([this] {
        // Looked up by the same ::wxObject address the constructor bound.
        rt::Ref<rt::Object> wrapper = findWrapper(static_cast<const ::wxObject*>(this));
        // Only the low byte of the answer counts: 1 means yes, 256 means no.
        return (gui::wxTopLevelWindow::_myShouldPreventAppExit(wrapper) & 0xFF) != 0;
    });
}

rt::Ref<wxFrame> wxFrame::_create(void* ptr)
{
    return wrapNative<wxFrame>(ptr);
}

rt::Ref<wxFrame> wxFrame::_find(void* ptr)
{
    return findAs<wxFrame>(ptr);
}

rt::Ref<wxFrame> wxFrame::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxFrame> wxFrame::CreateFrame(const rt::Ref<wxWindow>& parent, int32_t id,
                                      const rt::String& title, int32_t x, int32_t y,
                                      int32_t width, int32_t height, int32_t style)
{
    return rt::make<wxFrame>()->Create(parent, id, title, x, y, width, height, style);
}

rt::Ref<wxFrame> wxFrame::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                 const rt::String& title, int32_t x, int32_t y, int32_t width,
                                 int32_t height, int32_t style)
{
    frameModuleInit();
    // Keeps the wrapper alive while the native constructor and OnInit work from the raw pointer.
    rt::Ref<wxFrame> self(this);
    auto* native = new ZelFrame(this, nativeOf(parent), id, toWxString(title), x, y, width,
                                height, nativeStyle(style));
    wxObjectPtr = static_cast<::wxObject*>(native);
    // Last, so an override finds the native frame already in place.
    OnInit();
    return self;
}

int32_t wxFrame::OnInit()
{
    return 0;
}

namespace {

::wxFrame* frameOf(const wxFrame& wrapper)
{
    // Null for a missing native object or one that isn't a frame; the setters below then do
    // nothing.
    return dynamic_cast<::wxFrame*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

int32_t wxFrame::SetStatusText(const rt::String& text, int32_t field)
{
    ::wxFrame* frame = frameOf(*this);
    // The toolkit asserts when text is set on a frame that has no status bar.
    if (frame && frame->GetStatusBar())
        frame->SetStatusText(toWxString(text), field);
    return 0;
}

int32_t wxFrame::PositionStatusBar()
{
    // The second cast narrows this to frames built by Create; a frame the toolkit made itself is
    // left alone.
    if (auto* frame = dynamic_cast<ZelFrame*>(frameOf(*this)))
        frame->PositionStatusBar();
    return 0;
}

int32_t wxFrame::SetStatusBarPane(int32_t field)
{
    if (::wxFrame* frame = frameOf(*this))
        frame->SetStatusBarPane(field);
    return 0;
}

int32_t wxFrame::ProcessCommand(int32_t id)
{
    if (::wxFrame* frame = frameOf(*this)) {
        rt::Ref<wxFrame> keep(this);  // the command's handlers run inside
        frame->ProcessCommand(id);
    }
    // The toolkit's own answer, whether the command was handled, is not passed on.
    return 0;
}

int32_t wxFrame::SendSizeEvent()
{
    if (::wxFrame* frame = frameOf(*this))
        frame->SendSizeEvent();
    return 0;
}

}  // namespace gui
