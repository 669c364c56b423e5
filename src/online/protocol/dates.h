#pragma once

#include <string>
#include <string_view>

/// The days of the daily challenge, written as the server writes them: yyyymmdd.
namespace sudoku {

/// Eight digits that name a day of the calendar.
bool isRealDate(std::string_view date);
/// "yyyy/mm/dd"; any other text than eight characters stays as it is.
std::string slashedDate(std::string_view date);
/// Empty unless `date` is real.
std::string daysBefore(std::string_view date, int days);

} // namespace sudoku
