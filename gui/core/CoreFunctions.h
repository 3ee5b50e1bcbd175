#pragma once
// The toolkit's global functions the binding offers: display and system
// information, timing and sleeping, ids, the default browser, image handlers.

#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace gui {

class wxRect;

int32_t wxClientDisplayRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
rt::Ref<wxRect> wxGetClientDisplayRect();
int32_t wxColourDisplay();
int32_t wxDisplayDepth();
int32_t wxDisplaySize(int32_t& width, int32_t& height);
int32_t wxDisplaySizeMM(int32_t& width, int32_t& height);

rt::String wxGetOsDescription();
rt::String wxGetEmailAddress();
rt::String wxGetFullHostName();
rt::String wxGetHomeDir();
rt::String wxGetHostName();
rt::String wxGetUserId();
rt::String wxGetUserName();
rt::String wxNow();
rt::String wxGetUserHome(const rt::String& userName);  // empty when unknown
int32_t wxGetFreeMemory(int64_t& bytes);  // bytes reads -1 when unknown
int32_t wxGetOsVersion(int32_t& major, int32_t& minor);  // the toolkit's OS id
int32_t wxIsPlatformLittleEndian();
int32_t wxIsPlatform64Bit();

int32_t wxNewId();
int32_t wxRegisterId(int32_t id);  // later new ids are above `id`
int32_t wxEnableTopLevelWindows(int32_t enable);
int32_t wxGetMousePosition(int32_t& x, int32_t& y);

// One process-wide stopwatch, in milliseconds.
int32_t wxStartTimer();
int32_t wxGetElapsedTime(int32_t reset);
int32_t wxGetLocalTime();  // seconds; -1 when the system time cannot be read
int32_t wxGetUTCTime();
int32_t wxGetLocalTimeMillis(int64_t& milliseconds);
int32_t wxSleep(int32_t seconds);
int32_t wxMilliSleep(int32_t milliseconds);
int32_t wxMicroSleep(int32_t microseconds);  // slept as whole milliseconds

int32_t wxIsalnum(int32_t character);
int32_t wxIsprint(int32_t character);

// Only an http or https URL without spaces or control characters is handed
// over, and never through a shell: the URLs come from stations. 0 otherwise.
int32_t wxLaunchDefaultBrowser(const rt::String& url, int32_t flags);
int32_t wxInitAllImageHandlers();

// A program's toolkit messages and failed asserts go to standard error
// instead of modal boxes, which would stop a player nobody is watching.
void installProgramDiagnostics();
// The toolkit drops the log target when it starts its application object:
// the application's start puts the program's one back, before its OnInit
// opens anything that logs (the store reports a damaged file so). Does
// nothing for a process that never installed the diagnostics.
void restoreProgramDiagnostics();

// Toolkit key code -> the runtime's key code (0 when it has none); the other
// way is the identity.
int32_t mapToolkitKey(int32_t keyCode);
int32_t mapRuntimeKey(int32_t keyCode);

}  // namespace gui
