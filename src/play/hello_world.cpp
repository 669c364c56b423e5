#include "play/hello_world.h"

#include "engine/data/kept_file.h"
#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "play/controls/play_menus.h"
#include "play/controls/play_session.h"
#include "play/dialogs/prompt_layers.h"
#include "play/dialogs/zoom_help_layer.h"
#include "play/files/game_files.h"
#include "play/files/win_book.h"
#include "play/modes/game_mode.h"
#include "play/promotion/ads_policy.h"
#include "play/promotion/more_app.h"
#include "play/promotion/prompt_schedules.h"
#include "play/result/game_result_scene.h"
#include "puzzle_engine/sudoku_entry.h"
#include "services/notifications.h"
#include "services/storage/resource_startup_load.h"
#include "services/storage/sd_user_default.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/save_failure_notice.h"
#include "ui/page_router.h"
#include "ui/widgets/indicators.h"

namespace sudoku {

namespace {

constexpr double viewDelay = 0.1;
constexpr double ratingDelay = 0.8;
constexpr double promotionDelay = 0.4;
constexpr double resultDelay = 0.2;
constexpr double keepInterval = 10;

Ref<Scene> sceneFor(std::unique_ptr<GameMode> mode) {
    return mode ? makePageScene<HelloWorld>(std::move(mode)) : nullptr;
}

} // namespace

Ref<Scene> HelloWorld::createScene() {
    return sceneFor(modes::normal());
}

Ref<Scene> HelloWorld::createFightScene(const std::string& game, const std::string& resumePath,
                                        GameLevelType level, bool awardPoints, const std::string& date) {
    return sceneFor(modes::fight(game, resumePath, level, awardPoints, date));
}

Ref<Scene> HelloWorld::createDailyFightScene(const std::string& date, const std::string& game) {
    return sceneFor(modes::dailyFight(date, game));
}

Ref<Scene> HelloWorld::createGuankaScene(int index, GuankaSourceDelegate* source) {
    return sceneFor(modes::guanka(index, *source));
}

Ref<Scene> HelloWorld::createTempFightScene(const std::string& game) {
    return sceneFor(modes::tempFight(game));
}

Ref<Scene> HelloWorld::createTrophyFightScene(int index, GuankaSourceDelegate* source,
                                              const std::string& resumePath) {
    return sceneFor(modes::trophyFight(index, *source, resumePath));
}

HelloWorld* HelloWorld::of(const Scene* scene) {
    return scene ? dynamic_cast<HelloWorld*>(scene->childByTag(KPlayLayerTag)) : nullptr;
}

HelloWorld::HelloWorld(std::unique_ptr<GameMode> mode)
    : SceneBase2(SceneSwitchType::Fade), mode_(std::move(mode)), menus_(std::make_unique<PlayMenus>(*this)) {
    setTag(KPlayLayerTag);
    observe(KNotificationThemeChanged, [this] { followTheme(); });
    scheduleOnce(viewDelay, [this] { viewDidLoad(); });
}

HelloWorld::~HelloWorld() = default;

PlayMode HelloWorld::playMode() const {
    return mode_->playMode();
}

void HelloWorld::viewDidLoad() {
    const bool isMainPage = playMode() == PlayMode::Normal;
    session_ = std::make_unique<PlaySession>(
        *this, isMainPage ? MainPageHeaderType::Main : MainPageHeaderType::Fight, *menus_, mode_->grid(),
        PlaySession::Events{.onWin = [this] { showGameFinishedDialog(); },
                            .onHintUsed = [this] { mode_->hintWasUsed(*session_->currentGame()); },
                            .onRestartWanted = [this] { menuRestart(); }});
    if (isMainPage && ResourceStartupLoad::getInstance()->mustWaitForPuzzles())
        waitForPuzzles([this] { playFirstGame(); });
    else
        playFirstGame();
    if (!isMainPage)
        ads::showFullAdsWin8Puzzle();
    schedule("keep", keepInterval, [this](double) { keepNewMoves(); });
    scheduleOnce(ratingDelay, [this] { awakeUserComment(); });
    startGetMoreAppParam();
}

void HelloWorld::waitForPuzzles(std::function<void()> then) {
    Node* busyMask = add<DialogBase>();
    busyMask->add<WaitLayer>();
    puzzlesObserver_ = runtime().notifications().observe(
        KNotificationPuzzleReadFinished, [this, busyMask, then = std::move(then)](const std::any&) {
            busyMask->removeFromParent();
            // First, so that a wait which `then` begins keeps its own observer.
            puzzlesObserver_.cancel();
            then();
        });
}

void HelloWorld::playFirstGame() {
    if (const std::optional<GameDictionary> game = mode_->openingGame())
        play(*game, playMode() != PlayMode::Normal);
    else
        realNewGamePlayWithLevel(lastPlayedLevel(), false);
    tellOfAFileThatStays();
}

void HelloWorld::tellOfAFileThatStays() {
    if (const std::string path = mode_->unfinishedFile(); !path.empty())
        SaveFailureNotice::tellOfAFileThatStays(GameDictionary::keeperOf(path), *this);
}

void HelloWorld::play(const GameDictionary& game, bool animate) {
    session_->load(game, mode_->title(game.level), animate);
    keptCells_ = game.cells;
}

void HelloWorld::realNewGamePlayWithLevel(GameLevelType level, bool mayUnpackAgain) {
    const auto game = GameDictionary::fresh(SudokuEntry::getInstance()->getNextPuzzle(level), level);
    if (!game) {
        // A first start on a full disk leaves the bank without puzzles; the new game that the player asks for
        // once there is room brings them. Only the start-up's own attempt is not repeated at once.
        if (mayUnpackAgain && ResourceStartupLoad::getInstance()->unpackAgainWhereTheDiskRefused())
            waitForPuzzles([this, level] { realNewGamePlayWithLevel(level, false); });
        else
            showFailure();
        return;
    }
    if (game->grid() == GridSizeType::Sixteen)
        ZoomHelpLayer::showOnce(*this);
    play(*game);
}

void HelloWorld::showFailure() {
    session_->view().showToast(getLocalString("Fail"));
}

// The win is booked at once and only its page waits, so closing the window in between loses nothing. The
// unfinished game goes last, once every other record of the win is on disk: a kill at any write, or a disk
// that refuses them, then leaves either the game or its win, and a win of a game that is paid pays nothing.
void HelloWorld::showGameFinishedDialog() {
    const GameDictionary game = *session_->currentGame();
    ads::countWin();
    WinBook& book = *WinBook::getInstance();
    WinOutcome outcome;
    WonGame won;
    ResultFigures figures;
    {
        // The statistics, the score, the stage reached, the trophies, the day's result and the booking go
        // to disk in one write.
        const SdUserDefault::Batch batch;
        Booking booking;
        outcome = mode_->win(game, booking);
        const bool isPaid = book.isPaid(booking.mark);
        won = {outcome.viewType, game.level, game.seconds, outcome.awardPoints && !isPaid};
        figures = isPaid ? figuresFor(won) : recordWin(won);
        booking.removeGame(mode_->unfinishedFile(), game.gameText());
        if (!isPaid)
            book.book(std::move(booking));
    }
    book.tryAgain();
    GameResultScene::Exits exits{.popCount = outcome.closesPlayPage ? 2 : 1, .dailyDate = outcome.dailyDate};
    if (playMode() == PlayMode::Normal)
        exits.playAgain = this;
    if (outcome.hasNext)
        exits.next = this;
    const Ref<Scene> result = GameResultScene::createScene(won, figures, exits);

    // No other page may slip in between: the result page counts on lying directly above this one.
    Node* touchGuard = add<DialogBase2>(size());
    scheduleOnce(resultDelay, [touchGuard, result] {
        touchGuard->removeFromParent();
        pushPage(result, transitions::crossFade);
    });
}

void HelloWorld::wantToPlayNextNewGame(GameLevelType level) {
    menuNewGame(level);
    scheduleOnce(promotionDelay, [this] { awakeUserPromote(); });
}

void HelloWorld::wantToPlayNextGuanka() {
    const GameMode::Advance advance = mode_->advance();
    if (advance == GameMode::Advance::Malformed)
        showFailure();
    if (advance != GameMode::Advance::Moved)
        return;
    playFirstGame();
    scheduleOnce(promotionDelay, [this] { awakeUserPromote(); });
    ads::showFullAdsWin8Puzzle();
}

void HelloWorld::awakeUserComment() {
    if (rating_prompt::checkIsDue())
        add<ReqCommentLayer>();
}

void HelloWorld::awakeUserPromote() {
    if (promotion_prompt::countGame())
        add<ReqPromoteLayer>();
}

void HelloWorld::menuNewGame(GameLevelType level) {
    realNewGamePlayWithLevel(level);
    ads::showFullAdsWin8Puzzle();
}

void HelloWorld::menuRestart() {
    if (const std::optional<GameDictionary> game = session_->currentGame())
        play(mode_->restart(*game));
    ads::showFullAds();
}

void HelloWorld::menuAutoNotes() {
    session_->input().menuAutoNotes();
}

void HelloWorld::menuClearNotes() {
    session_->input().menuClearNotes();
}

void HelloWorld::menuFunctionSave() {
    addChild(SaveDataLayer::create(this));
}

bool HelloWorld::startSaveGameWithName(const std::string& name) {
    const std::optional<GameDictionary> game = session_->currentGame();
    const bool isSaved = game && game->save(game_files::savedGame(name));
    session_->view().showToast(getLocalString(isSaved ? "Done" : "Fail"));
    return isSaved;
}

void HelloWorld::menuLoad() {
    savedGameObserver_ = runtime().notifications().observe(
        KNotificationLoadSdFromFile, [this](const std::any& path) { didNotifyLoadSudokuFinished(path); });
    pushPage(pageRouter().savedGames(), transitions::moveInFromBottom);
}

// The loaded game takes the unfinished one's place at once: won before the next keep, it would leave the game
// it replaced to come back.
void HelloWorld::didNotifyLoadSudokuFinished(const std::any& object) {
    const auto* path = std::any_cast<std::string>(&object);
    if (const std::optional<GameDictionary> game = path ? GameDictionary::load(*path) : std::nullopt) {
        play(*game, false);
        saveGameEntry();
    }
    savedGameObserver_.cancel();
}

void HelloWorld::saveGameEntry() {
    WinBook::getInstance()->tryAgain();
    std::optional<GameDictionary> game = session_ ? session_->currentGame() : std::nullopt;
    if (!game)
        return;
    // A won game stays in its file until its win is booked, whatever the page plays meanwhile.
    if (WinBook::getInstance()->holdsGame(mode_->unfinishedFile()))
        return;
    // A save that failed is tried again at the next chance, moves or none.
    std::vector<SdItem> cells = game->cells;
    if (mode_->keep(std::move(*game), session_->isSolved()))
        keptCells_ = std::move(cells);
}

// A window can stay on one page for hours, and a power cut gives no warning. The clock alone is not worth a
// write.
void HelloWorld::keepNewMoves() {
    const std::optional<GameDictionary> game = session_->currentGame();
    if (game && game->cells != keptCells_)
        saveGameEntry();
}

void HelloWorld::timerPause() {
    if (session_ && playMode() != PlayMode::DailyFight)
        session_->timerPause();
}

void HelloWorld::timerResume() {
    if (session_ && playMode() != PlayMode::DailyFight)
        session_->timerResume();
}

void HelloWorld::startGetMoreAppParam() {
    moreAppTask_.get(serverFileUrl(more_app::configurationFile),
                     [](const HttpReply& reply) { more_app::store(reply.json()); });
}

void HelloWorld::addReward() {
    if (session_)
        session_->hints().addReward();
}

bool HelloWorld::onBackKey() {
    if (!removeTaggedDialog())
        runtime().host().moveAppToBackground();
    return true;
}

void HelloWorld::onEnter() {
    SceneBase2::onEnter();
    timerResume();
}

void HelloWorld::onEnterTransitionFinished() {
    ads::showAdvs();
}

void HelloWorld::onExitTransitionStarted() {
    ads::hideAdvs();
}

void HelloWorld::onExit() {
    timerPause();
    saveGameEntry();
}

} // namespace sudoku
