// The include rules hold on the program's own tree, and each kind of include
// they forbid is refused in a small tree built to break them once each.

#include "tests/layering/IncludeRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Both tests run checkTree over a root fixed at build time and judge the refusals it returns. The
// first accepts none; the second pairs each table row with one refusal, strikes that out and fails
// on whatever is left. The table and the fixture tree therefore change together: a row without its
// include fails as unmatched, a forbidden include without a row as extra.
TEST(IncludeRules, SourceTreeKeepsTheLayers)
{
    // The root must hold the scanned folders, since checkTree passes over a missing one without a
    // refusal.
    std::vector<layering::Refusal> refusals = layering::checkTree(KESTRUNE_SOURCE_DIR);
    for (const layering::Refusal& refusal : refusals)
        ADD_FAILURE() << layering::describe(refusal);
    EXPECT_TRUE(refusals.empty());
}

struct ForbiddenCase {
    const char* file;
    // For a header reached indirectly this is the player's own include that led there, not the one
    // found behind it.
    const char* included;
    const char* reason;  // a part of the refusal's text
};

TEST(IncludeRules, RefuseEachForbiddenKind)
{
    const ForbiddenCase cases[] = {
        {"player/Toolkit.cpp", "wx/frame.h", "no toolkit header"},
        {"player/Transfer.cpp", "curl/curl.h", "no transfer header"},
        {"player/Xml.cpp", "libxml/tree.h", "no XML header"},
        {"player/Drawing.cpp", "cairo.h", "no drawing-library header"},
        {"player/Fonts.cpp", "ft2build.h", "no drawing-library header"},
        {"player/Engine.cpp", "platform/audio/AudioApi.h", "no engine header"},
        {"player/OtherLibrary.cpp", "SDL.h", "only our headers"},
        {"player/ThroughWrapper.cpp", "wrappers/audio/NativeRecords.h",
         "reaches an engine header through wrappers/audio/NativeRecords.h"},
        {"player/ThroughBinding.cpp", "gui/windows/ZelFrame.h",
         "reaches <wx/frame.h> through gui/windows/ZelFrame.h"},
        {"wrappers/xml/Binding.cpp", "gui/core/Registry.h", "never include each other"},
        {"wrappers/drawing/Player.cpp", "player/PlayerGlobals.h", "never include the player"},
        {"wrappers/transfer/Engine.cpp", "platform/audio/AudioApi.h", "only the audio wrapper"},
        {"gui/drawing/Wrapper.cpp", "wrappers/drawing/TCairo.h", "never include each other"},
        {"gui/controls/Player.cpp", "player/PlayerGlobals.h", "no player header"},
        {"gui/core/Windows.cpp", "gui/windows/wxWindow.h", "no floor above it"},
        {"gui/windows/Controls.cpp", "gui/controls/wxButton.h", "no floor above it"},
        {"gui/controls/Resources.cpp", "gui/resources/TXMLResourceFactory.h", "no floor above it"},
        {"gui/resources/System.cpp", "gui/system/wxConfigBase.h", "side by side"},
        {"gui/system/Tests.cpp", "tests/support/http/FixtureServer.h", "never includes tests"},
        {"runtime/Wrapper.cpp", "wrappers/transfer/TCurlEasy.h", "nothing of ours above it"},
        {"platform/audio/Wrapper.cpp", "wrappers/audio/TBass.h", "no wrapper, binding or player"},
    };
    std::vector<layering::Refusal> refusals =
        layering::checkTree(std::string(KESTRUNE_LAYERING_FIXTURE));
    for (const ForbiddenCase& expected : cases) {
        SCOPED_TRACE(expected.file);
        auto match = std::find_if(refusals.begin(), refusals.end(), [&](const auto& refusal) {
            return refusal.file == expected.file && refusal.included == expected.included;
        });
        // Fatal, because the lines below dereference and erase match; later rows then go
        // unchecked.
        ASSERT_NE(match, refusals.end());
        // For gui/core/Windows.cpp, GuiWindows ranks above GuiCore, so roomRule answers "a binding
        // floor includes no floor above it", which contains the row's "no floor above it".
        EXPECT_NE(match->reason.find(expected.reason), std::string::npos) << match->reason;
        // Lines count from 1; refuse() leaves 0 when it cannot find the include again.
        EXPECT_GT(match->line, 0);
        // Erasing invalidates match, so each row searches afresh; a second refusal of the same
        // pair would stay behind as extra.
        refusals.erase(match);
    }
    // The allowed includes beside them, and those in comments, pass.
    for (const layering::Refusal& extra : refusals)
        ADD_FAILURE() << "also refused: " << layering::describe(extra);
}

}  // namespace
