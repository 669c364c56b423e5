#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace sudoku::server {

/// A day that exists in the calendar, from 1970 on. It travels and is stored as the number yyyymmdd.
class Day {
public:
    static std::optional<Day> fromNumber(std::int64_t yyyymmdd);
    /// The local date at a moment given in seconds since 1970.
    static Day at(std::int64_t seconds);

    int number() const;
    Day minusDays(int count) const { return Day(day_ - std::chrono::days(count)); }

    auto operator<=>(const Day&) const = default;

private:
    explicit Day(std::chrono::sys_days day) : day_(day) {}

    std::chrono::sys_days day_;
};

/// The days before today that the calendar shows, and that the forum always has a topic for.
inline constexpr int calendarDays = 30;

/// Whether the calendar shows the day: today or one of the days before it.
inline bool isOnCalendar(Day day, Day today) {
    return day <= today && day >= today.minusDays(calendarDays);
}

} // namespace sudoku::server
