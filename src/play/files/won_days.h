#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

class KeptFile;

/// The days whose daily puzzle the player has won, as kept in "olddailyrecord.dat". The play page adds
/// the days won, and the calendar forgets the old ones, so load it afresh before changing it. Dates are
/// yyyymmdd.
class WonDays {
public:
    static std::string path();
    /// Knows whether the file stays as it is in this run.
    static const KeptFile& keeper();
    /// Empty when there is no file. Its keeper moves one that was refused aside first, so `save` cannot
    /// destroy it; while one that cannot be read or moved aside stays, nothing is saved.
    static WonDays load();
    /// Adds the day to the file. True when it is there.
    static bool record(std::string_view date);
    bool save() const;

    bool contains(std::string_view date) const;
    /// False when the day was there already.
    bool add(std::string_view date);
    void forgetBefore(std::string_view date);

private:
    /// Each day's midnight in seconds since 1970, in the order won.
    std::vector<std::int64_t> midnights_;
};

} // namespace sudoku
