#pragma once

namespace sudoku {

/// Where a play page's puzzle comes from, which decides where it is kept and what winning it does.
enum class PlayMode {
    /// The main page: a new game of one of the nine levels.
    Normal,
    /// A past daily challenge, or a puzzle of the forum.
    Fight,
    /// Today's daily challenge.
    DailyFight,
    /// A stage of the stage map.
    Guanka,
    /// The editor's own puzzle: never kept, never scored.
    TempFight,
    /// A puzzle of a trophy pack.
    TrophyFight,
};

} // namespace sudoku
