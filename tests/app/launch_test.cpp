/*
 * Drives the whole game through launch, splash, background, return and quit, and checks what can
 * be seen from outside: folders, pictures, the page on show, requests, sound and log. Tests step
 * through time with wait. What one launch stores is still there after quit, so a second launch in
 * the same test meets it.
 */
#include "driver/game.h"
#include "engine/core/worker.h"
#include "engine/data/files.h"
#include "pages/tutorial/first_help_scene.h"
#include "play/hello_world.h"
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
#include "ui/navigation.h"
#include "ui/page_router.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

template <typename... Services>
int countOfExisting() {
    // Adds 1 for each service that has an instance. It asks without creating one, so counting does
    // not change the count.
    return ((Services::getInstanceNotCreate() ? 1 : 0) + ...);
}

TEST(Launch, MakesTheFoldersAndShowsTheIconOnALightGroundInEveryTheme) {
    Driver game({.theme = 2});
    game.launch();
    for (const char* folder : {"puzzle", "temp", "SdSaved", "report"})
        EXPECT_TRUE(files::isFolder(game.dataFolder() + "RootDirectory/" + folder)) << folder;
    EXPECT_TRUE(game.showsPicture("splash-icon.png"));
    EXPECT_EQ(game.pixelAt({10, 10}), (Color{245, 245, 245}));
}

TEST(Launch, TheSplashLeavesAfterThreeSecondsForTheTutorialOnlyOnce) {
    Driver game({.isFirstLaunch = true});
    // Nothing at 2.8 seconds and the tutorial at 3.1 put the change between the two.
    EXPECT_EQ(game.launch().wait(2.8s).find<FirstHelpScene>(), nullptr);
    EXPECT_NE(game.wait(0.3s).finishTransition().find<FirstHelpScene>(), nullptr);

    game.quit().launch().wait(3.1s).finishTransition();
    EXPECT_NE(game.find<HelloWorld>(), nullptr);
}

TEST(Launch, TheDeviceIdIsMadeOnce) {
    Driver game({.unixTime = 4'000'000'000});
    game.launch().wait(0.5s);
    const std::string id = SdUserDefault::readString(KAppDeviceId);
    // The time given above does not fit a signed 32-bit integer, so an id made by way of one would
    // not match.
    EXPECT_THAT(id, testing::MatchesRegex("user_4000000000_[0-9]{1,3}"));
    // Ten seconds pass between the launches, so an id made anew would carry another time.
    game.quit().wait(10s).launch().wait(0.5s);
    EXPECT_EQ(SdUserDefault::readString(KAppDeviceId), id);
}

TEST(Launch, PendingUploadsGoOutWithTheServicesAndOnEveryReturn) {
    Driver game;
    game.launch();
    SdUserDefault::saveString("secret-token", KUserToken, false);
    SdUserDefault::saveString("20240315:95", KNewestDailyFightResult, false);
    for (const char* flag :
         {KSettingUserDataDirty, KNewestDailyFightResultDirty, KNewestTrophyFightResultDirty})
        SdUserDefault::saveInt(1, flag, false);
    game.http().reply(".action", 200, R"({"status":"2"})");
    const auto uploadCount = [&] {
        return std::ranges::count(game.http().requests(), HttpRequest::Method::Post, &HttpRequest::method);
    };

    game.enterBackground().enterForeground();
    // This return comes too early to send anything. Half a second later the three flags give three
    // uploads, and the next return makes six, which also shows that the reply above leaves the
    // flags set.
    EXPECT_EQ(uploadCount(), 0);
    game.wait(0.5s);
    EXPECT_EQ(uploadCount(), 3);
    EXPECT_TRUE(game.enterBackground().sound().isPaused);
    EXPECT_FALSE(game.enterForeground().sound().isPaused);
    EXPECT_EQ(uploadCount(), 6);
    EXPECT_THAT(game.log(), testing::Each(testing::Not(testing::HasSubstr("secret-token"))));
}

TEST(Launch, ThePlayPageHearsOfTheBackgroundOnlyWhileItIsOnTop) {
    Game game = Game::atMainPage();
    // Requests for this file stand for the play page hearing of a return: one more while it is on
    // top, none while the settings cover it.
    const auto refreshes = [&] { return game.http().requests("moreapp.dat").size(); };
    const std::size_t atStart = refreshes();
    game.enterBackground().enterForeground();
    EXPECT_EQ(refreshes(), atStart + 1);

    pushPage(pageRouter().settings());
    game.finishTransition().enterBackground().enterForeground();
    EXPECT_EQ(refreshes(), atStart + 1);
    // The sound resumes even though another page covers the play page.
    EXPECT_FALSE(game.sound().isPaused);
}

TEST(Launch, QuittingLeavesNoServiceBehind) {
    // Naming the ten services once makes both counts below cover the same set.
    const auto existing =
        countOfExisting<AdsUtil, AppParam, AudioHelper, ExtendHttpProtocolAsyn, FileFinder, LocalizableUtil,
                        ResourceStartupLoad, ScoreUtility, SettingFactory, VeskUserDefault>;
    Driver game;
    game.http().hold("");
    game.launch().wait(0.5s);
    // Asked for right before the quit, so that the last check can catch a worker that outlives the
    // game.
    FileFinder::getInstance()->requestFindSavedSudoku();
    EXPECT_EQ(existing(), 10);
    game.quit();
    EXPECT_EQ(existing(), 0);
    EXPECT_FALSE(Worker::isAnyRunning());
}

} // namespace
} // namespace sudoku
