/*
 * Builds a trophy pack as a zip archive in memory: it generates the games for a shelf and a pack
 * number, lists them with their levels as XML, and zips that as one entry.
 */
#include "server/content/trophy_packs.h"

#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "server/store/turns.h"
#include "services/archive/zip_writer.h"

namespace sudoku::server {
namespace {

constexpr std::size_t puzzlesPerPack = 180;

} // namespace

std::string makeTrophyPack(const TrophyShelf& shelf, int number, const std::stop_token& stop) {
    // Pack 3 of the "easy" shelf gets 90 Beginner levels, grows to 180 with Easy ones, and is made
    // from the shelf's seed plus 3.
    std::vector levels(puzzlesPerPack / 2, shelf.firstLevel);
    levels.resize(puzzlesPerPack, shelf.secondLevel);
    const auto games = puzzle::generateGames(levels, shelf.seeds + number, stop);
    if (!games)
        throw Stopping();

    puzzle::PuzzleList list;
    for (std::size_t index = 0; index < puzzlesPerPack; ++index)
        list.push_back(puzzle::PuzzleRecord::of((*games)[index], levels[index]));
    return zipInMemory({{std::to_string(number) + ".sd", puzzle::puzzleListXml(list)}}).value();
}

} // namespace sudoku::server
