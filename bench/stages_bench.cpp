/*
 * Measures the stage map, the trophy room and a trophy's pack: how long the map takes to open, how
 * long a scrolling frame takes, and how much the heap grows along the way. Each figure first
 * prepares a player's saved progress, then opens the scene, and only then starts its timer or
 * takes its baseline, except that opening the map is itself the timed step.
 */
#include "budget.h"
#include "driver/game.h"
#include "engine/scene/scene_stack.h"
#include "services/stats/score_utility.h"
#include "stages/map/sd_stage_list.h"
#include "stages/progress/pack_progress.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "stages/trophies/trophy_list_scene.h"

#include <fmt/core.h>
#include <malloc.h>

namespace sudoku {
namespace {

/// A player at `stage` who has a time for every stage before it.
Game playerAt(int stage) {
    Game game = Game::atMainPage();
    ScoreUtility::getInstance()->setGuankaIndex(stage);
    std::vector<std::string> times(stageCount);
    // Times run from 100 to 3099 and wrap: index 428 gives 3096, index 429 gives 103. Entries from
    // the player's stage on stay empty.
    for (int index = 0; index < stage; ++index)
        times[index] = std::to_string(100 + index * 7 % 3000);
    if (!Plist(Plist::Dict{{"array", Plist::texts(times)}}).save(game.rootFile("guanka.dat")))
        throw std::runtime_error("cannot write the stages' times");
    game.render();
    return game;
}

/// Up to its first complete frame.
ScrollView& openMap(Game& game) {
    runtime().scenes().push(SdStageList::createScene());
    game.waitUntil([&] { return game.find<ScrollView>() != nullptr; }).render();
    return *game.find<ScrollView>();
}

/// The best of a few launches, each with none of the map's pictures loaded yet.
double openingMilliseconds(int stage) {
    double best = INFINITY;
    // Each launch gets a new game, and preparing it stays outside the timer. Taking the best drops
    // launches that other work on the machine slowed down.
    for (int launch = 0; launch < 5; ++launch) {
        Game game = playerAt(stage);
        best = std::min(best, millisecondsOf([&] { openMap(game); }));
    }
    return best;
}

/// The mean of a brisk scroll from the top, past rows that were never drawn before.
double scrollingMilliseconds(Game& game, ScrollView& list) {
    constexpr int frames = 200;
    constexpr float unitsPerFrame = 80;
    // The offset is set from the frame number, not added up: frame 0 sits at the top and frame 199
    // at 15,920 units. Dividing by the count turns the total into a mean for one frame.
    return millisecondsOf([&] {
               for (int frame = 0; frame < frames; ++frame) {
                   list.setOffset(list.minOffset() + unitsPerFrame * frame);
                   game.frame().render();
               }
           }) /
           frames;
}

double heapMegabytes() {
    // Adds the bytes in use in the allocator's arenas to those in blocks it mapped separately, so
    // large allocations are counted too.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace

FIGURE(MapAtFirstStage, "stages: opening the map at stage 1", atMost(50, "ms")) {
    // The index counts from zero, so 0 is the first stage, with no times saved.
    return openingMilliseconds(0);
}

FIGURE(MapAtLastStage, "stages: opening the map at stage 9000", atMost(50, "ms")) {
    return openingMilliseconds(lastStage);
}

FIGURE(MapFrame, "stages: a scrolling frame of the map", atMost(8, "ms")) {
    Game game = playerAt(lastStage);
    return scrollingMilliseconds(game, openMap(game));
}

FIGURE(TrophyRoomFrame, "stages: a scrolling frame of the trophy room", atMost(8, "ms")) {
    Game game = Game::leftWith(Game::sample());
    game.show([] {
        ScoreUtility::getInstance()->setNormalIndex(50);
        return TrophyListScene::createScene();
    });
    game.render();
    return scrollingMilliseconds(game, *game.find<ScrollView>());
}

FIGURE(PackFrame, "stages: a scrolling frame of a trophy's pack", atMost(8, "ms")) {
    Game game = Game::leftWith(Game::sample(), {.hasServer = true});
    game.launch();
    constexpr Trophy trophy{TrophyType::Hard, 0};
    constexpr int packSize = 180;
    // Recorded before the scene is created, so that it opens with 150 of 180 puzzles won; the text
    // "150/180" then shows that it is ready.
    PackProgress progress(trophy.progressPath(), packSize);
    for (int index = 0; index < packSize - 30; ++index)
        progress.recordWin(index, 60 + index * 37);
    game.show([&] { return TrophyDetailScene::createScene(trophy); });
    game.waitForText(fmt::format("{}/{}", packSize - 30, packSize)).render();
    return scrollingMilliseconds(game, *game.find<ScrollView>());
}

FIGURE(MapMemory, "stages: memory grown by scrolling through all 600 screens", atMost(5, "MB")) {
    Game game = playerAt(lastStage);
    ScrollView& map = openMap(game);
    // Taken with the map already open, so only what scrolling adds is counted.
    const double before = heapMegabytes();
    double most = before;
    while (map.offset() < map.maxOffset()) {
        // Half a screen at a time, so no row is jumped over.
        map.setOffset(map.offset() + designHeight / 2);
        game.frame().render();
        // Keeps the highest reading, so memory that is freed again before the end still counts.
        most = std::max(most, heapMegabytes());
    }
    return most - before;
}

} // namespace sudoku
