// Image lists over registered native lists.

#include "gui/drawing/wxImageList.h"

#include "gui/core/Registry.h"
#include "gui/drawing/DCHolder.h"
#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/drawing/wxDC.h"
#include "gui/drawing/wxIcon.h"

#include <wx/icon.h>
#include <wx/imaglist.h>
#include <wx/log.h>

namespace gui {

using namespace drawing;

namespace {

// Binds itself to its wrapper on construction and unbinds on destruction, so the binding lasts as
// long as the native list, whoever deletes it.
class ZelImageList : public ::wxImageList {
public:
    ZelImageList(rt::Object* wrapper, int width, int height, bool mask, int initialCount)
        : ::wxImageList(width, height, mask, initialCount)
    {
        // Both calls pass the ::wxObject* address, so the destructor unbinds the same key that was
        // bound here.
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelImageList() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxImageList* listOf(const wxImageList& wrapper)
{
    // Callers test the result for null, because Delete clears the pointer while the wrapper may
    // still be in use.
    return wrapper.nativeAs<::wxImageList>();
}

// The toolkit asserts on an index outside the list.
::wxImageList* listWith(const wxImageList& wrapper, int32_t index)
{
    ::wxImageList* list = listOf(wrapper);
    // With three images, indices 0 to 2 give the list, while -1 and 3 give null, which callers
    // treat like a missing list.
    return list && index >= 0 && index < list->GetImageCount() ? list : nullptr;
}

// A null reference, a wrapper without a native bitmap and a bitmap without data all come back as
// null, so callers need one test.
const ::wxBitmap* okBitmap(const rt::Ref<wxBitmap>& bitmap)
{
    const ::wxBitmap* native = bitmap ? bitmap->native() : nullptr;
    return native && native->IsOk() ? native : nullptr;
}

const ::wxIcon* okIcon(const rt::Ref<wxIcon>& icon)
{
    const ::wxIcon* native = icon ? icon->nativeIcon() : nullptr;
    return native && native->IsOk() ? native : nullptr;
}

// Returns a reference to the mask's own bitmap or to the toolkit's global null bitmap. Nothing is
// copied, so use it only while the mask wrapper keeps its bitmap.
const ::wxBitmap& maskOf(const rt::Ref<wxBitmap>& mask)
{
    const ::wxBitmap* native = okBitmap(mask);
    return native ? *native : ::wxNullBitmap;
}

const char* const kAddFailed = "Couldn't add an image to the image list.";

}  // namespace

// The pointer is cleared first, so the base Delete finds no native list to act on.
void wxImageList::Delete()
{
    wxObjectPtr = nullptr;
    wxObject::Delete();
}

rt::Ref<wxImageList> wxImageList::_create(void* ptr)
{
    return wrapNative<wxImageList>(ptr);
}

rt::Ref<wxImageList> wxImageList::CreateImageList(int32_t width, int32_t height, int32_t mask,
                                                  int32_t initialCount)
{
    return rt::make<wxImageList>()->Create(width, height, mask, initialCount);
}

rt::Ref<wxImageList> wxImageList::Create(int32_t width, int32_t height, int32_t mask,
                                         int32_t initialCount)
{
    // The pointer is stored as a ::wxObject* address, the same form the constructor binds.
    wxObjectPtr = static_cast<::wxObject*>(
        new ZelImageList(this, width, height, truth(mask), initialCount));
    return rt::Ref<wxImageList>(this);
}

// Reports failure through -1 alone. Unlike AddWithColourMask and AddIcon, it logs nothing itself.
int32_t wxImageList::Add(const rt::Ref<wxBitmap>& bitmap, const rt::Ref<wxBitmap>& mask)
{
    ::wxImageList* list = listOf(*this);
    const ::wxBitmap* native = okBitmap(bitmap);
    if (!list || !native)
        return -1;
    return list->Add(*native, maskOf(mask));
}

int32_t wxImageList::AddWithColourMask(const rt::Ref<wxBitmap>& bitmap,
                                       const rt::Ref<wxColour>& maskColour)
{
    ::wxImageList* list = listOf(*this);
    const ::wxBitmap* native = okBitmap(bitmap);
    // A missing list or unusable bitmap becomes -1 here, so it reaches the same log message as a
    // refusal by the toolkit.
    const int index = list && native ? list->Add(*native, colourOf(maskColour)) : -1;
    if (index < 0) {
        wxLogError("%s", kAddFailed);
    }
    return index;
}

int32_t wxImageList::AddIcon(const rt::Ref<wxIcon>& icon)
{
    ::wxImageList* list = listOf(*this);
    const ::wxIcon* native = okIcon(icon);
    const int index = list && native ? list->Add(*native) : -1;
    if (index < 0) {
        wxLogError("%s", kAddFailed);
    }
    return index;
}

int32_t wxImageList::Draw(int32_t index, const rt::Ref<wxDC>& dc, int32_t x, int32_t y,
                          int32_t flags, int32_t solidBackground)
{
    ::wxImageList* list = listWith(*this, index);
    ::wxDC* native = dcOf(dc.get());
    // The drawing call comes last in the chain, so it runs only with a valid index and a native
    // device context.
    return flag(list && native && list->Draw(index, *native, x, y, flags, truth(solidBackground)));
}

// An index outside the list gives a wrapper over a bitmap without data, not the null object.
// Callers have to test the bitmap itself.
rt::Ref<wxBitmap> wxImageList::GetBitmap(int32_t index)
{
    ::wxImageList* list = listWith(*this, index);
    return wxBitmap::_create(heapCopy(list ? list->GetBitmap(index) : ::wxBitmap()));
}

rt::Ref<wxIcon> wxImageList::GetIcon(int32_t index)
{
    ::wxImageList* list = listWith(*this, index);
    // The icon is copied to the heap because the toolkit returns it by value and the wrapper needs
    // an address that stays valid.
    return wxIcon::_create(heapCopy(list ? list->GetIcon(index) : ::wxIcon()));
}

int32_t wxImageList::GetImageCount()
{
    ::wxImageList* list = listOf(*this);
    return list ? list->GetImageCount() : 0;
}

int32_t wxImageList::GetSize(int32_t index, int32_t& width, int32_t& height)
{
    ::wxImageList* list = listOf(*this);
    // The locals take the toolkit's output, so the caller's width and height stay untouched when
    // the answer is 0.
    int w = 0, h = 0;
    if (!list || !list->GetSize(index, w, h))
        return 0;
    width = w;
    height = h;
    return 1;
}

// -1 is refused like other indices outside the list. Emptying the list goes through RemoveAll.
int32_t wxImageList::Remove(int32_t index)
{
    ::wxImageList* list = listWith(*this, index);
    return flag(list && list->Remove(index));
}

int32_t wxImageList::RemoveAll()
{
    ::wxImageList* list = listOf(*this);
    return flag(list && list->RemoveAll());
}

// Changes an existing image only: with three images, index 3 answers 0 instead of appending.
int32_t wxImageList::Replace(int32_t index, const rt::Ref<wxBitmap>& bitmap,
                             const rt::Ref<wxBitmap>& mask)
{
    ::wxImageList* list = listWith(*this, index);
    const ::wxBitmap* native = okBitmap(bitmap);
    return flag(list && native && list->Replace(index, *native, maskOf(mask)));
}

int32_t wxImageList::ReplaceIcon(int32_t index, const rt::Ref<wxIcon>& icon)
{
    ::wxImageList* list = listWith(*this, index);
    const ::wxIcon* native = okIcon(icon);
    return flag(list && native && list->Replace(index, *native));
}

}  // namespace gui
