#pragma once
// What the Favourites and Custom pages share: the one selected row of their
// single-selection lists and their yes/no questions over the dialog.

#include "gui/controls/wxListCtrl.h"
#include "player/Translate.h"
#include "player/dialogs/ChannelSearchDlg.h"

namespace player {

constexpr int32_t kStateSelected = 4;  // the list's selected-state bit

// The first row in the selected state, or -1.
inline int32_t selectedRow(const rt::Ref<gui::wxListCtrl>& list)
{
    constexpr int32_t kNextAll = 1;  // search every row, not by geometry
    return list->GetNextItem(-1, kNextAll, kStateSelected);
}

// Asks the translated message in a yes/no question box captioned "Confirm";
// true on Yes.
inline bool answeredYes(ChannelSearchDlg& dialog, const rt::String& message)
{
    constexpr int32_t kYesNoQuestion = 1034;  // yes and no buttons, question icon
    constexpr int32_t kAnswerYes = 2;
    return dialog.DoMessageBox(tr(message), tr(u"Confirm"), kYesNoQuestion) == kAnswerYes;
}

}  // namespace player
