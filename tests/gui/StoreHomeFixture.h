#pragma once
// A temporary home folder for the configuration store's tests, made before the
// store is and removed with everything in it after the test.

#include "gui/system/wxConfigBase.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace storetest {

class StoreHomeFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // A store left by an earlier test in this process would keep its
        // home folder; take it away so Get(1) makes ours.
        if (rt::Ref<gui::wxConfigBase> old = gui::wxConfigBase::Set({}))
            old->Free();
        char pattern[] = "/tmp/kestrune-config-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        if (const char* real = std::getenv("HOME"))
            realHome = real;
        setenv("HOME", home.c_str(), 1);
        wxTheApp->SetAppName("Kestrune");
        wxTheApp->SetVendorName("Kestrune");
    }

    void TearDown() override
    {
        if (rt::Ref<gui::wxConfigBase> old = gui::wxConfigBase::Set({}))
            old->Free();
        std::filesystem::remove_all(home);
        setenv("HOME", realHome.c_str(), 1);
    }

    static std::string text(const std::filesystem::path& path)
    {
        std::ifstream file(path);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    std::filesystem::path home;
    std::string realHome;
};

}  // namespace storetest
