#pragma once

#include "engine/scene/layer.h"

#include <string>

namespace sudoku {

/// Makes the pages that a folder cannot, or had better not, include. The caller chooses the transition:
/// `pushPage(pageRouter().settings())`. The application owns the one router.
class PageRouter {
public:
    PageRouter(const PageRouter&) = delete;
    PageRouter& operator=(const PageRouter&) = delete;

    virtual Ref<Scene> profile() = 0;
    virtual Ref<Scene> dailyChallenge() = 0;
    virtual Ref<Scene> feedback() = 0;
    virtual Ref<Scene> totalRanking() = 0;
    /// `date` is yyyymmdd; `isCurrent` says that it is the challenge still being played.
    virtual Ref<Scene> dailyRanking(const std::string& date, bool isCurrent) = 0;
    virtual Ref<Scene> stageRanking() = 0;
    virtual Ref<Scene> trophyRanking(int tab) = 0;

    virtual Ref<Scene> stageMap() = 0;
    virtual Ref<Scene> trophyRoom() = 0;

    virtual Ref<Scene> editor() = 0;
    /// Lists the saved-games folder; made to be pushed with transitions::moveInFromBottom.
    virtual Ref<Scene> savedGames() = 0;

    virtual Ref<Scene> settings() = 0;
    virtual Ref<Scene> tutorial(bool isFirstRun) = 0;

protected:
    /// A router is the one that pageRouter() gives for as long as it lives.
    PageRouter();
    ~PageRouter();
};

PageRouter& pageRouter();

} // namespace sudoku
