#pragma once

#include "play/result/result_delegates.h"
#include "play/result/result_figures.h"
#include "ui/scene_base.h"

namespace sudoku {

/// The page after a win, with what `recordWin` made of it. From it the player leaves, or has the play page
/// below start the next game.
class GameResultScene : public SceneBase2 {
public:
    /// Where the page's buttons lead. The delegates are the play page, which outlives this one.
    struct Exits {
        /// The scenes that Close pops: 2 closes the play page too.
        int popCount = 1;
        /// Offers Play again.
        ResultNextPlayDelegate* playAgain = nullptr;
        /// Offers Next.
        ResultNextFightDelegate* next = nullptr;
        /// The day, as yyyymmdd, whose ranking a daily result offers.
        std::string dailyDate = {};
    };

    GameResultScene(const WonGame& game, const ResultFigures& figures, Exits exits);
    static Ref<Scene> createScene(const WonGame& game, const ResultFigures& figures, Exits exits);

    void goback() override;

private:
    void viewDidLoad();
    void addButtons();
    void nextPlayButtonClicked();
    void nextButtonClicked();

    WonGame game_;
    ResultFigures figures_;
    Exits exits_;
};

} // namespace sudoku
