/*
 * Starts the built game as a separate process and checks what it prints, logs, leaves on disk and
 * maps into memory. Refused starts go through expectRefusal; the others run as a RealGame on a
 * VirtualDisplay and are followed through their log. Each test makes its own temporary folder
 * before the process that uses it, so the folder outlives that process.
 */
#include "driver/game.h"
#include "driver/real_window.h"
#include "engine/data/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

// The second read must come back empty, so a refusal that goes on for another line fails, as does
// one that exits with a status other than 1.
void expectRefusal(const std::vector<std::string>& command, const std::string& reason) {
    Program program(command);
    EXPECT_THAT(program.nextLine(),
                testing::AllOf(testing::StartsWith("sudoku: "), testing::HasSubstr(reason)));
    EXPECT_EQ(program.nextLine(), "") << reason;
    EXPECT_EQ(program.end(0), 1) << reason;
}

TEST(Start, SaysInOneLineWhyItCannot) {
    const TemporaryFolder folder;
    const std::string game = builtProgram("sudoku");
    const std::string strayCopy = folder.path() + "/sudoku";
    // The copy serves two cases: it has no resources beside it, and as a plain file it cannot be
    // the parent of a data folder, whoever runs the test.
    fs::copy_file(game, strayCopy);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{game, "--fast"}, "--fast"},
        {{game, "--window", "540"}, "WIDTHxHEIGHT"},
        {{game, "--window", "0x960"}, "WIDTHxHEIGHT"},
        {{game, "--server", "file:///etc/"}, "http://"},
        {{game, "--data-dir", strayCopy + "/data"}, "cannot write"},
        {{strayCopy}, "resources are missing"},
        {{game}, "no display"},
        {{"DISPLAY=:4711", game}, "cannot open the display"},
    };
    // Each pair is copied, because the table is const and the command still gets its prefix.
    for (auto [command, reason] : cases) {
        // env goes in front, so a leading "DISPLAY=:4711" in a case is taken as a variable to set
        // after the removals, not as the program to run. XDG_DATA_HOME keeps the cases without
        // --data-dir inside the temporary folder.
        command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                         "SDL_VIDEODRIVER", "XDG_DATA_HOME=" + folder.path() + "/home"});
        expectRefusal(command, reason);
    }
}

// Root reads any file, so a root test runs the game as nobody, in a data folder of nobody's.
TEST(Start, StopsAtAPlayerFileItMayNotReadAndKeepsIt) {
    const TemporaryFolder folder;
    const std::string data = folder.path() + "/data/";
    const std::string userData = data + "userdata.plist";
    const std::string bytes = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>\n";
    ASSERT_TRUE(files::makeFolders(data) && files::write(userData, bytes));
    fs::permissions(userData, fs::perms::none);
    std::vector<std::string> command{
        "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", builtProgram("sudoku"), "--data-dir", data};
    if (::geteuid() == 0) {
        // Others may pass through the folder to reach data by its path, but not list it.
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
        // Only the folder changes hands. The file in it stays root's with no permissions at all,
        // so nobody still cannot read it.
        ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    expectRefusal(command, "cannot read " + userData);
    // The owner needs the read permission back before the bytes can be compared.
    fs::permissions(userData, fs::perms::owner_read);
    EXPECT_EQ(files::read(userData), bytes);
    EXPECT_FALSE(fs::exists(userData + ".damaged"));
}

// Another account could read what the game wrote there, or put its own server in the way.
TEST(Start, RefusesADataFolderOfAnotherAccountAndWritesNothingThere) {
    const TemporaryFolder folder;
    const std::string theirs = folder.path() + "/theirs";
    ASSERT_TRUE(files::makeFolders(theirs + "/RootDirectory"));
    // With everything allowed to everyone, only the ownership can be the ground for the refusal.
    fs::permissions(theirs, fs::perms::all);
    std::vector<std::string> command{
        "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", builtProgram("sudoku"), "--data-dir", theirs};
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    } else {
        // Without root the test cannot give a folder away, so it names one that already belongs to
        // root.
        command.back() = "/";
    }
    expectRefusal(command, command.back() + " belongs to another account");
    EXPECT_EQ(fs::status(theirs).permissions(), fs::perms::all);
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(theirs))
        entries.push_back(entry.path().filename().string());
    // The listing is recursive, so a file left at any depth would add a name and fail the
    // comparison.
    EXPECT_EQ(entries, std::vector<std::string>{"RootDirectory"});
}

TEST(Start, KeepsItsDataFolderToItselfAndLeavesOnAnInterrupt) {
    const TemporaryFolder parent;
    // Neither new nor data exists yet, so the game has to make both levels.
    const std::string folder = parent.path() + "/new/data";
    const VirtualDisplay display;
    RealGame game(display, folder);
    ASSERT_TRUE(game.logs("main: first frame")) << game.logSoFar();

    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(folder + "/RootDirectory"));
    // The first game is still running and holds the folder, which is what the second one must
    // notice.
    expectRefusal(display.command({builtProgram("sudoku"), "--data-dir", folder}), "another copy");
    EXPECT_EQ(game.stop(SIGINT), 0);
}

// A minimised window is unmapped; with no window manager on the display, the test unmaps it itself. The
// second save shows that the window came back: a game already in the background would not save again.
TEST(Start, SavesTheGameWheneverTheWindowIsMinimised) {
    const TemporaryFolder folder;
    Game::atMainPage({.dataFolder = folder.path()}).quit();
    const std::string saved = folder.path() + "/RootDirectory/lastgame.plist";
    // Polls for up to 200 times 50 ms, ten seconds. The removal tells whether the file came, and
    // also clears the way for the next round.
    const auto isSavedAfterwards = [&] {
        for (int tries = 0; tries < 200 && !fs::exists(saved); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return fs::remove(saved);
    };
    // Proves that quitting wrote a save, since remove returns false for a file that is not there,
    // and takes it away before the real game starts.
    ASSERT_TRUE(fs::remove(saved));
    const VirtualDisplay display;
    RealGame game(display, folder.path());
    ASSERT_TRUE(game.reachesLevel(1) && game.reachesLevel(1)) << game.logSoFar();
    // Reaching the level must not have saved by itself, or the file would prove nothing about the
    // unmapping below.
    ASSERT_FALSE(fs::exists(saved));

    for (int time = 0; time < 2; ++time) {
        display.act({"search", "--sync", "--name", "^sudoku$", "windowunmap"});
        EXPECT_TRUE(isSavedAfterwards()) << time;
        display.act({"search", "--sync", "--name", "^sudoku$", "windowmap"});
    }
    EXPECT_EQ(game.stop(), 0);
}

// Pango, libcurl and SDL_mixer bring fifty libraries between them, which would hold up the first frame, a
// picture alone. A game that asks only its built-in server never needs curl.
TEST(Start, OpensItsTextAndSoundLibrariesOnceItHasDrawnAndNoHttpLibraryForItsOwnServer) {
    Program linked({"ldd", builtProgram("sudoku")});
    std::string libraries;
    for (std::string line = linked.nextLine(); !line.empty(); line = linked.nextLine())
        libraries += line + '\n';
    // Guards the checks for absence that follow, which an empty listing would pass.
    ASSERT_THAT(libraries, testing::HasSubstr("libSDL2-2.0"));
    for (const char* library : {"libpango", "libSDL2_mixer", "libcurl"})
        EXPECT_THAT(libraries, testing::Not(testing::HasSubstr(library)));

    const TemporaryFolder folder;
    const VirtualDisplay display;
    RealGame game(display, folder.path());
    ASSERT_TRUE(game.logs("loader: the puzzles are ready")) << game.logSoFar();
    // The maps file also names libraries opened while the process runs, which ldd cannot show. If
    // it cannot be read, the empty text fails the first check below.
    const std::string mapped = files::read("/proc/" + std::to_string(game.id()) + "/maps").value_or("");
    EXPECT_THAT(mapped, testing::HasSubstr("libSDL2_mixer"));
    EXPECT_THAT(mapped, testing::HasSubstr("/sudoku-text.so"));
    EXPECT_THAT(mapped, testing::HasSubstr("libpango"));
    EXPECT_THAT(mapped, testing::Not(testing::HasSubstr("libcurl")));
    EXPECT_EQ(game.stop(), 0);
}

TEST(Start, PlaysSilentlyAndQuietlyWithoutASoundCard) {
    const TemporaryFolder folder;
    const VirtualDisplay display;
    RealGame game(display, folder.path(), {"SDL_AUDIODRIVER=alsa", "AUDIODEV=no-such-card"});
    ASSERT_TRUE(game.logsLineBeginning("sound: playing silently")) << game.logSoFar();
    ASSERT_TRUE(game.logs("loader: the puzzles are ready")) << game.logSoFar();

    // The ALSA library prints errors of its own under this prefix, besides what the game logs.
    EXPECT_THAT(game.logSoFar(), testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
} // namespace sudoku
