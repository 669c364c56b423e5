/*
 * Turns a trophy's type and its index from 0 into the names of its files and pictures, and keeps
 * the player's count of won trophies. Nothing is stored for a single trophy: one count for each
 * type says that all trophies below it are won. What differs between the types comes from the
 * table behind infoOf.
 */
#include "stages/progress/trophy.h"

#include "services/account.h"
#include "services/stats/score_utility.h"
#include "services/storage/sd_file_util.h"
#include "services/text/localizable_util.h"

#include <fmt/core.h>

namespace sudoku {
namespace {

constexpr int pictureCount = 20;

/// A tab shows the same pictures over and over, in an order of its own.
using PictureIds = std::array<int, pictureCount>;
// Each order holds every number from 1 to 20 once, so no picture comes back within twenty
// trophies.
constexpr PictureIds easyPictures{19, 9, 13, 7, 16, 3, 1, 14, 4, 6, 8, 20, 5, 17, 15, 12, 2, 11, 10, 18};
constexpr PictureIds normalPictures{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr PictureIds hardPictures{6, 4, 14, 17, 19, 5, 16, 3, 11, 10, 20, 1, 18, 9, 2, 13, 15, 12, 7, 8};

// The folder name is part of the progress and unfinished game paths, so a changed one no longer
// finds the files already stored.
struct TypeInfo {
    const char* folder;
    int (ScoreUtility::*wonCount)() const;
    void (ScoreUtility::*setWonCount)(int);
    PictureIds pictureIds;
};

// The enum's value is the row, so the rows must stay in the order of TrophyType: Hard is 2 and
// finds "expert".
const TypeInfo& infoOf(TrophyType type) {
    static constexpr std::array<TypeInfo, trophyTypes.size()> table{{
        {"easy", &ScoreUtility::getEasyIndex, &ScoreUtility::setEasyIndex, easyPictures},
        {"normal", &ScoreUtility::getNormalIndex, &ScoreUtility::setNormalIndex, normalPictures},
        {"expert", &ScoreUtility::getHardIndex, &ScoreUtility::setHardIndex, hardPictures},
    }};
    return table[static_cast<std::size_t>(type)];
}

} // namespace

int wonTrophyCount(TrophyType type) {
    // A negative count reads as none won, which leaves index 0 as the next to win.
    return std::max((ScoreUtility::getInstance()->*infoOf(type).wonCount)(), 0);
}

void Trophy::markWon() const {
    // The count is set, not raised, so this check also keeps it from falling: with 5 won, marking
    // index 2 would store 3.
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
    // Easy index 21 gives slot 1 and so picture 9, the same as index 1.
    return fmt::format("trophy/trophy-{}-{}.png", isLit ? "light" : "black",
                       infoOf(type).pictureIds[index % pictureCount]);
}

std::string Trophy::archiveName() const {
    return fmt::format("moresudoku/{}/{}.zip", infoOf(type).folder, packName());
}

std::string Trophy::scratchPath() const {
    // Folder and name run together into one file name, such as easy1.sd.zip, so the types do not
    // collide in the shared directory.
    return fmt::format("{}{}{}.zip", SdFileUtil::getTempDirectory(), infoOf(type).folder, packName());
}

std::string Trophy::packFolder() const {
    return fmt::format("{}{}/", SdFileUtil::getPuzzleDirectory(), infoOf(type).folder);
}

std::string Trophy::packName() const {
    // The long long keeps the sum from overflowing at the largest int index.
    return fmt::format("{}.sd", index + 1LL);
}

std::string Trophy::progressPath() const {
    return fmt::format("{}{}_{}", SdFileUtil::getTrophyReportDirectory(), infoOf(type).folder, packName());
}

// Alone among these names, it counts from 0.
std::string Trophy::getUnfinishFilePath() const {
    return fmt::format("{}unfinish_{}_{}.dat", SdFileUtil::getTrophyReportDirectory(), infoOf(type).folder,
                       index);
}

} // namespace sudoku
