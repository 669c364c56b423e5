// Packs the puzzle sources that puzzle_maker wrote into the game's two archives: property lists, zipped,
// then enciphered. puzzle.dat holds the banks and puzzle2.dat the stages.

#include "engine/data/files.h"
#include "engine/data/text.h"
#include "puzzle_engine/core/bank_layout.h"
#include "puzzle_engine/core/game_text.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "services/archive/zip_writer.h"
#include "services/cipher/cipher.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace sudoku;
using namespace sudoku::puzzle;

namespace {

using Entries = std::vector<ArchiveEntry>;

// Gives the puzzles in the order of the file's lines, which Dealer later relies on to place them.
// A bad line throws instead of being skipped, because one missing puzzle would shift all those
// after it.
std::vector<Game> readGames(const std::string& folder, const LevelInfo& info) {
    const std::string path = fmt::format("{}/{}.txt", folder, info.word);
    const std::optional<std::string> lines = files::read(path);
    if (!lines)
        throw std::runtime_error("cannot read " + path);
    std::vector<Game> games;
    for (const std::string& line : splitText(*lines, "\r\n")) {
        const std::optional<Game> game = Game::fromText(line);
        // Every earlier line has been accepted by now, so size() + 1 is the position of the
        // failing one: after 4 good puzzles the message names puzzle 5.
        if (!game || game->puzzle.shape().side() != gridSizeFromType(info.grid))
            throw std::runtime_error(fmt::format("{}: puzzle {} is not sound", path, games.size() + 1));
        games.push_back(*game);
    }
    return games;
}

/// Deals records out to files, and insists that there are just enough of them.
class Dealer {
public:
    explicit Dealer(std::string name) : name_(std::move(name)) {}

    // Appends behind what is already held, so the order of the calls is the order of dealing. Each
    // record gets the level passed here, or none for nullopt.
    void add(const std::vector<Game>& games, std::optional<GameLevelType> level) {
        for (const Game& game : games)
            records_.push_back(PuzzleRecord::of(game, level));
    }

    // Hands out the next count records as one property list, with dealt_ as the cursor. With 10
    // records and 8 dealt, a count of 2 takes the last two and a count of 3 throws before the
    // cursor moves.
    std::string nextFile(int count) {
        if (count > std::ssize(records_) - dealt_)
            throw std::runtime_error(name_ + ": too few puzzles");
        const auto first = records_.begin() + dealt_;
        dealt_ += count;
        return puzzleListXml({first, first + count});
    }

    // Call after the last nextFile; otherwise surplus puzzles would be left out of the archive
    // without a word.
    void finish() const {
        if (dealt_ != std::ssize(records_))
            throw std::runtime_error(name_ + ": too many puzzles");
    }

private:
    std::string name_;
    PuzzleList records_;
    std::ptrdiff_t dealt_ = 0;
};

Entries bankEntries(const std::string& folder) {
    Entries entries{{std::string(bankFolder), {}}};
    for (const LevelInfo& info : levelTable) {
        // A fresh dealer per level keeps a shortfall in one level from being filled with puzzles
        // of the next.
        Dealer dealer{std::string(info.word)};
        dealer.add(readGames(folder, info), std::nullopt);
        for (int number = 1; number <= bankFilesPerLevel; ++number)
            entries.push_back({bankFilePath(info.level, number), dealer.nextFile(puzzlesPerBankFile)});
        dealer.finish();
    }
    return entries;
}

// One dealer serves all the nine-grid levels, so a stage file may span two of them. The order of
// levelTable and stageLists decides which puzzle lands in which stage.
Entries stageEntries(const std::string& folder) {
    Dealer dealer("stages");
    for (const LevelInfo& info : levelTable)
        if (info.grid == GridSizeType::Nine)
            dealer.add(readGames(folder, info), info.level);
    Entries entries;
    for (const StageList& list : stageLists) {
        entries.push_back({std::string(list.folder), {}});
        entries.push_back({list.path(), dealer.nextFile(list.size)});
    }
    dealer.finish();
    return entries;
}

void writeArchive(const Entries& entries, const std::string& folder, const std::string& name) {
    const std::string path = folder + '/' + name;
    const std::optional<std::string> zip = zipInMemory(entries);
    // The checks run left to right and stop at the first failure, so nothing is written unless the
    // zip was built and the folder made.
    if (!zip || !files::makeFolders(folder) || !files::write(path, cipher::encipher(*zip)))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: resource_packer SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string sources = argv[1];
    try {
        // The entries are complete before writeArchive starts, so an unsound bank puzzle stops the
        // run before either archive is touched.
        writeArchive(bankEntries(sources + "/banks"), argv[2], "puzzle.dat");
        writeArchive(stageEntries(sources + "/stages"), argv[2], "puzzle2.dat");
    } catch (const std::exception& error) {
        fmt::print(stderr, "resource_packer: {}\n", error.what());
        return 1;
    }
    return 0;
}
