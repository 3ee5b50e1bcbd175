#pragma once
// A real configuration file for player tests: a temporary home folder made
// before the store is, the store opened there as the program opens it (no
// expansion of "$" names), and opened again from its file to read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace storetest {

class StoreHome : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the store to its file and opens a new store from that file.
    void reopen();
    // The store's file as it stands after a flush.
    std::string fileText();

    std::filesystem::path home;

private:
    void open();

    std::string realHome;
    bool hadHome = false;
};

}  // namespace storetest
