#pragma once

#include "online/rankings/ranking_scene.h"

namespace sudoku {

/// The solving times of one day's challenge. The page of the current day also hands the server the player's
/// own result while that is still owed, and leads to yesterday's page.
class DailyRankingScene : public RankingScene {
public:
    /// `date` is yyyymmdd.
    DailyRankingScene(const std::string& date, bool isCurrent);
    static Ref<Scene> createScene(const std::string& date, bool isCurrent) {
        return makePageScene<DailyRankingScene>(date, isCurrent);
    }

private:
    std::string actionForPage(int page);
    std::optional<RankingPage> readReply(const HttpReply& reply);
    void yesterdayMenuClicked();

    std::string date_;
    bool isCurrent_;
    /// The result that the last request carried.
    std::optional<DailyResult> sentResult_;
};

} // namespace sudoku
