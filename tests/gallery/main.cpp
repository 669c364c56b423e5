/*
 * Runs every chosen visit in every chosen theme, locale and shape. The visits enter themselves
 * into one map while static objects are initialised; main then fills a Request, which expands into
 * settings, and each pair of setting and visit runs in a forked child. A child reports back only
 * by its exit status, so the parent counts the statuses that are not zero, and that number decides
 * the program's own exit code.
 */
#include "desktop/options.h"
#include "engine/data/files.h"
#include "gallery/gallery.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>

namespace sudoku {
namespace {

const std::vector<std::string> themeNames{"default", "sunset", "midnight"};

struct Request {
    std::string folder = "gallery";
    std::string only;
    std::vector<std::string> themes = themeNames;
    std::vector<std::string> locales{"en"};
    std::vector<int> widths{1440};
    std::vector<WindowSize> windows;
};

struct Setting {
    DriverOptions options;
    std::string folder;
};

// A local static, built at the first call, because enrol runs while other files' static objects
// are initialised and the order between files is not fixed. A map at namespace scope could still
// be unbuilt then.
std::map<std::string, Gallery::Visit>& visits() {
    static std::map<std::string, Gallery::Visit> all;
    return all;
}

/// A visible width, or a window whose shape decides it; named as in the folders.
struct Shape {
    std::string name;
    float width = designWidth;
    std::optional<WindowSize> window;
};

std::vector<Shape> shapesOf(const Request& request) {
    std::vector<Shape> shapes;
    for (const int width : request.widths)
        shapes.push_back({std::to_string(width), static_cast<float>(width)});
    for (const WindowSize window : request.windows)
        shapes.push_back({fmt::format("{}x{}", window.width, window.height), designWidth, window});
    return shapes;
}

std::vector<Setting> settingsOf(const Request& request) {
    std::vector<Setting> settings;
    for (const std::string& theme : request.themes) {
        // The position in themeNames is the theme's number: sunset gives 1. A name outside the
        // list would give 3, which the check on --themes keeps out.
        const auto themeIndex = static_cast<int>(std::ranges::find(themeNames, theme) - themeNames.begin());
        for (const std::string& locale : request.locales) {
            for (const Shape& shape : shapesOf(request)) {
                // English at 1440 goes to gallery/default/, German at 1080 to
                // gallery/default-de-1080/, which keeps pictures of the same name apart.
                const std::string variant =
                    locale == "en" && shape.name == "1440" ? "" : fmt::format("-{}-{}", locale, shape.name);
                settings.push_back({{.visibleWidth = shape.width,
                                     .window = shape.window,
                                     .locale = locale,
                                     .theme = themeIndex},
                                    fmt::format("{}/{}{}/", request.folder, theme, variant)});
            }
        }
    }
    return settings;
}

bool succeeds(const std::string& name, const Setting& setting) {
    try {
        files::makeFolders(setting.folder);
        Gallery gallery(setting.options, setting.folder);
        visits()[name](gallery);
        // A failed gtest expectation in a helper throws nothing, so it is asked for here.
        return !testing::UnitTest::GetInstance()->Failed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} for {}: {}\n", name, setting.folder, error.what());
        return false;
    }
}

// A process holds one game at a time, so each visit gets a process of its own. Gives the number that failed.
int runSideBySide(const Request& request) {
    unsigned running = 0;
    int failures = 0;
    // Reaps children until at most limit are left. A child ended by a signal has a nonzero status
    // too and counts as failed.
    const auto waitUntilAtMost = [&](unsigned limit) {
        for (int status = 0; running > limit && ::wait(&status) > 0; --running)
            failures += status != 0 ? 1 : 0;
    };
    for (const Setting& setting : settingsOf(request)) {
        for (const auto& [name, visit] : visits()) {
            // An empty --only is found in every name, so every visit runs.
            if (name.find(request.only) == std::string::npos)
                continue;
            // With 8 hardware threads this waits for 7 or fewer children before the next fork; an
            // unknown count of 0 is taken as 1 and runs the visits one by one.
            waitUntilAtMost(std::max(std::thread::hardware_concurrency(), 1U) - 1);
            const pid_t child = ::fork();
            // The child must leave here, or it would go on with the parent's loop and fork
            // children of its own.
            if (child == 0)
                std::exit(succeeds(name, setting) ? EXIT_SUCCESS : EXIT_FAILURE);
            if (child > 0)
                ++running;
            else
                ++failures;
        }
    }
    waitUntilAtMost(0);
    return failures;
}

} // namespace

bool Gallery::enrol(const char* name, Visit visit) {
    return visits().emplace(name, visit).second;
}

} // namespace sudoku

int main(int argc, char** argv) {
    sudoku::Request request;
    CLI::App command("Draws every page and dialog of the game into PNG files.", "sudoku-gallery");
    command.add_option("--out", request.folder, "The folder for the pictures");
    command.add_option("--only", request.only, "Only the visits whose name contains this");
    command.add_option("--themes", request.themes)->delimiter(',')->check(CLI::IsMember(sudoku::themeNames));
    command.add_option("--locales", request.locales, "As in en,de,ru,ja")->delimiter(',');
    command.add_option("--widths", request.widths, "Visible widths, as in 1080,1440,1920")->delimiter(',');
    std::vector<std::string> windows;
    command.add_option("--windows", windows, "Windows of these sizes too, as in 1280x720,400x1000")
        ->delimiter(',');
    CLI11_PARSE(command, argc, argv);
    try {
        for (const std::string& window : windows)
            request.windows.push_back(sudoku::parseWindowSize(window, "--windows"));
    } catch (const sudoku::StartError& error) {
        fmt::print(stderr, "sudoku-gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }

    const int failures = sudoku::runSideBySide(request);
    fmt::print("The pictures are in {}; {} visits failed.\n", request.folder, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
