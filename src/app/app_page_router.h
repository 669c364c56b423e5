/*
 * Declares the router that answers for `PageRouter`, so that code which opens a page can depend on
 * the interface alone. The application object holds it as a member, so it lives as long as the
 * application.
 */
#pragma once

#include "ui/page_router.h"

namespace sudoku {

/// The one place that knows every page.
class AppPageRouter final : public PageRouter {
public:
    Ref<Scene> profile() override;
    Ref<Scene> dailyChallenge() override;
    Ref<Scene> feedback() override;
    Ref<Scene> totalRanking() override;
    Ref<Scene> dailyRanking(const std::string& date, bool isCurrent) override;
    Ref<Scene> stageRanking() override;
    Ref<Scene> trophyRanking(int tab) override;
    Ref<Scene> stageMap() override;
    Ref<Scene> trophyRoom() override;
    Ref<Scene> editor() override;
    Ref<Scene> savedGames() override;
    Ref<Scene> settings() override;
    Ref<Scene> tutorial(bool isFirstRun) override;
};

} // namespace sudoku
