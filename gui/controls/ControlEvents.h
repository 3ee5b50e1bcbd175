#pragma once
// The controls' event factories, and the event wrappers of spin buttons and
// book controls. Spin numbers share their native types with the core's scroll
// numbers; only the wrapper the factory builds differs.

#include "gui/core/CoreEvents.h"
#include "gui/core/TEventFactory.h"

namespace gui {

class wxSpinEvent : public wxNotifyEvent {
public:
    static rt::Ref<wxSpinEvent> Create(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    virtual int32_t GetPosition();  // the spin button's value the event carries
    virtual int32_t SetPosition(int32_t position);
};

class wxBookCtrlEvent : public wxNotifyEvent {
public:
    int32_t GetSelection() override;  // the page being or just selected
    virtual int32_t GetOldSelection();
    virtual int32_t SetOldSelection(int32_t page);
    virtual int32_t SetSelection(int32_t page);
};

class wxNotebookEvent : public wxBookCtrlEvent {
public:
    static rt::Ref<wxNotebookEvent> Create(void* nativeEvent,
                                           const rt::Ref<TEventHandler>& record);
};

#define KESTRUNE_EVENT_FACTORY(Name)                                                          \
    class Name : public TEventFactory {                                                       \
    public:                                                                                   \
        rt::Ref<wxEvent> CreateEvent(void* nativeEvent,                                       \
                                     const rt::Ref<TEventHandler>& record) override;          \
        int32_t GetEventType(int32_t number) override;                                        \
    }

KESTRUNE_EVENT_FACTORY(TButtonEventFactory);    // wxEVT_COMMAND_BUTTON_CLICKED
KESTRUNE_EVENT_FACTORY(TCheckBoxEventFactory);  // wxEVT_COMMAND_CHECKBOX_CLICKED
KESTRUNE_EVENT_FACTORY(TSpinEventFactory);      // wxEVT_SPIN_UP, wxEVT_SPIN_DOWN, wxEVT_SPIN
KESTRUNE_EVENT_FACTORY(TChoiceEventFactory);    // wxEVT_COMMAND_CHOICE_SELECTED
KESTRUNE_EVENT_FACTORY(TListBoxEventFactory);   // wxEVT_COMMAND_LISTBOX_*
KESTRUNE_EVENT_FACTORY(TTextCtrlEventFactory);  // wxEVT_COMMAND_TEXT_UPDATED, _ENTER, _URL, _MAXLEN
KESTRUNE_EVENT_FACTORY(TListEventFactory);      // wxEVT_COMMAND_LIST_*
KESTRUNE_EVENT_FACTORY(TNotebookEventFactory);  // wxEVT_COMMAND_NOTEBOOK_PAGE_*

#undef KESTRUNE_EVENT_FACTORY

}  // namespace gui
