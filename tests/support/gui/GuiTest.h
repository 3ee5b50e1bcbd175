#pragma once
// Helpers for tests that drive real toolkit windows: pumping the event queue
// until something happens, and answering modal dialogs and message boxes.
// Free of toolkit headers so tests of any module can use it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace testsupport {

// Runs the toolkit's pending, native and idle events until `done` holds or
// `timeout` passes. Returns whether `done` held.
bool pumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Runs the event queue for a while regardless (for "nothing else happens").
void pumpFor(std::chrono::milliseconds duration);

// Runs the event queue until the shown toolkit window `window` (a ::wxWindow*
// as its ::wxObject* address) has been painted: only then does the display
// show it, so pointer grabs and popups on it can work. Returns whether it was
// painted within `timeout`.
bool pumpUntilPainted(void* window,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5));

// What a modal dialog showed when it was about to run.
struct ModalInfo {
    void* dialog = nullptr;   // the dialog as its ::wxObject* address
    std::string className;    // the toolkit class name, e.g. "wxMessageDialog"
    std::string title;        // UTF-8
    std::string message;      // UTF-8; the text of a message box, else empty
};

// While alive, every modal dialog or message box is passed to `answer`
// before it is shown: a result other than kShowIt closes it at once with that
// result as ShowModal's value (message boxes: wxID_YES, wxID_NO, wxID_OK,
// wxID_CANCEL, mapped by the toolkit to wxYES ...); kShowIt shows it.
class ModalAnswerer {
public:
    static constexpr int kShowIt = -3;  // wxID_NONE
    explicit ModalAnswerer(std::function<int(const ModalInfo&)> answer);
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    int count() const;                // dialogs seen so far
    const ModalInfo& last() const;    // the last one seen

private:
    struct Hook;
    std::unique_ptr<Hook> hook;
};

// Lets the next modal dialog show, then, `delay` after its modal loop started,
// calls `act` with it (from a timer inside that loop) and ends it with
// `result` unless `act` already ended it. For dialogs the test must look at
// while they run; native message boxes need ModalAnswerer instead.
class ModalCloser {
public:
    ModalCloser(int result, std::function<void(const ModalInfo&)> act = {},
                std::chrono::milliseconds delay = std::chrono::milliseconds(50));
    ~ModalCloser();
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

    bool closed() const;  // whether a dialog was seen and ended

private:
    struct Hook;
    std::unique_ptr<Hook> hook;
};

}  // namespace testsupport
