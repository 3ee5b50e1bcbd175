// Text controls, text attributes and URL events over the toolkit's, with the
// native text control and its resource handler.

#include "gui/controls/wxTextCtrl.h"

#include <wx/textctrl.h>
#include <wx/validate.h>
#include <wx/xrc/xh_text.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/WxString.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"
#include "gui/core/wxMouseEvent.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/wxValidator.h"

namespace gui {

namespace {

// The wrapper interface reports truth values as int32_t, so tests go through here to give exactly
// 1 or 0.
int32_t flag(bool value) { return value ? 1 : 0; }

// Native text control tied to its wrapper, built in the same two ways as the static text: created
// and bound at once, or left unbound for the resource handler. It also relaxes the toolkit's check
// on Enter handlers.
class ZelTextCtrl : public ::wxTextCtrl {
public:
    ZelTextCtrl() = default;  // for resource files: bound once the handler made the wrapper
    ZelTextCtrl(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& text,
                int32_t x, int32_t y, int32_t width, int32_t height, long style,
                const ::wxValidator* validator)
    {
        // A null validator becomes the toolkit's default object, because Create takes a reference.
        // The control clones what it is given, so the pointer is needed only during this call.
        Create(parent, id, text, ::wxPoint(x, y), ::wxSize(width, height), style,
               validator ? *validator : ::wxDefaultValidator, "text");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelTextCtrl() override { unbindWrapper(static_cast<::wxObject*>(this)); }

    // An Enter handler on a control without the Enter style is never called;
    // the toolkit would assert on the connection itself.
    bool OnDynamicBind(::wxDynamicEventTableEntry& entry) override
    {
        // Only an Enter handler on a control without the style takes this branch. It calls the
        // base above wxTextCtrl, which skips the assertion but still records the handler; other
        // bindings go through wxTextCtrl as usual.
        if (entry.m_eventType == wxEVT_TEXT_ENTER && !HasFlag(wxTE_PROCESS_ENTER))
            return ::wxControl::OnDynamicBind(entry);
        return ::wxTextCtrl::OnDynamicBind(entry);
    }
};

::wxTextCtrl* textOf(const wxTextCtrl& wrapper)
{
    // Null when the native is missing or is not a text control. Every wxTextCtrl method below
    // relies on this instead of keeping a typed pointer.
    return dynamic_cast<::wxTextCtrl*>(wrapper.nativeAs<::wxObject>());
}

::wxTextAttr* attrOf(const wxTextAttr& wrapper)
{
    // The field is a void pointer, so this cast is unchecked: only a pointer that began as a
    // wxTextAttr may be stored there. Null stays null.
    return static_cast<::wxTextAttr*>(wrapper.wxTextAttrPtr);
}

::wxTextAttr* attrOf(const rt::Ref<wxTextAttr>& wrapper)
{
    // Folds two cases into one null: a Null wrapper and a wrapper whose native attribute was
    // deleted or never made.
    return wrapper ? attrOf(*wrapper) : nullptr;
}

// Returns a reference to the wrapper's own colour or to the toolkit's shared null colour, without
// copying. Use it at once, while the wrapper still holds the native.
const ::wxColour& colourOf(const rt::Ref<wxColour>& colour)
{
    ::wxColour* native = colour ? colour->native() : nullptr;
    return native ? *native : ::wxNullColour;
}

// Same rule as colourOf: a Null font, or one without a native, becomes wxNullFont, so callers
// always have something to pass by reference.
const ::wxFont& fontOf(const rt::Ref<wxFont>& font)
{
    ::wxFont* native = font ? font->native() : nullptr;
    return native ? *native : ::wxNullFont;
}

// The heap copy passes to the new wrapper, whose Delete frees it. Changing the result therefore
// does not touch the control it was read from.
rt::Ref<wxTextAttr> attrCopy(const ::wxTextAttr& attr)
{
    return wxTextAttr::_create(new ::wxTextAttr(attr));
}

}  // namespace

// --- wxTextCtrl -------------------------------------------------------------------

rt::Ref<wxTextCtrl> wxTextCtrl::_create(void* ptr)
{
    return wrapNative<wxTextCtrl>(ptr);
}

rt::Ref<wxTextCtrl> wxTextCtrl::_xrcNew(void* ptr)
{
    // Same wrapping as _create, under the name given to ControlXmlHandler at the end of the file.
    return _create(ptr);
}

rt::Ref<wxTextCtrl> wxTextCtrl::CreateTextCtrl(const rt::Ref<wxWindow>& parent, int32_t id,
                                               const rt::String& text, int32_t x, int32_t y,
                                               int32_t width, int32_t height, int32_t style,
                                               const rt::Ref<wxValidator>& validator)
{
    return rt::make<wxTextCtrl>()->Create(parent, id, text, x, y, width, height, style,
                                          validator);
}

rt::Ref<wxTextCtrl> wxTextCtrl::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                       const rt::String& text, int32_t x, int32_t y,
                                       int32_t width, int32_t height, int32_t style,
                                       const rt::Ref<wxValidator>& validator)
{
    // Runs before the native control is constructed.
    textCtrlModuleInit();
    // Keeps the wrapper referenced while the native is built and OnInit runs, then is returned.
    rt::Ref<wxTextCtrl> self(this);
    const ::wxValidator* nativeValidator = nullptr;
    if (validator) {
        _validator = validator;
        // Borrowed from the validator's wrapper, which keeps its own native; the control ends up
        // with a clone.
        nativeValidator = validator->nativeValidator();
    }
    auto* native = new ZelTextCtrl(this, nativeOf(parent), id, toWxString(text), x, y, width,
                                   height, nativeStyle(style), nativeValidator);
    // Set before OnInit, because each method finds the control through this pointer.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

// Defines a method that forwards to the toolkit's method of the same name. It returns 0 whether or
// not a control was there, so the result says nothing about success.
#define KESTRUNE_TEXT_ACTION(Name)                  \
    int32_t wxTextCtrl::Name()                      \
    {                                               \
        if (::wxTextCtrl* text = textOf(*this))     \
            text->Name();                           \
        return 0;                                   \
    }
// Defines a yes/no query. The null test comes first, so without a control each query gives 0;
// IsEmpty then answers 0 as well, which does not mean that there is text.
#define KESTRUNE_TEXT_TEST(Name)                    \
    int32_t wxTextCtrl::Name()                      \
    {                                               \
        ::wxTextCtrl* text = textOf(*this);         \
        return flag(text && text->Name());          \
    }

// Each name must match a toolkit method callable without arguments, since the macro uses it for
// both the wrapper method and the call.
KESTRUNE_TEXT_ACTION(Clear)
KESTRUNE_TEXT_ACTION(Copy)
KESTRUNE_TEXT_ACTION(Cut)
KESTRUNE_TEXT_ACTION(DiscardEdits)
KESTRUNE_TEXT_ACTION(MarkDirty)
KESTRUNE_TEXT_ACTION(Paste)
KESTRUNE_TEXT_ACTION(Redo)
KESTRUNE_TEXT_ACTION(SetInsertionPointEnd)
KESTRUNE_TEXT_ACTION(Undo)
KESTRUNE_TEXT_TEST(CanCopy)
KESTRUNE_TEXT_TEST(CanCut)
KESTRUNE_TEXT_TEST(CanPaste)
KESTRUNE_TEXT_TEST(CanRedo)
KESTRUNE_TEXT_TEST(CanUndo)
KESTRUNE_TEXT_TEST(IsEditable)
KESTRUNE_TEXT_TEST(IsEmpty)
KESTRUNE_TEXT_TEST(IsModified)

#undef KESTRUNE_TEXT_ACTION
#undef KESTRUNE_TEXT_TEST

int32_t wxTextCtrl::AppendText(const rt::String& value)
{
    if (::wxTextCtrl* text = textOf(*this))
        text->AppendText(toWxString(value));
    return 0;
}

int32_t wxTextCtrl::EmulateKeyPress(const rt::Ref<wxKeyEvent>& event)
{
    ::wxTextCtrl* text = textOf(*this);
    auto* key = event ? event->nativeAs<::wxKeyEvent>() : nullptr;
    // The order matters: control and key are both tested before the key is dereferenced. A missing
    // one counts as a key that typed nothing.
    return flag(text && key && text->EmulateKeyPress(*key));
}

rt::Ref<wxTextAttr> wxTextCtrl::GetDefaultStyle()
{
    ::wxTextCtrl* text = textOf(*this);
    // Without a control the copy is of a blank attribute, so the caller gets a usable object in
    // both cases. Editing it has no effect on the control until it is passed to SetDefaultStyle.
    return attrCopy(text ? text->GetDefaultStyle() : ::wxTextAttr());
}

int32_t wxTextCtrl::GetInsertionPoint()
{
    ::wxTextCtrl* text = textOf(*this);
    // Narrowed from the toolkit's long. Without a control the result is 0, the same as a caret at
    // the very start.
    return text ? static_cast<int32_t>(text->GetInsertionPoint()) : 0;
}

int32_t wxTextCtrl::GetLastPosition()
{
    ::wxTextCtrl* text = textOf(*this);
    return text ? static_cast<int32_t>(text->GetLastPosition()) : 0;
}

int32_t wxTextCtrl::GetLineLength(int32_t line)
{
    ::wxTextCtrl* text = textOf(*this);
    // The -1 for a missing control matches what the toolkit gives for a line that does not exist,
    // so callers need one test for both.
    return text ? text->GetLineLength(line) : -1;
}

rt::String wxTextCtrl::GetLineText(int32_t line)
{
    ::wxTextCtrl* text = textOf(*this);
    return text ? fromWxString(text->GetLineText(line)) : rt::String();
}

int32_t wxTextCtrl::GetNumberOfLines()
{
    ::wxTextCtrl* text = textOf(*this);
    return text ? text->GetNumberOfLines() : 0;
}

rt::String wxTextCtrl::GetRange(int32_t from, int32_t to)
{
    ::wxTextCtrl* text = textOf(*this);
    // The range runs from the first position up to but not including the last: 2 to 5 in "abcdef"
    // gives "cde".
    return text ? fromWxString(text->GetRange(from, to)) : rt::String();
}

int32_t wxTextCtrl::GetSelection(int32_t& from, int32_t& to)
{
    // Without a control the caller's from and to keep their old values, and the returned 0 does
    // not reveal it, so callers should initialise both.
    if (::wxTextCtrl* text = textOf(*this)) {
        // The toolkit writes through long pointers, and long can be wider than int32_t, so the
        // values land in locals first and are then narrowed. With no selection both equal the
        // insertion point.
        long start = 0;
        long end = 0;
        text->GetSelection(&start, &end);
        from = static_cast<int32_t>(start);
        to = static_cast<int32_t>(end);
    }
    return 0;
}

rt::String wxTextCtrl::GetStringSelection()
{
    ::wxTextCtrl* text = textOf(*this);
    return text ? fromWxString(text->GetStringSelection()) : rt::String();
}

rt::Ref<wxTextAttr> wxTextCtrl::GetStyle(int32_t position)
{
    ::wxTextAttr style;
    // GetStyle can fail for a bad position or where styles are not supported. Resetting the
    // attribute then drops anything a failed call left in it, so the caller gets a plain default.
    if (::wxTextCtrl* text = textOf(*this); !text || !text->GetStyle(position, style))
        style = ::wxTextAttr();
    return attrCopy(style);
}

rt::String wxTextCtrl::GetValue()
{
    ::wxTextCtrl* text = textOf(*this);
    return text ? fromWxString(text->GetValue()) : rt::String();
}

int32_t wxTextCtrl::HitTest(int32_t x, int32_t y, int32_t& column, int32_t& row)
{
    ::wxTextCtrl* text = textOf(*this);
    // Leaves column and row as the caller set them.
    if (!text)
        return 0;
    // Starting from zero gives column and row defined values even if the toolkit finds no text at
    // the point and leaves these alone.
    long col = 0;
    long line = 0;
    const ::wxTextCtrlHitTestResult result = text->HitTest(::wxPoint(x, y), &col, &line);
    column = static_cast<int32_t>(col);
    row = static_cast<int32_t>(line);
    // The toolkit's own result number, passed on without translation. Callers should look at it
    // before using column and row, which are written for every result.
    return static_cast<int32_t>(result);
}

int32_t wxTextCtrl::IsMultiLine()
{
    ::wxTextCtrl* text = textOf(*this);
    return flag(text && text->IsMultiLine());
}

int32_t wxTextCtrl::IsSingleLine()
{
    ::wxTextCtrl* text = textOf(*this);
    return flag(text && text->IsSingleLine());
}

int32_t wxTextCtrl::LoadFile(const rt::String& file, int32_t fileType)
{
    ::wxTextCtrl* text = textOf(*this);
    // The file type goes to the toolkit unchanged; a missing control reports 0, like a failed
    // load.
    return flag(text && text->LoadFile(toWxString(file), fileType));
}

int32_t wxTextCtrl::PositionToXY(int32_t position, int32_t& x, int32_t& y)
{
    ::wxTextCtrl* text = textOf(*this);
    long column = 0;
    long line = 0;
    // On failure x and y stay untouched, unlike in HitTest, and the 0 tells the caller not to read
    // them.
    if (!text || !text->PositionToXY(position, &column, &line))
        return 0;
    // x is the column and y the line, both counted from zero. In "ab", line break, "cd", with the
    // break counted as one position, position 4 gives x 1 and y 1.
    x = static_cast<int32_t>(column);
    y = static_cast<int32_t>(line);
    return 1;
}

int32_t wxTextCtrl::Remove(int32_t from, int32_t to)
{
    if (::wxTextCtrl* text = textOf(*this))
        text->Remove(from, to);
    return 0;
}

int32_t wxTextCtrl::Replace(int32_t from, int32_t to, const rt::String& value)
{
    // The end position is not part of the range: replacing 1 to 3 in "abcd" with "X" gives "aXd".
    if (::wxTextCtrl* text = textOf(*this))
        text->Replace(from, to, toWxString(value));
    return 0;
}

int32_t wxTextCtrl::SaveFile(const rt::String& file, int32_t fileType)
{
    ::wxTextCtrl* text = textOf(*this);
    return flag(text && text->SaveFile(toWxString(file), fileType));
}

int32_t wxTextCtrl::SetDefaultStyle(const rt::Ref<wxTextAttr>& style)
{
    ::wxTextCtrl* text = textOf(*this);
    ::wxTextAttr* attr = attrOf(style);
    // Gives 0 for a missing control, a Null style or a style without a native, as well as when the
    // toolkit refuses the style.
    return flag(text && attr && text->SetDefaultStyle(*attr));
}

int32_t wxTextCtrl::SetEditable(int32_t editable)
{
    // Only the low byte of the argument counts as the truth value: 1 enables editing, while 256
    // has a zero low byte and disables it.
    if (::wxTextCtrl* text = textOf(*this))
        text->SetEditable((editable & 0xFF) != 0);
    return 0;
}

int32_t wxTextCtrl::SetInsertionPoint(int32_t position)
{
    if (::wxTextCtrl* text = textOf(*this))
        text->SetInsertionPoint(position);
    return 0;
}

int32_t wxTextCtrl::SetMaxLength(int32_t length)
{
    // Going through uint32_t first keeps a negative length within 32 bits: -1 becomes 4294967295.
    // Converted directly, it would be sign-extended to a far larger number where long has 64 bits.
    if (::wxTextCtrl* text = textOf(*this))
        text->SetMaxLength(static_cast<unsigned long>(static_cast<uint32_t>(length)));
    return 0;
}

int32_t wxTextCtrl::SetModified(int32_t modified)
{
    // Reads the low byte only, as SetEditable does.
    if (::wxTextCtrl* text = textOf(*this))
        text->SetModified((modified & 0xFF) != 0);
    return 0;
}

int32_t wxTextCtrl::SetSelection(int32_t from, int32_t to)
{
    if (::wxTextCtrl* text = textOf(*this))
        text->SetSelection(from, to);
    return 0;
}

int32_t wxTextCtrl::SetStyle(int32_t from, int32_t to, const rt::Ref<wxTextAttr>& style)
{
    // The style is tested before it is dereferenced; a Null style leaves the range as it was.
    if (::wxTextCtrl* text = textOf(*this); text && attrOf(style))
        text->SetStyle(from, to, *attrOf(style));
    return 0;
}

int32_t wxTextCtrl::ChangeValue(const rt::String& value)
{
    if (::wxTextCtrl* text = textOf(*this))
        text->ChangeValue(toWxString(value));
    return 0;
}

int32_t wxTextCtrl::ShowPosition(int32_t position)
{
    if (::wxTextCtrl* text = textOf(*this))
        text->ShowPosition(position);
    return 0;
}

int32_t wxTextCtrl::WriteText(const rt::String& value)
{
    // A text-updated handler can drop the last outside reference to this wrapper, so one is held
    // until the call returns. The native pointer is not used after WriteText.
    if (::wxTextCtrl* text = textOf(*this)) {
        rt::Ref<wxTextCtrl> keep(this);  // the text-updated handlers run inside
        text->WriteText(toWxString(value));
    }
    return 0;
}

int32_t wxTextCtrl::XYToPosition(int32_t x, int32_t y)
{
    ::wxTextCtrl* text = textOf(*this);
    // Takes column then line, the reverse of PositionToXY. The -1 for a missing control is also
    // the toolkit's answer for coordinates outside the text.
    return text ? static_cast<int32_t>(text->XYToPosition(x, y)) : -1;
}

// --- wxTextAttr -------------------------------------------------------------------

void wxTextAttr::Delete()
{
    // The cast back to the real type is needed because deleting through a void pointer is
    // undefined.
    delete attrOf(*this);
    // Clearing the pointer makes a second Delete harmless and sends later calls down their
    // no-attribute paths.
    wxTextAttrPtr = nullptr;
}

rt::Ref<wxTextAttr> wxTextAttr::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<wxTextAttr>();
    // The pointer must come from new, as in attrCopy, because Delete will delete it.
    wrapper->wxTextAttrPtr = ptr;
    return wrapper;
}

rt::Ref<wxTextAttr> wxTextAttr::CreateTextAttr(const rt::Ref<wxColour>& text,
                                               const rt::Ref<wxColour>& background,
                                               const rt::Ref<wxFont>& font, int32_t alignment)
{
    return rt::make<wxTextAttr>()->Create(text, background, font, alignment);
}

rt::Ref<wxTextAttr> wxTextAttr::Create(const rt::Ref<wxColour>& text,
                                       const rt::Ref<wxColour>& background,
                                       const rt::Ref<wxFont>& font, int32_t alignment)
{
    // Create may be called again on the same wrapper: the old attribute is freed before the new
    // one takes its place. On a first call this deletes null, which does nothing.
    delete attrOf(*this);
    wxTextAttrPtr = new ::wxTextAttr(colourOf(text), colourOf(background), fontOf(font),
                                     static_cast<::wxTextAttrAlignment>(alignment));
    return rt::Ref<wxTextAttr>(this);
}

// Defines a numeric getter. The cast brings the toolkit's enum and long results to int32_t, and a
// wrapper without a native attribute gives 0.
#define KESTRUNE_ATTR_INT(Name)                                          \
    int32_t wxTextAttr::Name()                                           \
    {                                                                    \
        ::wxTextAttr* attr = attrOf(*this);                              \
        return attr ? static_cast<int32_t>(attr->Name()) : 0;            \
    }
// Defines a presence test that gives 0 when the native attribute is missing.
#define KESTRUNE_ATTR_TEST(Name)                                         \
    int32_t wxTextAttr::Name()                                           \
    {                                                                    \
        ::wxTextAttr* attr = attrOf(*this);                              \
        return flag(attr && attr->Name());                               \
    }

// The numeric getters alone cannot tell an unset value from a real 0; the matching Has test can.
KESTRUNE_ATTR_INT(GetAlignment)
KESTRUNE_ATTR_INT(GetLeftIndent)
KESTRUNE_ATTR_INT(GetLeftSubIndent)
KESTRUNE_ATTR_INT(GetRightIndent)
KESTRUNE_ATTR_INT(GetFlags)
KESTRUNE_ATTR_TEST(HasAlignment)
KESTRUNE_ATTR_TEST(HasBackgroundColour)
KESTRUNE_ATTR_TEST(HasFont)
KESTRUNE_ATTR_TEST(HasLeftIndent)
KESTRUNE_ATTR_TEST(HasRightIndent)
KESTRUNE_ATTR_TEST(HasTabs)
KESTRUNE_ATTR_TEST(HasTextColour)
KESTRUNE_ATTR_TEST(IsDefault)

#undef KESTRUNE_ATTR_INT
#undef KESTRUNE_ATTR_TEST

rt::Ref<wxColour> wxTextAttr::GetBackgroundColour()
{
    ::wxTextAttr* attr = attrOf(*this);
    const ::wxColour colour = attr ? attr->GetBackgroundColour() : ::wxNullColour;
    // The wrapper gets a colour of its own, so later changes to the attribute do not show in it.
    // An unset colour is passed on as an invalid native colour, not as a null pointer, so callers
    // should check validity.
    return wxColour::_create(static_cast<::wxObject*>(new ::wxColour(colour)));
}

rt::Ref<wxColour> wxTextAttr::GetTextColour()
{
    ::wxTextAttr* attr = attrOf(*this);
    const ::wxColour colour = attr ? attr->GetTextColour() : ::wxNullColour;
    // A separate copy for the new wrapper, with the same handling of an unset colour as in
    // GetBackgroundColour.
    return wxColour::_create(static_cast<::wxObject*>(new ::wxColour(colour)));
}

rt::Ref<wxFont> wxTextAttr::GetFont()
{
    ::wxTextAttr* attr = attrOf(*this);
    const ::wxFont font = attr ? attr->GetFont() : ::wxNullFont;
    // Also a separate copy; without an attribute it is a copy of the invalid null font.
    return wxFont::_create(static_cast<::wxObject*>(new ::wxFont(font)));
}

std::vector<int32_t> wxTextAttr::GetTabs()
{
    ::wxTextAttr* attr = attrOf(*this);
    // An empty list means either no tabs or no native attribute.
    return attr ? fromWxArrayInt(attr->GetTabs()) : std::vector<int32_t>();
}

int32_t wxTextAttr::Merge(const rt::Ref<wxTextAttr>& other)
{
    // Changes this attribute and leaves the other as it is. A Null other, or one without a native,
    // is skipped before the dereference.
    if (::wxTextAttr* attr = attrOf(*this); attr && attrOf(other))
        attr->Merge(*attrOf(other));
    return 0;
}

int32_t wxTextAttr::SetAlignment(int32_t alignment)
{
    // The number is cast to the toolkit's enum without a range check, so callers must pass a valid
    // alignment value.
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetAlignment(static_cast<::wxTextAttrAlignment>(alignment));
    return 0;
}

int32_t wxTextAttr::SetBackgroundColour(const rt::Ref<wxColour>& colour)
{
    // A Null colour is not skipped: it is passed as the null colour and replaces the one held
    // before.
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetBackgroundColour(colourOf(colour));
    return 0;
}

int32_t wxTextAttr::SetFlags(int32_t flags)
{
    // Replaces the whole mask of present attributes and leaves the stored values alone. To add a
    // bit, combine it with the result of GetFlags first.
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetFlags(flags);
    return 0;
}

int32_t wxTextAttr::SetFont(const rt::Ref<wxFont>& font)
{
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetFont(fontOf(font));
    return 0;
}

int32_t wxTextAttr::SetLeftIndent(int32_t indent, int32_t subIndent)
{
    // The second value is relative to the first: 100 and 50 start the first line at 100 and the
    // following lines at 150.
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetLeftIndent(indent, subIndent);
    return 0;
}

int32_t wxTextAttr::SetRightIndent(int32_t indent)
{
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetRightIndent(indent);
    return 0;
}

int32_t wxTextAttr::SetTabs(const std::vector<int32_t>& tabs)
{
    // Replaces the whole tab list with a converted copy; nothing is appended.
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetTabs(toWxArrayInt(tabs));
    return 0;
}

int32_t wxTextAttr::SetTextColour(const rt::Ref<wxColour>& colour)
{
    // A Null colour replaces the old one here too, as in SetBackgroundColour.
    if (::wxTextAttr* attr = attrOf(*this))
        attr->SetTextColour(colourOf(colour));
    return 0;
}

// --- wxTextUrlEvent ---------------------------------------------------------------

void wxTextUrlEvent::Delete()
{
    // Lets go of the record before the base class cleans up. GetMouseEvent returns Null from then
    // on.
    evt.reset();
    wxCommandEvent::Delete();
}

rt::Ref<wxTextUrlEvent> wxTextUrlEvent::Create(void* nativeEvent,
                                               const rt::Ref<TEventHandler>& record)
{
    rt::Ref<wxTextUrlEvent> event = createFor<wxTextUrlEvent>(nativeEvent, record);
    // Kept on the event itself because GetMouseEvent needs the same record to build its wrapper
    // later.
    event->evt = record;
    return event;
}

rt::Ref<wxMouseEvent> wxTextUrlEvent::GetMouseEvent()
{
    auto* event = nativeAs<::wxTextUrlEvent>();
    // Both parts are required: the native event holds the mouse data, and the record is passed to
    // the mouse event's wrapper.
    if (!event || !evt)
        return {};
    // The mouse event is a member of the URL event and is not copied here, so it is valid only as
    // long as the native URL event. The const_cast is needed because the wrapper takes a non-const
    // pointer.
    auto& mouse = const_cast<::wxMouseEvent&>(event->GetMouseEvent());
    return wxMouseEvent::Create(static_cast<::wxEvent*>(&mouse), evt);
}

int32_t wxTextUrlEvent::GetURLStart()
{
    auto* event = nativeAs<::wxTextUrlEvent>();
    // Without a native event both ends of the URL are given as 0, which reads as an empty range.
    return event ? static_cast<int32_t>(event->GetURLStart()) : 0;
}

int32_t wxTextUrlEvent::GetURLEnd()
{
    auto* event = nativeAs<::wxTextUrlEvent>();
    return event ? static_cast<int32_t>(event->GetURLEnd()) : 0;
}

// --- resource files ---------------------------------------------------------------

void addTextCtrlXmlHandler()
{
    using Handler = ControlXmlHandler<::wxTextCtrlXmlHandler, ZelTextCtrl, &wxTextCtrl::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxTextCtrl"));
}

}  // namespace gui
