#pragma once

#include "editor/saved_games/saved_game_list.h"
#include "engine/widgets/table_view.h"
#include "ui/scene_base.h"

namespace sudoku {

class TextButton;

/// The saved games, newest on top. A tap on one posts KNotificationLoadSdFromFile with its path and leaves;
/// the button along the bottom turns the taps into marks, and then deletes the marked games.
class SdListScene : public SceneBase2, private TableSource {
public:
    SdListScene();

    static Ref<Scene> createScene() { return makePageScene<SdListScene>(); }

private:
    void addBottomBar();
    void startLoadSdList();
    void updateSudokuList();
    void showList();
    void deleteAndSaveButtonClicked();

    int rowCount() const override { return static_cast<int>(games_.items().size()); }
    float rowHeight(int index) const override;
    Ref<Node> createRow() override;
    void fillRow(Node& row, int index) override;
    void rowHighlighted(Node& row, int index) override;
    void rowUnhighlighted(Node& row, int index) override;
    void rowTouched(Node& row, int index) override;

    SavedGameList games_;
    Node* emptyMessage_ = nullptr;
    Node* busyIndicator_ = nullptr;
    TextButton* deleteButton_ = nullptr;
    TableView* table_ = nullptr;
};

} // namespace sudoku
