// The close request's way from the program stub's pipe into the toolkit's loop.

#include "gui/core/CloseRequests.h"

#include "gui/core/Guard.h"
#include "runtime/ProgramStub.h"

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/modalhook.h>

#include <utility>

#include <unistd.h>

namespace gui {

namespace {

// Reads the pipe from the toolkit's loop and counts the modal dialogs that
// run, so the close comes only when none does.
class CloseWatch : public ::wxEventLoopSourceHandler, public ::wxModalDialogHook {
public:
    CloseWatch(int fd, rt::Func<void()> close) : fd(fd), close(std::move(close)) {}

    void OnReadWaiting() override
    {
        char bytes[16];
        while (::read(fd, bytes, sizeof bytes) > 0) {
        }
        pending = true;
        closeWhenNoDialogRuns();
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

    int Enter(::wxDialog*) override
    {
        ++modalDepth;
        return wxID_NONE;  // the dialog runs as usual
    }

    void Exit(::wxDialog*) override
    {
        if (modalDepth > 0)
            --modalDepth;
        // The code that showed the dialog still uses it when ShowModal returns:
        // the close waits until that code is back in the loop.
        if (modalDepth == 0 && pending && !closed && wxTheApp)
            wxTheApp->CallAfter([this] { closeWhenNoDialogRuns(); });
    }

private:
    void closeWhenNoDialogRuns()
    {
        if (!pending || closed || modalDepth > 0)
            return;
        closed = true;
        toolkitEntry([this] { close(); });
    }

    int fd;
    rt::Func<void()> close;
    int modalDepth = 0;
    bool pending = false;
    bool closed = false;
};

}  // namespace

int32_t closeOnTermination(rt::Func<void()> close)
{
    static CloseWatch* watch = nullptr;  // lives as long as the toolkit may call it
    if (watch || !wxTheApp)
        return watch ? 1 : 0;
    const int fd = rt::closeRequestPipe();
    if (fd < 0)
        return 0;
    auto* candidate = new CloseWatch(fd, std::move(close));
    if (!::wxEventLoopBase::AddSourceForFD(fd, candidate, wxEVENT_SOURCE_INPUT)) {
        delete candidate;
        return 0;
    }
    watch = candidate;
    watch->Register();
    rt::deferCloseSignals();  // only now is someone listening
    return 1;
}

}  // namespace gui
