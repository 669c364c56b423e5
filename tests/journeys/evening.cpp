#include "journeys/evening.h"

#include "engine/data/files.h"
#include "play/dialogs/save_data_layer.h"

#include <filesystem>

namespace sudoku {

namespace fs = std::filesystem;

FolderContents contentsOf(const std::string& folder) {
    FolderContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (auto bytes = files::read(entry.path()))
            contents[entry.path().lexically_relative(folder)] = std::move(*bytes);
    }
    return contents;
}

void copyProfile(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    // All but the server's database.
    if (const fs::path server = from + "/server"; fs::exists(server)) {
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

} // namespace sudoku
