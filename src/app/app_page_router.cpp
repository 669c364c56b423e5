#include "app/app_page_router.h"

namespace sudoku {

Ref<Scene> AppPageRouter::profile() {
    return nullptr;
}

Ref<Scene> AppPageRouter::dailyChallenge() {
    return nullptr;
}

Ref<Scene> AppPageRouter::forum() {
    return nullptr;
}

Ref<Scene> AppPageRouter::feedback() {
    return nullptr;
}

Ref<Scene> AppPageRouter::totalRanking() {
    return nullptr;
}

Ref<Scene> AppPageRouter::dailyRanking(const std::string& /*date*/, bool /*isCurrent*/) {
    return nullptr;
}

Ref<Scene> AppPageRouter::stageRanking() {
    return nullptr;
}

Ref<Scene> AppPageRouter::trophyRanking(int /*tab*/) {
    return nullptr;
}

Ref<Scene> AppPageRouter::stageMap() {
    return nullptr;
}

Ref<Scene> AppPageRouter::trophyRoom() {
    return nullptr;
}

Ref<Scene> AppPageRouter::editor() {
    return nullptr;
}

Ref<Scene> AppPageRouter::savedGames() {
    return nullptr;
}

Ref<Scene> AppPageRouter::settings() {
    return nullptr;
}

Ref<Scene> AppPageRouter::tutorial(bool /*isFirstRun*/) {
    return nullptr;
}

} // namespace sudoku
