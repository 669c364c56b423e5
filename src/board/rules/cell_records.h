#pragma once

#include "puzzle_engine/sd_item.h"
#include "services/levels.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A stored game keeps one text for each cell, in reading order: "x,y,number,kind", then its notes.
namespace sudoku {

std::vector<std::string> writeCellRecords(std::span<const SdItem> cells);

/// The cells of a stored game; `gameText` is its puzzle text followed by its solution text. None unless that
/// text is sound, the records make a sound board, and their clues are the puzzle's.
std::optional<std::vector<SdItem>> readCellRecords(std::span<const std::string> records,
                                                   std::string_view gameText);

/// Whether these are all the cells of the grid, in reading order, each in a state that play can reach.
bool isSoundBoard(std::span<const SdItem> cells, GridSizeType grid);

} // namespace sudoku
