/*
 * Passes ad requests to the host and keeps the numbers that tune ads and the error limit. They are
 * read from storage first, so they are usable before the server answers. A posted task then
 * fetches the configuration, and adopt changes a field and its stored copy together. Readiness
 * reports may come from another thread, so they set an atomic flag and post the notification.
 */
#include "services/ads_util.h"

#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "services/notifications.h"
#include "services/play_layer.h"
#include "services/storage/sd_user_default.h"
#include "services/utility.h"

#include <algorithm>

namespace sudoku {
namespace {

constexpr const char* KNoAdsInterval = "KNoAdsInterval";
constexpr const char* KCheckAdsFreq = "KCheckAdsFreq";
constexpr const char* KNewGameAdsFreq = "KNewGameAdsFreq";
constexpr const char* KMaxErrorLimitKey = "KMaxErrorLimitKey";

constexpr int defaultNoAdsInterval = 20;
constexpr int longestNoAdsInterval = 60;
constexpr int defaultChance = 100;
constexpr int defaultMaxErrorCount = 3;

int storedMaxErrorCount() {
    const int stored = SdUserDefault::readInt(KMaxErrorLimitKey, defaultMaxErrorCount);
    // A stored 0 or -4 falls back to 3.
    return stored >= 1 ? stored : defaultMaxErrorCount;
}

/// Takes over and stores a configured value; true when it differs from the current one.
bool adopt(const Json& configured, int& value, const char* key) {
    const int number = Utility::leadingInteger(configured.text());
    // A value that isn't text is ignored, and an unchanged one is not saved again.
    if (!configured.isText() || number == value)
        return false;
    value = number;
    SdUserDefault::saveInt(value, key, true);
    return true;
}

} // namespace

// The interval is capped while loading, so a stored 90 becomes 60.
AdsUtil::AdsUtil()
    : noAdsInterval_(
          std::min(SdUserDefault::readInt(KNoAdsInterval, defaultNoAdsInterval), longestNoAdsInterval)),
      checkAdsChance_(SdUserDefault::readInt(KCheckAdsFreq, defaultChance)),
      newGameAdsChance_(SdUserDefault::readInt(KNewGameAdsFreq, defaultChance)),
      maxErrorCount_(storedMaxErrorCount()) {
    // The host's thread may be the one that creates the bridge, and requests belong to the main thread.
    runtime().post([] { getInstance()->startGetAdmobParameter(); });
}

void AdsUtil::showFullScreen(int flag) {
    runtime().host().showFullAds(flag);
}

void AdsUtil::showReward(int flag) {
    setReward();
    runtime().host().showRewardAds(flag);
}

void AdsUtil::setReward() {
    // The cast gives null both when no play layer runs and when the layer takes no rewards, and
    // then nothing is granted.
    if (auto* receiver = dynamic_cast<RewardReceiver*>(runningPlayLayer()))
        receiver->addReward();
}

void AdsUtil::reportReadiness(bool ready) {
    // Set before the post, so listeners that ask isRewardReady don't find the value from before
    // this report.
    rewardReady_ = ready;
    runtime().post([] { runtime().notifications().post(KNotificationRewardAdsChanged); });
}

void AdsUtil::startGetAdmobParameter() {
    configurationTask_.get(serverFileUrl("config/sudoku/android/config.dat"),
                           [this](const HttpReply& reply) { applyConfiguration(reply.json()); });
}

void AdsUtil::applyConfiguration(const Json& configuration) {
    adopt(configuration["noads"], noAdsInterval_, KNoAdsInterval);
    adopt(configuration["checkads"], checkAdsChance_, KCheckAdsFreq);
    adopt(configuration["newads"], newGameAdsChance_, KNewGameAdsFreq);
    // With a limit below 1, every game would be lost before its first move.
    const Json& errorLimit = configuration["errorlimit"];
    // The range test must come first, because adopt stores whatever differs. Listeners hear of the
    // limit only when it has changed.
    if (errorLimit.decimal() >= 1 && adopt(errorLimit, maxErrorCount_, KMaxErrorLimitKey))
        runtime().notifications().post(KNotficationChangeMaxErrorLimitNum);
}

} // namespace sudoku
