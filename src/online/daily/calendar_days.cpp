/*
 * Walks back from yesterday one day at a time and gives each day its grid place.
 */
#include "online/daily/calendar_days.h"

#include "online/protocol/dates.h"
#include "services/utility.h"

namespace sudoku {

int CalItem::dayOfMonth() const {
    return Utility::leadingInteger(date) % 100;
}

std::vector<CalItem> calendarDays(const std::string& today) {
    std::vector<CalItem> days;
    int row = 0;
    for (int age = 1; age <= calendarDayCount; ++age) {
        const std::string date = daysBefore(today, age);
        const int column = Utility::weekDayForDate(date) % daysInWeek;
        days.push_back({date, column, row});
        // Sunday opens a week, so the next older day, a Saturday, belongs one row up.
        if (column == 0)
            ++row;
    }
    return days;
}

} // namespace sudoku
