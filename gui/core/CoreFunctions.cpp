// The toolkit's global functions: display, system, timing, ids, the browser.

#include "gui/core/CoreFunctions.h"

#include "gui/core/WxString.h"
#include "gui/core/wxRect.h"

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/wxcrt.h>

#include <algorithm>
#include <cstdio>

namespace gui {

namespace {

// The classic elapsed-time calls share one stopwatch for the process.
::wxStopWatch& processStopwatch()
{
    // Built on the first call, and a wxStopWatch runs from its construction. If wxStartTimer was
    // never called, time therefore counts from the first wxGetElapsedTime, which returns about 0.
    static ::wxStopWatch stopwatch;
    return stopwatch;
}

bool startsWithIgnoringCase(const rt::String& text, std::u16string_view prefix)
{
    return text.size() >= prefix.size() &&
           rt::toLowerAscii(text.substr(0, prefix.size())) == prefix;
}

// A station's home page reaches here: anything but a web address would let
// a station open local files or hand options to the browser.
bool isWebUrl(const rt::String& url)
{
    size_t schemeLength = 0;
    if (startsWithIgnoringCase(url, u"http://"))
        schemeLength = 7;
    else if (startsWithIgnoringCase(url, u"https://"))
        schemeLength = 8;
    if (schemeLength == 0 || url.size() == schemeLength)
        return false;
    return std::none_of(url.begin(), url.end(),
                        [](char16_t unit) { return unit <= 0x20 || unit == 0x7F; });
}

}  // namespace

int32_t wxClientDisplayRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    // The toolkit writes through int pointers, so locals receive the values before they go to the
    // int32_t references. The other functions with int outputs do the same.
    int nx = 0, ny = 0, nw = 0, nh = 0;
    ::wxClientDisplayRect(&nx, &ny, &nw, &nh);
    x = nx;
    y = ny;
    width = nw;
    height = nh;
    return 0;
}

rt::Ref<wxRect> wxGetClientDisplayRect()
{
    return wxRect::_create(new ::wxRect(::wxGetClientDisplayRect()));
}

int32_t wxColourDisplay() { return ::wxColourDisplay() ? 1 : 0; }
int32_t wxDisplayDepth() { return ::wxDisplayDepth(); }

int32_t wxDisplaySize(int32_t& width, int32_t& height)
{
    int nw = 0, nh = 0;
    ::wxDisplaySize(&nw, &nh);
    width = nw;
    height = nh;
    return 0;
}

int32_t wxDisplaySizeMM(int32_t& width, int32_t& height)
{
    int nw = 0, nh = 0;
    ::wxDisplaySizeMM(&nw, &nh);
    width = nw;
    height = nh;
    return 0;
}

rt::String wxGetOsDescription() { return fromWxString(::wxGetOsDescription()); }
rt::String wxGetEmailAddress() { return fromWxString(::wxGetEmailAddress()); }
rt::String wxGetFullHostName() { return fromWxString(::wxGetFullHostName()); }
rt::String wxGetHomeDir() { return fromWxString(::wxGetHomeDir()); }
rt::String wxGetHostName() { return fromWxString(::wxGetHostName()); }
rt::String wxGetUserId() { return fromWxString(::wxGetUserId()); }
rt::String wxGetUserName() { return fromWxString(::wxGetUserName()); }
rt::String wxNow() { return fromWxString(::wxNow()); }

rt::String wxGetUserHome(const rt::String& userName)
{
    return fromWxString(::wxGetUserHome(toWxString(userName)));
}

int32_t wxGetFreeMemory(int64_t& bytes)
{
    bytes = ::wxGetFreeMemory().GetValue();
    return 0;
}

int32_t wxGetOsVersion(int32_t& major, int32_t& minor)
{
    int nmajor = 0, nminor = 0;
    ::wxOperatingSystemId id = ::wxGetOsVersion(&nmajor, &nminor);
    major = nmajor;
    minor = nminor;
    return static_cast<int32_t>(id);
}

int32_t wxIsPlatformLittleEndian() { return ::wxIsPlatformLittleEndian() ? 1 : 0; }
int32_t wxIsPlatform64Bit() { return ::wxIsPlatform64Bit() ? 1 : 0; }

// The leading :: is essential: inside gui the plain name means this function, which would call
// itself without end.
int32_t wxNewId() { return ::wxNewId(); }

int32_t wxRegisterId(int32_t id)
{
    ::wxRegisterId(id);
    return 0;
}

// Only the low byte of enable counts: 0x100 disables the windows, 0xFF enables them.
int32_t wxEnableTopLevelWindows(int32_t enable)
{
    ::wxEnableTopLevelWindows((enable & 0xFF) != 0);
    return 0;
}

int32_t wxGetMousePosition(int32_t& x, int32_t& y)
{
    int nx = 0, ny = 0;
    ::wxGetMousePosition(&nx, &ny);
    x = nx;
    y = ny;
    return 0;
}

int32_t wxStartTimer()
{
    processStopwatch().Start();
    return 0;
}

int32_t wxGetElapsedTime(int32_t reset)
{
    ::wxStopWatch& stopwatch = processStopwatch();
    // Read before the restart, so the caller gets the full interval and the next one begins at
    // once. The int32_t result can hold about 24.8 days of milliseconds.
    long elapsed = stopwatch.Time();
    if (reset != 0)
        stopwatch.Start();
    return static_cast<int32_t>(elapsed);
}

int32_t wxGetLocalTime() { return static_cast<int32_t>(::wxGetLocalTime()); }
int32_t wxGetUTCTime() { return static_cast<int32_t>(::wxGetUTCTime()); }

int32_t wxGetLocalTimeMillis(int64_t& milliseconds)
{
    milliseconds = ::wxGetLocalTimeMillis().GetValue();
    return 0;
}

// A negative duration would become an unsigned one of many years.
int32_t wxSleep(int32_t seconds)
{
    ::wxSleep(std::max(seconds, 0));
    return 0;
}

int32_t wxMilliSleep(int32_t milliseconds)
{
    ::wxMilliSleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
    return 0;
}

// Integer division drops the rest: 1500 sleeps 1 millisecond, and 999 or a negative value sleeps
// 0.
int32_t wxMicroSleep(int32_t microseconds)
{
    ::wxMilliSleep(static_cast<unsigned long>(std::max(microseconds, 0) / 1000));
    return 0;
}

int32_t wxIsalnum(int32_t character)
{
    // The toolkit's test may return any non-zero number for true, so it is reduced to 1 or 0.
    return ::wxIsalnum(::wxUniChar(static_cast<unsigned>(character))) ? 1 : 0;
}

int32_t wxIsprint(int32_t character)
{
    return ::wxIsprint(::wxUniChar(static_cast<unsigned>(character))) ? 1 : 0;
}

// A refused URL and a failed launch both give 0; the caller cannot tell them apart.
int32_t wxLaunchDefaultBrowser(const rt::String& url, int32_t flags)
{
    if (!isWebUrl(url))
        return 0;
    return ::wxLaunchDefaultBrowser(toWxString(url), flags) ? 1 : 0;
}

int32_t wxInitAllImageHandlers()
{
    ::wxInitAllImageHandlers();
    return 0;
}

int32_t mapRuntimeKey(int32_t keyCode)
{
    return keyCode;
}

namespace {

// Writes one line such as: assert "n > 0" failed in f (a.cpp:12), with the message after a colon
// if there is one. It then returns, so the program runs on past the assert.
void reportAssert(const ::wxString& file, int line, const ::wxString& function,
                  const ::wxString& condition, const ::wxString& message)
{
    ::wxString text = ::wxString::Format("assert \"%s\" failed in %s (%s:%d)", condition,
                                         function, file, line);
    if (!message.empty())
        text += ": " + message;
    std::fprintf(stderr, "%s\n", text.utf8_string().c_str());
}

// Set by installProgramDiagnostics and read by restoreProgramDiagnostics, so that a process which
// never installed them keeps its log target.
bool programDiagnostics = false;

}  // namespace

void installProgramDiagnostics()
{
    programDiagnostics = true;
    // SetActiveTarget returns the previous target, which now belongs to the caller, hence the
    // delete.
    delete ::wxLog::SetActiveTarget(new ::wxLogStderr);
    ::wxSetAssertHandler(reportAssert);
}

void restoreProgramDiagnostics()
{
    // A target that is already a wxLogStderr stays, so repeated calls change nothing. Only the log
    // target is put back; the assert handler is not touched.
    if (programDiagnostics && !dynamic_cast<::wxLogStderr*>(::wxLog::GetActiveTarget()))
        delete ::wxLog::SetActiveTarget(new ::wxLogStderr);
}

}  // namespace gui
