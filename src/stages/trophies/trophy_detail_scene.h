#pragma once

#include "engine/core/worker.h"
#include "play/guanka_item.h"
#include "services/net/http_task.h"
#include "stages/progress/pack_progress.h"
#include "stages/trophies/trophy_pack.h"
#include "stages/trophies/trophy_puzzle_cell.h"
#include "stages/trophies/trophy_puzzle_head_layer.h"
#include "ui/scene_base.h"

namespace sudoku {

/// The page of one trophy and its pack of puzzles, which it downloads on the first visit. It hands the
/// puzzles to the play page in order and, lying beneath that, takes down their results; after the last one
/// it posts KNotificationTrophyNeedLight.
class TrophyDetailScene : public SceneBase2,
                          public GuankaSourceDelegate,
                          private TrophyPuzzleHeadDelegate,
                          private TrophyPuzzleDelegate {
public:
    static Ref<Scene> createScene(const Trophy& trophy) { return makePageScene<TrophyDetailScene>(trophy); }

    explicit TrophyDetailScene(const Trophy& trophy);

    std::optional<GuankaItem> getGuankaAtIndex(int index) override;
    void updateContinueIndex(int index) override;
    void puzzleWon(const PuzzleFinished& result, Booking& booking) override;
    void goback() override;

private:
    void onEnter() override;

    void startFetchData();
    /// Off the main thread, so that the page keeps answering.
    void unpack(std::string archive, Node* waitLayer);
    /// Shows the error panel for null.
    void startLoadPuzzle(trophy_pack::Puzzles puzzles);
    /// Gives the height that is left below it.
    void showWaitingWins();
    float setPassedLayer();
    void addPuzzleTable(float tableHeight);
    void showProgress();
    /// Tells whether the puzzle was opened.
    bool play(int index);
    void loginSucceedObserver();

    void gobackClicked() override { goback(); }
    void continueBtnClicked() override { play(progress_->continueIndex()); }
    void puzzleItemClicked(int row, int index) override;

    Trophy trophy_;
    TrophyPuzzleHeadLayer* head_;
    HttpTask download_{"dowloadTrophyData"};

    // These are there once the pack is loaded.
    trophy_pack::Puzzles puzzles_;
    std::optional<PackProgress> progress_;
    Label* passedLabel_ = nullptr;
    ThreeAcrossTable* puzzleTable_ = nullptr;
    Worker unpacking_;
};

} // namespace sudoku
