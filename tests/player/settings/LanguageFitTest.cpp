// Texts that must fit in every shipped language: the first-run chooser shows
// each language the program folder offers without scrolling, and the search
// dialog's list headers show their whole translated text.

#include "gui/system/Translation.h"
#include "gui/system/wxLanguageInfo.h"
#include "gui/system/wxLocale.h"
#include "gui/windows/wxWindow.h"
#include "player/Languages.h"
#include "player/PlayerGlobals.h"
#include "tests/player/search/SearchFixture.h"
#include "tests/player/store/StoreHome.h"
#include "tests/support/gui/GuiTest.h"

#include <wx/listbox.h>
#include <wx/listctrl.h>

#include <gtest/gtest.h>

namespace {

constexpr int kCancelId = 5101;

class LanguageChooser : public storetest::StoreHome {
protected:
    void TearDown() override
    {
        player::locale = {};
        player::languageIds.clear();
        player::languageNames.clear();
        player::languageId = -1;
        StoreHome::TearDown();
    }
};

// The program folder's own catalogs, as a first run finds them.
TEST_F(LanguageChooser, ShowsEveryLanguageWithoutScrolling)
{
    player::locale = rt::make<gui::wxLocale>();
    player::locale->Create(-1, 3);
    player::LoadLanguages();
    ASSERT_GE(player::languageNames.size(), 3u) << "tests run in the program folder";

    int shown = -1, perPage = -1, top = -1;
    testsupport::ModalCloser closer(
        kCancelId,
        [&](const testsupport::ModalInfo& info) {
            rt::Ref<gui::wxWindow> dialog = gui::wxWindow::_find(info.dialog);
            ASSERT_TRUE(dialog);
            for (const rt::Ref<gui::wxWindow>& child : dialog->GetChildren()) {
                auto* list = dynamic_cast<::wxListBox*>(child->nativeAs<::wxObject>());
                if (!list)
                    continue;
                shown = static_cast<int>(list->GetCount());
                perPage = list->GetCountPerPage();
                top = list->GetTopItem();
            }
        },
        std::chrono::milliseconds(500));
    player::ChooseLanguage();

    ASSERT_TRUE(closer.closed());
    EXPECT_EQ(shown, static_cast<int>(player::languageNames.size()));
    EXPECT_GE(perPage, shown);
    EXPECT_EQ(top, 0);
}

class ListHeaders : public searchtest::SearchFixture,
                    public testing::WithParamInterface<const char*> {};

// The header is drawn with a margin on each side of its text; a column
// narrower than text and margins cuts the text off. The search dialog is
// checked at its narrowest, where the last column gets least.
TEST_P(ListHeaders, ShowTheirWholeText)
{
    constexpr int kHeaderMargins = 2 * 5;
    rt::Ref<gui::wxLocale> translated;
    if (std::string(GetParam()) != "en") {
        gui::wxLocale::AddCatalogLookupPathPrefix(u"locale");
        rt::Ref<gui::wxLanguageInfo> info = gui::wxLocale::FindLanguageInfo(rt::fromUtf8(GetParam()));
        ASSERT_TRUE(info);
        translated = gui::wxLocale::CreateLocale(info->GetLanguage(), 2);
        ASSERT_EQ(translated->AddCatalog(u"Kestrune"), 1);
    }
    createSearch(false);
    showDialog();
    dialog()->SetSize(600, 400);
    testsupport::pumpFor(std::chrono::milliseconds(300));

    const auto& d = dialog();
    for (const rt::Ref<gui::wxListCtrl>& list : {d->listChannel, d->listFavourites, d->listCustom}) {
        auto* native = list->nativeAs<::wxListCtrl>();
        for (int column = 0; column < native->GetColumnCount(); ++column) {
            ::wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            native->GetColumn(column, item);
            SCOPED_TRACE(item.GetText().utf8_string());
            EXPECT_GE(native->GetColumnWidth(column),
                      native->GetTextExtent(item.GetText()).x + kHeaderMargins);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ListHeaders, testing::Values("en", "es", "it"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
