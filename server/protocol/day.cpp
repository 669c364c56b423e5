/*
 * Converts days between the number yyyymmdd, a moment in local time and the calendar's own count
 * of days.
 */
#include "server/protocol/day.h"

#include <ctime>

namespace sudoku::server {

using std::chrono::year;
using std::chrono::year_month_day;

std::optional<Day> Day::fromNumber(std::int64_t yyyymmdd) {
    if (yyyymmdd < 1970'01'01 || yyyymmdd > 9999'12'31)
        return std::nullopt;
    // The bounds above make the number fit an int. 20240230 splits into 2024, 2 and 30, which ok()
    // then refuses, as February has no such day.
    const int digits = static_cast<int>(yyyymmdd);
    const year_month_day date = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    if (!date.ok())
        return std::nullopt;
    return Day(date);
}

Day Day::at(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm local{};
    localtime_r(&moment, &local);
    return Day(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
}

int Day::number() const {
    const year_month_day date(day_);
    return int{date.year()} * 10000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

} // namespace sudoku::server
