#include "app/game_application.h"
#include "desktop/curl_transport.h"
#include "desktop/desktop_host.h"
#include "desktop/folders.h"
#include "desktop/graphics/sdl_canvas.h"
#include "desktop/graphics/text_library.h"
#include "desktop/main_loop.h"
#include "desktop/mixer_sound.h"
#include "desktop/system_clock.h"
#include "engine/core/user_data.h"
#include "engine/data/log.h"
#include "engine/runtime.h"
#include "server/built_in_transport.h"
#include "server/game_server.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/stat.h>

#include <cstdlib>

namespace sudoku {
namespace {

constexpr const char* iconPicture = "image/default/splash-icon.png";

// Each of these outlives the ones after it, and the runtime, which shuts the game down, goes first.
void play(const LaunchOptions& options) {
    const std::string resources = findResourceFolder();
    DataFolder data(options.dataFolder);
    requireReadable(data.path() + std::string(userDataFileName));
    // The splash screen shows the icon, and it is decoded while SDL opens the display.
    PictureFiles pictures(resources);
    Window window(options.window, [&pictures] { pictures.preload(iconPicture); });

    // The built-in server answers inside this process and listens nowhere, so it is its own player's alone.
    std::optional<server::GameServer> builtInServer;
    if (options.serverUrl.empty())
        builtInServer.emplace(server::Options{.dataFolder = data.openServerFolder(), .listens = false});

    const UserLanguage language = languageOfEnvironment(std::getenv);
    SystemClock clock;
    DesktopHost host(window, language);
    MixerSound sound(resources, [&clock] { return clock.steadySeconds(); }, MainLoop::wake);
    CurlTransport network;
    std::optional<server::BuiltInTransport> builtInTransport;
    if (builtInServer)
        builtInTransport.emplace(*builtInServer, network);
    HttpTransport& http = builtInTransport ? static_cast<HttpTransport&>(*builtInTransport) : network;
    TextLibrary typesetter(resources, language.name);
    SdlCanvas canvas(window.renderer(), pictures, typesetter);

    Runtime game({clock, host, sound, http, pictures, typesetter, window, MainLoop::wake},
                 {window.visibleSize().width, resources, data.path(),
                  builtInServer ? builtInServer->baseUrl() : options.serverUrl});
    // The check above read it, but a disk that fails now and then may refuse the store's own reading.
    if (!game.userData().couldRead())
        throw StartError(fmt::format("cannot read {}{}", data.path(), userDataFileName));
    logLine(LogLevel::Debug, "main", "launch");
    game.launch(std::make_unique<GameApplication>());
    MainLoop loop(game, window, canvas, pictures, sound);
    // The first frame shows a picture alone, and has no need of these.
    loop.afterFirstFrame([&] {
        typesetter.openSoon();
        sound.openLibrarySoon();
        window.setIcon(*pictures.pixelsOf(iconPicture));
    });
    loop.run();
}

} // namespace
} // namespace sudoku

int main(int argc, char** argv) {
    // Whatever the game and its libraries make is the player's alone, the server's database included.
    ::umask(077);
    // A large block, as a decoded picture or a texture, comes from the system and goes back when freed. Left
    // to itself the allocator raises that bar to the largest block freed so far, and then keeps such blocks
    // in its heaps, where what a thread once decoded stays for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    try {
        sudoku::deferQuitSignals();
        if (const auto options = sudoku::parseOptions(argc, argv))
            sudoku::play(*options);
        return EXIT_SUCCESS;
    } catch (const sudoku::StartError& error) {
        sudoku::logLine(sudoku::LogLevel::Error, "sudoku", error.what());
        return EXIT_FAILURE;
    }
}
