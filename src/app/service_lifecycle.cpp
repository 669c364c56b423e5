/*
 * Creates the services in a fixed order, sends pending uploads and releases the services again.
 * The splash screen schedules the start shortly after it appears, each return to the foreground
 * sends uploads again, and the release runs when the application object is destroyed, after the
 * sound is shut down.
 */
#include "app/service_lifecycle.h"

#include "engine/runtime.h"
#include "play/files/win_book.h"
#include "puzzle_engine/core/bank_layout.h"
#include "puzzle_engine/sudoku_entry.h"
#include "services/account.h"
#include "services/ads_util.h"
#include "services/audio_helper.h"
#include "services/stats/score_utility.h"
#include "services/storage/file_finder.h"
#include "services/storage/resource_startup_load.h"
#include "services/storage/setting_factory.h"
#include "services/text/app_param.h"
#include "services/text/localizable_util.h"
#include "services/theme/vesk_user_default.h"
#include "stages/progress/win_records.h"

namespace sudoku {

void startServices() {
    AppParam::getInstance();
    SettingFactory::instance();
    VeskUserDefault::getInstance();
    // A bank built from files that were since unpacked again would hold the damaged puzzles.
    ResourceStartupLoad::getInstance()->startLoad({{puzzle::bankFiles(), puzzle::stageFiles()}, [] {
                                                       // Releasing first makes the next call build the
                                                       // banks anew. The two answers follow the order of
                                                       // the file lists above: bank files, then stage
                                                       // files.
                                                       SudokuEntry::releaseInstance();
                                                       const SudokuEntry* bank = SudokuEntry::getInstance();
                                                       return ResourceStartupLoad::ForEachArchive{
                                                           bank->areBanksWhole(), bank->areStagesWhole()};
                                                   }});
    // Has to exist before the uploads below, which are skipped without it.
    ScoreUtility::getInstance();
    // A win that an earlier run could not book whole goes on where it stopped.
    win_records::registerWriters(*WinBook::getInstance());
    WinBook::getInstance()->tryAgain();
    sendPendingUploads();
    AudioHelper::sharedInstance();
    ensureDeviceId();
    AdsUtil::getInstance();
}

void sendPendingUploads() {
    // The app can return to the foreground before the splash screen has started the services;
    // asking without creating keeps the statistics from being built ahead of the settings.
    if (ScoreUtility* statistics = ScoreUtility::getInstanceNotCreate()) {
        statistics->checkAndUploadStatus();
        statistics->uploadDailyTimeDataIfNeeded();
        statistics->uploadTrophyDataIfNeeded();
    }
}

void releaseServices() {
    WinBook::releaseInstance();
    ScoreUtility::releaseInstance();
    AppParam::releaseInstance();
    AdsUtil::releaseInstance();
    VeskUserDefault::destroyInstance();
    AudioHelper::releaseShareInstance();
    FileFinder::releaseInstance();
    LocalizableUtil::releaseInstance();
    // The loader's worker uses the settings to its end.
    ResourceStartupLoad::releaseInstance();
    SettingFactory::releaseInstance();
    // The loader's callback creates this instance, so it is released after the loader too.
    SudokuEntry::releaseInstance();
    ExtendHttpProtocolAsyn::releaseInstance();
}

} // namespace sudoku
