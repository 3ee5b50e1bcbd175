// Languages from a program folder of our own: "locale" with es, it and docs
// sub-folders (the two languages with the program's real catalogs), the
// first-run chooser answered through its real list and OK button.

#include "gui/system/Translation.h"
#include "gui/system/wxConfigBase.h"
#include "gui/system/wxLanguageInfo.h"
#include "gui/system/wxLocale.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/windows/wxWindow.h"
#include "player/Languages.h"
#include "player/PlayerGlobals.h"
#include "runtime/Folder.h"
#include "tests/player/store/StoreHome.h"
#include "tests/support/gui/GuiTest.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The toolkit's code for English in this version.
constexpr int32_t kEnglish = 175;
constexpr int kOkId = 5100;
constexpr int kCancelId = 5101;

// Gives the toolkit's numeric id for a short name such as "es". The lookup result is used at once,
// so the name must be one the toolkit knows.
int32_t languageCode(const rt::String& name)
{
    return gui::wxLocale::FindLanguageInfo(name)->GetLanguage();
}

// What the user does in the chooser: picks an entry and presses OK.
std::function<void(const testsupport::ModalInfo&)> pick(int32_t index)
{
    // The index is captured by value because the callback runs after pick() has returned, while
    // the chooser is open.
    return [index](const testsupport::ModalInfo& info) {
        rt::Ref<gui::wxWindow> dialog = gui::wxWindow::_find(info.dialog);
        ASSERT_TRUE(dialog);
        bool picked = false;
        // The list is recognised by holding as many entries as languageNames, so the names must be
        // loaded before the chooser opens. If no child matches, the ASSERT below ends the callback
        // before OK is pressed.
        for (const rt::Ref<gui::wxWindow>& child : dialog->GetChildren()) {
            rt::Ref<gui::wxListBox> list = gui::wxListBox::_create(child->wxObjectPtr);
            if (list->GetCount() == static_cast<int32_t>(player::languageNames.size())) {
                list->SetSelection(index);
                picked = true;
            }
        }
        ASSERT_TRUE(picked);
        rt::Ref<gui::wxWindow> ok = dialog->FindWindow(kOkId);
        ASSERT_TRUE(ok);
        // The function is looked up among the libraries already loaded in the process, which
        // spares the test the GTK headers. It makes the button emit its own click signal, so the
        // chooser's OK handling runs as it would for a user.
        auto* clicked = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_button_clicked"));
        ASSERT_NE(clicked, nullptr);
        clicked(ok->GetHandle());
    };
}

class Languages : public storetest::StoreHome {
protected:
    void SetUp() override
    {
        StoreHome::SetUp();
        programFolder = fs::current_path();
        // mkdtemp writes the finished name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/kestrune-program-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        ownFolder = pattern;
        for (const char* language : {"es", "it"}) {
            fs::path catalog = programFolder / "locale" / language / "Kestrune.mo";
            ASSERT_TRUE(fs::exists(catalog)) << catalog << " (tests run in the program folder)";
            fs::create_directories(ownFolder / "locale" / language);
            fs::copy_file(catalog, ownFolder / "locale" / language / "Kestrune.mo");
        }
        // "docs" stands beside the languages but names none, so it must not turn up in the loaded
        // lists.
        fs::create_directories(ownFolder / "locale" / "docs");
        // The move comes after the copying, and from here the relative path "locale" means the
        // test's own folder.
        ASSERT_EQ(chdir(ownFolder.c_str()), 0);
        // -1 stands for no language chosen yet, the state in which InitLocale asks.
        player::languageId = -1;
    }

    void TearDown() override
    {
        // Releasing the locale puts back the one before it, untranslated.
        player::locale = {};
        player::languageIds.clear();
        player::languageNames.clear();
        player::languageId = -1;
        // The process leaves the temporary folder before it is removed. EXPECT lets the rest of
        // the clean-up run even if the move fails.
        EXPECT_EQ(chdir(programFolder.c_str()), 0);
        fs::remove_all(ownFolder);
        StoreHome::TearDown();
    }

    fs::path programFolder;
    fs::path ownFolder;
};

TEST_F(Languages, EveryFolderNamingALanguageIsOfferedInListingOrder)
{
    // Stale ids go in first: LoadLanguages has to replace them, and appending would give five ids
    // where two are expected.
    player::languageIds = {1, 2, 3};
    player::LoadLanguages();

    std::vector<std::pair<int32_t, rt::String>> expected;
    // The file system sets the listing order, so the expectation is built from the same listing
    // and does not assume es before it.
    for (const rt::String& entry : rt::listFolder(u"locale")) {
        if (entry == u"es")
            expected.emplace_back(languageCode(u"es"), u"Spanish");
        else if (entry == u"it")
            expected.emplace_back(languageCode(u"it"), u"Italian");
    }
    // Both sizes are asserted before the loop, which indexes the lists.
    ASSERT_EQ(player::languageIds.size(), 2u);
    ASSERT_EQ(player::languageNames.size(), 2u);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(player::languageIds[i], expected[i].first);
        EXPECT_EQ(player::languageNames[i], expected[i].second);
    }
}

TEST_F(Languages, TheFirstRunAsksAndTheChoiceStandsAndTranslates)
{
    // The closer has to exist before InitLocale, which does not return while the chooser is open.
    testsupport::ModalCloser closer(kCancelId, pick(1));
    player::InitLocale();
    ASSERT_TRUE(closer.closed());
    ASSERT_EQ(player::languageIds.size(), 2u);
    // The system has no locale for either language: the choice stands anyway.
    EXPECT_EQ(player::languageId, player::languageIds[1]);
    // Entry 1 depends on the listing: if it comes before es, entry 1 is Spanish and the Spanish
    // text is expected.
    rt::String expected = player::languageIds[1] == languageCode(u"es") ? u"Silenciar el sonido"
                                                                         : u"Disattiva l'audio";
    EXPECT_EQ(gui::wxGetTranslation(u"Mute Audio", u""), expected);
    EXPECT_EQ(player::config->GetPath(), u"");
}

TEST_F(Languages, NoChoiceGivesEnglishAndUntranslatedTexts)
{
    struct NoChoiceCase {
        const char* name;
        bool removeFolder;
        int wantPrompts;
    };
    // Removing the folder lasts for the rest of the test, so that case comes last.
    const NoChoiceCase cases[] = {
        {"Cancelled", false, 1},
        {"NoLocaleFolder", true, 0},
    };
    for (const NoChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removeFolder)
            fs::remove_all(ownFolder / "locale");
        testsupport::ModalAnswerer answerer([](const testsupport::ModalInfo&) { return kCancelId; });
        player::InitLocale();
        EXPECT_EQ(answerer.count(), c.wantPrompts);
        if (answerer.count()) {
            EXPECT_EQ(answerer.last().title, "Language");
        }
        EXPECT_EQ(player::languageId, kEnglish);
        EXPECT_EQ(gui::wxGetTranslation(u"Mute Audio", u""), u"Mute Audio");
        // Without this reset the next case would start with English already chosen.
        player::locale = {};
        player::languageId = -1;
    }
}

TEST_F(Languages, AStoredLanguageIsUsedWithoutAsking)
{
    // The id is stored and the store reopened before InitLocale runs, as a later start would find
    // it.
    int32_t spanish = languageCode(u"es");
    player::config->WriteInt(u"/Global/languageId", spanish);
    reopen();
    // No chooser is expected, but if one opened it would be cancelled and counted, and the test
    // would fail instead of waiting for an answer.
    testsupport::ModalAnswerer answerer([](const testsupport::ModalInfo&) { return kCancelId; });
    player::InitLocale();
    EXPECT_EQ(answerer.count(), 0);
    EXPECT_EQ(player::languageId, spanish);
    EXPECT_EQ(gui::wxGetTranslation(u"Mute Audio", u""), u"Silenciar el sonido");
    EXPECT_EQ(player::config->GetPath(), u"");
}

}  // namespace
