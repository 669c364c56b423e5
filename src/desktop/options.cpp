/*
 * Turns the command line, two environment variables and the build settings into LaunchOptions.
 * CLI11 only collects raw strings; folder, URL and window size are checked after the parse. A
 * command line that CLI11 rejects and a value that fails a check both end as a StartError with one
 * line for the player, while a request for help or the version ends without options.
 */
#include "desktop/options.h"

#include "build_settings.h"
#include "engine/data/text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

namespace sudoku {
namespace {

constexpr int smallestSide = 160;
constexpr int largestSide = 8192;

// Empty text would become "/", the root folder, so callers rule it out first.
std::string withSlash(const std::string& text) {
    return text.ends_with('/') ? text : text + '/';
}

std::string defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over, as the XDG base directory rules ask, and HOME is
    // tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return withSlash(data) + "sudoku";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/sudoku";
    throw StartError("HOME is not set; name a data folder with --data-dir");
}

std::string checkedServerUrl(const std::string& url) {
    if (url.empty())
        return url;
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw StartError("--server wants a URL that begins with http:// or https://");
    return withSlash(url);
}

} // namespace

WindowSize parseWindowSize(const std::string& text, std::string_view option) {
    const std::size_t cross = text.find('x');
    const auto width = parseInteger(text.substr(0, cross));
    // Without an x, npos + 1 would wrap to 0 and the height would be read from the whole text, so
    // "800" would pass as 800x800.
    const auto height = cross == std::string::npos ? std::nullopt : parseInteger(text.substr(cross + 1));
    if (!width || !height || std::min(*width, *height) < smallestSide ||
        std::max(*width, *height) > largestSide)
        throw StartError(fmt::format("{} wants WIDTHxHEIGHT, each from {} to {}, not \"{}\"", option,
                                     smallestSide, largestSide, text));
    return {static_cast<int>(*width), static_cast<int>(*height)};
}

std::optional<LaunchOptions> parseOptions(int argc, const char* const* argv) {
    std::string dataFolder;
    std::string serverUrl(build::serverUrl);
    std::optional<std::string> window;
    CLI::App command("A Sudoku game.", "sudoku");
    command.set_version_flag("--version", fmt::format("sudoku {}", build::version));
    command.add_option("--data-dir", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/sudoku)")
        ->type_name("DIR");
    command.add_option("--server", serverUrl, "A shared server, as in http://HOST:8080/myweb/")
        ->type_name("URL");
    command.add_option("--window", window, "The window's size (default: fitted to the screen)")
        ->type_name("WIDTHxHEIGHT");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        command.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(fmt::format("{} (see --help)", error.what()));
    }
    // HOME matters only when --data-dir is absent or empty, because the default folder is worked
    // out only then.
    return LaunchOptions{
        withSlash(std::filesystem::absolute(dataFolder.empty() ? defaultDataFolder() : dataFolder)),
        checkedServerUrl(serverUrl), window ? std::optional(parseWindowSize(*window)) : std::nullopt};
}

} // namespace sudoku
