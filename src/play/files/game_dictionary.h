#pragma once

#include "puzzle_engine/sd_item.h"
#include "services/levels.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

class Plist;
class KeptFile;

inline constexpr int newGameHints = 3;
/// The hints of every puzzle that is not a new game of the main page.
inline constexpr int challengeHints = 1;
/// Leaves restored seconds and errors room to grow without overflowing.
inline constexpr int largestStoredCount = 999'999'999;

/// A game as it stands: what the play page starts from, and the one form in which every unfinished or saved
/// game is stored. The functions that give one have checked it completely, so it can always be played.
struct GameDictionary {
    /// In reading order.
    std::vector<SdItem> cells;
    GameLevelType level = GameLevelType::Easy;
    int seconds = 0;
    int hints = newGameHints;
    int errors = 0;
    /// For a stage or a pack's puzzle: its index there.
    std::optional<int> index = std::nullopt;
    /// For a daily puzzle: its day as yyyymmdd.
    std::string dailyDate = {};

    /// An untouched game; none unless the text is a puzzle followed by its solution.
    static std::optional<GameDictionary>
    fresh(std::string_view gameText, GameLevelType level = GameLevelType::Easy, int hints = newGameHints);
    /// None unless both texts, every cell record and the level are sound. A missing count takes its default
    /// and one out of range the nearest that fits: neither is worth the player's game.
    static std::optional<GameDictionary> fromPlist(const Plist& plist);
    /// None for a missing, unreadable or unsound file.
    static std::optional<GameDictionary> load(const std::string& path);
    /// The same for a file that the game keeps for itself, such as an unfinished game, and will replace or
    /// delete, read through its keeper: one that is refused is first moved aside to "NAME.damaged", with its
    /// bytes whole, and one that cannot be read stays where it is for the rest of the run.
    static std::optional<GameDictionary> loadOrSetAside(const std::string& path);
    /// Removes such a file, unless it is one that stays. True when no game is left there.
    static bool removeKept(const std::string& path);
    /// The keeper of such a file.
    static KeptFile& keeperOf(const std::string& path);

    Plist toPlist() const;
    /// On any error the old file stays.
    bool save(const std::string& path) const;
    /// Saves over such a file, unless it is one that stays, which is told as a failed write. A save that
    /// fails is made up by the next save of a kept file that works.
    bool keepAt(const std::string& path) const;

    /// Drops what a failed save of this game meant to write to such a file: the game is over.
    void forgetUnkept(const std::string& path) const;

    /// The puzzle followed by its solution.
    std::string gameText() const;
    GridSizeType grid() const;

    bool operator==(const GameDictionary&) const = default;
};

} // namespace sudoku
