#include "puzzle_engine/sudoku_entry.h"

#include "engine/runtime.h"
#include "puzzle_engine/core/bank_layout.h"
#include "puzzle_engine/core/random.h"
#include "services/storage/sd_file_util.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"

#include <malloc.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace sudoku {

using namespace puzzle;

namespace {

const char* positionKey(GameLevelType level) {
    static constexpr std::array<const char*, levelCount> keys{
        "KFastIteratorKey",   "KBeginnerIteratorKey", "KEasyIteratorKey",
        "KMediumIteratorKey", "KHardIteratorKey",     "KExpertIteratorKey",
        "KEvilIteratorKey",   "KLargeIteratorKey",    "KLargeSuperIteratorKey"};
    return keys[static_cast<std::size_t>(level)];
}

int getFileNumber(int position) {
    return position % puzzlesPerLevel / puzzlesPerBankFile + 1;
}

std::string bankPath(GameLevelType level, int fileNumber) {
    return SdFileUtil::getPuzzleDirectory() + bankFilePath(level, fileNumber);
}

} // namespace

SudokuEntry::SudokuEntry() {
    restorePositions();
    // A position never moves past a damaged puzzle, so the level would otherwise be lost for good.
    for (const LevelInfo& info : levelTable)
        areBanksWhole_ = areBanksWhole_ && !currentPuzzle(info.level).empty();
    loadGuankaData();
    // The bank is made once the puzzles are unpacked, and both leave freed memory high in the heap, which
    // the allocator would keep for the rest of the run.
    malloc_trim(0);
}

std::string SudokuEntry::getNextPuzzle(GameLevelType level) {
    std::string game = isKnownLevel(level) ? currentPuzzle(level) : std::string();
    if (!game.empty()) {
        SdUserDefault::saveInt(static_cast<int>(level), KLastPlayLevelKey, false);
        incIteratorForLevel(level);
    }
    return game;
}

std::shared_ptr<const PuzzleList> SudokuEntry::getTrophyPuzzleArray(const std::string& path) {
    if (!trophyPuzzles_ || path != trophyPath_) {
        PuzzleList puzzles = loadPuzzleList(path);
        trophyPuzzles_ = puzzles.empty() ? nullptr : std::make_shared<const PuzzleList>(std::move(puzzles));
        trophyPath_ = path;
    }
    return trophyPuzzles_;
}

void SudokuEntry::restorePositions() {
    Random random(runtime().clock().randomSeed());
    bool choseAny = false;
    for (const LevelInfo& info : levelTable) {
        int& position = shelfOf(info.level).position;
        position = SdUserDefault::readInt(positionKey(info.level), -1);
        if (position < 0) {
            position = random.below(puzzlesPerBankFile);
            SdUserDefault::saveInt(position, positionKey(info.level), false);
            choseAny = true;
        }
    }
    if (choseAny)
        SdUserDefault::flush();
}

std::string SudokuEntry::currentPuzzle(GameLevelType level) {
    loadPuzzleIfNeeded(level);
    const Shelf& shelf = shelfOf(level);
    const int index = shelf.position % puzzlesPerBankFile;
    if (index >= std::ssize(shelf.puzzles))
        return {};
    return shelf.puzzles[index].gameText(gridSizeFromType(gridTypeFromLevel(level)));
}

void SudokuEntry::loadPuzzleIfNeeded(GameLevelType level) {
    Shelf& shelf = shelfOf(level);
    const int fileNumber = getFileNumber(shelf.position);
    if (fileNumber == shelf.fileNumber)
        return;
    shelf.fileNumber = fileNumber;
    shelf.puzzles = PackedPuzzleList(loadPuzzleList(bankPath(level, fileNumber)));
}

void SudokuEntry::loadGuankaData() {
    const std::array folders{SdFileUtil::getGuankaDirectory(), SdFileUtil::getGuankaDirectory1(),
                             SdFileUtil::getGuankaDirectory2()};
    std::array<PuzzleList, stageLists.size()> lists;
    std::size_t count = 0;
    bool isAnyLaterRead = false;
    for (std::size_t list = stageLists.size(); list-- > 0;) {
        const std::string path = folders[list] + std::string(stageLists[list].name);
        lists[list] = loadPuzzleList(path);
        areStagesWhole_ = areStagesWhole_ && !lists[list].empty();
        // A damaged list keeps its place, as stages that can't be played until its file is unpacked again.
        // Otherwise later puzzles would take its numbers, and overwrite their best times and unfinished game.
        if (lists[list].empty() && (isAnyLaterRead || SdFileUtil::fileExist(path)))
            lists[list].resize(stageLists[list].size);
        isAnyLaterRead = isAnyLaterRead || !lists[list].empty();
        count += lists[list].size();
    }
    PuzzleList stages;
    stages.reserve(count);
    for (PuzzleList& list : lists) {
        std::ranges::move(list, std::back_inserter(stages));
        list = PuzzleList();
    }
    guankaArray_ = PackedPuzzleList(stages);
}

void SudokuEntry::incIteratorForLevel(GameLevelType level) {
    int& position = shelfOf(level).position;
    // Only an edited store gets this far; the same place in the first round cannot overflow.
    if (position == std::numeric_limits<int>::max())
        position %= puzzlesPerLevel;
    SdUserDefault::saveInt(++position, positionKey(level), true);
}

} // namespace sudoku
