// Status bar wrappers over the toolkit's status bar, and the native status bar.

#include "gui/windows/wxStatusBar.h"

#include "gui/core/WxString.h"
#include "gui/core/wxRect.h"
#include "gui/windows/BarModules.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelBars.h"

#include <algorithm>

namespace gui {

// Wraps the toolkit's status bar and counts the pushed texts of each field, so that a pop without
// a push is dropped before the toolkit sees it. Wrapper calls fetch the native bar, check the
// field or array against it, and then forward the call; push and pop on a ZelStatusBar go through
// its counting methods instead. A bar made with a wrapper is bound in its constructor, while one
// made for a frame is bound only when injectSelf runs.
ZelStatusBar::ZelStatusBar(rt::Object* wrapper, ::wxWindow* parent, int id, long style)
{
    Create(parent, id, style, "statusBar");
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

// Binds nothing, since no wrapper is given here; injectSelf can tie one to the bar later.
ZelStatusBar::ZelStatusBar(::wxFrame* frame, long style, int id, const ::wxString& name)
{
    Create(frame, id, style, name);
}

// Runs for bars from both constructors, so the registry does not keep the address of a dead bar.
ZelStatusBar::~ZelStatusBar()
{
    unbindWrapper(static_cast<::wxObject*>(this));
}

void ZelStatusBar::SetFieldsCount(int number, const int* widths)
{
    ::wxStatusBar::SetFieldsCount(number, widths);
    // From counts {1, 2}, going to three fields gives {1, 2, 0} and going to one field gives {1}.
    pushes.resize(GetFieldsCount(), 0);  // the toolkit keeps the stacks of kept fields
}

void ZelStatusBar::push(int field, const ::wxString& text)
{
    // The bar can have fields before pushes has been sized for them, and the index below relies on
    // the size. The field itself must be valid, which wxStatusBar::PushStatusText checks with
    // hasField.
    pushes.resize(GetFieldsCount(), 0);
    PushStatusText(text, field);
    ++pushes[static_cast<size_t>(field)];
}

void ZelStatusBar::pop(int field)
{
    pushes.resize(GetFieldsCount(), 0);
    // Two pushes and three pops take the count through 1, 2, 1, 0, and the third pop stops here.
    if (pushes[static_cast<size_t>(field)] == 0)
        return;
    --pushes[static_cast<size_t>(field)];
    PopStatusText(field);
}

namespace {

// A null bar fails first, so callers need no test of their own. With three fields, 0 to 2 pass
// while -1 and 3 fail.
bool hasField(const ::wxStatusBar* bar, int32_t field)
{
    return bar && field >= 0 && field < bar->GetFieldsCount();
}

}  // namespace

::wxStatusBar* wxStatusBar::nativeStatusBar() const
{
    // Null when the wrapper holds nothing or an object of another class.
    return dynamic_cast<::wxStatusBar*>(nativeAs<::wxObject>());
}

rt::Ref<wxStatusBar> wxStatusBar::CreateStatusBar(const rt::Ref<wxWindow>& parent, int32_t id,
                                                  int32_t style)
{
    return rt::make<wxStatusBar>()->Create(parent, id, style);
}

rt::Ref<wxStatusBar> wxStatusBar::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                         int32_t style)
{
    statusBarModuleInit();
    rt::Ref<wxStatusBar> self(this);
    auto* native = new ZelStatusBar(this, nativeOf(parent), id, nativeStyle(style));
    // Stored before OnInit so that an override of it can already reach the native bar.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

rt::Ref<wxStatusBar> wxStatusBar::_create(void* ptr)
{
    return wrapNative<wxStatusBar>(ptr);
}

rt::Ref<wxStatusBar> wxStatusBar::_xrcNew(void* ptr)
{
    return _create(ptr);
}

int32_t wxStatusBar::injectSelf()
{
    // Only our bars unbind at their death; a plain one stays unregistered.
    if (dynamic_cast<ZelStatusBar*>(nativeAs<::wxObject>()))
        bindWrapper(nativeAs<::wxObject>(), rt::Ref<rt::Object>(this));
    return 0;
}

int32_t wxStatusBar::GetFieldRect(int32_t field, int32_t& x, int32_t& y, int32_t& width,
                                  int32_t& height)
{
    ::wxStatusBar* bar = nativeStatusBar();
    ::wxRect rect;
    bool exists = hasField(bar, field) && bar->GetFieldRect(field, rect);
    // Clears whatever a failed query may have left in rect.
    if (!exists)
        rect = ::wxRect();
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
    return exists ? 1 : 0;
}

rt::Ref<wxRect> wxStatusBar::GetFieldRectRect(int32_t field)
{
    ::wxStatusBar* bar = nativeStatusBar();
    ::wxRect rect;
    if (!hasField(bar, field) || !bar->GetFieldRect(field, rect))
        return {};
    // The local rectangle ends with this call, so the wrapper gets a heap copy.
    return wxRect::_create(new ::wxRect(rect));
}

int32_t wxStatusBar::GetFieldsCount()
{
    ::wxStatusBar* bar = nativeStatusBar();
    return bar ? bar->GetFieldsCount() : 0;
}

rt::String wxStatusBar::GetStatusText(int32_t field)
{
    ::wxStatusBar* bar = nativeStatusBar();
    return hasField(bar, field) ? fromWxString(bar->GetStatusText(field)) : rt::String();
}

int32_t wxStatusBar::PopStatusText(int32_t field)
{
    ::wxStatusBar* bar = nativeStatusBar();
    if (!hasField(bar, field))
        return 0;
    if (auto* ours = dynamic_cast<ZelStatusBar*>(bar))
        ours->pop(field);
    else
        bar->PopStatusText(field);  // not ours: its pushes were never counted
    return 0;
}

int32_t wxStatusBar::PushStatusText(const rt::String& text, int32_t field)
{
    ::wxStatusBar* bar = nativeStatusBar();
    if (!hasField(bar, field))
        return 0;
    if (auto* ours = dynamic_cast<ZelStatusBar*>(bar))
        ours->push(field, toWxString(text));
    else
        bar->PushStatusText(toWxString(text), field);
    return 0;
}

int32_t wxStatusBar::SetFieldsCount(int32_t count)
{
    ::wxStatusBar* bar = nativeStatusBar();
    // On a ZelStatusBar this lands in its override, which also resizes the push counts.
    if (bar && count > 0)
        bar->SetFieldsCount(count);
    return 0;
}

int32_t wxStatusBar::SetMinHeight(int32_t height)
{
    if (::wxStatusBar* bar = nativeStatusBar())
        bar->SetMinHeight(height);
    return 0;
}

int32_t wxStatusBar::SetStatusText(const rt::String& text, int32_t field)
{
    ::wxStatusBar* bar = nativeStatusBar();
    if (hasField(bar, field))
        bar->SetStatusText(toWxString(text), field);
    return 0;
}

int32_t wxStatusBar::SetStatusWidths(const std::vector<int32_t>& widths)
{
    ::wxStatusBar* bar = nativeStatusBar();
    // With three fields only an array of three passes, so the toolkit reads one entry per field.
    if (!bar || widths.empty() || widths.size() != static_cast<size_t>(bar->GetFieldsCount()))
        return 0;
    std::vector<int> native(widths.begin(), widths.end());
    bar->SetStatusWidths(static_cast<int>(native.size()), native.data());
    return 0;
}

int32_t wxStatusBar::SetStatusStyles(const std::vector<int32_t>& styles)
{
    ::wxStatusBar* bar = nativeStatusBar();
    if (!bar || styles.empty() || styles.size() != static_cast<size_t>(bar->GetFieldsCount()))
        return 0;
    std::vector<int> native(styles.begin(), styles.end());
    bar->SetStatusStyles(static_cast<int>(native.size()), native.data());
    return 0;
}

}  // namespace gui
