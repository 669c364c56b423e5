#pragma once

#include "puzzle_engine/core/puzzle_list.h"
#include "services/levels.h"
#include "services/single_instance.h"

#include <array>
#include <memory>
#include <string>

namespace sudoku {

/// The puzzle bank: the source of new games, of the stages and of a trophy pack's puzzles. It reads the
/// files unpacked at start-up, and walks through each level's puzzles, across launches, from a position
/// chosen at random on the first one. Main thread only.
class SudokuEntry : public SingleInstance<SudokuEntry> {
public:
    SudokuEntry();

    /// The game text of the level's next puzzle. Stores the level as the last one played and moves its
    /// position on. Empty, with nothing stored, when the bank has no sound puzzle there.
    std::string getNextPuzzle(GameLevelType level);

    /// The stages in order. Those of a list that could not be read are empty records, so that the others keep
    /// their numbers.
    const puzzle::PackedPuzzleList& guankaArray() const { return guankaArray_; }
    /// False when the current file of a level could not be read, which unpacking mends.
    bool areBanksWhole() const { return areBanksWhole_; }
    /// False when a stage list could not be read, which unpacking mends.
    bool areStagesWhole() const { return areStagesWhole_; }

    /// The puzzles of a trophy pack's file; null when it has none. The last pack is read only once.
    std::shared_ptr<const puzzle::PuzzleList> getTrophyPuzzleArray(const std::string& path);
    /// For when that pack's file is to be replaced.
    void forgetTrophyPuzzles() { trophyPuzzles_.reset(); }

private:
    /// A level's position, and the one bank file that is in memory for it.
    struct Shelf {
        int position = 0;
        int fileNumber = 0;
        puzzle::PackedPuzzleList puzzles;
    };

    Shelf& shelfOf(GameLevelType level) { return shelves_[static_cast<std::size_t>(level)]; }
    void restorePositions();
    /// Empty when there is no sound puzzle at the level's position.
    std::string currentPuzzle(GameLevelType level);
    void loadPuzzleIfNeeded(GameLevelType level);
    void loadGuankaData();
    void incIteratorForLevel(GameLevelType level);

    std::array<Shelf, levelCount> shelves_;
    puzzle::PackedPuzzleList guankaArray_;
    std::shared_ptr<const puzzle::PuzzleList> trophyPuzzles_;
    std::string trophyPath_;
    bool areBanksWhole_ = true;
    bool areStagesWhole_ = true;
};

} // namespace sudoku
