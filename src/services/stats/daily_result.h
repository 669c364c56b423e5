#pragma once

#include <optional>
#include <string>

namespace sudoku {

/// The player's newest result of the daily challenge, in the words in which it is stored and sent.
struct DailyResult {
    /// yyyymmdd
    std::string date;
    std::string seconds;

    /// None unless the player is logged in and the server has yet to confirm the stored result.
    static std::optional<DailyResult> pending();
    /// The server has this result. One that was won while it was on its way is still owed.
    void confirm() const;

    bool operator==(const DailyResult&) const = default;
};

} // namespace sudoku
