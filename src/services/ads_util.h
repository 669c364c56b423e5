#pragma once

#include "services/net/http_task.h"
#include "services/single_instance.h"

#include <atomic>

namespace sudoku {

/// The bridge to the host's ads, and the keeper of the server's configuration, which it fetches once a run
/// and stores for the next. Main thread only, except for its creation and the two readiness reports.
class AdsUtil : public SingleInstance<AdsUtil> {
public:
    AdsUtil();

    void showFullScreen(int flag);
    /// Grants the reward at once, then asks for the ad.
    void showReward(int flag);
    /// Grants a hint to the play layer, if the running scene has one.
    void setReward();

    // The host's reports; each posts KNotificationRewardAdsChanged on the main thread.
    void rewardAdsReady() { reportReadiness(true); }
    void rewardAdsNotReady() { reportReadiness(false); }
    bool isRewardReady() const { return rewardReady_; }

    /// The chance in percent of a full-screen ad after a check or automatic notes.
    int checkAdsChance() const { return checkAdsChance_; }
    /// The errors allowed while the error limit is on; at least 1.
    int maxErrorCount() const { return maxErrorCount_; }

private:
    void reportReadiness(bool ready);
    void startGetAdmobParameter();
    void applyConfiguration(const Json& configuration);

    std::atomic<bool> rewardReady_ = false;
    int noAdsInterval_;
    int checkAdsChance_;
    int newGameAdsChance_;
    int maxErrorCount_;
    HttpTask configurationTask_{"KGetAdmobParamTask"};
};

} // namespace sudoku
