#include "driver/game.h"
#include "driver/real_window.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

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

} // namespace
} // namespace sudoku
