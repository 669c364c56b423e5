/*
 * Dates, durations, paths, texts and puzzle levels are handled by plain functions that need no
 * running engine. The date tests fix the process's time zone through the environment and put the
 * old one back afterwards, because their expected values depend on local time. The remaining tests
 * concentrate on the edges: missing parts, overflow and values outside the known range.
 */
#include "services/levels.h"
#include "services/utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

namespace sudoku {
namespace {

/// Central European time: one hour ahead of UTC, two from the end of March to the end of October.
class Dates : public testing::Test {
protected:
    Dates() {
        if (const char* zone = std::getenv("TZ"))
            previousZone_ = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // The C library picks up a changed TZ only after tzset(), so both setting and restoring it
        // end with this call.
        tzset();
    }

    ~Dates() override {
        // A variable that was unset is removed again, because an empty TZ would not mean the same
        // as none.
        previousZone_ ? setenv("TZ", previousZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previousZone_;
};

TEST_F(Dates, DaysStayADayApartThroughSummerTimeAndPast2038) {
    constexpr std::int64_t day = 86400;
    for (const char* newYear : {"20240101", "20380101"}) {
        const std::int64_t start = Utility::intervalFromDateString(newYear);
        for (int offset = 0; offset < 366; ++offset) {
            // Steps of exactly 86400 seconds must land on successive dates, even though a local
            // day lasts 23 or 25 hours when the clocks change.
            const std::string date = Utility::getDateFromInterval(start + offset * day);
            ASSERT_EQ(Utility::intervalFromDateString(date), start + offset * day) << date;
            // Weekdays run from 1 for Monday to 7 for Sunday, so the value is shifted to start at
            // zero for the remainder and then back.
            ASSERT_EQ(Utility::weekDayForDate(date), (Utility::weekDayForDate(newYear) - 1 + offset) % 7 + 1)
                << date;
        }
    }
    EXPECT_EQ(Utility::intervalFromDateString("20240101"), 1'704'063'600);
    EXPECT_EQ(Utility::weekDayForDate("20240101"), 1);
    EXPECT_EQ(Utility::weekDayForDate("20000101"), 6);
}

TEST_F(Dates, AreShownInLocalTime) {
    // The instant is 22:05 UTC on 4 July, which is already 00:05 on the 5th in summer time.
    EXPECT_EQ(Utility::getDateTimeFromInterval(1'720'130'700), "2024/07/05 00:05");
    EXPECT_EQ(Utility::getDateFromInterval(1'720'130'700), "20240705");
}

TEST_F(Dates, NonsenseDoesNoHarm) {
    // The surplus day rolls over: 2024 has a 29 February, so the 30th becomes 1 March.
    EXPECT_EQ(Utility::intervalFromDateString("20240230"), Utility::intervalFromDateString("20240301"));
    EXPECT_EQ(Utility::getDateTimeFromInterval(std::numeric_limits<std::int64_t>::max()), "");
    for (const char* date : {"", "2024", "-999-9-9", "yyyymmdd"}) {
        const int weekDay = Utility::weekDayForDate(date);
        EXPECT_TRUE(weekDay >= 1 && weekDay <= 7) << date;
    }
}

TEST(Utility, DurationsShowHoursOnlyWhenThereAreSome) {
    for (const auto& [seconds, text] : {std::pair{0, "00:00"},
                                        {3599, "59:59"},
                                        {3600, "01:00:00"},
                                        {3725, "01:02:05"},
                                        {360'000, "100:00:00"}})
        EXPECT_EQ(Utility::getTimeByInerval(seconds), text);
}

TEST(Utility, TakesPathsApart) {
    for (const char* path : {"/saved/a.b.sd", "/saved/a.b.sd/", "a.b.sd"})
        EXPECT_EQ(Utility::lastPathComponent(path), "a.b.sd");
    EXPECT_EQ(Utility::lastPathComponent("/"), "");
    EXPECT_EQ(Utility::deletePathExtension("a.b.sd"), "a.b");
    EXPECT_EQ(Utility::deletePathExtension("plain"), "plain");
    EXPECT_EQ(Utility::extractExtension("a.b.SD"), "SD");
    EXPECT_EQ(Utility::extractExtension("plain"), "");
}

TEST(Utility, EditsTexts) {
    // Only spaces are trimmed, so the tab stays and also protects whatever stands before it.
    EXPECT_EQ(sudoku_trim("  Ann Lee\t   "), "Ann Lee\t");
    EXPECT_EQ(sudoku_trim("    "), "");
    // A number too large for an int gives 0 and is not cut to the limit.
    for (const auto& [text, number] :
         {std::pair{" 12ab", 12}, {"+7", 7}, {"-7", -7}, {"x1", 0}, {"", 0}, {"99999999999", 0}})
        EXPECT_EQ(Utility::leadingInteger(text), number) << text;
}

TEST(Levels, PuzzleCharactersStandForZeroToSixteen) {
    for (int number = 0; number <= 16; ++number)
        EXPECT_EQ(sudokuCharacterToNum(sudokuNumToCharacter(number).at(0)), number);
    EXPECT_EQ(sudokuNumToCharacter(16), "G");
    EXPECT_EQ(sudokuNumToCharacter(17), "");
    EXPECT_EQ(sudokuNumToCharacter(-1), "");
}

TEST(Levels, AnUnknownLevelOrGridIsNineByNine) {
    std::vector<int> sides;
    // The loop goes one step beyond the known levels at both ends, and those two give 9. Level 0
    // has a side of 6, and levels 7 and 8 have 16.
    for (int level = -1; level <= levelCount; ++level)
        sides.push_back(gridSizeFromType(gridTypeFromLevel(GameLevelType{level})));
    EXPECT_EQ(sides, (std::vector{9, 6, 9, 9, 9, 9, 9, 9, 16, 16, 9}));
    EXPECT_EQ(gridSizeFromType(GridSizeType{12}), 9);
}

} // namespace
} // namespace sudoku
