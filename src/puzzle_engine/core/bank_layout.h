#pragma once

#include "services/levels.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Where the packaged puzzles lie, relative to the game's puzzle folder and so to the root of their archives.
namespace sudoku::puzzle {

inline constexpr int bankFilesPerLevel = 10;
inline constexpr int puzzlesPerBankFile = 200;
inline constexpr int puzzlesPerLevel = bankFilesPerLevel * puzzlesPerBankFile;

inline constexpr std::string_view bankFolder = "puzzle/";

/// Files are numbered from 1.
inline std::string bankFilePath(GameLevelType level, int number) {
    return std::string(bankFolder).append(levelInfo(level).word) + std::to_string(number) + ".sd";
}

struct StageList {
    std::string_view folder;
    std::string_view name;
    int size;

    std::string path() const { return std::string(folder).append(name); }
};

/// The stages are these lists, one after another.
inline constexpr std::array<StageList, 3> stageLists{{
    {"guanka/", "guanka1500.sd", 1500},
    {"guanka1/", "guanka3000.sd", 3000},
    {"guanka2/", "guanka4500.sd", 4500},
}};

/// Every file that the bank reads for new games: the first packaged archive.
inline std::vector<std::string> bankFiles() {
    std::vector<std::string> files;
    for (const LevelInfo& info : levelTable) {
        for (int number = 1; number <= bankFilesPerLevel; ++number)
            files.push_back(bankFilePath(info.level, number));
    }
    return files;
}

/// Every file of the stages: the second packaged archive.
inline std::vector<std::string> stageFiles() {
    std::vector<std::string> files;
    for (const StageList& list : stageLists)
        files.push_back(list.path());
    return files;
}

} // namespace sudoku::puzzle
