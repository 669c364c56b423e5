#pragma once

#include "puzzle_engine/core/puzzle_list.h"
#include "stages/progress/trophy.h"

#include <memory>
#include <string_view>

/// The puzzles that win a trophy. Null stands for a pack that cannot be played to its end; its file is
/// removed, so that the next visit downloads it again.
namespace sudoku::trophy_pack {

using Puzzles = std::shared_ptr<const puzzle::PuzzleList>;

bool isInstalled(const Trophy& trophy);
Puzzles open(const Trophy& trophy);
/// Unpacks the enciphered archive that the server sent, and opens the pack.
Puzzles install(const Trophy& trophy, std::string_view archive);

} // namespace sudoku::trophy_pack
