// Event pumping and modal answering for GUI tests.

#include "tests/support/gui/GuiTest.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace testsupport {

namespace {

// Runs the toolkit's events in short turns until a condition holds, and handles modal dialogs
// through wxWidgets' modal hooks. The pumping helpers all go through pumpUntil, which repeats
// pumpOnce. ModalAnswerer decides before a dialog is shown, while ModalCloser lets it show and
// ends it from a timer.
void pumpOnce()
{
    // Waits at most 5 ms for a native event, so that pumpUntil soon gets back to its condition and
    // deadline.
    if (::wxEventLoopBase* loop = ::wxEventLoopBase::GetActive())
        loop->DispatchTimeout(5);
    if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

ModalInfo describe(::wxDialog* dialog)
{
    ModalInfo info;
    // The address passes through void*, so it must be the wxObject* one that readers cast back to.
    info.dialog = static_cast<::wxObject*>(dialog);
    info.className = ::wxString(dialog->GetClassInfo()->GetClassName()).utf8_string();
    info.title = dialog->GetTitle().utf8_string();
    if (auto* box = dynamic_cast<::wxMessageDialogBase*>(dialog))
        info.message = box->GetMessage().utf8_string();
    return info;
}

}  // namespace

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Tested before the deadline, so a condition that already holds succeeds even with a zero
        // timeout.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        pumpOnce();
    }
}

void pumpFor(std::chrono::milliseconds duration)
{
    pumpUntil([] { return false; }, duration);
}

namespace {

// Notes the window's paints and lets its own handling go on.
struct PaintWatcher : ::wxEvtHandler {
    void onPaint(::wxPaintEvent& event)
    {
        painted = true;
        event.Skip();
    }
    bool painted = false;
};

}  // namespace

bool pumpUntilPainted(void* window, std::chrono::milliseconds timeout)
{
    auto* native = dynamic_cast<::wxWindow*>(static_cast<::wxObject*>(window));
    if (!native)
        return false;
    PaintWatcher watcher;
    native->Bind(wxEVT_PAINT, &PaintWatcher::onPaint, &watcher);
    // Asks for a new paint, so a window painted before this call is noticed too.
    native->Refresh();
    const bool painted = pumpUntil([&] { return watcher.painted; }, timeout);
    native->Unbind(wxEVT_PAINT, &PaintWatcher::onPaint, &watcher);
    return painted;
}

struct ModalAnswerer::Hook : ::wxModalDialogHook {
    explicit Hook(std::function<int(const ModalInfo&)> answer) : answer(std::move(answer)) {}

    int Enter(::wxDialog* dialog) override
    {
        seen = describe(dialog);
        ++count;
        // seen and count are set first, so an answer that asks the ModalAnswerer about them gets
        // this dialog.
        return answer(seen);
    }
    void Exit(::wxDialog*) override {}

    std::function<int(const ModalInfo&)> answer;
    ModalInfo seen;
    int count = 0;
};

ModalAnswerer::ModalAnswerer(std::function<int(const ModalInfo&)> answer)
    : hook(std::make_unique<Hook>(std::move(answer)))
{
    hook->Register();
}

// Defined here because unique_ptr needs the complete Hook to delete it; the hook base class
// unregisters itself when destroyed.
ModalAnswerer::~ModalAnswerer() = default;

int ModalAnswerer::count() const { return hook->count; }
const ModalInfo& ModalAnswerer::last() const { return hook->seen; }

struct ModalCloser::Hook : ::wxModalDialogHook {
    Hook(int result, std::function<void(const ModalInfo&)> act, std::chrono::milliseconds delay)
        : result(result), act(std::move(act)), delay(delay)
    {
        timer.Bind(wxEVT_TIMER, [this](::wxTimerEvent&) { closeNow(); });
    }

    int Enter(::wxDialog* dialog) override
    {
        // Takes one dialog at a time: a second one opened while the target runs, or after done is
        // set, is left alone.
        if (!target && !done) {
            target = dialog;
            timer.StartOnce(static_cast<int>(delay.count()));
        }
        return wxID_NONE;
    }
    void Exit(::wxDialog* dialog) override
    {
        // If the target ends before the timer fires, done stays false and the next dialog can be
        // taken.
        if (dialog == target) {
            timer.Stop();
            target = nullptr;
        }
    }

    void closeNow()
    {
        ::wxDialog* dialog = target;
        if (!dialog)
            return;
        if (act)
            act(describe(dialog));
        // act may have ended the dialog already. Exit clears target in that case, so the pointer
        // is compared before it is used, and EndModal is called only on a dialog that is still
        // modal.
        if (target == dialog && dialog->IsModal())
            dialog->EndModal(result);
        done = true;
    }

    int result;
    std::function<void(const ModalInfo&)> act;
    std::chrono::milliseconds delay;
    ::wxTimer timer;
    ::wxDialog* target = nullptr;
    bool done = false;
};

ModalCloser::ModalCloser(int result, std::function<void(const ModalInfo&)> act,
                         std::chrono::milliseconds delay)
    : hook(std::make_unique<Hook>(result, std::move(act), delay))
{
    hook->Register();
}

ModalCloser::~ModalCloser() = default;

bool ModalCloser::closed() const { return hook->done; }

}  // namespace testsupport
