/*
 * Runs the built game as a process of its own on a virtual X display. VirtualDisplay starts Xvfb
 * and learns its display number, which command() puts into the environment of the game and of each
 * xdotool run. RealGame sends input through act() and learns what happened by reading the game's
 * output forward, line by line.
 */
#include "driver/real_window.h"

#include "desktop/window.h"
#include "engine/data/text.h"
#include "engine/runtime.h"

#include <fmt/core.h>

namespace sudoku {
namespace {

std::string shapeOf(WindowSize size) {
    return fmt::format("{}x{}", size.width, size.height);
}

} // namespace

VirtualDisplay::VirtualDisplay(WindowSize size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", shapeOf(size) + "x24", "-nolisten", "tcp",
               "-noreset"}) {
    // It picks a free display and prints its number once it is ready, perhaps after some warnings.
    while (const auto line = readLine(server_.output())) {
        // A warning does not parse as a number and is passed over; a line of 7 makes the name
        // ":7".
        if (parseInteger(*line)) {
            name_ = ':' + *line;
            return;
        }
    }
    throw std::runtime_error("Xvfb did not start");
}

std::vector<std::string> VirtualDisplay::command(const std::vector<std::string>& words) const {
    // Without the two removals, SDL could pick the desktop's Wayland session or a forced driver
    // over this display. env takes leading NAME=value words as variables, which lets gameCommand()
    // begin with its own.
    std::vector<std::string> whole{
        "env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + name_};
    whole.insert(whole.end(), words.begin(), words.end());
    return whole;
}

void VirtualDisplay::act(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    if (Program(command(words)).end(0) != 0)
        throw std::runtime_error("xdotool failed");
}

namespace {

std::vector<std::string> gameCommand(WindowSize window, const std::string& dataFolder,
                                     const std::vector<std::string>& environment) {
    std::vector<std::string> words{"LANGUAGE=en", "SUDOKU_DEBUG=1", "SDL_AUDIODRIVER=dummy",
                                   "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"};
    // After the defaults, so that a test's value for the same variable wins, and before the
    // program, where env stops reading variables.
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), {builtProgram("sudoku"), "--data-dir", dataFolder, "--window", shapeOf(window),
                               "--server", ""});
    return words;
}

} // namespace

RealGame::RealGame(const VirtualDisplay& display, const std::string& dataFolder,
                   const std::vector<std::string>& environment)
    : display_(display), program_(display.command(gameCommand(display.size(), dataFolder, environment))) {}

void RealGame::click(const std::vector<Point>& locations) const {
    // The game's window is asked to be as large as the screen, so its pixels serve as xdotool's
    // screen coordinates.
    const WindowSize window = display_.size();
    const Transform placement =
        placementIn({visibleWidthFor(window), designHeight}, Size(window.width, window.height));
    std::vector<std::string> words;
    for (const Point location : locations) {
        const Point pixel = placement.apply(location);
        words.insert(words.end(), {"mousemove", std::to_string(std::lround(pixel.x)),
                                   std::to_string(std::lround(pixel.y)), "click", "--delay", "10", "1"});
    }
    // One run of xdotool makes all the clicks, with no process start between them.
    display_.act(words);
}

void RealGame::minimise() const {
    // Without a pattern of its own, the search would take the command for one and unmap nothing.
    display_.act({"search", "--pid", std::to_string(id()), "--name", ".", "windowunmap"});
}

bool RealGame::logs(const std::string& line, int milliseconds) {
    return logsLine([&](const std::string& next) { return next == line; }, milliseconds);
}

bool RealGame::logsLineBeginning(const std::string& start, int milliseconds) {
    return logsLine([&](const std::string& next) { return next.starts_with(start); }, milliseconds);
}

bool RealGame::logsLine(const std::function<bool(const std::string&)>& isWanted, int milliseconds) {
    // The limit starts anew with each line. Lines read are kept in log_ but not searched again, so
    // a test must ask for lines in the order in which they come.
    while (const auto next = readLine(program_.output(), milliseconds)) {
        log_ += *next + '\n';
        if (isWanted(*next))
            return true;
    }
    return false;
}

bool RealGame::reachesLevel(int level, int milliseconds) {
    // logs() compares whole lines, so level 10 is not taken for level 1.
    return logs("scenes: at level " + std::to_string(level), milliseconds);
}

} // namespace sudoku
