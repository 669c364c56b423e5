/*
 * Brings boards, smart hints and tutorial pages into a chosen state and shoots each one under its
 * own name. The boards are loaded into a host and played a little, the hints come from a game
 * played until the wanted kind turns up, and the tutorial is turned page by page. Waits before the
 * pictures let movement settle.
 */
#include "board/board_host.h"
#include "driver/game.h"
#include "gallery/gallery.h"
#include "pages/tutorial/first_help_scene.h"
#include "play/smart_hint/smart_hint_layer.h"
#include "puzzle_engine/core/generator.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"

namespace sudoku {
namespace {

void loadLevel(BoardHost& host, GameLevelType level) {
    host.load(gridTypeFromLevel(level), itemsFromGameText(puzzle::generateGame(level, 1)->text()));
}

/// A mistake, a right number, notes in all other cells, and the right number selected.
void playALittle(BoardLayer& board) {
    std::vector<SdItem> open = board.getBoard();
    std::erase_if(open, [](const SdItem& cell) { return cell.number != 0; });
    // The list leaves out filled cells, so both chosen cells are open ones.
    const SdItem& mistaken = open.front();
    const SdItem& solved = open[open.size() / 2];
    board.selectCell(mistaken.x, mistaken.y);
    // Wrong whatever the answer: 2 is entered when the answer is 1, and otherwise 1.
    board.inputGridWithNumber(mistaken.answer == 1 ? 2 : 1, false);
    board.selectCell(solved.x, solved.y);
    board.inputGridWithNumber(solved.answer, false);
    board.setIsErrorLimit(true);
    board.computeAutoNotes();
}

/// Plays on until the next smart hint has the wanted kind of reason.
void playUntilHint(Game& game, bool isLastDigit) {
    for (;;) {
        // Needs a hint on each round; value() throws if the board has none left before the wanted
        // kind appears.
        const SmhHintResult hint = game.board().hintGridSmart().value();
        if ((hint.technique == HintTechnique::SingleCandidate) == isLastDigit)
            return;
        // Fills in the hinted number, so the next hint is a different one.
        game.tapCell(hint.hintX, hint.hintY).tapNumber(hint.number);
    }
}

} // namespace

GALLERY(Boards) {
    Driver driver(gallery.options());
    BoardHost host(driver);
    for (const GameLevelType level : {GameLevelType::Fast, GameLevelType::Medium, GameLevelType::Large}) {
        loadLevel(host, level);
        playALittle(*host.board);
        gallery.shoot(driver.wait(1s), "board-" + std::to_string(host.board->getBoardUtil().side()));
    }
    host.numberState.isNote = true;
    driver.pinch(host.board->worldFrame().center(), 200, 300);
    // Tries cells from column 5 of row 6 onwards until the picture shows. At x = 16 it goes on
    // with column 0 of row 7.
    for (int x = 5; !driver.showsPicture("note-back.png"); ++x)
        host.board->selectCell(x % 16, 6 + x / 16);
    gallery.shoot(driver, "board-16-zoomed");
}

GALLERY(SmartHint) {
    Game game = Game::leftWith(Game::sample(GameLevelType::Easy), gallery.options());
    game.store(KSettingSmartHint, 1).launch();
    // Both rounds play on in the same game, so the second starts from the board the first left.
    for (const bool isLastDigit : {false, true}) {
        playUntilHint(game, isLastDigit);
        game.tapText(getLocalString("MAIN_PAGE_BTN_HINT"));
        const std::string name = isLastDigit ? "smart-hint-last-digit-" : "smart-hint-cross-hatching-";
        for (int page = 1; page <= smartHintPageCount; ++page) {
            // One period of the blinking marks, to catch them at their clearest.
            gallery.shoot(game.wait(2.4s), name + std::to_string(page));
            // The last page is left by closing or applying instead.
            if (page < smartHintPageCount)
                game.tapText(getLocalString("next"));
        }
        if (isLastDigit)
            game.tapPicture("close-btn.png").wait(0.5s);
        else
            game.choose("smart_hint_apply").wait(0.5s);
    }
    gallery.shoot(game, "smart-hint-notice");
}

GALLERY(Tutorial) {
    Driver driver(gallery.options());
    driver.show([] { return FirstHelpScene::createScene(true); });
    for (int page = 1; page <= 5; ++page) {
        gallery.shoot(driver.wait(0.6s), "tutorial-" + std::to_string(page));
        // One turn of the wheel leads to the next page, and the wait above lets it arrive.
        driver.turnWheel(visibleSize().center(), -1);
    }
}

} // namespace sudoku
