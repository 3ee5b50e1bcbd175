#pragma once
// Text-entry controls, their text attributes and URL events. The wrapper sets
// the whole text only through ChangeValue, which sends no text-updated event
// (-7); typing and WriteText send one. Enter (-8) comes only with style 1024.

#include "gui/core/CoreEvents.h"
#include "gui/windows/wxControl.h"
#include "gui/windows/wxValidator.h"  // callers pass Null as the validator

#include <vector>

namespace gui {

class TEventHandler;
class wxColour;
class wxFont;
class wxKeyEvent;
class wxMouseEvent;
class wxTextAttr;

class wxTextCtrl : public wxControl {
public:
    static rt::Ref<wxTextCtrl> _create(void* ptr);
    static rt::Ref<wxTextCtrl> _xrcNew(void* ptr);
    static rt::Ref<wxTextCtrl> CreateTextCtrl(const rt::Ref<wxWindow>& parent, int32_t id,
                                              const rt::String& text, int32_t x, int32_t y,
                                              int32_t width, int32_t height, int32_t style,
                                              const rt::Ref<wxValidator>& validator);
    // The control works on its own copy of the validator, whose wrapper is kept
    // in _validator; Null gives the toolkit's default and leaves _validator.
    virtual rt::Ref<wxTextCtrl> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                       const rt::String& text, int32_t x, int32_t y,
                                       int32_t width, int32_t height, int32_t style,
                                       const rt::Ref<wxValidator>& validator);
    virtual int32_t AppendText(const rt::String& text);
    virtual int32_t CanCopy();
    virtual int32_t CanCut();
    virtual int32_t CanPaste();
    virtual int32_t CanRedo();
    virtual int32_t CanUndo();
    virtual int32_t Clear();
    virtual int32_t Copy();
    virtual int32_t Cut();
    virtual int32_t DiscardEdits();
    virtual int32_t EmulateKeyPress(const rt::Ref<wxKeyEvent>& event);  // 1 when it typed
    virtual rt::Ref<wxTextAttr> GetDefaultStyle();  // a copy
    virtual int32_t GetInsertionPoint();
    virtual int32_t GetLastPosition();
    virtual int32_t GetLineLength(int32_t line);
    virtual rt::String GetLineText(int32_t line);
    virtual int32_t GetNumberOfLines();
    virtual rt::String GetRange(int32_t from, int32_t to);
    virtual int32_t GetSelection(int32_t& from, int32_t& to);
    virtual rt::String GetStringSelection();
    virtual rt::Ref<wxTextAttr> GetStyle(int32_t position);  // a copy; default when unknown
    virtual rt::String GetValue();
    virtual int32_t HitTest(int32_t x, int32_t y, int32_t& column, int32_t& row);
    virtual int32_t IsEditable();
    virtual int32_t IsEmpty();
    virtual int32_t IsModified();
    virtual int32_t IsMultiLine();
    virtual int32_t IsSingleLine();
    virtual int32_t LoadFile(const rt::String& file, int32_t fileType);
    virtual int32_t MarkDirty();
    virtual int32_t Paste();
    virtual int32_t PositionToXY(int32_t position, int32_t& x, int32_t& y);
    virtual int32_t Redo();
    virtual int32_t Remove(int32_t from, int32_t to);
    virtual int32_t Replace(int32_t from, int32_t to, const rt::String& text);
    virtual int32_t SaveFile(const rt::String& file, int32_t fileType);  // "": the loaded file
    virtual int32_t SetDefaultStyle(const rt::Ref<wxTextAttr>& style);
    virtual int32_t SetEditable(int32_t editable);
    virtual int32_t SetInsertionPoint(int32_t position);
    virtual int32_t SetInsertionPointEnd();
    virtual int32_t SetMaxLength(int32_t length);  // 0: the toolkit's largest
    virtual int32_t SetModified(int32_t modified);
    virtual int32_t SetSelection(int32_t from, int32_t to);  // (-1, -1): all
    virtual int32_t SetStyle(int32_t from, int32_t to, const rt::Ref<wxTextAttr>& style);
    virtual int32_t ChangeValue(const rt::String& text);
    virtual int32_t ShowPosition(int32_t position);
    virtual int32_t Undo();
    virtual int32_t WriteText(const rt::String& text);
    virtual int32_t XYToPosition(int32_t x, int32_t y);
};

// Colours, font, alignment, indents and tabs of a text range; each set value
// is marked present, the others stay unset.
class wxTextAttr : public rt::Object {
public:
    void* wxTextAttrPtr = nullptr;  // the native attribute, owned
    void Delete() override;

    static rt::Ref<wxTextAttr> _create(void* ptr);  // takes ownership; Null for null
    static rt::Ref<wxTextAttr> CreateTextAttr(const rt::Ref<wxColour>& text,
                                              const rt::Ref<wxColour>& background,
                                              const rt::Ref<wxFont>& font, int32_t alignment);
    // A Null colour or font leaves that attribute unset.
    rt::Ref<wxTextAttr> Create(const rt::Ref<wxColour>& text, const rt::Ref<wxColour>& background,
                               const rt::Ref<wxFont>& font, int32_t alignment);
    virtual int32_t GetAlignment();
    virtual rt::Ref<wxColour> GetBackgroundColour();
    virtual rt::Ref<wxFont> GetFont();
    virtual int32_t GetLeftIndent();
    virtual int32_t GetLeftSubIndent();
    virtual int32_t GetRightIndent();
    virtual std::vector<int32_t> GetTabs();
    virtual rt::Ref<wxColour> GetTextColour();
    virtual int32_t HasAlignment();
    virtual int32_t HasBackgroundColour();
    virtual int32_t HasFont();
    virtual int32_t HasLeftIndent();
    virtual int32_t HasRightIndent();
    virtual int32_t HasTabs();
    virtual int32_t HasTextColour();
    virtual int32_t GetFlags();
    virtual int32_t IsDefault();
    virtual int32_t Merge(const rt::Ref<wxTextAttr>& other);  // other's present values win
    virtual int32_t SetAlignment(int32_t alignment);
    virtual int32_t SetBackgroundColour(const rt::Ref<wxColour>& colour);
    virtual int32_t SetFlags(int32_t flags);
    virtual int32_t SetFont(const rt::Ref<wxFont>& font);
    virtual int32_t SetLeftIndent(int32_t indent, int32_t subIndent);
    virtual int32_t SetRightIndent(int32_t indent);
    virtual int32_t SetTabs(const std::vector<int32_t>& tabs);
    virtual int32_t SetTextColour(const rt::Ref<wxColour>& colour);
};

class wxTextUrlEvent : public wxCommandEvent {
public:
    rt::Ref<TEventHandler> evt;  // the record the event was made for

    void Delete() override;
    static rt::Ref<wxTextUrlEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual rt::Ref<wxMouseEvent> GetMouseEvent();
    virtual int32_t GetURLStart();
    virtual int32_t GetURLEnd();
};

}  // namespace gui
