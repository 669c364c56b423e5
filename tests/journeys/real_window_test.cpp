#include "driver/game.h"
#include "driver/real_window.h"
#include "engine/data/files.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "support/temporary_folder.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <functional>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

/// A server of the account "nobody" on a local socket of its own, as another player on the machine could set
/// one up to take the game's requests: it counts who connects, and answers nobody. `prepare` runs first, as
/// nobody.
class ForeignServer {
public:
    ForeignServer(const std::string& socket, const std::function<void()>& prepare) {
        std::array<int, 2> ready{};
        std::array<int, 2> stop{};
        // The game must not hold the stop pipe open either.
        if (::pipe2(ready.data(), O_CLOEXEC) != 0 || ::pipe2(stop.data(), O_CLOEXEC) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            // Another server's stop pipe, held open here, would keep that one from ever stopping.
            for (int descriptor = 3; descriptor < 1024; ++descriptor) {
                if (descriptor != ready[1] && descriptor != stop[0])
                    ::close(descriptor);
            }
            ::_exit(serve(socket, prepare, ready[1], stop[0]));
        }
        ::close(ready[1]);
        ::close(stop[0]);
        stop_ = stop[1];
        char byte = 0;
        isServing_ = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~ForeignServer() { connections(); }

    bool isServing() const { return isServing_; }

    /// Stops it, and says how many connected; -1 when it failed.
    int connections() {
        if (child_ <= 0)
            return -1;
        ::close(stop_);
        int status = 0;
        ::waitpid(std::exchange(child_, 0), &status, 0);
        return WIFEXITED(status) && isServing_ ? WEXITSTATUS(status) : -1;
    }

private:
    static int serve(const std::string& path, const std::function<void()>& prepare, int ready, int stop) {
        const uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
            ::setresuid(nobody, nobody, nobody) != 0)
            return 255;
        prepare();
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::unlink(path.c_str());
        if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::chmod(path.c_str(), 0777) != 0 || ::listen(listening, 16) != 0 || ::write(ready, "!", 1) != 1)
            return 255;
        int count = 0;
        std::array<pollfd, 2> watched{pollfd{listening, POLLIN, 0}, pollfd{stop, POLLIN, 0}};
        while (::poll(watched.data(), watched.size(), -1) > 0 && watched[1].revents == 0) {
            if (::accept(listening, nullptr, nullptr) >= 0)
                ++count;
        }
        return count;
    }

    pid_t child_ = -1;
    int stop_ = -1;
    bool isServing_ = false;
};

/// Where things are. The real window can't be asked, so a headless game finds out beforehand.
struct Places {
    Point skip;
    Point dailyChallenge;
    Point playDaily;
    Point closeResult;
    std::vector<Point> cells;
    std::vector<Point> numberKeys;
};

Places scout(WindowSize window) {
    Game game({.window = window, .isFirstLaunch = true, .hasServer = true});
    const auto placeOf = [&](const char* key) {
        return game.waitForText(getLocalString(key)).screen().findText(getLocalString(key))->frame.center();
    };
    Places places;
    game.Driver::launch().wait(1s);
    places.skip = placeOf("HELP_SCENE_SKIP");
    game.tap(places.skip);
    game.waitForBoard();
    for (const CellItem& cell : game.board().getBoard())
        places.cells.push_back(game.board().locationOfCell(cell.x, cell.y));
    for (int number = 1; number <= 9; ++number)
        places.numberKeys.push_back(game.numberKey(number));
    places.dailyChallenge = game.screen().findPicture("daily-sudoku-btn.png")->frame.center();
    game.win();
    places.closeResult = placeOf("RESULT_DIALOG_BTN_CLOSE");
    game.tap(places.closeResult).finishTransition().tap(places.dailyChallenge);
    places.playDaily = placeOf("DAILY_SUDOKU_DIALOG_BTN_PLAY");
    return places;
}

class RealWindow : public testing::Test {
protected:
    explicit RealWindow(WindowSize size = {540, 960}) : places(scout(size)), display(std::in_place, size) {}

    std::optional<GameDictionary> stored(const std::string& name) const {
        return GameDictionary::load(folder.path() + "/RootDirectory/" + name);
    }

    std::vector<Point> clicksToSolve(const GameDictionary& game) const {
        std::vector<Point> clicks;
        for (const CellItem& cell : game.cells) {
            if (!isCorrect(cell))
                clicks.insert(clicks.end(),
                              {places.cells[cell.x + 9 * cell.y], places.numberKeys[cell.answer - 1]});
        }
        return clicks;
    }

    RealGame& start() {
        window.emplace(*display, folder.path());
        reach(1); // The splash screen.
        reach(1);
        return *window;
    }

    void reach(int level) {
        if (!window->reachesLevel(level))
            throw std::runtime_error("no new page came; the log says:\n" + window->logSoFar());
    }

    void startWithoutTutorial() {
        const std::string ready = "loader: the puzzles are ready";
        start();
        ASSERT_TRUE(window->logSoFar().find(ready) != std::string::npos || window->logs(ready));
        window->click({places.skip});
        reach(1);
    }

    // Its button appears when the server has answered.
    void openDailyGame() {
        window->click({places.dailyChallenge});
        reach(2);
        for (int tries = 0; tries < 60; ++tries) {
            window->click({places.playDaily});
            if (window->reachesLevel(3, 2000))
                return;
        }
        throw std::runtime_error("the daily challenge did not start; the log says:\n" + window->logSoFar());
    }

    // The X server hands over clicks and the signal by different ways; a change of page shows that they are
    // in.
    void closeAfterClicks() {
        window->click({places.dailyChallenge});
        reach(2);
        EXPECT_EQ(window->stop(), 0) << window->logSoFar();
    }

    const Places places;
    const TemporaryFolder folder;
    std::optional<VirtualDisplay> display;
    std::optional<RealGame> window;
};

TEST_F(RealWindow, FromTheFirstLaunchToAWonGameAndTheDailyChallenge) {
    startWithoutTutorial();
    closeAfterClicks();
    const std::vector<Point> clicks = clicksToSolve(stored("lastgame.plist").value());

    start().click({clicks.begin(), clicks.end() - 2});
    closeAfterClicks();
    ASSERT_EQ(clicksToSolve(stored("lastgame.plist").value()).size(), 2U);

    start().click({clicks.end() - 2, clicks.end()});
    reach(2);
    window->click({places.closeResult});
    reach(1);
    openDailyGame();
    EXPECT_EQ(window->stop(), 0) << window->logSoFar();

    const GameDictionary daily = stored("dailyunfinished.plist").value();
    start();
    openDailyGame();
    window->click(clicksToSolve(daily));
    reach(4);
    EXPECT_EQ(window->stop(), 0) << window->logSoFar();

    Game records({.dataFolder = folder.path()});
    EXPECT_EQ(records.storedInteger(KAllGameWinNumberKey), 2);
    EXPECT_TRUE(records.storedText(KNewestDailyFightResult).starts_with(daily.dailyDate + ':'));
}

class LandscapeWindow : public RealWindow {
protected:
    LandscapeWindow() : RealWindow({1280, 720}) {}
};

// The pages are laid out for phones, so such a window shows the widest of their shapes between bars, and a
// click lands where the picture shows its target.
TEST_F(LandscapeWindow, PlaysAGameToItsResult) {
    startWithoutTutorial();
    closeAfterClicks();
    const std::vector<Point> clicks = clicksToSolve(stored("lastgame.plist").value());

    start().click(clicks);
    reach(2);
    window->click({places.closeResult});
    reach(1);
    EXPECT_EQ(window->stop(), 0) << window->logSoFar();
}

TEST_F(RealWindow, KeepsTheGameWhenTheDisplayGoesAway) {
    startWithoutTutorial();
    ASSERT_FALSE(stored("lastgame.plist"));
    display.reset();
    EXPECT_EQ(window->stop(0), 1);
    EXPECT_TRUE(stored("lastgame.plist"));
}

// Root may go anywhere, so these tests need it to play the other account.
class AnotherAccount : public RealWindow {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, to play another account";
    }
};

// The player opens the data folder to everybody while the game runs, and another account puts its own server
// where the game once had its socket.
TEST_F(AnotherAccount, TakesNoRequestOfTheGameInAFolderOpenedWhileItRuns) {
    const std::string data = folder.path();
    startWithoutTutorial();
    fs::permissions(data, fs::perms::all);
    ForeignServer theirs(data + "/server/server.sock", [&] {
        std::error_code error;
        fs::rename(data + "/server", data + "/server.old", error);
        fs::create_directory(data + "/server", error);
    });
    ASSERT_TRUE(theirs.isServing());
    openDailyGame();
    EXPECT_EQ(window->stop(), 0) << window->logSoFar();
    EXPECT_EQ(theirs.connections(), 0);
}

// While the folder was open and the game stopped, another account made the server's folder a link to one of
// its own, and once the game runs it puts its own server there.
TEST_F(AnotherAccount, GetsNothingThroughALinkInTheDataFolder) {
    const std::string data = folder.path();
    const TemporaryFolder elsewhere;
    const std::string theirFolder = elsewhere.path() + "/theirs";
    fs::permissions(elsewhere.path(), fs::perms::all);
    fs::permissions(data, fs::perms::all);
    ForeignServer before(theirFolder + "/server.sock", [&] {
        std::error_code error;
        fs::create_directory(theirFolder, error);
        fs::create_directory_symlink(theirFolder, data + "/server", error);
    });
    ASSERT_TRUE(before.isServing());
    startWithoutTutorial();
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    ForeignServer after(theirFolder + "/server.sock", [] {});
    ASSERT_TRUE(after.isServing());
    openDailyGame();
    EXPECT_EQ(window->stop(), 0) << window->logSoFar();
    EXPECT_EQ(before.connections() + after.connections(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(theirFolder), {}), 1);
    EXPECT_TRUE(fs::is_symlink(data + "/server.foreign"));
}

// An older version listened at these names, and anything standing there stopped its server.
TEST_F(RealWindow, AnswersOnlineWhateverStandsWhereTheServersSocketOnceWas) {
    for (const char* name : {"/server/server.sock", "/server/server.sock.new"})
        ASSERT_TRUE(files::makeFolders(folder.path() + name));
    startWithoutTutorial();
    openDailyGame();
    EXPECT_EQ(window->stop(), 0) << window->logSoFar();
}

} // namespace
} // namespace sudoku
