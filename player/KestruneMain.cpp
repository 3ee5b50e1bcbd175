// The program's main body: what needs no toolkit (embedded files, module
// set-ups, the skin, the hit rectangles, the font), then the application
// object, then the audio library's release once the toolkit's loop is over.

#include "player/KestruneMain.h"

#include "gui/core/CoreFunctions.h"
#include "gui/core/wxTimer.h"
#include "gui/system/SystemModules.h"
#include "gui/windows/DialogModule.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "player/MyApp.h"
#include "player/PlayerGlobals.h"
#include "player/directory/TChannelLoader.h"
#include "player/forms/FormsModule.h"
#include "resources/EmbeddedResources.h"
#include "runtime/Pixmap.h"
#include "runtime/Stream.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/drawing/CairoModule.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCustomCairoFont.h"
#include "wrappers/transfer/CurlModule.h"
#include "wrappers/transfer/CurlNumbers.h"

namespace {

constexpr int kToolkitFailed = 1;

void initialiseModules()
{
    gui::frameModuleInit();
    gui::timerModuleInit();
    audio::bassModuleInit();
    drawing::cairoModuleInit();
    gui::wxAboutDialogInfoModuleInit();
    gui::wxLocaleModuleInit();
    gui::wxSystemOptionsModuleInit();
    gui::wxConfigBaseModuleInit();
    gui::wxFileNameModuleInit();
    gui::choiceDialogModuleInit();
    gui::taskBarIconModuleInit();
    player::formsModuleInit();
    player::directoryModuleInit();
}

rt::Ref<rt::Pixmap> loadSkin()
{
    rt::Ref<rt::Stream> stream = rt::openStream(u"incbin::resources/display.png");
    return stream ? rt::Pixmap::loadPng(*stream) : rt::Ref<rt::Pixmap>();
}

}  // namespace

int kestruneMain()
{
    using namespace player;
    gui::installProgramDiagnostics();
    kestrune_resources_registerEmbeddedFiles();
    initialiseModules();
    translators = {u"Lucía Ferrer (es)", u"Marco Bellini (it)"};
    transfer::curlGlobalInit(transfer::CURL_GLOBAL_ALL);
    loader = rt::make<TChannelLoader>();
    displayPixmap = loadSkin();
    buttonRects = makeButtonRects();
    ftFace = drawing::loadFreeTypeFace(u"incbin::resources/arial.ttf");
    fontFace = drawing::TCairoFontFace::createForFreeTypeFace(ftFace, 0);
    fontOptions = drawing::TCairoFontOptions::Create();

    auto app = rt::make<MyApp>();
    app->Run();
    // A toolkit that could not start (no display) has said why; the status
    // tells scripts and session managers that nothing ran.
    const int status = app->toolkitStarted ? 0 : kToolkitFailed;
    // A directory transfer cut short by the close calls its progress function
    // with the search dialog as it is taken down, and holds no reference to
    // the dialog: the client goes while the display window still keeps it.
    loader = {};
    audio::TBass::Free();
    return status;
}
