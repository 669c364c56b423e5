#pragma once

#include "puzzle_engine/core/puzzle_list.h"
#include "stages/progress/trophy.h"

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

/// The puzzles that win a trophy. Null stands for a pack that cannot be played to its end; its file is
/// removed, so that the next visit downloads it again.
namespace sudoku::trophy_pack {

using Puzzles = std::shared_ptr<const puzzle::PuzzleList>;
/// Tells whether the pack was unpacked. Safe on any thread.
using Unpacking = std::function<bool(const std::stop_token&)>;

/// Real packs hold 180 puzzles, and the page is laid out for no more.
inline constexpr std::size_t mostPuzzles = 180;

bool isInstalled(const Trophy& trophy);
Puzzles open(const Trophy& trophy);
/// Installing the enciphered archive that the server sent takes two steps: the unpacking, best done off the
/// main thread, and then opening what it gave.
Unpacking unpacking(const Trophy& trophy, std::string archive);
Puzzles openUnpacked(const Trophy& trophy, bool isUnpacked);

} // namespace sudoku::trophy_pack
