#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

/// Small helpers without state for dates, paths and texts. Instants are seconds since 1970, calendar fields
/// are those of the local time zone, and a date text is "yyyymmdd".
class Utility {
public:
    Utility() = delete;

    static std::int64_t getNowIntervalInt();
    static std::string getNowInterval();
    static std::string getDateFromInterval(std::int64_t seconds);
    /// "yyyy/mm/dd hh:mm"
    static std::string getDateTimeFromInterval(std::int64_t seconds);
    /// A duration: "mm:ss", or "hh:mm:ss" from one hour on.
    static std::string getTimeByInerval(std::int64_t seconds);
    /// The day's midnight in standard time, in summer too: stored records and day counts rely on every two
    /// days being a multiple of 24 hours apart.
    static std::int64_t intervalFromDateString(std::string_view date);
    /// 1 for Monday to 7 for Sunday.
    static int weekDayForDate(std::string_view date);

    /// When the file's status last changed, as "yyyy-mm-dd hh:mm"; empty when it cannot be examined.
    static std::string getFileCreateTime(const std::string& path);
    /// The same instant as decimal text.
    static std::string getFileCreateTimeInterval(const std::string& path);

    static std::string lastPathComponent(std::string_view path);
    static std::string deletePathExtension(std::string_view path);
    static std::string extractExtension(std::string_view path);

    /// Cuts the text at every character of `separators` and leaves out empty pieces.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);
    /// Changes ASCII letters only.
    static std::string lowerCased(std::string_view text);
    /// The number that the text starts with, after any white space; 0 when there is none or it does not fit.
    static int leadingInteger(std::string_view text);

    static std::string encrptData(std::string_view text);
    /// The result keeps the zero bytes that filled the last block.
    static std::string decryptData(std::string_view data);
};

/// The text without blanks at its ends; tabs and line breaks stay.
std::string sudoku_trim(std::string_view text);

} // namespace sudoku
