/*
 * Checks, prints and shifts days written as yyyymmdd. Both the check and the shift go through
 * dayOf, which turns the text into a count of days.
 */
#include "online/protocol/dates.h"

#include "engine/data/text.h"

#include <fmt/core.h>

#include <chrono>

namespace sudoku {
namespace {

namespace chrono = std::chrono;

constexpr std::size_t dateLength = 8;
// Year 1000, the first that fills four digits without a leading zero. The 0 that stands for a
// wrong length or a failed parse falls below it too.
constexpr int smallestDate = 1000'01'01;

std::optional<chrono::sys_days> dayOf(std::string_view date) {
    const auto number = static_cast<int>(date.size() == dateLength ? parseInteger(date).value_or(0) : 0);
    if (number < smallestDate)
        return std::nullopt;
    // 20240230 splits into 2024, 2 and 30, and ok() then turns it down because February has no
    // such day.
    const chrono::year_month_day day = chrono::year(number / 10'000) / (number / 100 % 100) / (number % 100);
    return day.ok() ? std::optional(chrono::sys_days(day)) : std::nullopt;
}

} // namespace

bool isRealDate(std::string_view date) {
    return dayOf(date).has_value();
}

std::string slashedDate(std::string_view date) {
    // Only the length is checked, so eight characters that name no real day still get their
    // slashes.
    if (date.size() != dateLength)
        return std::string(date);
    return fmt::format("{}/{}/{}", date.substr(0, 4), date.substr(4, 2), date.substr(6));
}

std::string daysBefore(std::string_view date, int days) {
    const auto start = dayOf(date);
    if (!start)
        return {};
    // Subtracting from a count of days takes care of month ends and leap years: one day before
    // 20240301 is 20240229.
    const chrono::year_month_day day(*start - chrono::days(days));
    return fmt::format("{:04}{:02}{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

} // namespace sudoku
