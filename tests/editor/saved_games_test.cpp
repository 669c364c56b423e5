/*
 * Plays through the list of saved games in a running game: a test puts files into the SdSaved
 * folder, opens the list from the menu, taps its rows and compares labels, board and folder with
 * what should remain. withSaves launches a game left with inPlay on its board and fills the
 * folder, openList waits for the rows, and column reads those in view. The folder on disk is what
 * tests and list share, so the moment at which a file is written or removed, before or after the
 * list is opened, is part of what is tested.
 */
#include "driver/game.h"
#include "editor/saved_games/sd_list_scene.h"
#include "engine/data/files.h"
#include "ui/lists/table_cell.h"
#include "ui/widgets/indicators.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const GameDictionary inPlay = Game::sample(GameLevelType::Easy, 7);

std::string pathOf(const Game& game, const std::string& name) {
    return game.rootFile("SdSaved/" + name + ".sd");
}

// A failed ASSERT_TRUE leaves just this helper, so the test is marked as failed but runs on.
void save(const Game& game, const std::string& name, const GameDictionary& saved = inPlay) {
    ASSERT_TRUE(saved.save(pathOf(game, name)));
}

Game withSaves(const std::vector<std::string>& names) {
    Game game = Game::leftWith(inPlay);
    game.launch();
    for (const std::string& name : names)
        save(game, name);
    return game;
}

Game& openList(Game& game) {
    game.chooseFromMenu("NEW_GAME_DIALOG_Load").wait(1s);
    return game;
}

/// What the rows in view say in one of their labels, from the top down.
std::vector<std::string> column(const Game& game, Label* TableCell::* label = &TableCell::titleLabel) {
    std::vector<TableCell*> rows = game.findAll<TableCell>();
    // The y axis points up, so the greatest y belongs to the top row.
    std::ranges::sort(rows, std::greater(), [](const Node* row) { return row->position().y; });
    std::vector<std::string> texts;
    for (const TableCell* row : rows)
        texts.push_back((row->*label)->text());
    return texts;
}

TEST(SavedGames, ListsTheNewestGameFirstASecondAfterOpening) {
    Game game = withSaves({"old.one"});
    // Files are dated by the real clock, in whole seconds.
    std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now()) +
                                  50ms);
    // Saved 50 ms into the next whole second, so its date is later than that of old.one; within
    // one second the dates could not tell the two apart.
    save(game, "Судоку");
    ASSERT_TRUE(files::write(game.rootFile("SdSaved/notes.txt"), "not a game"));

    game.chooseFromMenu("NEW_GAME_DIALOG_Load");
    EXPECT_NE(game.find<WaitLayer>(), nullptr);
    EXPECT_THAT(column(game), IsEmpty());
    game.wait(0.7s);
    EXPECT_EQ(game.find<WaitLayer>(), nullptr);
    // Just the last extension is dropped, so old.one.sd is listed as old.one, and notes.txt does
    // not appear.
    EXPECT_THAT(column(game), ElementsAre("Судоку", "old.one"));
    EXPECT_THAT(column(game, &TableCell::indexLabel), ElementsAre("1.", "2."));
    EXPECT_THAT(column(game, &TableCell::descLabel),
                testing::Each(testing::MatchesRegex("20..-..-.. ..:..")));
}

TEST(SavedGames, ATapPutsTheGameOnTheMainPageUnlessItIsDamaged) {
    Game game = withSaves({});
    GameDictionary saved = Game::sample(GameLevelType::Fast);
    saved.seconds = 600;
    save(game, "sound", saved);
    ASSERT_TRUE(
        files::write(pathOf(game, "damaged"), files::read(pathOf(game, "sound")).value().substr(0, 500)));

    // The cut file still has a row, but tapping it leaves the game that was in play on the board.
    openList(game).tapText("damaged");
    EXPECT_EQ(game.waitForBoard().board().getBoard(), inPlay.cells);
    openList(game).tapText("sound");
    EXPECT_EQ(game.waitForBoard().board().getBoard(), saved.cells);
    EXPECT_EQ(game.clockSeconds(), 600);
}

TEST(SavedGames, DeletesExactlyTheMarkedGames) {
    Game game = withSaves({"a", "b", "c", "d"});
    // The second tap on a takes its mark off again, so b and d are what Done deletes.
    openList(game).choose("DELETE").tapText("a").tapText("b").tapText("d").tapText("a");
    EXPECT_TRUE(game.showsPicture("item-select-y.png"));
    game.choose("Done");
    EXPECT_THAT(column(game), UnorderedElementsAre("a", "c"));
    EXPECT_THAT(column(game, &TableCell::indexLabel), ElementsAre("1.", "2."));
    EXPECT_FALSE(game.showsPicture("item-select-n.png"));

    // Going back with a marked row deletes nothing.
    game.choose("DELETE").tapText("a").pressBack().finishTransition();
    EXPECT_THAT(column(openList(game)), UnorderedElementsAre("a", "c"));

    game.choose("DELETE").tapText("a").tapText("c");
    EXPECT_TRUE(game.choose("Done").showsLocal("SD_LIST_PAGE_EMPTY_TEXT"));
    EXPECT_TRUE(std::filesystem::is_empty(game.rootFile("SdSaved")));
}

TEST(SavedGames, AGameThatCannotBeDeletedKeepsItsRow) {
    Game game = withSaves({"stuck", "gone", "plain"});
    openList(game).choose("DELETE").tapText("gone");
    std::filesystem::remove(pathOf(game, "gone"));
    // A file that is already gone when Done is chosen does not count as a failure.
    EXPECT_FALSE(game.choose("Done").showsLocal("Fail"));

    // A folder in the file's place resists even a user who may delete any file.
    std::filesystem::remove(pathOf(game, "stuck"));
    std::filesystem::create_directory(pathOf(game, "stuck"));
    game.choose("DELETE").tapText("stuck").tapText("plain");
    EXPECT_TRUE(game.choose("Done").showsLocal("Fail"));
    // The failure with stuck does not keep plain from being deleted.
    EXPECT_THAT(column(game), ElementsAre("stuck"));
}

TEST(SavedGames, CopesWithWhatHappensBeforeTheRowsAreThere) {
    Game game = withSaves({"stays", "vanishes"});
    // Without a wait after the menu, these taps arrive while there are no rows yet, which must not
    // be taken for an empty folder.
    game.chooseFromMenu("NEW_GAME_DIALOG_Load").tapText("Delete").tapText("Done");
    EXPECT_FALSE(game.showsLocal("SD_LIST_PAGE_EMPTY_TEXT"));
    std::filesystem::remove(pathOf(game, "vanishes"));
    game.tapText("Delete").wait(1s);
    EXPECT_THAT(column(game), ElementsAre("stays"));
    // The second tap on Delete also came before the rows, and they appear ready for marking.
    EXPECT_TRUE(game.showsPicture("item-select-n.png"));
}

TEST(SavedGames, MarkingDoesNotMoveTheList) {
    Game game = withSaves({});
    for (int number = 0; number < 12; ++number)
        save(game, "game " + std::to_string(number));
    // Scrolls the first row out of view; at the top, a jump back to the start would go unnoticed.
    openList(game).drag({700, 500}, {700, 1200});
    const std::vector<std::string> inView = column(game, &TableCell::indexLabel);
    EXPECT_NE(inView.front(), "1.");
    EXPECT_EQ(column(game.choose("DELETE"), &TableCell::indexLabel), inView);
}

} // namespace
} // namespace sudoku
