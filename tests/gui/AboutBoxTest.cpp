// About-box descriptions, the about box shown modally and closed from the
// test, and the system options.

#include "gui/drawing/wxIcon.h"
#include "gui/system/wxAboutDialogInfo.h"
#include "gui/system/wxSystemOptions.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/aboutdlg.h>
#include <wx/defs.h>

#include <string>

namespace {

::wxAboutDialogInfo& nativeOf(const rt::Ref<gui::wxAboutDialogInfo>& info)
{
    // The pointer is dereferenced unchecked, so info must be non-null and already have its toolkit
    // description.
    return *info->native();
}

// Counts the calls that reach the virtual SetLicence and passes each on to the base class, so a
// test can tell whether the other spelling, SetLicense, goes through an override.
class CountingInfo : public gui::wxAboutDialogInfo {
public:
    int32_t SetLicence(const rt::String& licence) override
    {
        ++licences;
        return gui::wxAboutDialogInfo::SetLicence(licence);
    }
    int licences = 0;
};

TEST(AboutDescriptions, SettersFillTheToolkitsDescription)
{
    rt::Ref<gui::wxAboutDialogInfo> info = gui::wxAboutDialogInfo::CreateAboutDialogInfo();
    // The toolkit calls a description simple while it has no web site, icon or licence, so this
    // must be checked before SetWebSite.
    EXPECT_TRUE(nativeOf(info).IsSimple());
    EXPECT_EQ(info->SetWebSite(u"http://127.0.0.1/kestrune", u""), 0);
    EXPECT_EQ(nativeOf(info).GetWebSiteURL(), "http://127.0.0.1/kestrune");
    // The address stands in for the description here; the next call gives a text of its own, and
    // that text is kept.
    EXPECT_EQ(nativeOf(info).GetWebSiteDescription(), "http://127.0.0.1/kestrune");
    info->SetWebSite(u"http://127.0.0.1/", u"Home");
    EXPECT_EQ(nativeOf(info).GetWebSiteDescription(), "Home");

    info->SetTranslators({});
    // Setting an empty list counts as having no translators at all.
    EXPECT_FALSE(nativeOf(info).HasTranslators());
    info->SetTranslators({u"Ана", u"Bo"});
    // Adding appends to the list set before: two names and one more make three, with Cy at index
    // 2.
    info->AddTranslator(u"Cy");
    wxArrayString translators = nativeOf(info).GetTranslators();
    ASSERT_EQ(translators.size(), 3u);
    // FromUTF8 names the encoding; a bare narrow literal would be converted by the current locale
    // and could garble the Cyrillic.
    EXPECT_EQ(translators[0], wxString::FromUTF8("Ана"));
    EXPECT_EQ(translators[2], "Cy");
    info->SetDevelopers({u"Dee"});
    info->AddDeveloper(u"Eve");
    EXPECT_EQ(nativeOf(info).GetDevelopers().size(), 2u);

    auto counting = rt::make<CountingInfo>();
    counting->Create();
    counting->SetLicense(u"free");
    // Read before the direct SetLicence call below, which would raise the count to 2.
    EXPECT_EQ(counting->licences, 1);
    EXPECT_EQ(nativeOf(counting).GetLicence(), "free");
    counting->SetLicence(u"other");
    EXPECT_EQ(nativeOf(counting).GetLicence(), "other");

    // A null icon is accepted and leaves the description without one.
    counting->SetIcon({});
    EXPECT_FALSE(nativeOf(counting).HasIcon());
}

TEST(AboutBox, PlainDescriptionIsAModalMessageBox)
{
    rt::Ref<gui::wxAboutDialogInfo> info = gui::wxAboutDialogInfo::CreateAboutDialogInfo();
    info->SetName(u"Kestrune");
    info->SetVersion(u"1.0");
    info->SetDescription(u"Internet radio");
    info->SetCopyright(u"(c) 2026");
    info->SetTranslators({u"Ana (es)"});
    // wxAboutBox does not return until its box is answered, so the answerer has to be in place
    // before the call.
    testsupport::ModalAnswerer answerer([](const testsupport::ModalInfo&) { return wxID_OK; });
    EXPECT_EQ(gui::wxAboutBox(info), 0);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last().title, "About Kestrune");
    const std::string& text = answerer.last().message;
    // rfind with start position 0 can match only at the very beginning, so this is a starts-with
    // test.
    EXPECT_EQ(text.rfind("Kestrune\nVersion 1.0\n\n", 0), 0u) << text;
    for (const char* part : {"2026", "Internet radio", "Ana (es)"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST(AboutBox, FullDescriptionIsTheAboutDialogShownModally)
{
    rt::Ref<gui::wxAboutDialogInfo> info = gui::wxAboutDialogInfo::CreateAboutDialogInfo();
    info->SetName(u"Kestrune");
    // The web site alone makes the description no longer simple, which leads to the full dialog
    // instead of the message box.
    info->SetWebSite(u"http://127.0.0.1/", u"");
    // The title is checked inside the callback, while the dialog is up. Without the closed() check
    // below, a dialog that never appeared would let the test pass with no title compared.
    testsupport::ModalCloser closer(wxID_OK, [](const testsupport::ModalInfo& shown) {
        EXPECT_EQ(shown.title, "About Kestrune");
    });
    EXPECT_EQ(gui::wxAboutBox(info), 0);
    EXPECT_TRUE(closer.closed());
}

TEST(SystemOptions, TextsNumbersAndFalseness)
{
    // The toolkit keeps options for the whole process, so no other test may set this name.
    EXPECT_EQ(gui::wxSystemOptions::HasOption(u"kestrune.never"), 0);
    EXPECT_EQ(gui::wxSystemOptions::GetOption(u"kestrune.never"), u"");
    EXPECT_EQ(gui::wxSystemOptions::GetOptionInt(u"kestrune.never"), 0);
    // An option that was never set is not false, although its number reads as 0; IsFalse needs the
    // option to exist.
    EXPECT_EQ(gui::wxSystemOptions::IsFalse(u"kestrune.never"), 0);
    gui::wxSystemOptions::SetOption(u"kestrune.zero", 0);
    gui::wxSystemOptions::SetOption(u"kestrune.one", 1);
    gui::wxSystemOptions::SetOptionString(u"kestrune.text", u"-42");
    EXPECT_EQ(gui::wxSystemOptions::IsFalse(u"kestrune.zero"), 1);
    EXPECT_EQ(gui::wxSystemOptions::IsFalse(u"kestrune.one"), 0);
    // Options are held as text: the number 0 comes back as "0", and the text "-42" is parsed into
    // a number when asked for as one.
    EXPECT_EQ(gui::wxSystemOptions::GetOption(u"kestrune.zero"), u"0");
    EXPECT_EQ(gui::wxSystemOptions::GetOptionInt(u"kestrune.text"), -42);
    EXPECT_EQ(gui::wxSystemOptions::HasOption(u"kestrune.text"), 1);
}

}  // namespace
