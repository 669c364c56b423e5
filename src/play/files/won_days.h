#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

/// The days whose daily puzzle the player has won, as kept in "olddailyrecord.dat". The play page adds
/// today and the calendar the past days, so load it afresh before changing it. Dates are yyyymmdd.
class WonDays {
public:
    static std::string path();
    /// Empty when there is no file. One that cannot be read is moved aside first, so `save` cannot destroy
    /// it.
    static WonDays load();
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
