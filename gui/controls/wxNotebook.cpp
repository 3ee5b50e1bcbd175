// Book controls and notebooks over the toolkit's, with the native notebook
// and its resource handler.

#include "gui/controls/wxNotebook.h"

#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/xrc/xh_notbk.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/core/WxString.h"
#include "gui/core/wxColour.h"
#include "gui/drawing/wxImageList.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

int32_t flag(bool value) { return value ? 1 : 0; }

// Building takes two steps: the toolkit base starts empty and Create then makes the real window.
// The destructor unbinds at the start of teardown, before the base class begins taking the
// notebook apart.
class ZelNotebook : public ::wxNotebook {
public:
    ZelNotebook() = default;  // for resource files: bound once the handler made the wrapper
    // The window must exist before bindWrapper ties it to its wrapper. Binding and unbinding both
    // convert to ::wxObject* first, so the two calls name the object by the same address.
    ZelNotebook(rt::Object* wrapper, ::wxWindow* parent, int32_t id, int32_t x, int32_t y,
                int32_t width, int32_t height, long style)
    {
        Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), style, "notebook");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelNotebook() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxBookCtrlBase* bookOf(const wxBookCtrlBase& wrapper)
{
    // The native pointer is stored as ::wxObject*, so it is read back as that type and then cast
    // down with a check. The result is null when there is no native object or it is no book
    // control, and callers test for that.
    return dynamic_cast<::wxBookCtrlBase*>(wrapper.nativeAs<::wxObject>());
}

bool validPage(const ::wxBookCtrlBase& book, int32_t index)
{
    // With 3 pages, 0 to 2 pass while -1 and 3 fail; an empty book refuses every index. Methods
    // that address an existing page ask here first, so the toolkit does not see a bad index from
    // them.
    return index >= 0 && static_cast<size_t>(index) < book.GetPageCount();
}

::wxImageList* imageListOf(const rt::Ref<wxImageList>& list)
{
    // A Null reference becomes nullptr. AssignImageList refuses that, while SetImageList passes it
    // on.
    return list ? list->nativeAs<::wxImageList>() : nullptr;
}

}  // namespace

// --- wxBookCtrlBase ---------------------------------------------------------------

rt::Ref<wxBookCtrlBase> wxBookCtrlBase::_create(void* ptr)
{
    return wrapNative<wxBookCtrlBase>(ptr);
}

int32_t wxBookCtrlBase::AddPage(const rt::Ref<wxWindow>& page, const rt::String& text,
                                int32_t select, int32_t image)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    ::wxWindow* window = nativeOf(page);
    if (!book || !window)
        return 0;
    // A handler may drop the last outside reference to this wrapper; keep holds it until the
    // result has been computed.
    rt::Ref<wxBookCtrlBase> keep(this);  // a selection sends events
    // Just the low byte of select counts: 1 selects the new page, 256 (0x100) does not.
    return flag(book->AddPage(window, toWxString(text), (select & 0xFF) != 0, image));
}

// Unlike validPage, the check lets the index equal the page count, which appends. With 3 pages, 0
// to 3 are accepted and 4 answers 0.
int32_t wxBookCtrlBase::InsertPage(int32_t index, const rt::Ref<wxWindow>& page,
                                   const rt::String& text, int32_t select, int32_t image)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    ::wxWindow* window = nativeOf(page);
    // The toolkit asserts on an index past the end; that is its refusal.
    if (!book || !window || index < 0 || static_cast<size_t>(index) > book->GetPageCount())
        return 0;
    rt::Ref<wxBookCtrlBase> keep(this);
    return flag(book->InsertPage(index, window, toWxString(text), (select & 0xFF) != 0, image));
}

int32_t wxBookCtrlBase::AdvanceSelection(int32_t forward)
{
    // An empty book has no page to move to, so the toolkit is not called and no reference is
    // taken.
    if (::wxBookCtrlBase* book = bookOf(*this); book && book->GetPageCount() > 0) {
        rt::Ref<wxBookCtrlBase> keep(this);
        book->AdvanceSelection((forward & 0xFF) != 0);
    }
    return 0;
}

int32_t wxBookCtrlBase::AssignImageList(const rt::Ref<wxImageList>& images)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    ::wxImageList* native = imageListOf(images);
    // A Null list is refused here, so this call cannot take the book's present list away;
    // SetImageList passes a Null on for that.
    if (!book || !native)
        return 0;
    // Unbinding has to come before the hand-over. The book deletes an assigned list itself, and a
    // wrapper still bound to it would be left pointing at freed memory.
    unbindWrapper(static_cast<::wxObject*>(native));
    book->AssignImageList(native);
    return 0;
}

int32_t wxBookCtrlBase::DeleteAllPages()
{
    ::wxBookCtrlBase* book = bookOf(*this);
    return flag(book && book->DeleteAllPages());
}

int32_t wxBookCtrlBase::DeletePage(int32_t index)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    if (!book || !validPage(*book, index))
        return 0;
    // Deleting the shown page can move the selection to another one, and the handlers of that
    // change may release this wrapper.
    rt::Ref<wxBookCtrlBase> keep(this);
    return flag(book->DeletePage(index));
}

rt::Ref<wxWindow> wxBookCtrlBase::GetCurrentPage()
{
    ::wxBookCtrlBase* book = bookOf(*this);
    ::wxWindow* page = book ? book->GetCurrentPage() : nullptr;
    // The lookup goes by address, so the page is first converted to ::wxObject*, the pointer type
    // under which the native classes bind their wrappers.
    return wxWindow::_find(page ? static_cast<::wxObject*>(page) : nullptr);
}

rt::Ref<wxWindow> wxBookCtrlBase::GetPage(int32_t index)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    if (!book || !validPage(*book, index))
        return {};
    return wxWindow::_find(static_cast<::wxObject*>(book->GetPage(index)));
}

int32_t wxBookCtrlBase::GetPageCount()
{
    ::wxBookCtrlBase* book = bookOf(*this);
    return book ? static_cast<int32_t>(book->GetPageCount()) : 0;
}

int32_t wxBookCtrlBase::GetPageImage(int32_t index)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    // The answer -1 covers a missing book, a bad index and a page without an image alike.
    return book && validPage(*book, index) ? book->GetPageImage(index) : -1;
}

rt::String wxBookCtrlBase::GetPageText(int32_t index)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    return book && validPage(*book, index) ? fromWxString(book->GetPageText(index))
                                           : rt::String();
}

int32_t wxBookCtrlBase::GetSelection()
{
    ::wxBookCtrlBase* book = bookOf(*this);
    return book ? book->GetSelection() : -1;
}

int32_t wxBookCtrlBase::HitTest(int32_t x, int32_t y, int32_t& flags)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    if (!book)
        return -1;
    // The toolkit writes through a long*, which can be wider than int32_t, so a local receives the
    // flags and is narrowed afterwards. Without a native book the method has already returned and
    // the caller's flags keep their old value.
    long nativeFlags = 0;
    const int page = book->HitTest(::wxPoint(x, y), &nativeFlags);
    flags = static_cast<int32_t>(nativeFlags);
    return page;
}

int32_t wxBookCtrlBase::RemovePage(int32_t index)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    if (!book || !validPage(*book, index))
        return 0;
    rt::Ref<wxBookCtrlBase> keep(this);
    return flag(book->RemovePage(index));
}

int32_t wxBookCtrlBase::SetImageList(const rt::Ref<wxImageList>& images)
{
    // The book does not own this list, so whoever made it must keep it alive while the book uses
    // it.
    if (::wxBookCtrlBase* book = bookOf(*this))
        book->SetImageList(imageListOf(images));
    return 0;
}

int32_t wxBookCtrlBase::SetPageSize(int32_t width, int32_t height)
{
    if (::wxBookCtrlBase* book = bookOf(*this))
        book->SetPageSize(::wxSize(width, height));
    return 0;
}

int32_t wxBookCtrlBase::SetPageImage(int32_t index, int32_t image)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    // The tests run left to right, so the toolkit is reached with an existing page or not at all;
    // every refusal gives 0.
    return flag(book && validPage(*book, index) && book->SetPageImage(index, image));
}

int32_t wxBookCtrlBase::SetPageText(int32_t index, const rt::String& text)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    return flag(book && validPage(*book, index) && book->SetPageText(index, toWxString(text)));
}

int32_t wxBookCtrlBase::SetSelection(int32_t index)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    if (!book)
        return -1;
    // A bad index changes nothing and answers the current selection. With page 1 of 3 shown,
    // SetSelection(7) returns 1 and stays, and SetSelection(2) also returns 1 but moves. The
    // result alone does not tell whether the page changed.
    if (!validPage(*book, index))
        return book->GetSelection();
    rt::Ref<wxBookCtrlBase> keep(this);  // the page-change handlers run inside
    return book->SetSelection(index);
}

// Follows the same index rules as SetSelection, but no page-change handlers run, so no extra
// reference is held.
int32_t wxBookCtrlBase::ChangeSelection(int32_t index)
{
    ::wxBookCtrlBase* book = bookOf(*this);
    if (!book)
        return -1;
    if (!validPage(*book, index))
        return book->GetSelection();
    return book->ChangeSelection(index);
}

// --- wxNotebook -------------------------------------------------------------------

rt::Ref<wxNotebook> wxNotebook::_create(void* ptr)
{
    return wrapNative<wxNotebook>(ptr);
}

rt::Ref<wxNotebook> wxNotebook::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxNotebook> wxNotebook::CreateNotebook(const rt::Ref<wxWindow>& parent, int32_t id,
                                               int32_t x, int32_t y, int32_t width,
                                               int32_t height, int32_t style)
{
    return rt::make<wxNotebook>()->Create(parent, id, x, y, width, height, style);
}

rt::Ref<wxNotebook> wxNotebook::Create(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                       int32_t y, int32_t width, int32_t height, int32_t style)
{
    wxNotebookModuleInit();
    // Taken before the native notebook is built: binding creates and drops references to this
    // wrapper, and without self a caller holding none could see it destroyed midway.
    rt::Ref<wxNotebook> self(this);
    auto* native = new ZelNotebook(this, nativeOf(parent), id, x, y, width, height,
                                   nativeStyle(style));
    // Must be set before OnInit, so that code run from there can already reach the native notebook
    // through this wrapper.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxNotebook::GetRowCount()
{
    // The row count belongs to the notebook class and not to the book base, so bookOf is not
    // enough here.
    auto* book = dynamic_cast<::wxNotebook*>(nativeAs<::wxObject>());
    return book ? book->GetRowCount() : 0;
}

rt::Ref<wxColour> wxNotebook::GetThemeBackgroundColour()
{
    auto* book = dynamic_cast<::wxNotebook*>(nativeAs<::wxObject>());
    const ::wxColour colour = book ? book->GetThemeBackgroundColour() : ::wxNullColour;
    // The colour is a local value, so the wrapper gets a heap copy that outlives this call.
    // Without a native notebook that copy is of the toolkit's null colour, and the caller still
    // gets a wrapper.
    return wxColour::_create(static_cast<::wxObject*>(new ::wxColour(colour)));
}

int32_t wxNotebook::SetPadding(int32_t width, int32_t height)
{
    if (auto* book = dynamic_cast<::wxNotebook*>(nativeAs<::wxObject>()))
        book->SetPadding(::wxSize(width, height));
    return 0;
}

// --- resource files ---------------------------------------------------------------

namespace {

// The handler also meets its "notebookpage" nodes, which return the page's own
// window: only the notebook itself gets our class and a new wrapper.
class ZelNotebookXmlHandler
    : public ControlXmlHandler<::wxNotebookXmlHandler, ZelNotebook, &wxNotebook::_xrcNew> {
public:
    ZelNotebookXmlHandler() : ControlXmlHandler("wxNotebook") {}
    ::wxObject* DoCreateResource() override
    {
        // A page node needs an object or object_ref child to supply its window. The check comes
        // first, so a page with neither is logged and yields null without reaching the shared
        // handler.
        if (m_class == "notebookpage" && !GetParamNode("object") && !GetParamNode("object_ref")) {
            wxLogError("Error in resource: no control within notebook's <page> tag.");
            return nullptr;
        }
        return ControlXmlHandler::DoCreateResource();
    }
};

}  // namespace

// The resource system owns the handler from here on and deletes it. InsertHandler puts it at the
// front of the list, so it is asked before handlers registered earlier.
void addNotebookXmlHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelNotebookXmlHandler);
}

}  // namespace gui
