#pragma once

#include "app/app_page_router.h"
#include "engine/application.h"
#include "ui/dialogs/save_failure_notice.h"

namespace sudoku {

/// The game as a whole: prepares its folders and shows the splash screen at launch, follows the app into the
/// background and back, and releases every service at shutdown.
class GameApplication : public Application {
public:
    ~GameApplication() override;

    void onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    void setReward() override;
    void rewardAdsReady() override;
    void rewardAdsNotReady() override;

private:
    AppPageRouter router_;
    SaveFailureNotice saveFailures_;
};

} // namespace sudoku
