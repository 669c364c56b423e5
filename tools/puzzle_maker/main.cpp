// Makes the puzzle sources in assets/puzzles: banks/LEVEL.txt and stages/LEVEL.txt, one game text a line.
// The same seed gives the same files on every platform.

#include "engine/data/files.h"
#include "puzzle_engine/core/bank_layout.h"
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/random.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <unordered_set>

using namespace sudoku;
using namespace sudoku::puzzle;

namespace {

struct Rung {
    GameLevelType level;
    int stages;
};

/// The low rungs are short, so that nobody has to play hundreds of stages that they have outgrown.
constexpr Rung ladder[] = {
    {GameLevelType::Beginner, 15}, {GameLevelType::Easy, 135},    {GameLevelType::Medium, 1350},
    {GameLevelType::Hard, 3000},   {GameLevelType::Expert, 2500}, {GameLevelType::Evil, 2000},
};

/// Hands out puzzles and never the same solution twice, and so never the same puzzle.
class Maker {
public:
    explicit Maker(std::uint64_t seed) : seed_(seed) {}

    std::vector<Game> make(GameLevelType level, std::size_t count, const std::string& label) {
        std::vector<Game> games;
        while (games.size() < count) {
            std::size_t done = games.size();
            const auto showProgress = [&] {
                ++done;
                if (done % progressStep == 0 || done == count)
                    fmt::print(stderr, "\r{}: {} of {}", label, done, count);
            };
            const std::vector levels(count - games.size(), level);
            const auto batch =
                generateGames(levels, Random::derivedSeed(seed_, batches_++), {}, showProgress);
            for (const Game& game : batch.value())
                if (solutions_.insert(game.solution.text()).second)
                    games.push_back(game);
        }
        fmt::print(stderr, "\n");
        return games;
    }

private:
    static constexpr std::size_t progressStep = 50;

    std::uint64_t seed_;
    std::uint64_t batches_ = 0;
    std::unordered_set<std::string> solutions_;
};

/// So that the stages go on climbing within a rung. Equal ones keep their order, on every platform.
std::vector<Game> withMostCluesFirst(const std::vector<Game>& games) {
    std::map<int, std::vector<Game>, std::greater<>> byClues;
    for (const Game& game : games)
        byClues[game.puzzle.clueCount()].push_back(game);
    std::vector<Game> sorted;
    for (const auto& [clues, group] : byClues)
        sorted.insert(sorted.end(), group.begin(), group.end());
    return sorted;
}

void save(const std::vector<Game>& games, const std::string& path) {
    std::string lines;
    for (const Game& game : games)
        lines += game.text() + '\n';
    if (!files::makeFolders(path.substr(0, path.rfind('/'))) || !files::write(path, lines))
        throw std::runtime_error("cannot write " + path);
}

void makeAll(const std::string& folder, std::uint64_t seed) {
    Maker maker(seed);
    for (const LevelInfo& info : levelTable) {
        const std::string name = fmt::format("banks/{}.txt", info.word);
        save(maker.make(info.level, puzzlesPerLevel, name), folder + '/' + name);
    }
    for (const Rung& rung : ladder) {
        const std::string name = fmt::format("stages/{}.txt", levelInfo(rung.level).word);
        save(withMostCluesFirst(maker.make(rung.level, rung.stages, name)), folder + '/' + name);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::uint64_t seed = 1;
    CLI::App app("Generates the puzzle banks and the stages.");
    app.add_option("folder", folder, "Where to write them, usually assets/puzzles")->required();
    app.add_option("--seed", seed, "The default gives the puzzles that the game comes with")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        makeAll(folder, seed);
    } catch (const std::exception& error) {
        fmt::print(stderr, "puzzle_maker: {}\n", error.what());
        return 1;
    }
    return 0;
}
