#pragma once
// A real display window with its channel-search dialog made and filled as
// the start-up makes it, minus the directory request, shown on the
// Favourites page; and the user's hands on it: clicks, typing, row changes,
// activations and the answers to its questions.

#include "gui/controls/wxButton.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxGauge.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxNotebook.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxStaticText.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/wxTimer.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxSizer.h"
#include "player/dialogs/ChannelSearchDlg.h"
#include "player/directory/TChannelLoader.h"
#include "tests/player/display/DisplayFixture.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace pagestest {

constexpr int32_t kSelectedState = 4;
constexpr int32_t kSearchStyle = 0x20001E40;

// A question the dialog asked, as the user saw it.
struct Question {
    std::string message;
    std::string caption;
    long style = 0;
    bool parentIsDialog = false;
};

class PagesFixture : public displaytest::DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        player::directoryModuleInit();
        savedLoader = player::loader;
        if (!player::loader)
            player::loader = rt::make<player::TChannelLoader>();
        fillRecords();

        dialog = rt::make<player::ChannelSearchDlg>();
        dialog->Create_({}, -1, u"Channel Search", -1, -1, 700, 480, kSearchStyle);
        frame->search = dialog;
        frame->UpdateFavourites();
        dialog->PopulateCustomList();
        dialog->CheckSizes();
        dialog->m_notebook1->SetSelection(page());
        dialog->Show(1);
        ASSERT_TRUE(testsupport::pumpUntilPainted(dialog->wxObjectPtr));
    }

    void TearDown() override
    {
        if (dialog && dialog->wxObjectPtr) {
            if (dialog->updateTimer)
                dialog->updateTimer->Stop();
            dialog->Destroy();
        }
        if (frame)
            frame->search = {};
        dialog = {};
        player::loader = savedLoader;
        DisplayFixture::TearDown();
    }

    // The display window's records before the dialog is made.
    virtual void fillRecords() {}
    virtual int32_t page() const { return 1; }

    // Answers each question with the next of `answers` (wxID_YES, wxID_NO),
    // and No once they run out, keeping what was asked.
    void answerWith(std::vector<int> answers)
    {
        pending.assign(answers.begin(), answers.end());
        user = std::make_unique<testsupport::ModalAnswerer>(
            [this](const testsupport::ModalInfo& info) {
                Question question{info.message, info.title};
                auto* native = static_cast<::wxObject*>(info.dialog);
                if (auto* box = dynamic_cast<::wxMessageDialog*>(native)) {
                    question.style = box->GetMessageDialogStyle();
                    question.parentIsDialog = box->GetParent() == nativeDialog();
                }
                asked.push_back(question);
                if (pending.empty())
                    return static_cast<int>(wxID_NO);
                const int answer = pending.front();
                pending.pop_front();
                return answer;
            });
    }

    ::wxWindow* nativeDialog() const
    {
        return dynamic_cast<::wxWindow*>(static_cast<::wxObject*>(dialog->wxObjectPtr));
    }

    template <class T>
    static T* native(const rt::Ref<gui::wxWindow>& window)
    {
        return dynamic_cast<T*>(static_cast<::wxObject*>(window->wxObjectPtr));
    }

    // A click as the button sends it, through the toolkit's dispatch.
    static void click(const rt::Ref<gui::wxButton>& button)
    {
        auto* control = native<::wxButton>(button);
        ::wxCommandEvent event(wxEVT_BUTTON, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }

    // Enter or a double click on a row.
    static void activate(const rt::Ref<gui::wxListCtrl>& list, int32_t row)
    {
        auto* control = native<::wxListCtrl>(list);
        ::wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, control->GetId());
        event.SetEventObject(control);
        event.SetIndex(row);
        control->GetEventHandler()->ProcessEvent(event);
    }

    // The toolkit moves the selection and reports it as a click would.
    static void select(const rt::Ref<gui::wxListCtrl>& list, int32_t row)
    {
        list->SetItemState(row, kSelectedState, kSelectedState);
    }

    static int32_t selectedRow(const rt::Ref<gui::wxListCtrl>& list)
    {
        return list->GetNextItem(-1, 1, kSelectedState);
    }

    // Replaces the field's text the way typing over a selection does.
    static void type(const rt::Ref<gui::wxTextCtrl>& field, const rt::String& text)
    {
        field->SetSelection(-1, -1);
        field->WriteText(text);
    }

    static rt::String cell(const rt::Ref<gui::wxListCtrl>& list, int32_t row, int32_t column)
    {
        return rt::fromUtf8(
            native<::wxListCtrl>(list)->GetItemText(row, column).utf8_string());
    }

    rt::Ref<player::ChannelSearchDlg> dialog;
    std::vector<Question> asked;

private:
    rt::Ref<player::TChannelLoader> savedLoader;
    std::deque<int> pending;
    std::unique_ptr<testsupport::ModalAnswerer> user;
};

}  // namespace pagestest
