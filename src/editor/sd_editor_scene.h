#pragma once

#include "board/board_delegates.h"
#include "editor/level_select_layer.h"
#include "play/dialogs/save_data_layer.h"
#include "play/files/game_dictionary.h"
#include "puzzle_engine/solve_util.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/scene_base.h"

namespace sudoku {

class BoardLayerEdit;
class TextButton;
struct SdMenuItem;

/// The page on which the player types in a 9x9 puzzle, or has one generated, and then has it solved, copied,
/// saved or played. Each of those four first asks the solver, behind a wait mask, and goes ahead when the
/// puzzle has a solution, even if it has several.
class SdEditorScene : public SceneBase2,
                      private ConfirmLayerDelegate,
                      private SolveUtilDelegate,
                      private SaveDataDelegate,
                      private LevelSelectLayerDelegate,
                      private NumberButtonDelegate {
public:
    SdEditorScene();

    static Ref<Scene> createScene() { return makePageScene<SdEditorScene>(); }

    /// Asks first, whatever is on the board.
    void goback() override;
    /// Gives up a wait before anything else.
    bool onBackKey() override;

private:
    /// What a solution is wanted for.
    enum class Request { Solve = 488993, Save, Copy, Play };
    enum class Question { None = 0, Exit = 10323, Reset = 30497 };

    Node* addToolbar(float top);
    void showInputMode();
    void showDialog(std::string_view textKey, Question question = Question::None);

    std::vector<SdMenuItem> menuItems();
    void restartBtnClicked();
    void inputModeBtnClicke();
    void buttonTouchBegan() override {}
    void buttonTouchEnd(int number, bool longPressed) override;
    void didDialogOKClicked(int dialogId) override;

    bool checkBoardOK();
    /// False when the board has been refused.
    bool startRequest(Request request);
    void requestButtonClicked(Request request);
    void didFinishedSolve(const std::string& result, int userData) override;
    bool startSaveGameWithName(const std::string& name) override;

    void generator();
    void didSelectWith(int position) override;
    void didFinishedGenerator(const std::string& result, int userData) override;

    /// Shows the mask and gives a fresh solver, in place of any earlier ones.
    SolveUtil& beginWait();
    /// Removes the mask and drops the solver with its reply.
    void endWait();

    BoardLayerEdit* board_ = nullptr;
    TextButton* inputModeButton_ = nullptr;
    /// The puzzle that the save dialog is open for.
    std::optional<GameDictionary> gameToSave_;
    /// Present for as long as the mask is.
    std::optional<SolveUtil> solver_;
};

} // namespace sudoku
