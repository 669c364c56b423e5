/*
 * Runs a trophy's page from getting its pack to taking down the wins. An installed pack is opened
 * at once; otherwise download, unpacking and opening follow one another, and each path ends in
 * startLoadPuzzle, with null for a failure. Until that has succeeded progress_ is empty, so
 * onEnter, getGuankaAtIndex and updateContinueIndex ask for it first. Wins arrive through
 * puzzleWon, which changes progress_ in memory and leaves the file to the booking.
 */
#include "stages/trophies/trophy_detail_scene.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "play/files/win_book.h"
#include "play/hello_world.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/text/localizable_util.h"
#include "services/utility.h"
#include "stages/progress/ladder.h"
#include "stages/progress/win_records.h"
#include "ui/dialogs/save_failure_notice.h"
#include "ui/widgets/indicators.h"

#include <fmt/core.h>

namespace sudoku {
namespace {

constexpr std::string_view fetching = "fetching";
/// The download waits for the page to have slid in.
constexpr double fetchDelay = 0.4;

constexpr float passedBarHeight = 140;
constexpr float passedFontSize = 40;
constexpr float passedBackHeight = 64;
constexpr Size passedLineSize{120, 3};
constexpr float passedLineGap = 35;

std::string totalTimeText(std::int64_t seconds) {
    // A total of 0 means that no puzzle has a best time yet, so no time is shown.
    return seconds < 1 ? ""
                       : getLocalString("RESULT_DIALOG_Time") + ": " + Utility::getTimeByInerval(seconds);
}

} // namespace

TrophyDetailScene::TrophyDetailScene(const Trophy& trophy)
    : trophy_(trophy),
      head_(add<TrophyPuzzleHeadLayer>(trophy.title(), static_cast<TrophyPuzzleHeadDelegate&>(*this))) {
    // Comes before any progress is read, so that wins left waiting already have their writers.
    win_records::registerWriters(*WinBook::getInstance());
    backColorLayer()->setColorRole(ColorDef::getSceneDefaultBackColorTrophy);
    // The continue button needs progress_, so the head's children wait until startLoadPuzzle has
    // filled it.
    head_->showChild(false);
    if (trophy_pack::isInstalled(trophy_))
        startLoadPuzzle(trophy_pack::open(trophy_));
    else
        startFetchData();
}

void TrophyDetailScene::startFetchData() {
    Node* waitLayer = addChild(WaitLayer::createLayer());
    // The name lets goback call off a download that has not started yet.
    scheduleOnce(fetching, fetchDelay, [this, waitLayer] {
        download_.get(serverFileUrl(trophy_.archiveName()), [this, waitLayer](const HttpReply& reply) {
            if (reply.ok()) {
                unpack(reply.body, waitLayer);
                return;
            }
            waitLayer->removeFromParent();
            startLoadPuzzle(nullptr);
        });
    });
}

void TrophyDetailScene::unpack(std::string archive, Node* waitLayer) {
    // The job is built here from the trophy and the archive, so the worker itself touches no node.
    // Removing the wait layer and loading the puzzles are left to the function it returns.
    unpacking_ = Worker([this, waitLayer, unpack = trophy_pack::unpacking(trophy_, std::move(archive))](
                            const std::stop_token& stop) {
        const bool isUnpacked = unpack(stop);
        return [this, waitLayer, isUnpacked] {
            waitLayer->removeFromParent();
            startLoadPuzzle(trophy_pack::openUnpacked(trophy_, isUnpacked));
        };
    });
}

void TrophyDetailScene::startLoadPuzzle(trophy_pack::Puzzles puzzles) {
    if (!puzzles) {
        addChild(ErrorLayer::createLayer(getLocalString("REGISTER_SCENE_FAILURE")));
        return;
    }
    // The puzzles come first, as their number sizes the progress.
    puzzles_ = std::move(puzzles);
    progress_.emplace(trophy_.progressPath(), static_cast<int>(puzzles_->size()));
    // Must come before passAll: with everything passed the loop inside would not start, and the
    // continue index would not move past the waiting wins.
    showWaitingWins();
    if (trophy_.isWon())
        progress_->passAll();

    head_->showChild(true);
    // The bar is built first, because its result is the height left for the table. Both must exist
    // before showProgress, which writes to the label and reloads the table.
    addPuzzleTable(setPassedLayer());
    showProgress();
    SaveFailureNotice::tellOfAFileThatStays(progress_->keeper(), *this);
    // Observed only from here on, because the handler uses progress_ without asking whether it is
    // there.
    observe(KNotificationLoginSucceed, [this] { loginSucceedObserver(); });
}

// A win whose pass still waits for the disk shows as a pass: it was paid, and it is written as soon as can
// be.
void TrophyDetailScene::showWaitingWins() {
    const WinBook& book = *WinBook::getInstance();
    // Each noteWin raises the passed count by one, so the loop moves on to the next puzzle and
    // stops at the first unpaid one: with 5 passed and the wins of 5 and 6 paid, it ends at 7. The
    // time is one second over the longest kept, so it passes the puzzle without becoming a best
    // time.
    while (progress_->passedCount() < progress_->puzzleCount() &&
           book.isPaid(packMark(trophy_.progressPath(), progress_->passedCount())))
        progress_->noteWin(progress_->passedCount(), longestKeptTime + 1);
}

float TrophyDetailScene::setPassedLayer() {
    Node* bar = addChild(DialogBase2::createBase({width(), passedBarHeight}));
    placeBelow(bar, head_, 0);
    // Measured from a sample text and not from the real count, so the lines beside it stay put as
    // the count grows.
    const float labelWidth = measureText(" 180/180 ", passedFontSize).width;
    // Clear in the themes whose page the count stands out from.
    centerInParent(bar->add<ThemedNineSlice>("trophy-count-back.png",
                                             Size(labelWidth + passedLineGap, passedBackHeight)));
    passedLabel_ = bar->add<ThemedLabel>("", passedFontSize, ColorDef::getTrophyDetailPassedColor);
    passedLabel_->setPosition(bar->size().center());

    // From the label's centre to a line's centre. With a label 200 wide it is 160 + 35 = 195, so
    // the line begins at 135, a gap of 35 past the label's edge.
    const float reach = (labelWidth + passedLineSize.width) / 2 + passedLineGap;
    for (const float shift : {-reach, reach}) {
        centerAt(bar->add<ThemedColorLayer>(ColorDef::getTrophyDetailPassedColor, Rect({}, passedLineSize)),
                 passedLabel_->position() + Point(shift, 0));
    }
    return bar->frame().bottom();
}

void TrophyDetailScene::addPuzzleTable(float tableHeight) {
    ThreeAcrossTable::Rows rows{
        .height = TrophyPuzzleCell::rowHeight(),
        .create = [this] { return make<TrophyPuzzleCell>(static_cast<TrophyPuzzleDelegate&>(*this)); },
        .fill = [this](Node& cell,
                       int row) { static_cast<TrophyPuzzleCell&>(cell).updateWith(*progress_, row); }};
    puzzleTable_ = add<ThreeAcrossTable>(Size(width(), tableHeight), std::move(rows));
    puzzleTable_->show(progress_->puzzleCount(), progress_->continueIndex());
}

void TrophyDetailScene::showProgress() {
    const int number = progress_->continueIndex() + 1;
    head_->setLevelLabelString(formatLocalString("TROPHY_DETAIL_HEAD_LEVEL", number));
    head_->setPlayLabelString(getLocalString(number == 1 ? "PLAY" : "FOLDER_LIST_ITEM_CONTINUE_GAME"));
    head_->setTimeLabelString(totalTimeText(progress_->totalSeconds()));
    head_->setTrophySpriteName(trophy_.pictureName(trophy_.isWon()));
    passedLabel_->setText(fmt::format("{}/{}", progress_->passedCount(), progress_->puzzleCount()));
    puzzleTable_->reloadInPlace();
}

void TrophyDetailScene::onEnter() {
    SceneBase2::onEnter();
    // On the first visit the pack may still be loading. Later this shows a continue index moved by
    // updateContinueIndex, which draws nothing itself.
    if (progress_)
        showProgress();
}

std::optional<GuankaItem> TrophyDetailScene::getGuankaAtIndex(int index) {
    if (!progress_)
        return std::nullopt;
    // Uses the count in memory, so a win noted by puzzleWon opens the next puzzle without waiting
    // for the disk.
    return handOutPuzzle(*puzzles_, index, progress_->passedCount(), progress_->puzzleCount() - 1);
}

void TrophyDetailScene::updateContinueIndex(int index) {
    if (progress_)
        progress_->setContinueIndex(index);
}

void TrophyDetailScene::puzzleItemClicked(int row, int index) {
    // Slot 1 of row 2 is puzzle 7. The continue index follows only once the page has opened, so a
    // tap on a locked puzzle leaves it alone.
    const int puzzle = row * slotsPerRow + index;
    if (play(puzzle))
        updateContinueIndex(puzzle);
}

bool TrophyDetailScene::play(int index) {
    // Made before the push so that the sound can tell whether there is a game to open.
    Ref<Scene> game = HelloWorld::createTrophyFightScene(index, this, trophy_.getUnfinishFilePath());
    playSdSoundFile(game ? "btn" : "invalid");
    return pushPageOnce([&] { return game; }, transitions::fade);
}

// The trophy goes into the user data with the points, before the pack's progress: a won trophy mends its
// pack's progress, but not the other way round.
void TrophyDetailScene::puzzleWon(const PuzzleFinished& result, Booking& booking) {
    if (result.index == progress_->puzzleCount() - 1)
        runtime().notifications().post(KNotificationTrophyNeedLight, trophy_);
    // Only noted, not recorded: the file is written later from the booking, so the pass cannot
    // reach the disk ahead of the points.
    progress_->noteWin(result.index, result.seconds);
    // The same mark that showWaitingWins looks up, so path and index must be formed alike in both
    // places.
    booking.mark = packMark(trophy_.progressPath(), result.index);
    win_records::addPackWin(booking, trophy_.progressPath(), progress_->puzzleCount(), result.index,
                            result.seconds);
    showProgress();
}

void TrophyDetailScene::loginSucceedObserver() {
    // The login may have brought in a trophy won elsewhere, whose puzzles then all count as
    // passed.
    if (trophy_.isWon())
        progress_->passAll();
    showProgress();
}

void TrophyDetailScene::goback() {
    // Stops the fetch in either state, still waiting for its delay or already running, so that its
    // callback does not come to a page that has been left.
    unschedule(fetching);
    download_.cancel();
    SceneBase2::goback();
}

} // namespace sudoku
