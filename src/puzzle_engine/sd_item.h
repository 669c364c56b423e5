#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sudoku {

/// The kind of a cell. The values are stored in unfinished games.
enum class CellNumType : std::int32_t { Given, Hinted, Player, Notes };

/// One cell as the board receives it, whether from a fresh puzzle or from a saved game.
struct SdItem {
    int x = 0;
    /// Row 0 is at the top.
    int y = 0;
    CellNumType numType = CellNumType::Given;
    /// The solution's number.
    int answer = 0;
    /// The puzzle's clue, 0 for none.
    int orgNumber = 0;
    /// The number shown now, 0 for none.
    int number = 0;
    std::vector<int> notes;

    bool operator==(const SdItem&) const = default;
};

/// The cells of a fresh game in reading order; empty unless the game text is sound.
std::vector<SdItem> itemsFromGameText(std::string_view gameText);

} // namespace sudoku
