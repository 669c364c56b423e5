/*
 * Shows the saved games in a table, once a search for their files has finished. The constructor
 * requests the search and polls the finder; the first poll that finds it stopped fills games_ and
 * shows the list. From then on the table draws its rows from games_, and a touch either loads a
 * game or, in deletion mode, toggles its mark.
 */
#include "editor/saved_games/sd_list_scene.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/storage/file_finder.h"
#include "services/text/localizable_util.h"
#include "services/utility.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/lists/table_cell.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

constexpr float gameRowHeight = 256;
constexpr float bottomBarHeight = 200;
constexpr float buttonFontSize = 72;
constexpr std::string_view searchPoll = "search poll";
constexpr double pollSeconds = 1.0;

} // namespace

SdListScene::SdListScene() : SceneBase2(SceneSwitchType::MoveInFromTop) {
    const Node* header = addHeader(getLocalString("NEW_GAME_DIALOG_Load"));
    emptyMessage_ = add<ErrorLayer>(getLocalString("SD_LIST_PAGE_EMPTY_TEXT"));
    // Hidden until the search is over, as an empty list says nothing before then.
    emptyMessage_->setVisible(false);
    busyIndicator_ = add<WaitLayer>();
    addBottomBar();
    table_ = add<TableView>(Size(width(), header->frame().bottom() - bottomBarHeight),
                            static_cast<TableSource&>(*this));
    alignBottom(table_, bottomBarHeight);
    // Comes last, because the poll's callback uses the table, the message and the indicator made
    // above.
    startLoadSdList();
}

void SdListScene::addBottomBar() {
    Node* bar =
        add<ThemedColorLayer>(ColorDef::getMainPageHeaderBackColor, Rect(0, 0, width(), bottomBarHeight));
    deleteButton_ = bar->add<TextButton>(bar->size(), getLocalString("DELETE"), ColorDef::getCommonBlueColor,
                                         ColorDef::getDialogBtnTextPressColor, buttonFontSize,
                                         [this] { deleteAndSaveButtonClicked(); });
    centerInParent(deleteButton_);
}

void SdListScene::startLoadSdList() {
    FileFinder::getInstance()->requestFindSavedSudoku();
    schedule(searchPoll, pollSeconds, [this](double) { updateSudokuList(); });
}

void SdListScene::updateSudokuList() {
    const FileFinder* finder = FileFinder::getInstance();
    // The schedule stays in place, so the next look comes a second later.
    if (!finder->isFindSavedSudokuStopped())
        return;
    // Has to come before showList, which takes a scheduled poll to mean that the search is still
    // running and would keep the empty message hidden.
    unschedule(searchPoll);
    games_.assign(finder->foundFiles());
    busyIndicator_->setVisible(false);
    showList();
}

void SdListScene::showList() {
    table_->reload();
    // The delete button works during the search too and can lead here, hence the second condition.
    emptyMessage_->setVisible(games_.items().empty() && !isScheduled(searchPoll));
}

void SdListScene::deleteAndSaveButtonClicked() {
    playSdSoundFile("btn");
    if (games_.isDeleting()) {
        // Even after a failure the list is shown again, since other marked games may have been
        // deleted.
        if (!games_.deleteMarked())
            InforNotifyLayer::showText(getLocalString("Fail"));
        showList();
    } else {
        games_.beginDeleting();
        // Only the marks change here, not the number of rows.
        table_->reloadInPlace();
    }
    // Read after the switch above, so the button names what its next press does.
    deleteButton_->setText(getLocalString(games_.isDeleting() ? "Done" : "DELETE"));
}

float SdListScene::rowHeight(int /*index*/) const {
    return gameRowHeight;
}

Ref<Node> SdListScene::createRow() {
    return TableCell::createCell(width(), gameRowHeight, TableCellType::SavedGame);
}

void SdListScene::fillRow(Node& row, int index) {
    // The cast relies on createRow, which makes the rows as TableCell.
    const auto& cell = static_cast<TableCell&>(row);
    const SdSavedItem& game = games_.items()[index];
    cell.titleLabel->setText(Utility::deletePathExtension(Utility::lastPathComponent(game.path)));
    cell.descLabel->setText(game.creationTime);
    // Numbers run downwards: with 12 rows, index 0 shows "12." and index 11 shows "1.".
    cell.indexLabel->setText(std::to_string(rowCount() - index) + ".");
    // Outside deletion mode the state is Normal and both marks are hidden.
    cell.unselectedMark->setVisible(game.state == SdSavedItem::State::Unmarked);
    cell.selectedMark->setVisible(game.state == SdSavedItem::State::Marked);
}

void SdListScene::rowHighlighted(Node& row, int /*index*/) {
    static_cast<TableCell&>(row).setHighlight();
}

void SdListScene::rowUnhighlighted(Node& row, int /*index*/) {
    static_cast<TableCell&>(row).resetHighlight();
}

void SdListScene::rowTouched(Node& row, int index) {
    if (games_.isDeleting()) {
        games_.toggleMark(index);
        // Only the touched row has changed, so it is refilled without reloading the table.
        fillRow(row, index);
    } else {
        // Posted before leaving, while this scene and the list that holds the path are still
        // there.
        runtime().notifications().post(KNotificationLoadSdFromFile, games_.items()[index].path);
        goback();
    }
}

} // namespace sudoku
