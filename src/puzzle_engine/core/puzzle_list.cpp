#include "puzzle_engine/core/puzzle_list.h"

#include "engine/data/plist.h"
#include "puzzle_engine/core/game_text.h"

#include <algorithm>
#include <limits>

namespace sudoku::puzzle {
namespace {

constexpr char clueMark = '0';
constexpr char emptyMark = '1';

std::optional<GameLevelType> readLevel(const Plist& stored) {
    if (stored.isNone())
        return std::nullopt;
    using Limits = std::numeric_limits<int>;
    return static_cast<GameLevelType>(
        std::clamp<std::int64_t>(stored.integer().value_or(0), Limits::min(), Limits::max() - 1) + 1);
}

} // namespace

PuzzleRecord PuzzleRecord::of(const Game& game, std::optional<GameLevelType> level) {
    std::string mask;
    for (int cell = 0; cell < game.puzzle.shape().cellCount(); ++cell)
        mask += game.puzzle[cell] == 0 ? emptyMark : clueMark;
    return {game.solution.text(), mask, level};
}

std::string PuzzleRecord::gameText(int side) const {
    if (mask.size() != solution.size())
        return {};
    std::string text = solution + solution;
    for (std::size_t cell = 0; cell < mask.size(); ++cell)
        if (mask[cell] != clueMark)
            text[cell] = '0';
    return isSoundGameText(text, side) ? text : std::string();
}

PuzzleList readPuzzleList(const Plist& root) {
    PuzzleList list;
    for (const Plist& entry : root["data"].array())
        list.push_back({entry["d"].text(), entry["m"].text(), readLevel(entry["l"])});
    return list;
}

std::string puzzleListXml(const PuzzleList& list) {
    Plist::Array entries;
    for (const PuzzleRecord& record : list) {
        Plist entry = Plist::Dict{{"d", record.solution}, {"m", record.mask}};
        if (record.level)
            entry.set("l", Plist::number(static_cast<int>(*record.level) - 1));
        entries.push_back(std::move(entry));
    }
    Plist root;
    root.set("data", std::move(entries));
    return root.toXml();
}

} // namespace sudoku::puzzle
