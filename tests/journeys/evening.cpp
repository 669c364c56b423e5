/*
 * Drives scripted visits through a launched game by menu texts, pictures and pages, so that the
 * tests and the doomed process make the same moves. The steps chain on one `Game`, and each relies
 * on the page that the one before it left in front. The folder helpers give the tests profiles to
 * play in and contents to compare.
 */
#include "journeys/evening.h"

#include "engine/data/files.h"
#include "engine/scene/scene_stack.h"
#include "play/dialogs/save_data_layer.h"
#include "play/hello_world.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "ui/page_router.h"

#include <filesystem>

namespace sudoku {

namespace fs = std::filesystem;

FolderContents contentsOf(const std::string& folder) {
    FolderContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Entries that give no bytes are left out. For folder "/tmp/a", the file
        // "/tmp/a/report/x.sd" gets the key "report/x.sd".
        if (auto bytes = files::read(entry.path()))
            contents[entry.path().lexically_relative(folder)] = std::move(*bytes);
    }
    return contents;
}

void copyProfile(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    // All but the server's database.
    if (const fs::path server = from + "/server"; fs::exists(server)) {
        // Removes only the links; the originals in `from` stay. Real copies then keep writes made
        // in place from reaching the source profile.
        fs::remove_all(to + "/server");
        fs::copy(server, to + "/server");
    }
}

void playAnEvening(Game& game) {
    game.launch().startNewGame(GameLevelType::Fast).solve(3).enterBackground().enterForeground();
    game.chooseFromMenu("MENU_TITLE_SAVE").choose("MENU_TITLE_SAVE");
    if (game.find<SaveDataLayer>())
        game.pressBack();
    game.win().choose("RESULT_DIALOG_BTN_CLOSE");

    game.tapPicture("guanka-btn.png").finishTransition().tapText("1");
    game.waitForBoard().win().choose("RESULT_DIALOG_BTN_NEXT_BTN");
    game.enterAnswer(game.openCells().front()).quit();
}

void playEveryMode(Game& game, std::string_view stage, const std::function<void(Game&)>& play) {
    const std::string puzzle = Game::sample().gameText();
    const auto playThere = [&] {
        // When no board opened, `play` is skipped, yet the pop below still restores the main page
        // for the next mode.
        if (game.finishTransition().wait(0.3s).find<HelloWorld>())
            play(game);
        runtime().scenes().popToLevel(1);
        game.frame();
    };
    pushPage(HelloWorld::createDailyFightScene(today, puzzle));
    playThere();
    pushPage(HelloWorld::createFightScene(puzzle, game.rootFile("oldunfinished.plist"), GameLevelType::Expert,
                                          true, pastDay));
    playThere();
    pushPage(pageRouter().stageMap());
    if (game.wait(1s).showsText(stage))
        game.tapText(stage);
    playThere();
    pushPage(TrophyDetailScene::createScene({TrophyType::Easy, 0}));
    game.wait(1s).tapPicture("trophy-puzzle-item-fight.png");
    playThere();
}

void winEveryMode(Game& game) {
    const auto win = [](Game& game) { game.win().choose("RESULT_DIALOG_BTN_CLOSE"); };
    // The main page's game goes first, making the past day the third win, which the points check
    // in `modeGames` counts on.
    win(game);
    playEveryMode(game, "1", win);
}

} // namespace sudoku
