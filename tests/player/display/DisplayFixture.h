#pragma once
// A real display window on the test display, made as the start-up makes it:
// the embedded files, the modules the window uses, a configuration file under
// a temporary HOME, the skin, the hit rectangles, the font, the icon and the
// translator credits. The directory client stays Null.
//
// Use: derive a test class from displaytest::DisplayFixture (or use it as it
// is with TEST_F); `frame` is created, shown and painted once before each
// test and destroyed after it. Write store keys the window reads at start in
// an override of writeStore(); the store is emptied before every test.

#include "gui/controls/ControlsModule.h"
#include "gui/controls/wxPanel.h"
#include "gui/core/CoreFunctions.h"
#include "gui/core/wxTimer.h"
#include "gui/drawing/wxIcon.h"
#include "gui/system/SystemModules.h"
#include "gui/system/wxConfigBase.h"
#include "gui/windows/DialogModule.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/MenuModule.h"
#include "gui/windows/SizerModule.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "player/PlayerGlobals.h"
#include "player/dialogs/SettingsDlg.h"
#include "player/display/KSMainFrame.h"
#include "player/store/TSettings.h"
#include "resources/EmbeddedResources.h"
#include "runtime/Pixmap.h"
#include "runtime/Stream.h"
#include "tests/support/gui/GuiTest.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/drawing/CairoModule.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCustomCairoFont.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/config.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace displaytest {

// The temporary home folder of the whole test process; the store is its
// ".Kestrune". It goes at exit, after the toolkit's clean-up wrote the store.
inline const std::filesystem::path& storeHome()
{
    struct TemporaryHome {
        std::filesystem::path path;
        TemporaryHome()
        {
            char pattern[] = "/tmp/kestrune-display-XXXXXX";
            if (mkdtemp(pattern))
                path = pattern;
        }
        ~TemporaryHome()
        {
            std::error_code ignored;
            if (!path.empty())
                std::filesystem::remove_all(path, ignored);
        }
    };
    static const TemporaryHome home;
    return home.path;
}

// The store of our home folder as player::config, made again when another
// test of the run took the toolkit's store away or replaced it.
inline void ensureStore()
{
    ASSERT_FALSE(storeHome().empty()) << "no temporary home folder";
    rt::Ref<gui::wxConfigBase> current = gui::wxConfigBase::Get(0);
    if (player::config && player::config->wxObjectPtr && current &&
        current->wxObjectPtr == player::config->wxObjectPtr)
        return;
    if (current)
        current->Free();
    setenv("HOME", storeHome().c_str(), 1);
    wxTheApp->SetAppName("Kestrune");
    wxTheApp->SetVendorName("Kestrune Developers");
    player::config = gui::wxConfigBase::Get(1);
    player::config->SetExpandEnvVars(0);
}

// What the program's main body and application object set up before the
// display window, once per test process.
inline void preparePlayerGlobals()
{
    static const bool prepared = [] {
        kestrune_resources_registerEmbeddedFiles();
        gui::frameModuleInit();
        gui::timerModuleInit();
        gui::menuModuleInit();
        gui::sizerModuleInit();
        gui::dialogModuleInit();
        gui::choiceDialogModuleInit();
        gui::simpleControlsModuleInit();
        gui::itemControlsModuleInit();
        gui::textCtrlModuleInit();
        gui::wxListCtrlModuleInit();
        gui::wxNotebookModuleInit();
        gui::taskBarIconModuleInit();
        gui::wxConfigBaseModuleInit();
        gui::wxAboutDialogInfoModuleInit();
        gui::wxLocaleModuleInit();
        gui::wxFileNameModuleInit();
        gui::wxSystemOptionsModuleInit();
        audio::bassModuleInit();
        drawing::cairoModuleInit();
        gui::wxInitAllImageHandlers();

        player::translators = {u"Lucía Ferrer (es)", u"Marco Bellini (it)"};
        if (rt::Ref<rt::Stream> skin = rt::openStream(u"incbin::resources/display.png"))
            player::displayPixmap = rt::Pixmap::loadPng(*skin);
        player::buttonRects = player::makeButtonRects();
        player::ftFace = drawing::loadFreeTypeFace(u"incbin::resources/arial.ttf");
        player::fontFace = drawing::TCairoFontFace::createForFreeTypeFace(player::ftFace, 0);
        player::fontOptions = drawing::TCairoFontOptions::Create();
        player::appIcon =
            gui::wxIcon::CreateFromFile(u"incbin::resources/icon_32x32.png", 15, -1, -1);
        return true;
    }();
    (void)prepared;
    ensureStore();
}

class DisplayFixture : public testing::Test {
protected:
    static constexpr int32_t kNoTaskBarButton = 2;

    void SetUp() override
    {
        preparePlayerGlobals();
        ASSERT_TRUE(player::config && player::displayPixmap && player::ftFace &&
                    player::appIcon->IsOk());
        player::config->DeleteAll();
        writeStore();

        frame = rt::make<player::KSMainFrame>();
        frame->Create({}, -1, u"Kestrune", -1, -1, -1, -1, kNoTaskBarButton);
        frame->settings = rt::make<player::TSettings>();
        player::mainFrame = frame;
        frame->Show(1);
        ASSERT_TRUE(testsupport::pumpUntilPainted(frame->pnlMain->wxObjectPtr));
    }

    void TearDown() override
    {
        if (!frame)
            return;
        if (frame->timer)
            frame->timer->Stop();
        if (frame->tbIcon && frame->tbIcon->wxObjectPtr)
            frame->tbIcon->Free();
        if (frame->favPopup)
            frame->favPopup->Free();
        for (auto* window : {static_cast<gui::wxWindow*>(frame->setup.get()),
                             static_cast<gui::wxWindow*>(frame.get())}) {
            if (window && window->wxObjectPtr)
                window->Destroy();
        }
        testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
        player::mainFrame = {};
        frame = {};
    }

    // Keys the window reads while it is made; the store is empty here.
    virtual void writeStore() {}

    rt::Ref<player::KSMainFrame> frame;
};

}  // namespace displaytest
