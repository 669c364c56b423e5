/*
 * Converts between instants, local calendar texts and durations, and takes paths and texts apart.
 * Date texts are read through dateOf and instants are written through localText, so the rules for
 * short texts and for instants that cannot be shown each sit in one place. Splitting, number
 * parsing and the cipher calls are passed on to other modules.
 */
#include "services/utility.h"

#include "engine/data/text.h"
#include "engine/runtime.h"
#include "services/cipher/cipher.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace sudoku {
namespace {

struct Date {
    int year;
    int month;
    int day;
};

// A short text yields zeros instead of an exception: substr throws when it starts past the end, so
// the start is limited to the text's size. "202403" becomes year 2024, month 3, day 0.
Date dateOf(std::string_view text) {
    const auto field = [text](std::size_t start, std::size_t length) {
        return Utility::leadingInteger(text.substr(std::min(start, text.size()), length));
    };
    return {field(0, 4), field(4, 2), field(6, 2)};
}

/// Empty for an instant that no calendar can show.
std::string localText(std::time_t seconds, fmt::format_string<int, int, int, int&, int&> format) {
    std::tm time{};
    // tm_year counts from 1900; the bound also keeps the addition below from overflowing an int.
    if (!localtime_r(&seconds, &time) || time.tm_year > 9999)
        return {};
    // The value categories matter: the first three arguments are temporaries and the last two are
    // lvalues, as the format's type spells out. A format may leave the time of day unused, as
    // getDateFromInterval does.
    return fmt::format(format, time.tm_year + 1900, time.tm_mon + 1, int{time.tm_mday}, time.tm_hour,
                       time.tm_min);
}

std::optional<std::time_t> statusChangeTime(const std::string& path) {
    struct stat status{};
    // st_ctime also moves when permissions or the owner change, not only when the content does.
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status.st_ctime) : std::nullopt;
}

} // namespace

std::int64_t Utility::getNowIntervalInt() {
    return runtime().clock().unixTime();
}

std::string Utility::getNowInterval() {
    return std::to_string(getNowIntervalInt());
}

std::string Utility::getDateFromInterval(std::int64_t seconds) {
    return localText(seconds, "{:02}{:02}{:02}");
}

std::string Utility::getDateTimeFromInterval(std::int64_t seconds) {
    return localText(seconds, "{:02}/{:02}/{:02} {:02}:{:02}");
}

std::string Utility::getTimeByInerval(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    // 125 seconds give "02:05"; 3725 give the rest "02:05" and one hour, so "01:02:05".
    const std::string rest = fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
    return hours == 0 ? rest : fmt::format("{:02}:{}", hours, rest);
}

std::int64_t Utility::intervalFromDateString(std::string_view date) {
    const auto [year, month, day] = dateOf(date);
    // With tm_isdst at 0, mktime reads the fields as standard time even in summer. It also carries
    // fields that are out of range, so day 0 becomes the last day of the month before.
    std::tm midnight{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = 0};
    return std::mktime(&midnight);
}

int Utility::weekDayForDate(std::string_view date) {
    auto [year, month, day] = dateOf(date);
    // January and February count as the end of the year before, which puts the leap day last.
    if (month == 1 || month == 2) {
        year -= 1;
        month += 12;
    }
    // For 20240115 the month is 13 and the year 2023: 15 + 26 + 8 + 2023 + 505 - 20 + 5 = 2562,
    // which 7 divides, so the result is 1, a Monday.
    const int days = day + 2 * month + 3 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400;
    // The second modulo keeps the result within 1 to 7 even when the sum is negative.
    return (days % 7 + 7) % 7 + 1;
}

std::string Utility::getFileCreateTime(const std::string& path) {
    const auto time = statusChangeTime(path);
    return time ? localText(*time, "{:02}-{:02}-{:02} {:02}:{:02}") : std::string();
}

std::string Utility::getFileCreateTimeInterval(const std::string& path) {
    const auto time = statusChangeTime(path);
    return time ? std::to_string(*time) : std::string();
}

std::string Utility::lastPathComponent(std::string_view path) {
    // One closing slash is ignored, so "a/b/" gives "b" and not an empty name.
    if (path.ends_with('/'))
        path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Utility::deletePathExtension(std::string_view path) {
    // Without a dot rfind returns npos, and substr then keeps the whole text.
    return std::string(path.substr(0, path.rfind('.')));
}

std::string Utility::extractExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

std::vector<std::string> Utility::split(std::string_view text, std::string_view separators) {
    return splitText(text, separators);
}

std::string Utility::lowerCased(std::string_view text) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return result;
}

int Utility::leadingInteger(std::string_view text) {
    return parseLeadingInteger(text).value_or(0);
}

std::string Utility::encrptData(std::string_view text) {
    return cipher::encipher(text);
}

std::string Utility::decryptData(std::string_view data) {
    return cipher::decipher(data);
}

std::string sudoku_trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // The second search cannot fail, since a character other than a blank was found above. For "
    // ab " it runs from 2 to 3 and keeps 2 characters.
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

} // namespace sudoku
