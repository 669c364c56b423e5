#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The vocabulary of puzzles. Header-only and free of the engine, so the solvers and the tools share it.
// Levels and grid sizes are read from files as plain integers: every function here accepts any value.
namespace sudoku {

enum class GameLevelType : std::int32_t {
    Fast,
    Beginner,
    Easy,
    Medium,
    Hard,
    Expert,
    Evil,
    Large,
    SuperLarge,
};

/// The value is the side of the grid.
enum class GridSizeType : std::int32_t { Six = 6, Nine = 9, Sixteen = 16 };

struct LevelInfo {
    GameLevelType level;
    GridSizeType grid;
    /// Names the level's files in the puzzle bank.
    std::string_view word;
    /// The level's name is the localised text of this key followed by the suffix.
    std::string_view nameKey;
    std::string_view nameSuffix;
    /// What a solved puzzle earns.
    int points;
};

inline constexpr int levelCount = 9;

inline constexpr std::array<LevelInfo, levelCount> levelTable{{
    {GameLevelType::Fast, GridSizeType::Six, "fast", "level_fast", " 6x6", 3},
    {GameLevelType::Beginner, GridSizeType::Nine, "beginner", "SETTING_LEVEL_VALUE_BEGINER", "", 5},
    {GameLevelType::Easy, GridSizeType::Nine, "easy", "SETTING_LEVEL_VALUE_EASY", "", 10},
    {GameLevelType::Medium, GridSizeType::Nine, "medium", "SETTING_LEVEL_VALUE_MEDIUM", "", 20},
    {GameLevelType::Hard, GridSizeType::Nine, "hard", "SETTING_LEVEL_VALUE_HARD", "", 40},
    {GameLevelType::Expert, GridSizeType::Nine, "expert", "SETTING_LEVEL_VALUE_EXPERT", "", 80},
    {GameLevelType::Evil, GridSizeType::Nine, "evil", "SETTING_LEVEL_VALUE_Evil", "", 120},
    {GameLevelType::Large, GridSizeType::Sixteen, "large", "SETTING_LEVEL_VALUE_EASY", " 16x16", 180},
    {GameLevelType::SuperLarge, GridSizeType::Sixteen, "superlarge", "SETTING_LEVEL_VALUE_HARD", " 16x16",
     240},
}};

constexpr bool isKnownLevel(GameLevelType level) {
    return level >= GameLevelType::Fast && level <= GameLevelType::SuperLarge;
}

/// The level's row of the table; a value that is no level gets the row of `fallback`.
constexpr const LevelInfo& levelInfo(GameLevelType level, GameLevelType fallback = GameLevelType::Expert) {
    return levelTable[static_cast<std::size_t>(isKnownLevel(level) ? level : fallback)];
}

constexpr GridSizeType gridTypeFromLevel(GameLevelType level) {
    return levelInfo(level).grid;
}

constexpr int gridSizeFromType(GridSizeType type) {
    return type == GridSizeType::Six || type == GridSizeType::Sixteen ? static_cast<int>(type) : 9;
}

/// Boxes are 3 x 2, 3 x 3 or 4 x 4 cells.
constexpr int boxWidthOf(GridSizeType type) {
    return type == GridSizeType::Sixteen ? 4 : 3;
}

constexpr int boxHeightOf(GridSizeType type) {
    return gridSizeFromType(type) / boxWidthOf(type);
}

/// The characters of a puzzle text, indexed by the number they stand for; '0' is an empty cell.
inline constexpr std::string_view puzzleCharacters = "0123456789ABCDEFG";

/// Does not validate: a character outside `puzzleCharacters` gives a number of no meaning.
constexpr int sudokuCharacterToNum(char character) {
    const bool isDigit = character >= '0' && character <= '9';
    return isDigit ? character - '0' : static_cast<signed char>(character) - 'A' + 10;
}

/// Empty for a number outside 0 to 16.
inline std::string sudokuNumToCharacter(int number) {
    const bool fits = number >= 0 && number < static_cast<int>(puzzleCharacters.size());
    return fits ? std::string(1, puzzleCharacters[static_cast<std::size_t>(number)]) : std::string();
}

} // namespace sudoku
