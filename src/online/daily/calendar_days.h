#pragma once

#include <string>
#include <vector>

namespace sudoku {

inline constexpr int calendarDayCount = 30;
inline constexpr int daysInWeek = 7;

/// One day of the calendar and its place in the grid.
struct CalItem {
    /// yyyymmdd
    std::string date;
    /// 0 for Sunday to 6 for Saturday.
    int column = 0;
    /// 0 for yesterday's week, which is the lowest, and one more for each week before.
    int row = 0;

    int dayOfMonth() const;
};

/// The days before `today`, yesterday first.
std::vector<CalItem> calendarDays(const std::string& today);

} // namespace sudoku
