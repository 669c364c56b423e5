/*
 * Photographs the stage map, the trophy room and a trophy's pack in their various states. Progress
 * is written first and the scene is made afterwards, so every change of progress is followed by a
 * new show.
 */
#include "gallery/gallery.h"
#include "services/stats/score_utility.h"
#include "services/storage/sd_file_util.h"
#include "stages/map/sd_stage_list.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "stages/trophies/trophy_list_scene.h"

namespace sudoku {
namespace {

Ref<Scene> mapAt(int stage) {
    ScoreUtility::getInstance()->setGuankaIndex(stage);
    StageTimes times(SdFileUtil::getRootDirectory() + "guanka.dat");
    // Up to six stages before the current one get a time: stage 8888 records 130 for 8887, rising
    // to 4680 for 8882. Stage 0 has none before it and records nothing.
    for (int back = 1; back <= std::min(stage, 6); ++back)
        times.record(stage - back, 130 * back * back);
    return SdStageList::createScene();
}

} // namespace

GALLERY(StageMap) {
    Driver driver(gallery.options());
    gallery.shoot(driver.show([] { return mapAt(0); }).wait(0.1s), "stage-map-start");
    gallery.shoot(driver.show([] { return mapAt(8888); }).wait(0.1s), "stage-map");
    gallery.shoot(driver.tapPicture("guanka-list-switch.png").wait(0.5s), "stage-map-ranges");
    gallery.shoot(driver.tapText("601 - 1200"), "stage-map-between-screens");
}

GALLERY(TrophyRoom) {
    Driver driver(gallery.options());
    for (const int won : {4, 97}) {
        driver.show([won] {
            ScoreUtility::getInstance()->setNormalIndex(won);
            return TrophyListScene::createScene();
        });
        gallery.shoot(driver, "trophy-room-" + std::to_string(won));
    }
}

GALLERY(TrophyPack) {
    DriverOptions options = gallery.options();
    options.hasServer = true;
    Driver driver(options);
    constexpr Trophy trophy{TrophyType::Easy, 0};
    const auto open = [&] { return TrophyDetailScene::createScene(trophy); };

    // The rule makes the request fail, so the first picture catches the attempt and the next one
    // the failure. clearRules has to come before the pack can arrive.
    driver.http().fail("moresudoku");
    gallery.shoot(driver.show(open), "trophy-pack-waiting");
    gallery.shoot(driver.wait(1s), "trophy-pack-failed");
    driver.http().clearRules();
    gallery.shoot(driver.show(open).waitForText("0/180"), "trophy-pack-new");

    // The 180 matches the 0/180 waited for above. The four wins are recorded with 75, 495, 1755
    // and 3855.
    PackProgress progress(trophy.progressPath(), 180);
    for (int index = 0; index < 4; ++index)
        progress.recordWin(index, 75 + 420 * index * index);
    gallery.shoot(driver.show(open), "trophy-pack");
    trophy.markWon();
    gallery.shoot(driver.show(open), "trophy-pack-won");
}

} // namespace sudoku
