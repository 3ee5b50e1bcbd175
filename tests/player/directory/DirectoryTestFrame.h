#pragma once
// What the directory client's tests share: a fresh client and module state
// for each test, the loopback fixture server standing in for both directory
// hosts through the HTTP proxy variable, a poll loop, and a hidden frame with
// the four-column channel list.

#include "player/directory/TChannelLoader.h"

#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxListItem.h"
#include "gui/windows/wxFrame.h"
#include "tests/support/gui/GuiTest.h"
#include "tests/support/http/FixtureServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace directorytests {

// Sets an environment variable (or removes it) for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

// Plain-HTTP requests of this process go to `port` in absolute form, so one
// loopback server answers for every directory host.
class ProxyTo {
public:
    explicit ProxyTo(uint16_t port)
        : proxy("http_proxy", ("http://127.0.0.1:" + std::to_string(port)).c_str()),
          noProxy("no_proxy", nullptr), noProxyUpper("NO_PROXY", nullptr)
    {
    }

private:
    ScopedEnv proxy;
    ScopedEnv noProxy;
    ScopedEnv noProxyUpper;
};

// A loopback port that nothing listens on.
inline uint16_t closedPort()
{
    testsupport::FixtureServer gone;
    return gone.port();
}

// The directory module as at start-up: no history, the list sorted by name
// with every flag clear, no AAC plug-in. Tests in one process share it.
inline void freshDirectoryState()
{
    player::directoryModuleInit();
    player::searchHistory->clear();
    player::forwardHistory->clear();
    player::sortColumn = 0;
    for (int32_t& flag : player::sortFlags)
        flag = 0;
    player::aacSupported = 0;
}

class DirectoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        freshDirectoryState();
        loader = rt::make<player::TChannelLoader>();
    }

    // Polls like the search dialog's timer until the request ends; the answer.
    rt::Ref<player::TSearchHistory> pollToEnd(std::chrono::seconds limit = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            rt::Ref<player::TSearchHistory> answer = loader->Monitor();
            if (loader->retrieving == 0)
                return answer;
            EXPECT_FALSE(answer) << "an answer while the request still runs";
        }
        ADD_FAILURE() << "the request did not end";
        return {};
    }

    static player::DirectoryProgress countingProgress(int* calls)
    {
        return [calls](rt::Ref<rt::Object>, double, double, double, double) {
            ++*calls;
            return 0;
        };
    }

    rt::Ref<player::TChannelLoader> loader;
};

// With the hidden frame holding the channel list as the search dialog lays it out.
class DirectoryListTest : public DirectoryTest {
protected:
    static constexpr int32_t kReport = 0x0020;  // report view
    static constexpr int32_t kTextMask = 2;

    void SetUp() override
    {
        DirectoryTest::SetUp();
        frame = gui::wxFrame::CreateFrame({}, -1, u"channels", 0, 0, 500, 300, 0);
        list = gui::wxListCtrl::CreateListCtrl(frame, -1, 0, 0, 480, 280, kReport);
        const char16_t* headings[] = {u"Channel", u"Bit rate", u"Listeners", u"Current track"};
        for (int32_t column = 0; column < 4; ++column)
            list->InsertColumn(column, headings[column], 0, 100);
    }
    void TearDown() override
    {
        if (frame->wxObjectPtr) {
            frame->Destroy();
            testsupport::pumpUntil([&] { return !frame->wxObjectPtr; });
        }
    }

    rt::String cell(int32_t row, int32_t column)
    {
        rt::Ref<gui::wxListItem> item = gui::wxListItem::CreateListItem();
        item->SetId(row);
        item->SetColumn(column);
        item->SetMask(kTextMask);
        list->GetItem(item);
        return item->GetText();
    }

    // The rows' objects, top to bottom.
    std::vector<rt::Ref<player::TChannelInfo>> shownRows()
    {
        std::vector<rt::Ref<player::TChannelInfo>> rows;
        for (int32_t row = 0; row < list->GetItemCount(); ++row)
            rows.push_back(rt::cast<player::TChannelInfo>(list->GetItemData(row)));
        return rows;
    }

    std::vector<rt::String> shownNames()
    {
        std::vector<rt::String> names;
        for (int32_t row = 0; row < list->GetItemCount(); ++row)
            names.push_back(list->GetItemText(row));
        return names;
    }

    rt::Ref<gui::wxFrame> frame;
    rt::Ref<gui::wxListCtrl> list;
};

inline std::vector<rt::String> namesOf(const rt::Ref<player::ChannelList>& rows)
{
    std::vector<rt::String> names;
    if (rows)
        for (const auto& row : *rows)
            names.push_back(row->name);
    return names;
}

inline std::vector<rt::String> genresOf(const player::TChannelLoader& loader)
{
    return std::vector<rt::String>(loader.genres->begin(), loader.genres->end());
}

}  // namespace directorytests
