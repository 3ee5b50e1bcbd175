// The temporary home folder and the store over it.

#include "tests/player/store/StoreHome.h"

#include "gui/system/wxConfigBase.h"
#include "player/PlayerGlobals.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace storetest {

namespace {

namespace fs = std::filesystem;

// A store left by an earlier test would keep its own home folder.
void dropGlobalStore()
{
    if (rt::Ref<gui::wxConfigBase> old = gui::wxConfigBase::Set({}))
        old->Free();
}

}  // namespace

void StoreHome::SetUp()
{
    dropGlobalStore();
    char pattern[] = "/tmp/kestrune-store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home = pattern;
    if (const char* real = std::getenv("HOME")) {
        realHome = real;
        hadHome = true;
    }
    setenv("HOME", home.c_str(), 1);
    open();
}

void StoreHome::TearDown()
{
    player::config = {};
    dropGlobalStore();
    fs::remove_all(home);
    if (hadHome)
        setenv("HOME", realHome.c_str(), 1);
    else
        unsetenv("HOME");
}

void StoreHome::open()
{
    player::config = gui::wxConfigBase::Get(1);
    ASSERT_TRUE(player::config);
    player::config->SetExpandEnvVars(0);
}

void StoreHome::reopen()
{
    player::config->Flush(0);
    player::config = {};
    dropGlobalStore();
    open();
}

std::string StoreHome::fileText()
{
    player::config->Flush(0);
    // The file is named after the application, whichever name it has here.
    for (const fs::directory_entry& entry : fs::directory_iterator(home)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    return {};
}

}  // namespace storetest
