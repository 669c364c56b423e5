#pragma once

#include "services/levels.h"

#include <array>
#include <stop_token>
#include <string>

namespace sudoku::server {

/// The packs of one tab of the trophy room.
struct TrophyShelf {
    /// Its name in the trophy list, in the rankings and among the columns of an account.
    const char* tab;
    /// Its name in the path of a pack.
    const char* folder;
    int packCount;
    /// The levels of the first and the second half of each pack.
    GameLevelType firstLevel;
    GameLevelType secondLevel;
    /// Pack n is made from this seed plus n.
    std::uint64_t seeds;
};

inline constexpr std::array<TrophyShelf, 3> trophyShelves{{
    {"easy", "easy", 40, GameLevelType::Beginner, GameLevelType::Easy, 0x7201'0000'0000},
    {"normal", "normal", 100, GameLevelType::Medium, GameLevelType::Medium, 0x7202'0000'0000},
    {"hard", "expert", 50, GameLevelType::Hard, GameLevelType::Expert, 0x7203'0000'0000},
}};

/// The zip archive of a pack, not yet enciphered; the same on every server. Packs are numbered from 1. Throws
/// Stopping when asked to stop.
std::string makeTrophyPack(const TrophyShelf& shelf, int number, const std::stop_token& stop);

} // namespace sudoku::server
