#include "app/game_application.h"

#include "app/service_lifecycle.h"
#include "app/splash_scene.h"
#include "engine/runtime.h"
#include "engine/scene/scene_stack.h"
#include "play/files/win_book.h"
#include "play/hello_world.h"
#include "services/ads_util.h"
#include "services/storage/sd_file_util.h"

namespace sudoku {
namespace {

/// A folder that cannot be made does not stop the game: each write into it fails on its own later.
void forceDirectory() {
    for (const auto folder :
         {SdFileUtil::getRootDirectory, SdFileUtil::getPuzzleDirectory, SdFileUtil::getTempDirectory,
          SdFileUtil::getSdSavedDirectory, SdFileUtil::getTrophyReportDirectory})
        SdFileUtil::createDirectory(folder());
}

} // namespace

GameApplication::~GameApplication() {
    runtime().sound().shutDown();
    releaseServices();
}

void GameApplication::onLaunch() {
    forceDirectory();
    runtime().scenes().push(SplashScene::createScene());
}

void GameApplication::onEnterBackground() {
    // A win's records that the disk refused wait for no page: whichever shows, minimising or closing the
    // window tries them again.
    WinBook::getInstance()->tryAgain();
    // A page on its way out saves when it has gone, but the process may not live that long.
    for (const Scene* scene : {runtime().scenes().leaving(), runtime().scenes().running()}) {
        if (HelloWorld* page = HelloWorld::of(scene)) {
            page->saveGameEntry();
            page->timerPause();
        }
    }
    runtime().sound().pauseAll();
}

void GameApplication::onEnterForeground() {
    sendPendingUploads();
    if (HelloWorld* page = HelloWorld::of(runtime().scenes().running())) {
        page->timerResume();
        page->startGetMoreAppParam();
    }
    runtime().sound().resumeAll();
}

void GameApplication::setReward() {
    runtime().post([] { AdsUtil::getInstance()->setReward(); });
}

void GameApplication::rewardAdsReady() {
    AdsUtil::getInstance()->rewardAdsReady();
}

void GameApplication::rewardAdsNotReady() {
    AdsUtil::getInstance()->rewardAdsNotReady();
}

} // namespace sudoku
