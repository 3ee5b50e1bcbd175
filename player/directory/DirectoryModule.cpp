// The directory module's one-time set-up: the modules it stands on, then its
// two empty history lists.

#include "player/directory/TChannelLoader.h"

#include "gui/controls/ControlsModule.h"
#include "gui/core/CoreModule.h"
#include "wrappers/transfer/CurlModule.h"
#include "wrappers/xml/XmlModule.h"

#include <mutex>

namespace player {

void directoryModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        transfer::libcurlModuleInit();
        xml::libxmlModuleInit();
        gui::wxListCtrlModuleInit();
        gui::coreModuleInit();  // the application binding
        searchHistory = rt::make<HistoryList>();
        forwardHistory = rt::make<HistoryList>();
    });
}

}  // namespace player
