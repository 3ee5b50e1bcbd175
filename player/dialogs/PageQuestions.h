#pragma once
// What the Favourites and Custom pages share: the one selected row of their
// single-selection lists and their yes/no questions over the dialog.

#include "gui/controls/wxListCtrl.h"
#include "gui/core/ToolkitNumbers.h"
#include "player/Translate.h"
#include "player/dialogs/ChannelSearchDlg.h"

namespace player {

// The first row in the selected state, or -1.
inline int32_t selectedRow(const rt::Ref<gui::wxListCtrl>& list)
{
    return list->GetNextItem(-1, gui::wxLIST_NEXT_ALL, gui::wxLIST_STATE_SELECTED);
}

// Asks the translated message in a yes/no question box captioned "Confirm";
// true on Yes.
inline bool answeredYes(ChannelSearchDlg& dialog, const rt::String& message)
{
    return dialog.DoMessageBox(tr(message), tr(u"Confirm"), gui::wxYES_NO | gui::wxICON_QUESTION) ==
           gui::wxYES;
}

}  // namespace player
