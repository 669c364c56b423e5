#pragma once

#include "driver/game.h"
#include "driver/online_helpers.h"
#include "engine/data/files.h"
#include "engine/scene/scene_stack.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "server/client/protocol_client.h"
#include "ui/widgets/buttons.h"

#include <gmock/gmock.h>

namespace sudoku {

/// Easy puzzles that each lack two numbers, in places of their own.
inline puzzle::PuzzleList quickPuzzles(int count) {
    const std::string solution =
        "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    puzzle::PuzzleList puzzles;
    for (int index = 0; index < count; ++index) {
        std::string mask(solution.size(), '0');
        mask[index % 80] = mask[80] = '1';
        puzzles.push_back({solution, mask, GameLevelType::Easy});
    }
    return puzzles;
}

/// Not launched yet, and without the packaged puzzles.
inline Game quickGame(DriverOptions options = {}) {
    return Game::leftWith(Game::sample(GameLevelType::Beginner), std::move(options));
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(files::makeFolders(path.substr(0, path.rfind('/'))) && files::write(path, bytes));
}

/// The file name of the topmost picture behind a text.
inline std::string pictureBehind(const Driver& driver, std::string_view text) {
    const Screen screen = driver.screen();
    const Point center = screen.findText(text).value().frame.center();
    std::string path;
    for (const Shown& picture : screen.pictures) {
        if (picture.frame.contains(center))
            path = picture.content;
    }
    return path.substr(path.rfind('/') + 1);
}

/// Expects that the tap is refused aloud and opens nothing.
inline void expectRefused(Driver& driver, Point location) {
    const int depth = runtime().scenes().depth();
    driver.takeSounds();
    driver.tap(location);
    EXPECT_THAT(driver.takeSounds(), testing::ElementsAre("invalid"));
    EXPECT_EQ(runtime().scenes().depth(), depth);
}

/// From a ranking page, by way of its menu and the login page, and back to the page below the ranking.
inline void logInFromRanking(Game& game, const std::string& name) {
    game.finishTransition().wait(0.3s);
    game.chooseFromMenu("LOGIN_SCENE_BTN_REGISTER").choose("LOGIN_SCENE_TITLE");
    online::fillIn(game, {name, server::ProtocolClient::usualPassword});
    game.tap(game.shown<Image9SpriteButton>()).wait(0.5s).finishTransition();
    game.pressBack().finishTransition();
}

inline Point placeOfText(const Driver& driver, std::string_view text) {
    return driver.screen().findText(text).value().frame.center();
}

} // namespace sudoku
