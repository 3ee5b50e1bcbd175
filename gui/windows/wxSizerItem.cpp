// Sizer-item wrappers: views that never reach the toolkit.

#include "gui/windows/wxSizerItem.h"

#include "gui/core/wxRect.h"
#include "gui/windows/wxSizer.h"
#include "gui/windows/wxWindow.h"

namespace gui {

// Gives sizer items a wrapper that carries the native address and otherwise does nothing. The two
// factories store the pointer unread in a newly made wrapper, with no lookup, so two calls with
// one address give two independent wrappers. Every other method ignores both that pointer and its
// arguments and answers a fixed zero or null object, so no call here can touch a native item that
// has already gone.
rt::Ref<wxSizerItem> wxSizerItem::_create(void* ptr)
{
    auto item = rt::make<wxSizerItem>();
    item->wxSizerItemPtr = ptr;
    return item;
}

// Repeats the steps of wxSizerItem::_create because a static function cannot tell which class it
// was called through; the inherited one would make a plain wxSizerItem.
rt::Ref<wxGBSizerItem> wxGBSizerItem::_create(void* ptr)
{
    auto item = rt::make<wxGBSizerItem>();
    item->wxSizerItemPtr = ptr;
    return item;
}

int32_t wxSizerItem::CalcMin(int32_t&, int32_t&) { return 0; }
int32_t wxSizerItem::DeleteWindows() { return 0; }
int32_t wxSizerItem::DetachSizer() { return 0; }
int32_t wxSizerItem::GetBorder() { return 0; }
int32_t wxSizerItem::GetFlag() { return 0; }
int32_t wxSizerItem::GetMinSize(int32_t&, int32_t&) { return 0; }
int32_t wxSizerItem::GetPosition(int32_t&, int32_t&) { return 0; }
int32_t wxSizerItem::GetProportion() { return 0; }
float wxSizerItem::GetRatio() { return 0.0f; }
int32_t wxSizerItem::GetRect(int32_t&, int32_t&, int32_t&, int32_t&) { return 0; }
rt::Ref<wxRect> wxSizerItem::GetRectRect() { return {}; }
int32_t wxSizerItem::GetSize(int32_t&, int32_t&) { return 0; }
rt::Ref<wxSizer> wxSizerItem::GetSizer() { return {}; }
int32_t wxSizerItem::GetSpacer(int32_t&, int32_t&) { return 0; }
rt::Ref<rt::Object> wxSizerItem::GetUserData() { return {}; }
rt::Ref<wxWindow> wxSizerItem::GetWindow() { return {}; }
// A 0 says nothing about the native item: IsSizer, IsSpacer and IsWindow all answer 0 for the same
// one.
int32_t wxSizerItem::IsSizer() { return 0; }
int32_t wxSizerItem::IsShown() { return 0; }
int32_t wxSizerItem::IsSpacer() { return 0; }
int32_t wxSizerItem::IsWindow() { return 0; }
int32_t wxSizerItem::SetBorder(int32_t) { return 0; }
int32_t wxSizerItem::SetDimension(int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t wxSizerItem::SetFlag(int32_t) { return 0; }
int32_t wxSizerItem::SetInitSize(int32_t, int32_t) { return 0; }
int32_t wxSizerItem::SetProportion(int32_t) { return 0; }
int32_t wxSizerItem::SetRatioSize(int32_t, int32_t) { return 0; }
int32_t wxSizerItem::SetRatio(float) { return 0; }
int32_t wxSizerItem::SetSizer(const rt::Ref<wxSizer>&) { return 0; }
int32_t wxSizerItem::SetSpacer(int32_t, int32_t) { return 0; }
int32_t wxSizerItem::SetWindow(const rt::Ref<wxWindow>&) { return 0; }
int32_t wxSizerItem::Show(int32_t) { return 0; }

}  // namespace gui
