// The main of every GUI test executable: starts the toolkit once for the whole
// run, routes its asserts into test failures and its log to standard error.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Asserts are live in our toolkit build; without this a failed one would open
// a modal box and hang the run.
void failTestOnAssert(const wxString& file, int line, const wxString& function,
                      const wxString& condition, const wxString& message)
{
    std::string where = file.utf8_string();
    ADD_FAILURE_AT(where.c_str(), line)
        << "toolkit assert \"" << condition.utf8_string() << "\" in " << function.utf8_string()
        << (message.empty() ? std::string() : ": " + message.utf8_string());
}

class TestApp : public ::wxApp {
public:
    bool OnInit() override { return true; }
};

void destroyLeftoverWindows()
{
    // A copy: destroying may take a window off the toolkit's list at once.
    std::vector<::wxWindow*> windows(::wxTopLevelWindows.begin(), ::wxTopLevelWindows.end());
    for (::wxWindow* window : windows)
        window->Destroy();
    if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs at build time, possibly without a display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    delete ::wxLog::SetActiveTarget(new ::wxLogStderr);
    ::wxSetAssertHandler(failTestOnAssert);

    // Our own application object, so the toolkit does not make the one its
    // initializer names (the binding installs one for the program).
    ::wxApp::SetInstance(new TestApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!::wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the toolkit did not start (is DISPLAY set?)\n");
        return 1;
    }
    delete ::wxLog::SetActiveTarget(new ::wxLogStderr);

    // An active loop lets the pump wait for native events instead of spinning;
    // modal dialogs stack their own loops on top of it.
    auto* loop = new ::wxGUIEventLoop;
    ::wxEventLoopBase::SetActive(loop);

    int result = RUN_ALL_TESTS();

    destroyLeftoverWindows();
    ::wxEventLoopBase::SetActive(nullptr);
    delete loop;
    wxTheApp->OnExit();
    ::wxEntryCleanup();
    return result;
}
