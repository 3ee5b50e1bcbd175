// List items and item attributes over the toolkit's records.

#include "gui/controls/wxListItem.h"

#include "gui/controls/ItemData.h"
#include "gui/core/WxString.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"

#include <wx/listbase.h>

namespace gui {

namespace {

int32_t flag(bool value) { return value ? 1 : 0; }

// The copy lives on the heap because the wrapper outlasts the item or attribute it came from;
// changing the result leaves that source as it was. The upcast is made while the type is still
// known, so the address handed on is that of the ::wxObject base.
rt::Ref<wxColour> colourCopy(const ::wxColour& colour)
{
    return wxColour::_create(static_cast<::wxObject*>(new ::wxColour(colour)));
}

rt::Ref<wxFont> fontCopy(const ::wxFont& font)
{
    return wxFont::_create(static_cast<::wxObject*>(new ::wxFont(font)));
}

// Null and a wrapper with no native colour both come out as wxNullColour, so setters can pass the
// result on unchecked. It is a reference into the wrapper's native object, so use it while the
// wrapper is alive.
const ::wxColour& colourOf(const rt::Ref<wxColour>& colour)
{
    ::wxColour* native = colour ? colour->native() : nullptr;
    return native ? *native : ::wxNullColour;
}

const ::wxFont& fontOf(const rt::Ref<wxFont>& font)
{
    ::wxFont* native = font ? font->native() : nullptr;
    return native ? *native : ::wxNullFont;
}

}  // namespace

// --- wxListItem -------------------------------------------------------------------

::wxListItem* wxListItem::native() const
{
    return nativeAs<::wxListItem>();
}

void wxListItem::Delete()
{
    // The native item goes first, since its data word is a bare pointer to the object heldData
    // keeps alive. The pointer is nulled before the base class's Delete runs, which therefore
    // finds no native object left.
    delete native();
    wxObjectPtr = nullptr;
    heldData.reset();
    wxObject::Delete();
}

rt::Ref<wxListItem> wxListItem::_create(void* ptr)
{
    return wrapNative<wxListItem>(ptr);
}

rt::Ref<wxListItem> wxListItem::CreateListItem()
{
    // Create returns a counted reference to the same wrapper, which keeps it alive once the
    // temporary from make is gone.
    return rt::make<wxListItem>()->Create();
}

rt::Ref<wxListItem> wxListItem::Create()
{
    // On a second call this frees the earlier native item, so fields set on it are lost; on a new
    // wrapper the pointer is null and delete does nothing.
    delete native();
    wxObjectPtr = static_cast<::wxObject*>(new ::wxListItem());
    return rt::Ref<wxListItem>(this);
}

int32_t wxListItem::Clear()
{
    // The native Clear zeroes the data word before the reference is dropped, so the item is never
    // left pointing at a released object.
    if (::wxListItem* item = native())
        item->Clear();
    heldData.reset();
    return 0;
}

int32_t wxListItem::GetAlign()
{
    ::wxListItem* item = native();
    return item ? static_cast<int32_t>(item->GetAlign()) : 0;
}

rt::Ref<wxListItemAttr> wxListItem::GetAttributes()
{
    ::wxListItem* item = native();
    if (!item || !item->GetAttributes())
        return {};
    // The item owns its attribute record and the wrapper's Delete frees whatever it holds, so the
    // wrapper gets a record of its own. Setting colours on the result does not change the item.
    return wxListItemAttr::_create(new ::wxItemAttr(*item->GetAttributes()));
}

rt::Ref<wxColour> wxListItem::GetBackgroundColour()
{
    ::wxListItem* item = native();
    return colourCopy(item ? item->GetBackgroundColour() : ::wxNullColour);
}

int32_t wxListItem::GetColumn()
{
    ::wxListItem* item = native();
    return item ? item->GetColumn() : 0;
}

rt::Ref<rt::Object> wxListItem::GetData()
{
    ::wxListItem* item = native();
    // The data word is read back as the object address that SetData stored.
    return item ? itemDataOf(reinterpret_cast<void*>(item->GetData())) : rt::Ref<rt::Object>();
}

rt::Ref<wxFont> wxListItem::GetFont()
{
    ::wxListItem* item = native();
    return fontCopy(item ? item->GetFont() : ::wxNullFont);
}

int32_t wxListItem::GetId()
{
    ::wxListItem* item = native();
    return item ? static_cast<int32_t>(item->GetId()) : 0;
}

int32_t wxListItem::GetImage()
{
    ::wxListItem* item = native();
    // Without a native item the answer is -1, no image, because 0 is a valid index: the first
    // image in the list.
    return item ? item->GetImage() : -1;
}

int32_t wxListItem::GetMask()
{
    ::wxListItem* item = native();
    return item ? static_cast<int32_t>(item->GetMask()) : 0;
}

int32_t wxListItem::GetState()
{
    ::wxListItem* item = native();
    // The toolkit returns the state bits masked by the state mask. After SetState(6) and then
    // SetStateMask(2), this gives 6 & 2 = 2.
    return item ? static_cast<int32_t>(item->GetState()) : 0;
}

rt::String wxListItem::GetText()
{
    ::wxListItem* item = native();
    return item ? fromWxString(item->GetText()) : rt::String();
}

rt::Ref<wxColour> wxListItem::GetTextColour()
{
    ::wxListItem* item = native();
    return colourCopy(item ? item->GetTextColour() : ::wxNullColour);
}

int32_t wxListItem::GetWidth()
{
    ::wxListItem* item = native();
    return item ? item->GetWidth() : 0;
}

int32_t wxListItem::HasAttributes()
{
    ::wxListItem* item = native();
    return flag(item && item->HasAttributes());
}

int32_t wxListItem::SetAlign(int32_t format)
{
    if (::wxListItem* item = native())
        item->SetAlign(static_cast<::wxListColumnFormat>(format));
    return 0;
}

int32_t wxListItem::SetBackgroundColour(const rt::Ref<wxColour>& colour)
{
    // Even a null colour makes the toolkit create the item's attribute record, so HasAttributes
    // gives 1 afterwards while the record's HasBackgroundColour gives 0.
    if (::wxListItem* item = native())
        item->SetBackgroundColour(colourOf(colour));
    return 0;
}

int32_t wxListItem::SetColumn(int32_t column)
{
    if (::wxListItem* item = native())
        item->SetColumn(column);
    return 0;
}

int32_t wxListItem::SetData(const rt::Ref<rt::Object>& data)
{
    if (::wxListItem* item = native()) {
        // The native item stores a bare address and counts nothing, so heldData holds the
        // reference that keeps the object alive. Without a native item nothing is stored or held.
        // Null data releases the previous object and sets the word to zero.
        heldData = data;
        item->SetData(static_cast<void*>(data.get()));
    }
    return 0;
}

int32_t wxListItem::SetFont(const rt::Ref<wxFont>& font)
{
    if (::wxListItem* item = native())
        item->SetFont(fontOf(font));
    return 0;
}

int32_t wxListItem::SetId(int32_t id)
{
    if (::wxListItem* item = native())
        item->SetId(id);
    return 0;
}

int32_t wxListItem::SetImage(int32_t image)
{
    if (::wxListItem* item = native())
        item->SetImage(image);
    return 0;
}

int32_t wxListItem::SetMask(int32_t mask)
{
    // This replaces the whole mask, whereas setters such as SetText and SetImage each add their
    // own bit to it. Calling it after them can therefore drop fields they had marked as valid.
    if (::wxListItem* item = native())
        item->SetMask(mask);
    return 0;
}

int32_t wxListItem::SetState(int32_t state)
{
    // The toolkit also adds these bits to the state mask, so a state that is being switched off
    // needs its bit named through SetStateMask.
    if (::wxListItem* item = native())
        item->SetState(state);
    return 0;
}

int32_t wxListItem::SetStateMask(int32_t mask)
{
    // Replaces the mask, including bits an earlier SetState added, so call it after SetState when
    // the exact mask matters.
    if (::wxListItem* item = native())
        item->SetStateMask(mask);
    return 0;
}

int32_t wxListItem::SetText(const rt::String& text)
{
    if (::wxListItem* item = native())
        item->SetText(toWxString(text));
    return 0;
}

int32_t wxListItem::SetTextColour(const rt::Ref<wxColour>& colour)
{
    if (::wxListItem* item = native())
        item->SetTextColour(colourOf(colour));
    return 0;
}

int32_t wxListItem::SetWidth(int32_t width)
{
    if (::wxListItem* item = native())
        item->SetWidth(width);
    return 0;
}

// --- wxListItemAttr ---------------------------------------------------------------

namespace {

::wxItemAttr* attrOf(const wxListItemAttr& wrapper)
{
    // ::wxItemAttr does not derive from ::wxObject, so the pointer is kept as a plain void* and
    // must have been stored from exactly this type.
    return static_cast<::wxItemAttr*>(wrapper.wxItemAttrPtr);
}

}  // namespace

void wxListItemAttr::Delete()
{
    delete attrOf(*this);
    // Nulling the pointer makes a second Delete harmless and lets the getters fall back to their
    // null values.
    wxItemAttrPtr = nullptr;
}

// The wrapper takes ownership of `ptr`, which Delete later frees, so it must be a heap
// ::wxItemAttr that nothing else deletes. Null gives a Null reference, not an empty wrapper.
rt::Ref<wxListItemAttr> wxListItemAttr::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<wxListItemAttr>();
    wrapper->wxItemAttrPtr = ptr;
    return wrapper;
}

rt::Ref<wxListItemAttr> wxListItemAttr::CreateItemAttr(const rt::Ref<wxColour>& text,
                                                       const rt::Ref<wxColour>& background,
                                                       const rt::Ref<wxFont>& font)
{
    return rt::make<wxListItemAttr>()->Create(text, background, font);
}

rt::Ref<wxListItemAttr> wxListItemAttr::Create(const rt::Ref<wxColour>& text,
                                               const rt::Ref<wxColour>& background,
                                               const rt::Ref<wxFont>& font)
{
    delete attrOf(*this);
    // Any argument may be Null: that property stays unset and its Has method gives 0.
    wxItemAttrPtr = new ::wxItemAttr(colourOf(text), colourOf(background), fontOf(font));
    return rt::Ref<wxListItemAttr>(this);
}

rt::Ref<wxColour> wxListItemAttr::GetBackgroundColour()
{
    ::wxItemAttr* attr = attrOf(*this);
    // An unset colour comes back as a copy of an invalid colour, so ask HasBackgroundColour to
    // tell the two cases apart.
    return colourCopy(attr ? attr->GetBackgroundColour() : ::wxNullColour);
}

rt::Ref<wxFont> wxListItemAttr::GetFont()
{
    ::wxItemAttr* attr = attrOf(*this);
    return fontCopy(attr ? attr->GetFont() : ::wxNullFont);
}

rt::Ref<wxColour> wxListItemAttr::GetTextColour()
{
    ::wxItemAttr* attr = attrOf(*this);
    return colourCopy(attr ? attr->GetTextColour() : ::wxNullColour);
}

int32_t wxListItemAttr::HasBackgroundColour()
{
    ::wxItemAttr* attr = attrOf(*this);
    return flag(attr && attr->HasBackgroundColour());
}

int32_t wxListItemAttr::HasFont()
{
    ::wxItemAttr* attr = attrOf(*this);
    return flag(attr && attr->HasFont());
}

int32_t wxListItemAttr::HasTextColour()
{
    ::wxItemAttr* attr = attrOf(*this);
    return flag(attr && attr->HasTextColour());
}

int32_t wxListItemAttr::SetBackgroundColour(const rt::Ref<wxColour>& colour)
{
    // Passing Null stores wxNullColour, which takes the colour off again.
    if (::wxItemAttr* attr = attrOf(*this))
        attr->SetBackgroundColour(colourOf(colour));
    return 0;
}

int32_t wxListItemAttr::SetFont(const rt::Ref<wxFont>& font)
{
    if (::wxItemAttr* attr = attrOf(*this))
        attr->SetFont(fontOf(font));
    return 0;
}

int32_t wxListItemAttr::SetTextColour(const rt::Ref<wxColour>& colour)
{
    if (::wxItemAttr* attr = attrOf(*this))
        attr->SetTextColour(colourOf(colour));
    return 0;
}

}  // namespace gui
