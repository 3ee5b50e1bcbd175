// Sizer wrappers over the toolkit's sizers.

#include "gui/windows/wxSizer.h"

#include "gui/windows/SizerModule.h"
#include "gui/windows/ZelSizers.h"
#include "gui/windows/wxWindow.h"

#include <wx/window.h>

namespace gui {

namespace {

// Puts wrapper objects in front of the toolkit's sizers, which arrange windows, nested sizers and
// spacers. Calls go through nativeSizer, which reads wxSizerPtr; that pointer is set when the
// native sizer is made and cleared by _Free when it dies, so a wrapper that outlives its sizer
// answers 0 or an empty result. Windows and nested sizers are unwrapped by windowOf and nativeOf
// on the way in, and items are wrapped by itemOf on the way out. Changes to items or their
// visibility show on screen only after a layout, so callers finish a batch of them with Layout.
int32_t flag(bool value) { return value ? 1 : 0; }

// Looks at the low byte alone, so 256 counts as false and -1 as true.
bool truth(int32_t value) { return (value & 0xFF) != 0; }

::wxWindow* windowOf(const rt::Ref<wxWindow>& window)
{
    return wxWindow::nativeOf(window);
}

// Also called with null when there is no native sizer, so that the adding members can return its
// result without a test of their own.
rt::Ref<wxSizerItem> itemOf(::wxSizerItem* item)
{
    return wxSizerItem::_create(item);
}

// Callers reach this only with a native sizer at hand. Without one the output arguments keep their
// old values, so whoever passes them should set them first.
void writeSize(const ::wxSize& size, int32_t& width, int32_t& height)
{
    width = size.GetWidth();
    height = size.GetHeight();
}

}  // namespace

::wxSizer* wxSizer::nativeSizer() const
{
    // The pointer was stored as a ::wxObject address, so it has to return through that type before
    // the downcast. The downcast is not checked at run time; wxSizerPtr must hold a sizer or null.
    return static_cast<::wxSizer*>(static_cast<::wxObject*>(wxSizerPtr));
}

::wxSizer* wxSizer::nativeOf(const rt::Ref<wxSizer>& sizer)
{
    // Null comes back both for a null wrapper and for a wrapper whose native sizer has died.
    return sizer ? sizer->nativeSizer() : nullptr;
}

int32_t wxSizer::_Free(rt::Object* wrapper)
{
    // A wrapper of another type, or null, fails the cast and is ignored. Clearing the pointer is
    // what keeps later calls on the wrapper from reaching the deleted sizer.
    if (auto* sizer = dynamic_cast<wxSizer*>(wrapper))
        sizer->wxSizerPtr = nullptr;
    return 0;
}

rt::Ref<wxSizer> wxSizer::_create(void* ptr)
{
    return wrapNativeSizer<wxSizer>(ptr);
}

rt::Ref<wxSizer> wxSizer::_find(void* ptr)
{
    if (!ptr)
        return {};
    // A bound wrapper that is a sizer is handed back as it is, which keeps its identity and its
    // derived type. Only when there is none does _create wrap the address.
    if (rt::Ref<wxSizer> bound = rt::cast<wxSizer>(findWrapper(static_cast<::wxObject*>(ptr))))
        return bound;
    return _create(ptr);
}

rt::Ref<wxSizerItem> wxSizer::Add(const rt::Ref<wxWindow>& window, int32_t proportion,
                                  int32_t flag, int32_t border)
{
    ::wxSizer* sizer = nativeSizer();
    // Inserting at the item count appends: with three items the new one gets index 3. The
    // parameter named flag hides the helper flag() inside this method and the others that have
    // such a parameter.
    return itemOf(sizer ? sizer->Insert(sizer->GetItemCount(), windowOf(window), proportion,
                                        flag, border)
                        : nullptr);
}

rt::Ref<wxSizerItem> wxSizer::AddSizer(const rt::Ref<wxSizer>& nested, int32_t proportion,
                                       int32_t flag, int32_t border)
{
    ::wxSizer* sizer = nativeSizer();
    return itemOf(sizer ? sizer->Insert(sizer->GetItemCount(), nativeOf(nested), proportion,
                                        flag, border)
                        : nullptr);
}

// AddSpacer and AddStretchSpacer both end here through a virtual call, so an override in a derived
// class changes them too.
rt::Ref<wxSizerItem> wxSizer::AddCustomSpacer(int32_t width, int32_t height, int32_t proportion,
                                              int32_t flag, int32_t border)
{
    ::wxSizer* sizer = nativeSizer();
    return itemOf(sizer ? sizer->Insert(sizer->GetItemCount(), width, height, proportion, flag,
                                        border)
                        : nullptr);
}

// A size of 10 makes a 10 by 10 gap that does not stretch, as its proportion is 0. It takes up
// room across the sizer's direction as well as along it.
rt::Ref<wxSizerItem> wxSizer::AddSpacer(int32_t size)
{
    return AddCustomSpacer(size, size, 0, 0, 0);
}

// With no size of its own the spacer lives on spare room. If two of them, with proportions 1 and
// 2, are the only stretching items of a box with 90 free pixels, they get 30 and 60.
rt::Ref<wxSizerItem> wxSizer::AddStretchSpacer(int32_t proportion)
{
    return AddCustomSpacer(0, 0, proportion, 0, 0);
}

// The arguments are left as they were; GetMinSize is the method that reports a computed size.
int32_t wxSizer::CalcMin(int32_t&, int32_t&)
{
    return 0;
}

// The argument decides about windows only. Nested sizers are deleted by the toolkit in both cases,
// as they belong to their parent sizer.
int32_t wxSizer::Clear(int32_t deleteWindows)
{
    if (::wxSizer* sizer = nativeSizer())
        sizer->Clear(truth(deleteWindows));
    return 0;
}

// Takes the window out of the layout without destroying it.
int32_t wxSizer::Detach(const rt::Ref<wxWindow>& window)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Detach(windowOf(window))) : 0;
}

// The nested sizer stays alive but loses its owner, and its wrapper does not own it either, so it
// must be put into another sizer or window. RemoveSizer is the call that deletes it.
int32_t wxSizer::DetachSizer(const rt::Ref<wxSizer>& nested)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Detach(nativeOf(nested))) : 0;
}

int32_t wxSizer::Fit(const rt::Ref<wxWindow>& window)
{
    if (::wxSizer* sizer = nativeSizer())
        sizer->Fit(windowOf(window));
    return 0;
}

// Resizes the window just as Fit does and also reports the size it came to.
int32_t wxSizer::FitSize(const rt::Ref<wxWindow>& window, int32_t& width, int32_t& height)
{
    if (::wxSizer* sizer = nativeSizer())
        writeSize(sizer->Fit(windowOf(window)), width, height);
    return 0;
}

int32_t wxSizer::FitInside(const rt::Ref<wxWindow>& window)
{
    if (::wxSizer* sizer = nativeSizer())
        sizer->FitInside(windowOf(window));
    return 0;
}

wxSizerItemArray wxSizer::GetChildren()
{
    ::wxSizer* sizer = nativeSizer();
    if (!sizer)
        return {};
    ::wxSizerItemList items = sizer->GetChildren();  // a copy: the layout may change it
    // Only the list of pointers was copied; the items still belong to the sizer, so the wrappers
    // made here refer to its live items.
    wxSizerItemArray array = _newsizeritemsarray(static_cast<int32_t>(items.GetCount()));
    int32_t index = 0;
    for (::wxSizerItem* item : items)
        _setsizeritem(array, index++, item);
    return array;
}

wxSizerItemArray wxSizer::_newsizeritemsarray(int32_t length)
{
    // A negative length gives an empty array; cast directly, -1 would turn into the largest size_t
    // value.
    return wxSizerItemArray(length > 0 ? static_cast<size_t>(length) : 0);
}

// Changes the caller's array in place. An index outside it is ignored, so the array never grows
// here.
int32_t wxSizer::_setsizeritem(wxSizerItemArray& array, int32_t index, void* native)
{
    if (index >= 0 && static_cast<size_t>(index) < array.size())
        array[static_cast<size_t>(index)] = wxSizerItem::_create(native);
    return 0;
}

rt::Ref<wxWindow> wxSizer::GetContainingWindow()
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? wxWindow::_find(static_cast<::wxObject*>(sizer->GetContainingWindow()))
                 : rt::Ref<wxWindow>();
}

int32_t wxSizer::GetSize(int32_t& width, int32_t& height)
{
    if (::wxSizer* sizer = nativeSizer())
        writeSize(sizer->GetSize(), width, height);
    return 0;
}

int32_t wxSizer::GetPosition(int32_t& x, int32_t& y)
{
    if (::wxSizer* sizer = nativeSizer()) {
        ::wxPoint position = sizer->GetPosition();
        x = position.x;
        y = position.y;
    }
    return 0;
}

int32_t wxSizer::GetMinSize(int32_t& width, int32_t& height)
{
    if (::wxSizer* sizer = nativeSizer())
        writeSize(sizer->GetMinSize(), width, height);
    return 0;
}

// The index must lie between 0 and the item count; the count itself appends, which is how Add
// finds its place. Items from that index on move up by one.
rt::Ref<wxSizerItem> wxSizer::Insert(int32_t index, const rt::Ref<wxWindow>& window,
                                     int32_t proportion, int32_t flag, int32_t border)
{
    ::wxSizer* sizer = nativeSizer();
    return itemOf(sizer ? sizer->Insert(static_cast<size_t>(index), windowOf(window), proportion,
                                        flag, border)
                        : nullptr);
}

rt::Ref<wxSizerItem> wxSizer::InsertSizer(int32_t index, const rt::Ref<wxSizer>& nested,
                                          int32_t proportion, int32_t flag, int32_t border)
{
    ::wxSizer* sizer = nativeSizer();
    return itemOf(sizer ? sizer->Insert(static_cast<size_t>(index), nativeOf(nested), proportion,
                                        flag, border)
                        : nullptr);
}

rt::Ref<wxSizerItem> wxSizer::InsertSpacer(int32_t index, int32_t size)
{
    ::wxSizer* sizer = nativeSizer();
    return itemOf(sizer ? sizer->Insert(static_cast<size_t>(index), size, size, 0, 0, 0)
                        : nullptr);
}

rt::Ref<wxSizerItem> wxSizer::InsertStretchSpacer(int32_t index, int32_t proportion)
{
    ::wxSizer* sizer = nativeSizer();
    // The two zeros are width and height. As int arguments they match the spacer overload exactly,
    // which wins over the one that takes a window pointer.
    return itemOf(sizer ? sizer->Insert(static_cast<size_t>(index), 0, 0, proportion, 0, 0)
                        : nullptr);
}

int32_t wxSizer::IsWindowShown(const rt::Ref<wxWindow>& window)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->IsShown(windowOf(window))) : 0;
}

int32_t wxSizer::IsSizerShown(const rt::Ref<wxSizer>& nested)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->IsShown(nativeOf(nested))) : 0;
}

int32_t wxSizer::IsShown(int32_t index)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->IsShown(static_cast<size_t>(index))) : 0;
}

// Places the items again within the room the sizer already has; it does not resize the window,
// which is the work of Fit.
int32_t wxSizer::Layout()
{
    if (::wxSizer* sizer = nativeSizer())
        sizer->Layout();
    return 0;
}

// Goes through the virtual Insert, so a derived class that overrides Insert also governs this. The
// items already there each move up by one index.
rt::Ref<wxSizerItem> wxSizer::Prepend(const rt::Ref<wxWindow>& window, int32_t proportion,
                                      int32_t flag, int32_t border)
{
    return Insert(0, window, proportion, flag, border);
}

rt::Ref<wxSizerItem> wxSizer::PrependSizer(const rt::Ref<wxSizer>& nested, int32_t proportion,
                                           int32_t flag, int32_t border)
{
    return InsertSizer(0, nested, proportion, flag, border);
}

rt::Ref<wxSizerItem> wxSizer::PrependSpacer(int32_t size)
{
    return InsertSpacer(0, size);
}

rt::Ref<wxSizerItem> wxSizer::PrependStretchSpacer(int32_t proportion)
{
    return InsertStretchSpacer(0, proportion);
}

int32_t wxSizer::RecalcSizes()
{
    // The toolkit only repositions through a layout now; its own RecalcSizes
    // is not implemented by the box sizer.
    return Layout();
}

// The window itself survives and keeps its parent; only its place in the layout is given up.
int32_t wxSizer::RemoveWindow(const rt::Ref<wxWindow>& window)
{
    return Detach(window);
}

int32_t wxSizer::RemoveSizer(const rt::Ref<wxSizer>& nested)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Remove(nativeOf(nested))) : 0;
}

// What happens to the content depends on its kind: a nested sizer is deleted with its item, while
// a window lives on outside the layout. Later items move down by one index.
int32_t wxSizer::Remove(int32_t index)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Remove(index)) : 0;
}

// With recursive set the search goes down into nested sizers too, so a window inside a row of this
// sizer is found only then. The old window is not destroyed.
int32_t wxSizer::ReplaceWindow(const rt::Ref<wxWindow>& oldWindow,
                               const rt::Ref<wxWindow>& newWindow, int32_t recursive)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Replace(windowOf(oldWindow), windowOf(newWindow), truth(recursive)))
                 : 0;
}

int32_t wxSizer::ReplaceSizer(const rt::Ref<wxSizer>& oldSizer, const rt::Ref<wxSizer>& newSizer,
                              int32_t recursive)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Replace(nativeOf(oldSizer), nativeOf(newSizer), truth(recursive)))
                 : 0;
}

int32_t wxSizer::Replace(int32_t index, const rt::Ref<wxSizerItem>& item)
{
    ::wxSizer* sizer = nativeSizer();
    auto* native = item ? static_cast<::wxSizerItem*>(item->wxSizerItemPtr) : nullptr;
    // Refuses a null item or a wrapper without a native one before the toolkit can drop the item
    // now at the index.
    if (!sizer || !native)
        return 0;
    return flag(sizer->Replace(static_cast<size_t>(index), native));
}

int32_t wxSizer::SetDimension(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (::wxSizer* sizer = nativeSizer())
        sizer->SetDimension(x, y, width, height);
    return 0;
}

// Sets a lower bound, not the size itself. GetMinSize takes the larger value in each direction:
// content of 80 by 40 with a bound of 100 by 30 reports 100 by 40.
int32_t wxSizer::SetMinSize(int32_t width, int32_t height)
{
    if (::wxSizer* sizer = nativeSizer())
        sizer->SetMinSize(width, height);
    return 0;
}

int32_t wxSizer::SetItemMinSize(int32_t index, int32_t width, int32_t height)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->SetItemMinSize(static_cast<size_t>(index), width, height)) : 0;
}

// The toolkit looks through nested sizers as well when given a window, whereas SetItemMinSize with
// an index reaches only this sizer's own items.
int32_t wxSizer::SetItemMinSizeWindow(const rt::Ref<wxWindow>& window, int32_t width,
                                      int32_t height)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->SetItemMinSize(windowOf(window), width, height)) : 0;
}

int32_t wxSizer::SetItemMinSizeSizer(const rt::Ref<wxSizer>& nested, int32_t width,
                                     int32_t height)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->SetItemMinSize(nativeOf(nested), width, height)) : 0;
}

// Goes further than Fit: the window is sized to the content and that size also becomes its
// minimum, so the user cannot shrink it below the layout.
int32_t wxSizer::SetSizeHints(const rt::Ref<wxWindow>& window)
{
    if (::wxSizer* sizer = nativeSizer())
        sizer->SetSizeHints(windowOf(window));
    return 0;
}

int32_t wxSizer::SetVirtualSizeHints(const rt::Ref<wxWindow>& window)
{
    // What the toolkit's old virtual size hints became.
    if (::wxSizer* sizer = nativeSizer())
        sizer->FitInside(windowOf(window));
    return 0;
}

// A hidden item takes no room, but the others close the gap only at the next Layout. The answer
// tells whether the window was found, not whether it is visible; IsWindowShown tells that.
int32_t wxSizer::Show(const rt::Ref<wxWindow>& window, int32_t show, int32_t recursive)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Show(windowOf(window), truth(show), truth(recursive))) : 0;
}

int32_t wxSizer::ShowSizer(const rt::Ref<wxSizer>& nested, int32_t show, int32_t recursive)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Show(nativeOf(nested), truth(show), truth(recursive))) : 0;
}

int32_t wxSizer::ShowItem(int32_t index, int32_t show)
{
    ::wxSizer* sizer = nativeSizer();
    return sizer ? flag(sizer->Show(static_cast<size_t>(index), truth(show))) : 0;
}

// Box sizers.

rt::Ref<wxBoxSizer> wxBoxSizer::_create(void* ptr)
{
    return wrapNativeSizer<wxBoxSizer>(ptr);
}

rt::Ref<wxBoxSizer> wxBoxSizer::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxBoxSizer> wxBoxSizer::CreateBoxSizer(int32_t orientation)
{
    return rt::make<wxBoxSizer>()->Create(orientation);
}

rt::Ref<wxBoxSizer> wxBoxSizer::Create(int32_t orientation)
{
    sizerModuleInit();
    // Holds the wrapper while the native sizer is being built with a raw pointer to it, and then
    // serves as the result.
    rt::Ref<wxBoxSizer> self(this);
    wxSizerPtr = static_cast<::wxObject*>(new ZelBoxSizer(this, orientation));
    return self;
}

int32_t wxBoxSizer::GetOrientation()
{
    // The cast fails for a missing sizer or one that is no box. The 0 given then cannot be
    // mistaken for a direction, as wxHORIZONTAL is 4 and wxVERTICAL is 8.
    auto* sizer = dynamic_cast<::wxBoxSizer*>(nativeSizer());
    return sizer ? sizer->GetOrientation() : 0;
}

}  // namespace gui
