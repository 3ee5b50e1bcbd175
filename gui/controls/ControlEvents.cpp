// The spin and book events over the toolkit's.

#include "gui/controls/ControlEvents.h"

#include "gui/core/TEventHandler.h"

#include <wx/bookctrl.h>
#include <wx/event.h>
#include <wx/spinbutt.h>

// The toolkit spells its old notebook event name as a macro; here the name is ours.
#undef wxNotebookEvent

namespace gui {

// Reads and changes the values that native spin and book events carry. Each accessor casts the
// wrapped event first; when the cast yields null, a getter answers a fallback (0 for a position,
// -1 for a page) and a setter changes nothing. Setters return 0 in both cases, so the result does
// not tell whether anything was written.
rt::Ref<wxSpinEvent> wxSpinEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxSpinEvent>(nativeEvent, record);
}

int32_t wxSpinEvent::GetPosition()
{
    // The toolkit keeps a spin position in the integer of the command event, so the cast to that
    // base class is enough for reading and writing it.
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? event->GetInt() : 0;
}

int32_t wxSpinEvent::SetPosition(int32_t position)
{
    if (auto* event = nativeAs<::wxCommandEvent>())
        event->SetInt(position);
    return 0;
}

int32_t wxBookCtrlEvent::GetSelection()
{
    auto* event = nativeAs<::wxBookCtrlEvent>();
    return event ? event->GetSelection() : -1;
}

int32_t wxBookCtrlEvent::GetOldSelection()
{
    auto* event = nativeAs<::wxBookCtrlEvent>();
    return event ? event->GetOldSelection() : -1;
}

int32_t wxBookCtrlEvent::SetOldSelection(int32_t page)
{
    if (auto* event = nativeAs<::wxBookCtrlEvent>())
        event->SetOldSelection(page);
    return 0;
}

int32_t wxBookCtrlEvent::SetSelection(int32_t page)
{
    if (auto* event = nativeAs<::wxBookCtrlEvent>())
        event->SetSelection(page);
    return 0;
}

rt::Ref<wxNotebookEvent> wxNotebookEvent::Create(void* nativeEvent,
                                                 const rt::Ref<TEventHandler>& record)
{
    return createFor<wxNotebookEvent>(nativeEvent, record);
}

}  // namespace gui
