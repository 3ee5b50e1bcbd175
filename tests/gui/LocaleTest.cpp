// Locales, language records and translation through catalogs compiled here
// with msgfmt, and the program's own Spanish catalog.

#include "gui/system/Translation.h"
#include "gui/system/wxLanguageInfo.h"
#include "gui/system/wxLocale.h"

#include <gtest/gtest.h>
#include <wx/intl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Must match the name of the .mo file written in SetUpTestSuite, since a catalog is found by its
// domain.
constexpr char16_t kDomain[] = u"kestrune-test";

// Keys stand as the escaping writes them; the last entry translates to its
// own key.
constexpr char kCatalog[] = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"
"X-Kestrune: yes\n"

msgid "line~nbreak"
msgstr "Zeile\nUmbruch"

msgid "tab~tand~rcr"
msgstr "tab and cr"

msgid "say ~qhi~q"
msgstr "sag hallo"

msgid "tilde~~n"
msgstr "tilde n"

msgid "ends~~"
msgstr "ends in tilde"

msgid "Stop"
msgstr "Detener"

msgid "self~q"
msgstr "self~q"

msgid "one station"
msgid_plural "%d stations"
msgstr[0] "una emisora"
msgstr[1] "%d emisoras"
)";

// A Spanish locale with the test catalog; the system has no Spanish locale
// installed, so Init fails, but the catalog still loads.
class Translation : public testing::Test {
protected:
    // Runs once for all tests of the fixture, because compiling the catalog starts an outside
    // program. The compiled file goes into a folder named after the language, where the lookup
    // expects it below the prefix.
    static void SetUpTestSuite()
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/kestrune-locale-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::create_directories(folder / "es");
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before msgfmt reads it.
        std::ofstream(folder / "test.po") << kCatalog;
        std::string command = "msgfmt -o " + (folder / "es" / "kestrune-test.mo").string() + " " +
                              (folder / "test.po").string();
        // Any exit status but 0 stops the suite here, for instance when msgfmt is not installed.
        ASSERT_EQ(std::system(command.c_str()), 0);
        gui::wxLocale::AddCatalogLookupPathPrefix(rt::fromUtf8(folder.string()));
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    // Each test gets a locale of its own. Init comes before AddCatalog because the language
    // decides which folder is searched. Its result is not checked here, as the language is kept
    // even when Init answers 0.
    void SetUp() override
    {
        locale = gui::wxLocale::CreateLocale(-1, 3);
        locale->Init(::wxLANGUAGE_SPANISH, 2);
        ASSERT_EQ(locale->AddCatalog(kDomain), 1);
    }

    // Static because the suite's set-up and tear-down are static and all tests share the one
    // compiled catalog.
    static fs::path folder;
    // Holds the catalog's translations in force; a test that empties this Ref gets its texts back
    // untranslated.
    rt::Ref<gui::wxLocale> locale;
};

fs::path Translation::folder;

TEST(CatalogKeys, EscapeInTheFixedOrder)
{
    struct Case {
        std::u16string text, key;
    };
    // The tilde is escaped as well, which keeps keys apart: a line feed becomes "~n", while a
    // tilde followed by n becomes "~~n". A tilde before a line feed gives "~~" and then "~n", so
    // "~~~n".
    for (const Case& c : {Case{u"plain", u"plain"}, Case{u"a\nb", u"a~nb"},
                          Case{u"\t\r\"", u"~t~r~q"}, Case{u"~n", u"~~n"},
                          Case{u"end~", u"end~~"}, Case{u"~\n", u"~~~n"}, Case{u"", u""}}) {
        SCOPED_TRACE(rt::toUtf8(c.text));
        EXPECT_EQ(gui::catalogKey(c.text), c.key);
    }
}

TEST(Translations, WithoutCatalogTheTextComesBackAsGiven)
{
    EXPECT_EQ(gui::wxGetTranslation(u"Mute Audio", u""), u"Mute Audio");
    // Escaping serves the lookup only. When nothing is found the caller gets the original text,
    // with its line feed, quotes and tilde, and not the key.
    EXPECT_EQ(gui::wxGetTranslation(u"two\nlines \"q\" ~", u""), u"two\nlines \"q\" ~");
    // Without a catalog the choice is simply singular for 1 and plural for any other number
    // tested.
    EXPECT_EQ(gui::wxGetTranslationPlural(u"a\nstation", u"stations", 1, u""), u"a\nstation");
    EXPECT_EQ(gui::wxGetTranslationPlural(u"a\nstation", u"stations", 2, u""), u"stations");
}

TEST_F(Translation, FindsTextsByTheirEscapedKeys)
{
    EXPECT_EQ(locale->IsOk(), 0);  // no Spanish system locale here
    EXPECT_EQ(locale->GetLanguage(), ::wxLANGUAGE_SPANISH);
    EXPECT_EQ(locale->IsLoaded(kDomain), 1);
    EXPECT_EQ(locale->GetHeaderValue(u"X-Kestrune", kDomain), u"yes");

    struct Case {
        std::u16string text, translation;
    };
    // "tilden" has no entry and must not meet that of "tilde~n". The key of self" is "self~q", and
    // the catalog translates it to the same "self~q"; a translation equal to its key counts as
    // none, so the text comes back with its quote instead of the escaped form.
    for (const Case& c : {Case{u"line\nbreak", u"Zeile\nUmbruch"},
                          Case{u"tab\tand\rcr", u"tab and cr"},
                          Case{u"say \"hi\"", u"sag hallo"}, Case{u"tilde~n", u"tilde n"},
                          Case{u"tilden", u"tilden"}, Case{u"ends~", u"ends in tilde"},
                          Case{u"self\"", u"self\""}, Case{u"missing\n", u"missing\n"}}) {
        SCOPED_TRACE(rt::toUtf8(c.text));
        // The three ways to ask must agree: all catalogs, one named domain, and the locale object
        // itself.
        EXPECT_EQ(gui::wxGetTranslation(c.text, u""), c.translation);
        EXPECT_EQ(gui::wxTranslate(c.text, kDomain), c.translation);
        EXPECT_EQ(locale->GetString(c.text, u""), c.translation);
    }
    // A line feed in the text never meets the key of a text with "~n" in it.
    EXPECT_EQ(gui::wxGetTranslation(u"line~nbreak", u""), u"line~nbreak");
    // "Stop" does have a translation, but only in the test's domain, so naming another one finds
    // nothing.
    EXPECT_EQ(gui::wxGetTranslation(u"Stop", u"no-such-domain"), u"Stop");
}

TEST_F(Translation, PluralFormsFollowTheCatalogsRule)
{
    // The catalog's rule n != 1 picks form 1 for 0 and 2, and form 0 for 1. The %d stays in the
    // result, as putting the number in is left to the caller.
    for (auto [n, form] : {std::pair<int32_t, std::u16string>{0, u"%d emisoras"},
                           {1, u"una emisora"}, {2, u"%d emisoras"}}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(gui::wxGetTranslationPlural(u"one station", u"%d stations", n, u""), form);
        EXPECT_EQ(locale->GetStringN(u"one station", u"%d stations", n, u""), form);
    }
    // This text is not in the catalog, so the two given texts are used: the first for 1, the
    // second for 0, with the tab unescaped.
    EXPECT_EQ(gui::wxTranslatePlural(u"one\tday", u"days", 1, u""), u"one\tday");
    EXPECT_EQ(gui::wxTranslatePlural(u"one\tday", u"days", 0, u""), u"days");
}

TEST_F(Translation, ReleasingTheLocaleLeavesTextsUntranslated)
{
    EXPECT_EQ(gui::wxGetTranslation(u"Stop", u""), u"Detener");
    // Assigning an empty Ref drops the fixture's hold on the locale, and its catalog goes out of
    // use with it.
    locale = {};
    EXPECT_EQ(gui::wxGetTranslation(u"Stop", u""), u"Stop");
}

TEST(Locales, InitWorksOncePerLocale)
{
    rt::Ref<gui::wxLocale> locale = gui::wxLocale::CreateLocale(-1, 3);
    EXPECT_EQ(locale->IsOk(), 0);
    // The call answers 0 but still records English. That uses up the locale's one initialisation,
    // so the later call for Spanish changes nothing.
    EXPECT_EQ(locale->Init(::wxLANGUAGE_ENGLISH, 2), 0);  // not installed here
    EXPECT_EQ(locale->GetLanguage(), ::wxLANGUAGE_ENGLISH);
    EXPECT_TRUE(rt::startsWith(locale->GetCanonicalName(), u"en")) << rt::toUtf8(locale->GetCanonicalName());
    EXPECT_EQ(locale->Init(::wxLANGUAGE_SPANISH, 2), 0);
    EXPECT_EQ(locale->GetLanguage(), ::wxLANGUAGE_ENGLISH);

    // A language given at creation counts as that one initialisation too, so Init with English is
    // refused and Italian stays.
    rt::Ref<gui::wxLocale> initialised = gui::wxLocale::CreateLocale(::wxLANGUAGE_ITALIAN, 2);
    EXPECT_EQ(initialised->GetLanguage(), ::wxLANGUAGE_ITALIAN);
    EXPECT_EQ(initialised->Init(::wxLANGUAGE_ENGLISH, 2), 0);
    EXPECT_TRUE(rt::startsWith(initialised->GetName(), u"it"));
}

TEST(Locales, TheProgramsSpanishCatalogTranslates)
{
    // Tests run in the program's folder, where the built catalogs lie.
    gui::wxLocale::AddCatalogLookupPathPrefix(u"locale");
    rt::Ref<gui::wxLocale> locale = gui::wxLocale::CreateLocale(::wxLANGUAGE_SPANISH, 2);
    // This catalog must have been built beforehand; the assertion separates a missing file from a
    // wrong translation.
    ASSERT_EQ(locale->AddCatalog(u"Kestrune"), 1);
    EXPECT_EQ(gui::wxGetTranslation(u"Mute Audio", u""), u"Silenciar el sonido");
}

TEST(LanguageRecords, FoundByNameOrCodeAndMadeAnew)
{
    rt::Ref<gui::wxLanguageInfo> spanish = gui::wxLocale::FindLanguageInfo(u"es");
    ASSERT_TRUE(spanish);
    // A record found in the toolkit's table has owner 0, while one made by CreateLanguageInfo
    // below has owner 1.
    EXPECT_EQ(spanish->owner, 0);
    EXPECT_EQ(spanish->GetLanguage(), ::wxLANGUAGE_SPANISH);
    EXPECT_EQ(spanish->GetDescription(), u"Spanish");
    EXPECT_FALSE(gui::wxLocale::FindLanguageInfo(u"CMakeFiles"));
    EXPECT_EQ(gui::wxLocale::GetLanguageInfo(::wxLANGUAGE_ITALIAN)->GetCanonicalName(), u"it");
    // An unknown language gives an empty Ref here and an empty name below, without an error.
    EXPECT_FALSE(gui::wxLocale::GetLanguageInfo(-5));
    EXPECT_EQ(gui::wxLocale::GetLanguageName(::wxLANGUAGE_ITALIAN), u"Italian");
    EXPECT_EQ(gui::wxLocale::GetLanguageName(-5), u"");

    rt::Ref<gui::wxLanguageInfo> made = gui::wxLanguageInfo::CreateLanguageInfo();
    EXPECT_EQ(made->owner, 1);
    // A number above wxLANGUAGE_USER_DEFINED cannot meet one of the toolkit's built-in languages.
    made->SetLanguage(::wxLANGUAGE_USER_DEFINED + 1);
    made->SetCanonicalName(u"xk_KS");
    made->SetDescription(u"Kestrunese");
    gui::wxLocale::AddLanguage(made);
    rt::Ref<gui::wxLanguageInfo> added = gui::wxLocale::FindLanguageInfo(u"xk_KS");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetDescription(), u"Kestrunese");
    EXPECT_NE(added->wxObjectPtr, made->wxObjectPtr);  // the table keeps a copy
}

}  // namespace
