#pragma once

#include "services/levels.h"
#include "services/single_instance.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace sudoku {

class StatisticsUploader;

/// The player's progress: the score, the statistics of each level, the stage reached and the trophies won.
/// Every change is stored at once, most of it enciphered; while the player is logged in it also goes to the
/// server. A stored value that is damaged reads as 0. Main thread only.
class ScoreUtility : public SingleInstance<ScoreUtility> {
public:
    ScoreUtility();
    ~ScoreUtility();

    /// Reads everything from the store again, as after a login.
    void updateAllData();
    /// The stored form of a statistic.
    static std::string encryptBase64Str(std::string_view text);

    static int getScoreValueByDifficulty(GameLevelType level);
    /// The player level, from 1.
    static int getLevelByScore(int score);
    static int getMinScoreByLevel(int level);
    int getCurScore() const { return score_; }
    int getCurLevel() const { return getLevelByScore(score_); }

    int getCompletedForLevel(GameLevelType level) const;
    /// In seconds; 0 while there is none.
    int getBestTimeForLevel(GameLevelType level) const;
    int getAvgTimeForLevel(GameLevelType level) const;

    // Each stores the statistics and asks for a status upload.
    void updateUserStatus(int score);
    void updateUserStatus(GameLevelType level, int completed, int bestTime, int avgTime);
    void updateUserStatus(GameLevelType level, int completed, int bestTime, int avgTime, int score);

    // The first stage not yet solved, and the trophies won on each tab. The setters upload nothing.
    int getGuankaIndex() const { return guankaIndex_; }
    int getEasyIndex() const { return easyIndex_; }
    int getNormalIndex() const { return normalIndex_; }
    int getHardIndex() const { return hardIndex_; }
    void setGuankaIndex(int index);
    void setEasyIndex(int index);
    void setNormalIndex(int index);
    void setHardIndex(int index);

    std::string getScoreStr() const { return std::to_string(score_); }
    std::string getGuankaStr() const { return std::to_string(guankaIndex_); }
    // The six 9x9 levels' numbers, separated by blanks.
    std::string getCompletedStr() const;
    std::string getBestTimeStr() const;
    std::string getAvgTimeStr() const;

    // Each sends its data if the player is logged in and its flag says that the server lacks it.
    void checkAndUploadStatus();
    void uploadDailyTimeDataIfNeeded();
    void uploadTrophyDataIfNeeded();

private:
    /// Indexed by GameLevelType.
    using PerLevel = std::array<int, levelCount>;

    void saveCurrentSate() const;

    int score_ = 0;
    int guankaIndex_ = 0;
    int easyIndex_ = 0;
    int normalIndex_ = 0;
    int hardIndex_ = 0;
    PerLevel completed_{};
    PerLevel bestTime_{};
    PerLevel avgTime_{};
    std::unique_ptr<StatisticsUploader> uploader_;
};

} // namespace sudoku
