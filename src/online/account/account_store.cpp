/*
 * Merges the account sent by the server into what this device has stored. The five figures are
 * compared one by one and the higher is kept, while level statistics, token, name and head are
 * taken over as they are. ScoreUtility supplies the local figures and is called again once the
 * merged values are flushed.
 */
#include "online/account/account_store.h"

#include "services/stats/score_utility.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"

namespace sudoku {
namespace {

// Whoever reads these keys must decode the text; token, name and head are stored as given.
void saveStatistic(const char* key, const std::string& text) {
    SdUserDefault::saveString(ScoreUtility::encryptBase64Str(text), key, false);
}

/// Keeps the higher of the two figures, and raises `dirtyKey` when the server lacks it.
void saveHigher(const char* key, int local, int remote, const char* dirtyKey) {
    saveStatistic(key, std::to_string(std::max(local, remote)));
    // Local 500 against remote 300 stores 500 and raises the flag; 300 against 500 stores 500 and
    // leaves the flag as it was, as do equal figures.
    if (remote < local)
        SdUserDefault::saveInt(1, dirtyKey, false);
}

} // namespace

Progress localProgress() {
    const ScoreUtility& statistics = *ScoreUtility::getInstance();
    // Designated initialisers must follow the order of the fields in Progress.
    return {.score = statistics.getCurScore(),
            .stage = statistics.getGuankaIndex(),
            .easy = statistics.getEasyIndex(),
            .normal = statistics.getNormalIndex(),
            .hard = statistics.getHardIndex(),
            .completed = statistics.getCompletedStr(),
            .bestTimes = statistics.getBestTimeStr(),
            .averageTimes = statistics.getAvgTimeStr()};
}

void storeAccount(const Account& account) {
    // Taken before the first save, so each comparison uses the figures from before the login.
    const Progress local = localProgress();
    const Progress& remote = account.progress;
    saveHigher(KUserScoreKey, local.score, remote.score, KSettingUserDataDirty);
    saveHigher(KGuanKaIndex, local.stage, remote.stage, KSettingUserDataDirty);
    saveHigher(KEasyIndex, local.easy, remote.easy, KNewestTrophyFightResultDirty);
    saveHigher(KNormalIndex, local.normal, remote.normal, KNewestTrophyFightResultDirty);
    saveHigher(KHardIndex, local.hard, remote.hard, KNewestTrophyFightResultDirty);
    saveStatistic(KCompleted, remote.completed);
    saveStatistic(KBestTime, remote.bestTimes);
    saveStatistic(KAvgTime, remote.averageTimes);
    SdUserDefault::saveString(account.token, KUserToken, false);
    SdUserDefault::saveString(account.name, KUserName, false);
    SdUserDefault::saveString(account.head, KHeadIndex, false);
    SdUserDefault::flush();

    ScoreUtility& statistics = *ScoreUtility::getInstance();
    statistics.updateAllData();
    statistics.checkAndUploadStatus();
    statistics.uploadTrophyDataIfNeeded();
}

} // namespace sudoku
