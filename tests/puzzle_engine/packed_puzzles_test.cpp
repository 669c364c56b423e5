// Reads back the two archives that the build packed, and checks every puzzle that a player can be given.

#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "puzzle_engine/core/bank_layout.h"
#include "puzzle_engine/core/game_text.h"
#include "puzzle_engine/core/parallel.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "puzzle_engine/core/recipes.h"
#include "puzzle_engine/core/solver.h"
#include "puzzle_engine/hints/smh_puzzle.h"
#include "services/storage/packed_archive.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

namespace sudoku::puzzle {
namespace {

// A puzzle with the level it must fit; the place only serves to name it in failure messages.
struct Packed {
    std::string place;
    GameLevelType level;
    Game game;
};

class PackedPuzzles : public testing::Test {
protected:
    // The level comes from the table that also names the file, so entries need not carry one. The
    // archive has to be unpacked before the first read.
    std::vector<Packed> banks() {
        unpack("puzzle.dat");
        std::vector<Packed> all;
        for (const LevelInfo& info : levelTable)
            for (int number = 1; number <= bankFilesPerLevel; ++number)
                read(bankFilePath(info.level, number), puzzlesPerBankFile, info.level, all);
        return all;
    }

    std::vector<Packed> stages() {
        unpack("puzzle2.dat");
        std::vector<Packed> all;
        // Without a level for the file, each entry must name its own; read throws at one that does
        // not.
        for (const StageList& list : stageLists)
            read(list.path(), list.size, std::nullopt, all);
        return all;
    }

    std::vector<Packed> everything() {
        std::vector<Packed> all = banks();
        std::ranges::move(stages(), std::back_inserter(all));
        return all;
    }

private:
    // ASSERT_EQ can stand only in a function that returns void, and it leaves just this function
    // when it fails.
    void unpack(const std::string& name) {
        const auto bytes = files::read(files::executableFolder() + "/../share/sudoku/puzzle/" + name);
        ASSERT_EQ(unpackEnciphered(bytes.value(), root_ + "scratch", root_), Unpacked::Whole);
    }

    /// Throws at an entry that is not sound.
    void read(const std::string& path, int size, std::optional<GameLevelType> fileLevel,
              std::vector<Packed>& all) {
        const PuzzleList list = readPuzzleList(Plist::load(root_ + path).value());
        // A wrong count is reported, but the entries that are there are still read.
        EXPECT_EQ(std::ssize(list), size) << path;
        for (std::size_t index = 0; index < list.size(); ++index) {
            const GameLevelType level = fileLevel ? *fileLevel : list[index].level.value();
            // The text can be built only once the level is known, because the level decides the
            // size of the grid.
            const std::string text = list[index].gameText(gridSizeFromType(gridTypeFromLevel(level)));
            all.push_back({path + ", entry " + std::to_string(index), level, Game::fromText(text).value()});
        }
    }

    // Must stay above root_, whose initial value is taken from it: members are initialised in the
    // order of their declaration.
    TemporaryFolder folder_;
    std::string root_ = folder_.path() + "/";
};

TEST_F(PackedPuzzles, AllAreDifferentHaveOneSolutionAndFitTheirLevel) {
    const std::vector<Packed> all = everything();
    // Stops here on a wrong count, since the loops below would pass on an empty list.
    ASSERT_EQ(all.size(), 27000U);

    // Puzzles with one solution each differ when their solutions do.
    std::unordered_set<std::string> solutions;
    for (const Packed& packed : all)
        EXPECT_TRUE(solutions.insert(packed.game.solution.text()).second) << packed.place;

    forEachOnAllCores(all.size(), [&](std::size_t index) {
        const Packed& packed = all[index];
        // The count stops at 2 by default, so 1 means exactly one solution and 2 stands for
        // several.
        EXPECT_EQ(countSolutions(packed.game.puzzle), 1) << packed.place;
        EXPECT_TRUE(recipeFor(packed.level)->accepts(packed.game.puzzle)) << packed.place;
    });
}

TEST_F(PackedPuzzles, TheStagesClimbFromBeginnerToEvilAndStartSoon) {
    std::vector<GameLevelType> levels;
    std::ranges::transform(stages(), std::back_inserter(levels), &Packed::level);
    EXPECT_TRUE(std::ranges::is_sorted(levels));
    // The level must have risen by the thirtieth stage; at throws if there are fewer.
    EXPECT_GT(levels.at(29), levels.front());
    // unique drops only neighbours that are equal, which is enough once the list is known to be
    // sorted. What is left has one entry per level, so a skipped or additional level shows in the
    // comparison.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    using enum GameLevelType;
    EXPECT_EQ(levels, (std::vector{Beginner, Easy, Medium, Hard, Expert, Evil}));
}

/// The peers show all eight other numbers.
bool provesSingleCandidate(const Grid& grid, int cell, const SmhHintResult& hint) {
    // Bit 0 is set from the start because empty peers add it, and so is the bit of the hinted
    // number. For a 2 this starts at binary 101, and the peers must fill in 1 and 3 to 9 to reach
    // 1023.
    unsigned seen = 1U | (1U << hint.number);
    for (const int peer : hint.peerCells) {
        // The list may hold the cell itself, which is empty and so adds nothing but bit 0.
        if (peer != cell && !grid.shape().arePeers(peer, cell))
            return false;
        seen |= 1U << grid[peer];
    }
    return seen == (1U << 10U) - 1;
}

/// Every other empty cell within the frame is shown as covered, and sees a source that holds the number.
bool provesOnlyPlace(const Grid& grid, int cell, const SmhHintResult& hint) {
    const std::vector<SPoint> frame = hint.getAreaRect();
    std::vector<int> others;
    // The frame runs from bottom left to top right and y grows downwards, so the smaller y is in
    // the second corner. The at call throws if the hint has no frame.
    for (int y = frame.at(1).y; y <= frame[0].y; ++y)
        for (int x = frame[0].x; x <= frame[1].x; ++x)
            if (const int other = SPoint{x, y}.index(); grid[other] == 0 && other != cell)
                others.push_back(other);
    const auto isRuledOut = [&](int other) {
        return std::ranges::count(hint.coverCells, other) > 0 &&
               std::ranges::any_of(hint.sourceCells, [&](int source) {
                   return grid[source] == hint.number && grid.shape().arePeers(source, other);
               });
    };
    // The order counts too: the hint must list its other empty cells in reading order. With no
    // other empty cell the second test holds by itself, as the number then has nowhere else to go.
    return others == hint.otherEmptyCells && std::ranges::all_of(others, isRuledOut);
}

/// Takes hints to the end, while the selection and the locked number wander as a player's do.
void followHints(const Packed& packed) {
    // The grid is for the checks and the values are for the hints; both must get each number, or
    // the next hint would be sought on an outdated board.
    Grid grid = packed.game.puzzle;
    SmhPuzzle::Values values{};
    for (int cell = 0; cell < 81; ++cell)
        values[cell / 9][cell % 9] = grid[cell];
    // One hint fills one cell, so the clue count also counts the rounds. With 30 clues the
    // selection is column 0, row 3 and the locked number 11; thus columns off the board and
    // numbers above 9 are tried as well.
    for (int clues = grid.clueCount(); clues < 81; ++clues) {
        const auto hint = SmhPuzzle(values).findHint(clues % 10, clues % 9, clues % 19);
        // A failure ends only this puzzle's walk; the others go on.
        ASSERT_TRUE(hint) << packed.place;
        const int cell = SPoint{hint->hintX, hint->hintY}.index();
        ASSERT_EQ(grid[cell], 0) << packed.place;
        ASSERT_EQ(hint->number, packed.game.solution[cell]) << packed.place;
        const auto proves =
            hint->technique == HintTechnique::SingleCandidate ? provesSingleCandidate : provesOnlyPlace;
        ASSERT_TRUE(proves(grid, cell, *hint)) << packed.place << ", cell " << cell;
        grid.set(cell, hint->number);
        values[hint->hintY][hint->hintX] = hint->number;
    }
}

TEST_F(PackedPuzzles, SmartHintsCarryEveryBeginnerAndEasyPuzzleToItsEnd) {
    std::vector<Packed> all = everything();
    std::erase_if(all, [](const Packed& packed) {
        return packed.level != GameLevelType::Beginner && packed.level != GameLevelType::Easy;
    });
    // The banks alone give two levels' worth, so a greater number shows that stages are among
    // them.
    ASSERT_GT(std::ssize(all), 2 * puzzlesPerLevel);
    forEachOnAllCores(all.size(), [&](std::size_t index) { followHints(all[index]); });
}

} // namespace
} // namespace sudoku::puzzle
