/*
 * Plays the game through Driver's gestures: it looks up the board, the number bar and other nodes
 * by type in the running scene, turns cells and numbers into places on the screen, and taps those.
 * Steps that move a menu or a page end in settle() or waitForBoard(), so that the next lookup
 * meets a scene at rest. Stored values go through withUserData() instead, which works before
 * launch too.
 */
#include "driver/game.h"

#include "engine/core/user_data.h"
#include "engine/data/files.h"
#include "engine/scene/scene_stack.h"
#include "play/result/game_result_scene.h"
#include "play/views/hint_state.h"
#include "play/views/number_bar.h"
#include "play/views/status_bar.h"
#include "play/views/timer_layer.h"
#include "puzzle_engine/core/generator.h"
#include "services/storage/resource_startup_load.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"

namespace sudoku {
namespace {

/// Longer than a menu takes to slide in or out, and the numbers to fly to their cells.
constexpr Seconds animationTime = 0.35s;

} // namespace

Game Game::atMainPage(DriverOptions options) {
    Game game(std::move(options));
    game.launch();
    return game;
}

Game Game::leftWith(const GameDictionary& game, DriverOptions options) {
    Game driver(std::move(options));
    // These flags and the switch below must be set before launch(), as the start reads them to
    // decide on unpacking.
    driver.store(KResourceExtractedSucc1, 1).store(KResourceExtractedSucc3, 1);
    ResourceStartupLoad::setChecksPuzzles(false);
    if (!files::makeFolders(driver.rootFile("")) || !game.save(driver.rootFile("lastgame.plist")))
        throw std::runtime_error("cannot write into " + driver.dataFolder());
    return driver;
}

GameDictionary Game::sample(GameLevelType level, std::uint64_t seed) {
    return GameDictionary::fresh(puzzle::generateGame(level, seed).value().text(), level).value();
}

// Hides Driver::launch(), which is not virtual: a call through a Driver reference returns after
// the first frame, without waiting for the board.
Game& Game::launch() {
    Driver::launch();
    return waitForBoard();
}

Game& Game::waitForBoard() {
    waitUntil([this] {
        const BoardLayer* layer = find<BoardLayer>();
        // During a scene change the board found may belong to the page that is leaving, and a new
        // layer may still lack its cells.
        return !runtime().scenes().isChanging() && layer && !layer->getBoard().empty();
    });
    return *this;
}

Game& Game::settle() {
    // The wait comes first, so that a page change which starts during the animation is waited for
    // as well.
    wait(animationTime).finishTransition();
    return *this;
}

Game& Game::play(const Ref<Scene>& scene) {
    if (!scene)
        throw std::runtime_error("there is no scene to play");
    pushPage(scene, transitions::fade);
    return waitForBoard();
}

Game& Game::choose(std::string_view textKey) {
    tapText(getLocalString(textKey));
    return settle();
}

Game& Game::chooseFromMenu(std::string_view textKey) {
    tapPicture("menu-btn.png");
    return settle().choose(textKey);
}

Game& Game::startNewGame(GameLevelType level) {
    choose("MAIN_PAGE_BTN_NEW_GAME").tapText(getGameLevelStrBy(level));
    // The first round sees the level menu out and a page change through, the second leaves time
    // for what the new game animates.
    return settle().settle();
}

Game& Game::leavePlayPage() {
    return choose("RESULT_DIALOG_BTN_CLOSE").choose("OK");
}

bool Game::showsLocal(std::string_view textKey) const {
    return showsText(getLocalString(textKey));
}

BoardLayer& Game::board() const {
    return shown<BoardLayer>();
}

const CellItem& Game::cellAt(int x, int y) const {
    return board().getCellItem(board().getBoardUtil().getCellArrayIndexFromPosIndex(x, y));
}

std::vector<CellItem> Game::openCells() const {
    // A copy, so the cells stay usable while moves change the board. A cell with a wrong number
    // counts as open too.
    std::vector<CellItem> cells = board().getBoard();
    std::erase_if(cells, isCorrect);
    return cells;
}

int Game::clockSeconds() const {
    return shown<StatusBar>().clock().getTimerBySeconds();
}

int Game::hintsLeft() const {
    return shown<HintState>().getCurrentNumber();
}

Game& Game::tapCell(int x, int y) {
    tap(board().locationOfCell(x, y));
    return *this;
}

Point Game::numberKey(int number) const {
    return shown<NumberBar>().key(number).worldFrame().center();
}

Game& Game::tapNumber(int number) {
    tap(numberKey(number));
    return *this;
}

Game& Game::enterAnswer(const CellItem& cell) {
    return tapCell(cell).tapNumber(cell.answer);
}

Game& Game::enterMistake(const CellItem& cell) {
    // A number that is used up has no key.
    for (const CellItem& other : openCells()) {
        // For a cell with answer 5 on a 9x9 board, an open cell with answer 7 supplies the mistake
        // if 7 stands on the board at most eight times.
        if (other.answer != cell.answer &&
            board().getBoardResult().countOf(other.answer) < board().getBoardUtil().side())
            return tapCell(cell).tapNumber(other.answer);
    }
    throw std::runtime_error("no wrong number is left to enter");
}

Game& Game::solve(int cellsLeft) {
    const std::vector<CellItem> cells = openCells();
    // With 50 open cells and 3 to leave, the first 47 are entered. std::ssize is signed, so a
    // `cellsLeft` above the number of open cells gives a negative bound and no moves.
    for (int index = 0; index < std::ssize(cells) - cellsLeft; ++index)
        enterAnswer(cells[index]);
    return *this;
}

Game& Game::win() {
    solve().waitUntil([this] { return find<GameResultScene>() != nullptr; }).finishTransition();
    return *this;
}

std::string Game::rootFile(std::string_view name) const {
    return dataFolder() + "RootDirectory/" + std::string(name);
}

int Game::storedInteger(std::string_view key, int fallback) {
    int value = fallback;
    withUserData([&](const UserData& data) { value = data.integer(key, fallback); });
    return value;
}

std::string Game::storedText(std::string_view key) {
    std::string value;
    withUserData([&](const UserData& data) { value = data.text(key); });
    return value;
}

Game& Game::store(std::string_view key, int value) {
    withUserData([&](UserData& data) { data.setInteger(key, value); });
    return *this;
}

Game& Game::store(std::string_view key, std::string_view value) {
    withUserData([&](UserData& data) { data.setText(key, value); });
    return *this;
}

std::vector<std::string> Game::takeHostCalls() const {
    return std::exchange(host().calls, {});
}

} // namespace sudoku
