#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sudoku {

/// Why the game cannot start, in one line for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// What the command line, the environment and the build settings ask for.
struct LaunchOptions {
    /// Ends in a slash.
    std::string dataFolder;
    /// Ends in a slash; empty for the built-in server.
    std::string serverUrl;
    /// None to fit the screen.
    std::optional<WindowSize> window;
};

/// From WIDTHxHEIGHT, given to that option; throws StartError.
WindowSize parseWindowSize(const std::string& text, std::string_view option = "--window");

/// None when the help or the version was asked for, and has been printed. Throws StartError.
std::optional<LaunchOptions> parseOptions(int argc, const char* const* argv);

} // namespace sudoku
