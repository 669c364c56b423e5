/*
 * Shows the figures of a won game and leads on from there. Construction only stores copies and
 * schedules `viewDidLoad`, which adds banner, rows and buttons and then asks for an ad. Which
 * buttons appear, and how many pages Close pops, depends on the exits handed in; a next game is
 * requested from the delegate before this page goes.
 */
#include "play/result/game_result_scene.h"

#include "play/dialogs/level_menu.h"
#include "play/promotion/ads_policy.h"
#include "play/result/result_views.h"
#include "services/audio_helper.h"
#include "services/text/localizable_util.h"
#include "ui/page_router.h"

namespace sudoku {

GameResultScene::GameResultScene(const WonGame& game, const ResultFigures& figures, Exits exits)
    : SceneBase2(SceneSwitchType::Fade), game_(game), figures_(figures), exits_(std::move(exits)) {
    scheduleOnce(0, [this] { viewDidLoad(); });
}

Ref<Scene> GameResultScene::createScene(const WonGame& game, const ResultFigures& figures, Exits exits) {
    return makePageScene<GameResultScene>(game, figures, std::move(exits));
}

void GameResultScene::goback() {
    // With a count of 2 the play page goes as well; otherwise the base class closes this page
    // alone.
    if (exits_.popCount > 1)
        gobackByLevel(exits_.popCount);
    else
        SceneBase2::goback();
}

void GameResultScene::viewDidLoad() {
    // The banner comes first because the rows start at its bottom edge.
    const Node* banner = addResultBanner(*this, game_, figures_);
    addResultRows(*this, banner->frame().bottom(), game_, figures_,
                  [this] { pushPage(pageRouter().dailyRanking(exits_.dailyDate, true)); });
    addButtons();
    ads::showFullAds();
}

void GameResultScene::addButtons() {
    const ResultButton close{getLocalString("RESULT_DIALOG_BTN_CLOSE"), [this] { goback(); }};
    // Play again takes precedence if both delegates are set; with neither, Close gets the wide
    // button to itself.
    if (exits_.playAgain) {
        addResultButtons(
            *this, ResultButtonStyle::Filled, close,
            {getLocalString("RESULT_DIALOG_BTN_PLAY_AGAIN"), [this] { nextPlayButtonClicked(); }});
    } else if (exits_.next) {
        addResultButtons(*this, ResultButtonStyle::Framed, close,
                         {getLocalString("RESULT_DIALOG_BTN_NEXT_BTN"), [this] { nextButtonClicked(); }});
    } else {
        addWideResultButton(*this, close);
    }
}

void GameResultScene::nextPlayButtonClicked() {
    playSdSoundFile("btn");
    // Runs only once a level is picked from the sheet; until then this page stays and no game is
    // requested.
    const auto playLevel = [this](GameLevelType level) {
        exits_.playAgain->wantToPlayNextNewGame(level);
        internalgoback();
    };
    showBottomSheet(*this, levelMenuItems(playLevel), nullptr);
}

void GameResultScene::nextButtonClicked() {
    exits_.next->wantToPlayNextGuanka();
    // Calls the base class on purpose: this class's own `goback` could pop the play page too,
    // which has just been asked for the next puzzle.
    SceneBase2::goback();
}

} // namespace sudoku
