/*
 * Shows the stages as a table whose rows are each as high as the page, and keeps the player's
 * place on the ladder in currentStage_. The constructor reads the best times and that place, and
 * the views follow a moment later. The table asks for its rows through createRow and fillRow; a
 * tap on a stone comes back through itemClicked, which opens the play page with this object as its
 * source. A win returns through puzzleWon, which updates the times and the ladder before the rows
 * are drawn again.
 */
#include "stages/map/sd_stage_list.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "play/files/win_book.h"
#include "play/hello_world.h"
#include "puzzle_engine/sudoku_entry.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/stats/score_utility.h"
#include "services/storage/resource_startup_load.h"
#include "services/storage/sd_file_util.h"
#include "services/theme/image_path.h"
#include "stages/progress/ladder.h"
#include "stages/progress/win_records.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/menu_layer.h"
#include "ui/dialogs/save_failure_notice.h"
#include "ui/page_router.h"
#include "ui/widgets/indicators.h"

#include <fmt/core.h>

#include <algorithm>

namespace sudoku {
namespace {

constexpr double buildDelay = 0.01;
constexpr float buttonMargin = 56;
constexpr float buttonGap = 65;
constexpr int rangeCount = 15;

/// A button whose one picture follows the theme.
class MapButton : public Button, public Themed {
public:
    explicit MapButton(const char* image) : Button(getImagePathWidthName(image)), image_(image) {}

    void reloadTheme() override { setPictures(getImagePathWidthName(image_)); }

private:
    // Only the pointer is kept for later theme changes, so the name has to outlive the button; the
    // string literals in addButtons do.
    const char* image_;
};

const puzzle::PackedPuzzleList& stageList() {
    return SudokuEntry::getInstance()->guankaArray();
}

int loadedStageCount() {
    // The list can be shorter than the ladder, even empty, and any entries past stageCount are
    // ignored.
    return std::min(static_cast<int>(stageList().size()), stageCount);
}

std::string bestTimesPath() {
    return SdFileUtil::getRootDirectory() + "guanka.dat";
}

/// An account may have climbed further than this ladder reaches; its top then stays the current stage.
int storedStage() {
    return std::clamp(ScoreUtility::getInstance()->getGuankaIndex(), 0, lastStage);
}

} // namespace

SdStageList::SdStageList() : bestTimes_(bestTimesPath()), currentStage_(storedStage()) {
    win_records::registerWriters(*WinBook::getInstance());
    backColorLayer()->setColorRole(ColorDef::getSudokuChallengeBackColor);
    // Until buildView has run, stageTable_ is null. Code that uses the table must not be reachable
    // earlier.
    scheduleOnce(buildDelay, [this] { viewDidLoad(); });
}

void SdStageList::viewDidLoad() {
    // A first start on a full disk leaves the ladder without its stages; opening it once there is room
    // brings them.
    if (stageList().empty() && ResourceStartupLoad::getInstance()->unpackAgainWhereTheDiskRefused()) {
        // The mask stays up while the stages are unpacked, and the view is built only once the
        // notification arrives.
        Node* busyMask = add<DialogBase>();
        busyMask->add<WaitLayer>();
        stagesObserver_ = runtime().notifications().observe(KNotificationPuzzleReadFinished,
                                                            [this, busyMask](const std::any&) {
                                                                busyMask->removeFromParent();
                                                                // Cancelled before building, so that a later
                                                                // notification of the same kind cannot build the
                                                                // view a second time.
                                                                stagesObserver_.cancel();
                                                                buildView();
                                                            });
        return;
    }
    buildView();
}

void SdStageList::buildView() {
    stageTable_ = add<TableView>(size(), static_cast<TableSource&>(*this));
    addButtons();
    showCurrentStage();
    SaveFailureNotice::tellOfAFileThatStays(bestTimes_.keeper(), *this);
    // Observed only from here on, because the handler scrolls the table, which now exists.
    observe(KNotificationLoginSucceed, [this] { loginSucceedObserver(); });
}

void SdStageList::addButtons() {
    float left = buttonMargin;
    const auto addButton = [&](const char* image, std::function<void()> onTap) {
        Button* button = add<MapButton>(image);
        button->setTapCallback(std::move(onTap));
        alignLeft(button, left);
        alignBottom(button, buttonMargin);
        // Buttons line up from left to right, each starting one gap after the right edge of the
        // one before.
        left = button->frame().right() + buttonGap;
        // The highest top among the buttons is what footButtonsTop reports.
        buttonsTop_ = std::max(buttonsTop_, button->frame().top());
    };
    addButton("guanka-list-goback.png", [this] { goback(); });
    addButton("guanka-list-switch.png", [this] { switchBtnClicked(); });
    addButton("guanka-list-rank.png", [this] {
        playSdSoundFile("btn");
        pushPageOnce([] { return pageRouter().stageRanking(); });
    });
}

void SdStageList::showCurrentStage() {
    const int row = currentStage_ / stagesPerRow;
    // Rows climb, so the content moves down by one page height per row: stage index 37 lies in row
    // 2 and gives an offset of minus two heights.
    stageTable_->reloadAt(-height() * row);
}

void SdStageList::switchBtnClicked() {
    playSdSoundFile("btn");
    const int stagesPerRange = loadedStageCount() / rangeCount;
    std::vector<SdMenuItem> items;
    // The highest range comes first, and it ends at the real count to take in what the division
    // leaves over. With 1000 stages a range has 66: the first item reads "925 - 1000", the next
    // "859 - 924".
    for (int range = rangeCount - 1; range >= 0; --range) {
        const int last = items.empty() ? loadedStageCount() : (range + 1) * stagesPerRange;
        items.push_back({fmt::format("{} - {}", range * stagesPerRange + 1, last),
                         [this, range] { didSwitchSelect(range); }});
    }
    addChild(MenuLayer::create(std::move(items), nullptr, MenuType::Popup));
}

// The range begins in the middle of the screen; only the first one, with nothing below it, at the bottom.
void SdStageList::didSwitchSelect(int range) {
    // Multiplying before dividing keeps the row close to the range's start. With 1000 stages there
    // are 66 rows, and range 14 gives row 61, which holds stages 916 to 930 and so the range's
    // first, 925.
    const int firstRow = range * rowCount() / rangeCount;
    stageTable_->setOffset(height() / 2 - height() * firstRow);
}

std::optional<GuankaItem> SdStageList::getGuankaAtIndex(int index) {
    // Indices above currentStage_ yield nothing, which is how locked stages are held back.
    return handOutPuzzle(stageList(), index, currentStage_, lastStage);
}

void SdStageList::itemClicked(int row, int indexInRow) {
    // Row 2 and position 3 make index 33, the stone numbered 34. The scene is created before the
    // sound is played, because whether there is one decides which sound it is.
    Ref<Scene> game = HelloWorld::createGuankaScene(row * stagesPerRow + indexInRow, this);
    playSdSoundFile(game ? "btn" : "invalid");
    pushPageOnce([&] { return game; }, transitions::fade);
}

void SdStageList::puzzleWon(const PuzzleFinished& result, Booking& booking) {
    if (result.index < 0 || result.index > lastStage)
        return;
    bestTimes_.note(result.index, result.seconds);
    booking.mark = stageMark(result.index);
    win_records::addStageTime(booking, bestTimesPath(), result.index, result.seconds);
    // Only a win on the current stage moves the ladder on; replaying an earlier one just records
    // its time. The new index is also handed to ScoreUtility, from which storedStage reads it
    // back.
    if (result.index == currentStage_ && currentStage_ < lastStage)
        ScoreUtility::getInstance()->setGuankaIndex(++currentStage_);
    // Comes last, so that the rows already show the new time and the moved marker.
    stageTable_->reloadInPlace();
}

void SdStageList::loginSucceedObserver() {
    // The login may have brought another stored stage, so the place is read again before scrolling
    // there.
    currentStage_ = storedStage();
    showCurrentStage();
}

int SdStageList::rowCount() const {
    // Counts full rows only, so fillRow never meets an index past the loaded stages: 47 stages
    // give 3 rows.
    return loadedStageCount() / stagesPerRow;
}

Ref<Node> SdStageList::createRow() {
    return make<StageTableCell>(static_cast<SudokuChallengeItemDelegate&>(*this), size());
}

void SdStageList::fillRow(Node& row, int index) {
    // The cast holds because createRow makes nothing but StageTableCell.
    static_cast<StageTableCell&>(row).updateWith(bestTimes_, currentStage_, index);
}

} // namespace sudoku
