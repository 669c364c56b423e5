#pragma once

#include "driver/game.h"
#include "engine/data/files.h"
#include "engine/scene/scene_stack.h"
#include "play/files/win_book.h"
#include "play/hello_world.h"
#include "services/notifications.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"

#include <gmock/gmock.h>

#include <ranges>

namespace sudoku {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The main page with `game` on its board, and nothing heard or asked of the host so far.
inline Game resuming(const GameDictionary& game = Game::sample(),
                     std::initializer_list<std::pair<const char*, int>> stored = {}) {
    Game driver = Game::leftWith(game);
    for (const auto& [key, value] : stored)
        driver.store(key, value);
    driver.launch().takeSounds();
    driver.takeHostCalls();
    return driver;
}

/// The game with all but its last `cellsLeft` empty cells filled in.
inline GameDictionary nearlySolved(GameDictionary game, int cellsLeft = 1) {
    for (SdItem& cell : std::views::reverse(game.cells)) {
        if (cell.number == 0 && --cellsLeft < 0)
            cell.number = cell.answer;
    }
    return game;
}

/// A 6x6 game text, which is quick to solve by taps.
inline std::string smallPuzzle(std::uint64_t seed = 1) {
    return Game::sample(GameLevelType::Fast, seed).gameText();
}

/// Puzzles that unlock one by one, as the stage map and a trophy pack hand them out.
class Ladder : public GuankaSourceDelegate {
public:
    std::vector<std::string> puzzles{smallPuzzle(1), smallPuzzle(2), smallPuzzle(3)};
    int current = 0;
    std::vector<PuzzleFinished> finished;

    std::optional<GuankaItem> getGuankaAtIndex(int index) override {
        const int count = static_cast<int>(puzzles.size());
        if (index < 0 || index > current || index >= count)
            return std::nullopt;
        return GuankaItem{puzzles[index], index == current, GameLevelType::Hard, index, count - 1};
    }

    void puzzleWon(const PuzzleFinished& result, Booking& /*booking*/) override {
        finished.push_back(result);
        current = std::max(current, result.index + 1);
    }
};

inline int sceneDepth() {
    return runtime().scenes().depth();
}

} // namespace sudoku
