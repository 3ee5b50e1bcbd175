// The interface language: one locale for the run, the catalog folders found
// beside the program, and the chooser of the first run.

#include "player/Languages.h"

#include "gui/core/ToolkitNumbers.h"
#include "gui/system/wxConfigBase.h"
#include "gui/system/wxLanguageInfo.h"
#include "gui/system/wxLocale.h"
#include "gui/windows/wxChoiceDialogs.h"
#include "player/PlayerGlobals.h"
#include "runtime/Folder.h"

namespace player {

namespace {

const rt::String kCatalog = u"Kestrune";

// The toolkit's code for English, from its own table: the number changed
// between toolkit versions.
int32_t englishLanguage()
{
    rt::Ref<gui::wxLanguageInfo> english = gui::wxLocale::FindLanguageInfo(u"en");
    return english ? english->GetLanguage() : 0;
}

}  // namespace

void InitLocale()
{
    locale = rt::make<gui::wxLocale>();
    locale->Create(-1, gui::wxLOCALE_LOAD_DEFAULT | gui::wxLOCALE_CONV_ENCODING);
    LoadLanguages();
    config->SetPath(u"/Global");
    languageId = config->ReadInt(u"languageId", -1);
    if (languageId == -1)
        ChooseLanguage();
    locale->Init(languageId, gui::wxLOCALE_CONV_ENCODING);
    gui::wxLocale::AddCatalogLookupPathPrefix(u"locale");
    locale->AddCatalog(kCatalog);
    config->SetPath(u"/");
}

void LoadLanguages()
{
    std::vector<rt::String> entries = rt::listFolder(u"locale");
    languageIds.clear();
    languageNames.clear();
    languageIds.reserve(entries.size());
    languageNames.reserve(entries.size());
    for (const rt::String& entry : entries) {
        if (rt::startsWith(entry, u"."))
            continue;
        rt::Ref<gui::wxLanguageInfo> info = gui::wxLocale::FindLanguageInfo(entry);
        if (!info)
            continue;
        languageIds.push_back(info->GetLanguage());
        languageNames.push_back(info->GetDescription());
    }
}

void ChooseLanguage()
{
    int32_t index = gui::wxGetSingleChoiceIndex(u"Select a language:", u"Language", languageNames,
                                                {}, -1, -1, 1, 150, 200);
    if (index >= 0 && index < static_cast<int32_t>(languageIds.size())) {
        int32_t chosen = languageIds[index];
        // Without the system's own locale for it the toolkit reports failure,
        // yet the locale keeps the language and its catalog translates: the
        // choice still stands, or the user would be shown one language now
        // and get English from the next start.
        if (locale->Init(chosen, gui::wxLOCALE_CONV_ENCODING) || locale->GetLanguage() == chosen)
            languageId = chosen;
        else
            languageId = englishLanguage();
    } else if (languageId < 0) {
        languageId = englishLanguage();
    }
    locale->AddCatalog(kCatalog);
}

}  // namespace player
