#pragma once

#include "engine/core/subscription.h"
#include "engine/widgets/table_view.h"
#include "play/guanka_item.h"
#include "stages/map/stage_table_cell.h"
#include "stages/progress/stage_times.h"
#include "ui/scene_base.h"

namespace sudoku {

/// The stage map, which climbs from stage 1 at its bottom, a screen to a row. It hands the stages to the
/// play page and, lying beneath that, takes down their results.
class SdStageList : public SceneBase2,
                    public GuankaSourceDelegate,
                    private TableSource,
                    private SudokuChallengeItemDelegate {
public:
    static Ref<Scene> createScene() { return makePageScene<SdStageList>(); }

    SdStageList();

    std::optional<GuankaItem> getGuankaAtIndex(int index) override;
    void puzzleWon(const PuzzleFinished& result, Booking& booking) override;
    float footButtonsTop() const override { return buttonsTop_; }

private:
    void viewDidLoad();
    void buildView();
    void addButtons();
    void showCurrentStage();
    void switchBtnClicked();
    void didSwitchSelect(int range);
    void loginSucceedObserver();

    int rowCount() const override;
    float rowHeight(int /*index*/) const override { return height(); }
    Ref<Node> createRow() override;
    void fillRow(Node& row, int index) override;
    void itemClicked(int row, int indexInRow) override;

    StageTimes bestTimes_;
    /// The first unsolved stage. The last one stays current when it is solved.
    int currentStage_;
    TableView* stageTable_ = nullptr;
    /// While the stages that the disk refused are unpacked again.
    Subscription stagesObserver_;
    float buttonsTop_ = 0;
};

} // namespace sudoku
