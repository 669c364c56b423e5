/*
 * Builds the pages behind the `PageRouter` interface by passing each call on to the scene class of
 * that page. It keeps no state and shows nothing itself: the caller gets the scene and puts it on
 * screen, as the splash screen does with `replacePage`. The headers of these pages are needed only
 * here, not by those who ask for a page.
 */
#include "app/app_page_router.h"

#include "editor/saved_games/sd_list_scene.h"
#include "editor/sd_editor_scene.h"
#include "online/daily/daily_sudoku_scene.h"
#include "online/forum/text_form_scene.h"
#include "online/profile/me_scene.h"
#include "online/rankings/daily_ranking_scene.h"
#include "online/rankings/trophy_ranking_scene.h"
#include "pages/settings/setting_scene.h"
#include "pages/tutorial/first_help_scene.h"
#include "stages/map/sd_stage_list.h"
#include "stages/trophies/trophy_list_scene.h"

namespace sudoku {

Ref<Scene> AppPageRouter::profile() {
    return MeScene::createScene();
}

Ref<Scene> AppPageRouter::dailyChallenge() {
    return DailySudokuScene::createScene();
}

Ref<Scene> AppPageRouter::feedback() {
    return FeedbackScene::createScene();
}

Ref<Scene> AppPageRouter::totalRanking() {
    return TotalRankingScene::createScene();
}

// Both values go to the scene as they come.
Ref<Scene> AppPageRouter::dailyRanking(const std::string& date, bool isCurrent) {
    return DailyRankingScene::createScene(date, isCurrent);
}

Ref<Scene> AppPageRouter::stageRanking() {
    return GuankaRankingScene::createScene();
}

Ref<Scene> AppPageRouter::trophyRanking(int tab) {
    return TrophyRankingScene::createScene(tab);
}

Ref<Scene> AppPageRouter::stageMap() {
    return SdStageList::createScene();
}

Ref<Scene> AppPageRouter::trophyRoom() {
    return TrophyListScene::createScene();
}

Ref<Scene> AppPageRouter::editor() {
    return SdEditorScene::createScene();
}

Ref<Scene> AppPageRouter::savedGames() {
    return SdListScene::createScene();
}

Ref<Scene> AppPageRouter::settings() {
    return SettingScene::createScene();
}

// The splash screen passes true when it opens the tutorial by itself.
Ref<Scene> AppPageRouter::tutorial(bool isFirstRun) {
    return FirstHelpScene::createScene(isFirstRun);
}

} // namespace sudoku
