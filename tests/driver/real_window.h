#pragma once

#include "desktop/options.h"
#include "engine/core/geometry.h"
#include "support/program.h"

#include <functional>

namespace sudoku {

/// An X server of its own that shows nothing, exactly as large as the game's window.
class VirtualDisplay {
public:
    explicit VirtualDisplay(WindowSize size = {540, 960});
    ~VirtualDisplay() { server_.end(SIGTERM); }

    WindowSize size() const { return size_; }
    /// As DISPLAY names it.
    const std::string& name() const { return name_; }

    /// The command, made to run on this display.
    std::vector<std::string> command(const std::vector<std::string>& words) const;
    /// Runs xdotool to its end.
    void act(std::vector<std::string> words) const;

private:
    WindowSize size_;
    Program server_;
    std::string name_;
};

/// The real executable in a window that fills the display, followed through its debug log.
class RealGame {
public:
    /// `environment` adds to or overrides the variables it is started with, as in "LANGUAGE=de".
    RealGame(const VirtualDisplay& display, const std::string& dataFolder,
             const std::vector<std::string>& environment = {});

    /// Clicks the points, given in design units, one after the other.
    void click(const std::vector<Point>& locations) const;
    /// Takes the window off the screen, as a desktop does when it is minimised.
    void minimise() const;
    /// Reads on until this line of the log; false when it does not come within the time.
    bool logs(const std::string& line, int milliseconds = 120'000);
    /// The same for the first line that begins so.
    bool logsLineBeginning(const std::string& start, int milliseconds = 120'000);
    /// Waits until a change of scene has ended with that many scenes on the stack.
    bool reachesLevel(int level, int milliseconds = 120'000);
    /// Its exit code.
    int stop(int signal = SIGTERM) { return program_.end(signal); }

    pid_t id() const { return program_.id(); }
    const std::string& logSoFar() const { return log_; }

private:
    bool logsLine(const std::function<bool(const std::string&)>& isWanted, int milliseconds);

    const VirtualDisplay& display_;
    Program program_;
    std::string log_;
};

} // namespace sudoku
