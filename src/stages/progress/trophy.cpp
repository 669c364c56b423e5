#include "stages/progress/trophy.h"

#include "services/account.h"
#include "services/stats/score_utility.h"
#include "services/storage/sd_file_util.h"
#include "services/text/localizable_util.h"

#include <fmt/core.h>

namespace sudoku {
namespace {

constexpr int pictureCount = 20;

struct TypeInfo {
    const char* folder;
    int (ScoreUtility::*wonCount)() const;
    void (ScoreUtility::*setWonCount)(int);
    /// The tab shows the same pictures over and over, in an order of its own.
    std::array<int, pictureCount> pictureIds;
};

const TypeInfo& infoOf(TrophyType type) {
    static constexpr std::array<TypeInfo, trophyTypes.size()> table{{
        {"easy", &ScoreUtility::getEasyIndex, &ScoreUtility::setEasyIndex, {19, 9,  13, 7,  16, 3, 1,
                                                                            14, 4,  6,  8,  20, 5, 17,
                                                                            15, 12, 2,  11, 10, 18}},
        {"normal", &ScoreUtility::getNormalIndex, &ScoreUtility::setNormalIndex, {1,  2,  3,  4,  5,  6,  7,
                                                                                  8,  9,  10, 11, 12, 13, 14,
                                                                                  15, 16, 17, 18, 19, 20}},
        {"expert", &ScoreUtility::getHardIndex, &ScoreUtility::setHardIndex, {6, 4,  14, 17, 19, 5,  16,
                                                                              3, 11, 10, 20, 1,  18, 9,
                                                                              2, 13, 15, 12, 7,  8}},
    }};
    return table[static_cast<std::size_t>(type)];
}

} // namespace

int wonTrophyCount(TrophyType type) {
    return std::max((ScoreUtility::getInstance()->*infoOf(type).wonCount)(), 0);
}

void Trophy::markWon() const {
    if (isWon())
        return;
    ScoreUtility* statistics = ScoreUtility::getInstance();
    (statistics->*infoOf(type).setWonCount)(index + 1);
    if (isLoggedIn()) {
        SdUserDefault::saveInt(1, KNewestTrophyFightResultDirty, true);
        statistics->uploadTrophyDataIfNeeded();
    }
}

std::string Trophy::title() const {
    return fmt::format("{} {}", getLocalString("COLLECT_TROPHY_CELL_TITLE"), index + 1);
}

std::string Trophy::pictureName(bool isLit) const {
    return fmt::format("trophy/trophy-{}-{}.png", isLit ? "light" : "black",
                       infoOf(type).pictureIds[index % pictureCount]);
}

std::string Trophy::archiveName() const {
    return fmt::format("moresudoku/{}/{}.sd.zip", infoOf(type).folder, index + 1);
}

std::string Trophy::scratchPath() const {
    return fmt::format("{}{}{}.sd.zip", SdFileUtil::getTempDirectory(), infoOf(type).folder, index + 1);
}

std::string Trophy::packFolder() const {
    return fmt::format("{}{}/", SdFileUtil::getPuzzleDirectory(), infoOf(type).folder);
}

std::string Trophy::packPath() const {
    return fmt::format("{}{}.sd", packFolder(), index + 1);
}

std::string Trophy::progressPath() const {
    return fmt::format("{}{}_{}.sd", SdFileUtil::getTrophyReportDirectory(), infoOf(type).folder,
                       index + 1LL);
}

// Alone among these names, it counts from 0.
std::string Trophy::unfinishedGamePath() const {
    return fmt::format("{}unfinish_{}_{}.dat", SdFileUtil::getTrophyReportDirectory(), infoOf(type).folder,
                       index);
}

} // namespace sudoku
