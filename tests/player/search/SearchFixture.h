#pragma once
// The channel-search dialog as the start-up makes it, over a real display
// window and a real directory client whose requests go through http_proxy to
// a loopback fixture server serving both directories. Events reach the
// dialog's controls as the toolkit delivers them.

#include "gui/controls/wxButton.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxNotebook.h"
#include "gui/controls/wxStaticText.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/wxMenu.h"
#include "player/dialogs/ChannelSearchDlg.h"
#include "player/directory/TChannelLoader.h"
#include "tests/player/directory/DirectoryTestFrame.h"
#include "tests/player/display/DisplayFixture.h"
#include "tests/support/directory/DirectoryDocuments.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"
#include "tests/support/http/FixtureServer.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace searchtest {

// SHOUTcast genres in several cases; the Icecast directory adds "Electronic".
inline const std::string& genreDocument()
{
    static const std::string doc =
        "<?xml version=\"1.0\"?>\n<genrelist>\n"
        "<genre name=\"Rock\"/><genre name=\"roots\"/><genre name=\"ROMANCE\"/>\n"
        "<genre name=\"Pop\"/><genre name=\"Prog Rock\"/><genre name=\"Jazz\"/>\n"
        "</genrelist>\n";
    return doc;
}

// A station list of `count` MPEG stations named "<prefix> <i>", ids from 500.
inline std::string stationList(int count, const std::string& prefix)
{
    std::string doc = "<?xml version=\"1.0\"?>\n<stationlist>\n";
    for (int i = 0; i < count; ++i)
        doc += "<station name=\"" + prefix + " " + std::to_string(i) +
               "\" mt=\"audio/mpeg\" id=\"" + std::to_string(500 + i) +
               "\" br=\"128\" lc=\"1\" ct=\"Track\"/>\n";
    return doc + "</stationlist>\n";
}

// Closes whatever popup menu is up, as a user with Escape; keeps trying while
// it runs, so a popup that opens late still closes.
class PopupCloser : public gui::wxTimer {
public:
    int32_t Notify() override
    {
        ::wxUIActionSimulator user;
        user.Char(WXK_ESCAPE);
        return 0;
    }
};

class SearchFixture : public displaytest::DisplayFixture {
protected:
    static constexpr auto kRequestTimeout = std::chrono::seconds(10);

    void SetUp() override
    {
        std::string proxy = "http://127.0.0.1:" + std::to_string(server.port());
        setenv("http_proxy", proxy.c_str(), 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        server.addDocument("/sbin/newxml.phtml", genreDocument(), "text/xml");
        server.addDocument("/yp.xml", testsupport::icecastDirectoryDocument(), "text/xml");
        server.addDocument("/sbin/newxml.phtml?genre=Rock", testsupport::stationListDocument(),
                           "text/xml");
        server.addDocument("/sbin/newxml.phtml?genre=Jazz", stationList(1, "Jazz Only"),
                           "text/xml");
        serveMore();

        directorytests::freshDirectoryState();

        DisplayFixture::SetUp();
        player::loader = rt::make<player::TChannelLoader>();
        player::loader->GetGenres();
    }

    void TearDown() override
    {
        // A transfer still running calls its progress function with the
        // dialog while it is taken down, and holds no reference to it: the
        // client goes first.
        if (frame && frame->search && frame->search->updateTimer)
            frame->search->updateTimer->Stop();
        player::loader = {};
        if (frame && frame->search)
            destroySearch();
        DisplayFixture::TearDown();
        unsetenv("http_proxy");
    }

    // Routes of a test's own, added before anything is requested.
    virtual void serveMore() {}

    // The dialog as the start-up makes it; waits until the Icecast directory
    // has arrived and the dialog's timer stopped, unless told not to.
    void createSearch(bool waitForIcecast = true)
    {
        frame->CreateSearch();
        ASSERT_TRUE(dialog());
        if (waitForIcecast) {
            ASSERT_TRUE(waitIdle());
        }
    }

    void destroySearch()
    {
        rt::Ref<player::ChannelSearchDlg> made = frame->search;
        if (made->updateTimer)
            made->updateTimer->Stop();
        if (made->wxObjectPtr)
            made->Destroy();
        testsupport::pumpUntil([&] { return !made->wxObjectPtr; });
        frame->search = {};
    }

    const rt::Ref<player::ChannelSearchDlg>& dialog() const { return frame->search; }

    bool waitIdle()
    {
        return testsupport::pumpUntil(
            [&] { return player::loader->retrieving == 0 && !dialog()->updateTimer->IsRunning(); },
            kRequestTimeout);
    }

    void showDialog()
    {
        dialog()->Show(1);
        ASSERT_TRUE(testsupport::pumpUntilPainted(dialog()->wxObjectPtr));
    }

    template <class Native, class Wrapper>
    static Native* native(const rt::Ref<Wrapper>& wrapper)
    {
        return wrapper->template nativeAs<Native>();
    }

    static void send(::wxWindow* window, ::wxEvent& event)
    {
        event.SetEventObject(window);
        event.SetId(window->GetId());
        window->HandleWindowEvent(event);
    }

    // Typing: the toolkit's text event follows.
    void type(const rt::Ref<gui::wxTextCtrl>& field, const std::string& text)
    {
        native<::wxTextCtrl>(field)->SetValue(wxString::FromUTF8(text));
    }

    void pressEnter(const rt::Ref<gui::wxTextCtrl>& field)
    {
        ::wxCommandEvent event(wxEVT_TEXT_ENTER);
        send(native<::wxTextCtrl>(field), event);
    }

    void click(const rt::Ref<gui::wxButton>& button)
    {
        ::wxCommandEvent event(wxEVT_BUTTON);
        send(button->nativeWindow(), event);
    }

    // A user's click on a genre: it is selected, then the list box reports it.
    void chooseGenre(const std::string& genre)
    {
        auto* list = native<::wxListBox>(dialog()->lbGenre);
        int index = list->FindString(wxString::FromUTF8(genre), true);
        ASSERT_NE(index, wxNOT_FOUND) << genre;
        list->SetSelection(index);
        ::wxCommandEvent event(wxEVT_LISTBOX);
        event.SetInt(index);
        event.SetString(list->GetString(static_cast<unsigned>(index)));
        send(list, event);
    }

    void listEvent(const rt::Ref<gui::wxListCtrl>& list, wxEventType type, long row, int column)
    {
        ::wxListEvent event(type);
        event.m_itemIndex = row;
        event.m_col = column;
        send(native<::wxListCtrl>(list), event);
    }

    void chooseMenuItem(int id)
    {
        ::wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(dialog()->nativeWindow());
        dialog()->nativeWindow()->HandleWindowEvent(event);
    }

    // The labels and ids of the history popup after a right click on `button`.
    std::vector<std::pair<int, std::string>> popupAfterRightDown(
        const rt::Ref<gui::wxBitmapButton>& button)
    {
        auto closer = rt::make<PopupCloser>();
        closer->Create({}, -1);
        closer->Start(150, 0);
        ::wxMouseEvent event(wxEVT_RIGHT_DOWN);
        send(button->nativeWindow(), event);
        closer->Stop();
        std::vector<std::pair<int, std::string>> items;
        if (dialog()->historyPopup)
            for (const rt::Ref<gui::wxMenuItem>& item : dialog()->historyPopup->GetMenuItems())
                items.emplace_back(item->GetId(), rt::toUtf8(item->GetLabel()));  // as shown
        return items;
    }

    std::vector<std::string> genreItems() const
    {
        std::vector<std::string> items;
        for (const rt::String& genre : dialog()->lbGenre->GetStrings())
            items.push_back(rt::toUtf8(genre));
        return items;
    }

    std::vector<std::string> channelNames() const
    {
        std::vector<std::string> names;
        for (int32_t row = 0; row < dialog()->listChannel->GetItemCount(); ++row)
            names.push_back(rt::toUtf8(dialog()->listChannel->GetItemText(row)));
        return names;
    }

    int rowNamed(const std::string& name) const
    {
        std::vector<std::string> names = channelNames();
        for (size_t row = 0; row < names.size(); ++row)
            if (names[row] == name)
                return static_cast<int>(row);
        return -1;
    }

    // Requests that reached the server for this path since the test began.
    std::vector<testsupport::Request> requestsFor(const std::string& path) const
    {
        std::vector<testsupport::Request> found;
        for (const testsupport::Request& request : server.requests())
            if (request.path == path)
                found.push_back(request);
        return found;
    }

    testsupport::FixtureServer server;
};

// The search dialog with the real audio library on its no-sound device,
// playlists followed as the start-up sets it, for rows that are played.
class PlayingSearchFixture : public SearchFixture {
protected:
    static constexpr int32_t kNoSoundDevice = 0;
    static constexpr int32_t kAlreadyInitialised = 14;
    static constexpr int32_t kConfigPlaylists = 21;

    void SetUp() override
    {
        audio::bassModuleInit();
        if (audio::TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr))
            ownsEngine = true;
        else
            ASSERT_EQ(audio::TBass::ErrorGetCode(), kAlreadyInitialised);
        audio::TBass::SetConfig(kConfigPlaylists, 1);
        SearchFixture::SetUp();
    }

    void TearDown() override
    {
        if (frame && frame->audioStream)
            frame->audioStream->Free();
        SearchFixture::TearDown();
        if (ownsEngine)
            audio::TBass::Free();
    }

    bool ownsEngine = false;
};

}  // namespace searchtest
