/*
 * Checks how AdsUtil reads its configuration from the server, reports reward ads and hands out the
 * reward. The fixture stands in for the host and the network: requests are recorded, answers are
 * given by the test, and work for the main thread is done when a frame runs. Starting a new run
 * keeps what was saved, so the tests can tell a value in force from one that lasts.
 */
#include "services/ads_util.h"
#include "services/notifications.h"
#include "services/play_layer.h"
#include "services/services_fixture.h"

namespace sudoku {
namespace {

using testing::ElementsAre;

class Ads : public ServicesTest {
protected:
    static AdsUtil& ads() { return *AdsUtil::getInstance(); }

    /// Starts a new run in which the server sends this configuration; gives the error limit's announcements.
    int configure(const std::string& configuration) {
        restart();
        const auto announcements = counterOf(KNotficationChangeMaxErrorLimitNum);
        // The instance has to exist and a frame has to pass before the answer, so that there is a
        // request to answer. The counter is set up earlier still, to miss no announcement.
        ads();
        game_.frame();
        answer(200, configuration);
        return *announcements;
    }
};

TEST_F(Ads, TheConfigurationTakesEffectAtOnceAndLasts) {
    EXPECT_EQ(configure(R"({"checkads":"30","errorlimit":"5","noads":"75"})"), 1);
    EXPECT_EQ(requests().at(0).url,
              game_.serverUrl() + "upload/get.action?name=config/sudoku/android/config.dat");
    EXPECT_EQ(ads().maxErrorCount(), 5);

    // The limit is already 5 from the run before, so nothing is announced. The 30 and 75 that this
    // answer leaves out are still in force.
    EXPECT_EQ(configure(R"({"errorlimit":"5"})"), 0);
    EXPECT_EQ(ads().checkAdsChance(), 30);
    EXPECT_EQ(SdUserDefault::readInt("KNoAdsInterval", 0), 75);

    // A text that is no number turns the chance to 0; it neither keeps the 30 nor goes back to the
    // default.
    configure(R"({"checkads":"never"})");
    EXPECT_EQ(ads().checkAdsChance(), 0);
}

TEST_F(Ads, AnUnusableConfigurationLeavesTheDefaults) {
    // A saved limit of 0 is as unusable as one that is sent: the limit below is still 3.
    SdUserDefault::saveInt(0, "KMaxErrorLimitKey", false);
    // Covers text that is not JSON, JSON that is no object, numbers where strings are expected,
    // and limits that are not positive whole numbers. "5x" is refused as a whole and not read as
    // 5.
    for (const char* configuration :
         {"", "[", "[]", R"({"checkads":30,"errorlimit":5})", R"({"errorlimit":"0"})",
          R"({"errorlimit":"-2"})", R"({"errorlimit":"many"})", R"({"errorlimit":"5x"})"}) {
        EXPECT_EQ(configure(configuration), 0) << configuration;
        EXPECT_EQ(ads().maxErrorCount(), 3) << configuration;
        EXPECT_EQ(ads().checkAdsChance(), 100) << configuration;
    }
}

TEST_F(Ads, AReportFromTheHostsThreadLeavesTheRestToTheMainThread) {
    const auto changes = counterOf(KNotificationRewardAdsChanged);
    std::thread([] { ads().rewardAdsReady(); }).join();
    EXPECT_TRUE(ads().isRewardReady());
    // The flag changes at once on the host's thread, but the request and the announcement wait for
    // a frame.
    EXPECT_EQ(requests().size(), 0U);
    EXPECT_EQ(*changes, 0);

    ads().rewardAdsNotReady();
    game_.frame();
    EXPECT_FALSE(ads().isRewardReady());
    EXPECT_EQ(requests().size(), 1U);
    // Both reports are announced, although the second came before the first had been passed on.
    EXPECT_EQ(*changes, 2);
}

TEST_F(Ads, TheRewardGoesToThePlayLayerBeforeTheAdIsShown) {
    // The layer is found by its tag and rewarded through RewardReceiver. It writes into the host's
    // own list of calls, which makes the order of reward and ad visible.
    struct PlayLayer : Layer, RewardReceiver {
        explicit PlayLayer(RecordingHost& recorder) : host(recorder) { setTag(KPlayLayerTag); }
        void addReward() override { host.calls.emplace_back("reward"); }

        RecordingHost& host;
    };
    // With no play layer in the scene the ad is shown all the same and nobody is rewarded.
    ads().showReward(1);
    runtime().scenes().running()->add<PlayLayer>(game_.host());
    ads().showReward(2);
    EXPECT_THAT(game_.host().calls, ElementsAre("showRewardAds(1)", "reward", "showRewardAds(2)"));
}

} // namespace
} // namespace sudoku
