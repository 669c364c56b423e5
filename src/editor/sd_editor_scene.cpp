/*
 * Runs the editor page: it lays out header, toolbar, board and keypad, and turns taps into board
 * edits or solver work. Solving, saving, copying and playing share one path: startRequest checks
 * the board, beginWait puts up a mask and a new solver, and the request's number comes back to
 * didFinishedSolve, which picks the follow-up. Generating uses the same wait but ends in
 * didFinishedGenerator. An engaged solver_ marks a running wait, so beginWait and endWait change
 * it together with the mask.
 */
#include "editor/sd_editor_scene.h"

#include "editor/board_layer_edit.h"
#include "editor/editor_keypad.h"
#include "editor/sd_solve_result_show.h"
#include "editor/wait_mask.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "play/files/game_files.h"
#include "play/hello_world.h"
#include "puzzle_engine/core/game_text.h"
#include "services/audio_helper.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"

#include <algorithm>
#include <cmath>

namespace sudoku {
namespace {

constexpr float gapAboveToolbar = 20;
constexpr float gapBelowBoard = 15;
constexpr float toolbarHeight = 180;
constexpr float toolFontSize = 65;
constexpr float outerToolWidth = 320;
constexpr float outerToolCenter = 170;
// Wide enough to overlap: on a bar 1080 wide it spans 265 to 815, while the left tool spans 10 to
// 330. From a bar width of 1210 upwards the areas no longer overlap.
constexpr float middleToolWidth = 550;

/// No puzzle with fewer clues has a single solution.
constexpr int fewestClues = 17;

/// How far a point lies from a box; 0 inside it.
float distance(Point point, const Rect& box) {
    // At most one of the two outer terms is positive. For a box from 100 to 300, x = 50 gives 50,
    // x = 200 gives 0 and x = 320 gives 20.
    const float across = std::max({box.left() - point.x, 0.0F, point.x - box.right()});
    const float up = std::max({box.bottom() - point.y, 0.0F, point.y - box.top()});
    return std::hypot(across, up);
}

/// A tool of the bar. On a narrow screen the middle tool's touch area reaches over the outer ones', and a
/// touch there goes to the tool whose text it is on, or else nearer to; between equals, to the one drawn on
/// top.
class Tool : public TextButton {
public:
    using TextButton::TextButton;

    bool onTouchBegan(const Touch& touch) override {
        return takes(touch.location) && TextButton::onTouchBegan(touch);
    }

private:
    // Every tool runs this same comparison over the same siblings, so for one touch they agree on
    // a single winner. The location has to be in world coordinates, like the label frames it is
    // measured against.
    bool takes(Point location) const {
        const Tool* nearest = nullptr;
        float nearestDistance = 0;
        for (const Ref<Node>& sibling : parent()->children()) {
            const auto* tool = dynamic_cast<const Tool*>(sibling.get());
            if (tool == nullptr || !tool->isVisible() || !tool->contains(location))
                continue;
            const float away = distance(location, tool->textLabel()->worldFrame());
            // Children are visited in order and an equal distance replaces the earlier find, so
            // the later sibling wins a tie.
            if (nearest == nullptr || away <= nearestDistance) {
                nearest = tool;
                nearestDistance = away;
            }
        }
        return nearest == this;
    }
};

} // namespace

// The order matters: each part is placed by the frame of the one before, and showInputMode needs
// both the toolbar's button and the board.
SdEditorScene::SdEditorScene() {
    HeaderLayer* header = addHeader(getLocalString("MENU_TITLE_EDITOR"));
    header->enableRightButtonWith("menu-btn.png", [this, header] { header->showMenu(menuItems()); });
    const Node* toolbar = addToolbar(header->frame().bottom() - gapAboveToolbar);
    board_ = add<BoardLayerEdit>(toolbar->frame().bottom());
    // The delegate base is private, so the cast has to happen inside this class; the add template
    // could not convert the page itself.
    Node* keypad = add<EditorKeypad>(board_->width(), static_cast<NumberButtonDelegate&>(*this));
    alignCenterX(keypad, width() / 2);
    placeBelow(keypad, board_, gapBelowBoard);
    showInputMode();
}

// Only opens the question. The page is left in didDialogOKClicked, once the player has confirmed.
void SdEditorScene::goback() {
    playSdSoundFile("btn");
    showDialog("EDITOR_SCENE_EXIT_CONFIRM", Question::Exit);
}

bool SdEditorScene::onBackKey() {
    // No solver means no wait, so the key gets its usual handling. Otherwise the key is used up by
    // ending the wait, and the page stays.
    if (!solver_)
        return SceneBase2::onBackKey();
    endWait();
    return true;
}

Node* SdEditorScene::addToolbar(float top) {
    Node* bar = add<Layer>(Size(std::floor(std::min(width(), designWidth)), toolbarHeight));
    alignCenterX(bar, width() / 2);
    alignTop(bar, top);
    const auto addTool = [bar](const std::string& text, float x, float width, HAlign align, auto onTap) {
        auto* tool = bar->add<Tool>(Size(width, toolbarHeight), text, ColorDef::getMainPageBtnTextColor,
                                    ColorDef::getMainPageBtnTextPressColor, toolFontSize, onTap, align);
        tool->setPosition(x, toolbarHeight / 2);
        return tool;
    };
    addTool(getLocalString("EDITOR_SCENE_BTN_RESET"), outerToolCenter, outerToolWidth, HAlign::Left,
            [this] { restartBtnClicked(); });
    // Created without text, because the label depends on the board, which the constructor adds
    // after the toolbar.
    inputModeButton_ =
        addTool({}, bar->width() / 2, middleToolWidth, HAlign::Center, [this] { inputModeBtnClicke(); });
    addTool(getLocalString("EDITOR_SCENE_BTN_SOLVE"), bar->width() - outerToolCenter, outerToolWidth,
            HAlign::Right, [this] { requestButtonClicked(Request::Solve); });
    return bar;
}

void SdEditorScene::showInputMode() {
    inputModeButton_->setText(getLocalString("EDITOR_SCENE_BTN_INPUT_MODE") +
                              (board_->inputMode() ? " 1" : " 2"));
}

// The question travels through the dialog as its id and returns in didDialogOKClicked. Plain
// messages use Question::None, for which OK does nothing more.
void SdEditorScene::showDialog(std::string_view textKey, Question question) {
    addChild(ConfirmLayer::create({}, getLocalString(textKey), getLocalString("OK"), this,
                                  static_cast<int>(question)));
}

// Save and Copy call startRequest directly, so they skip the sound that requestButtonClicked plays
// for the toolbar and the keypad.
std::vector<SdMenuItem> SdEditorScene::menuItems() {
    return {{getLocalString("EDITOR_SCENE_BTN_CREATOR"), [this] { generator(); }},
            {getLocalString("SAVE_DATA_DIALOG_TITLE"), [this] { startRequest(Request::Save); }},
            {getLocalString("COPY"), [this] { startRequest(Request::Copy); }}};
}

void SdEditorScene::restartBtnClicked() {
    playSdSoundFile("btn");
    showDialog("EDITOR_SCENE_RESET_CONFIRM", Question::Reset);
}

void SdEditorScene::inputModeBtnClicke() {
    playSdSoundFile("btn");
    board_->setInputMode(!board_->inputMode());
    showInputMode();
}

void SdEditorScene::buttonTouchEnd(int number, bool /*longPressed*/) {
    // The play key arrives through the same callback as the digits and must be caught here, before
    // its number reaches the board as input.
    if (number == EditorKeypad::playKey) {
        requestButtonClicked(Request::Play);
        return;
    }
    playSdSoundFile("btn");
    board_->inputNumberForCell(number);
}

void SdEditorScene::didDialogOKClicked(int dialogId) {
    switch (static_cast<Question>(dialogId)) {
    case Question::Reset: board_->resetAllCell(); break;
    case Question::Exit: internalgoback(); break;
    case Question::None: break;
    }
}

// Validity is tested first, so a board that is both invalid and too sparse gets just the first
// message. With valid input, 16 clues are refused and 17 pass.
bool SdEditorScene::checkBoardOK() {
    if (!board_->isBoardValid())
        showDialog("EDITOR_SCENE_NOT_VALID");
    else if (board_->curSudokuNumbers() < fewestClues)
        showDialog("EDITOR_SCENE_NOT_ENOUGH");
    else
        return true;
    return false;
}

bool SdEditorScene::startRequest(Request request) {
    if (!checkBoardOK())
        return false;
    // The request goes along as the solver's user data, so that didFinishedSolve knows what the
    // solution is for.
    beginWait().startSolve(board_->getBoardSdString(), static_cast<int>(request));
    return true;
}

void SdEditorScene::requestButtonClicked(Request request) {
    // The request runs before the sound is chosen, since its outcome decides between the two
    // sounds.
    playSdSoundFile(startRequest(request) ? "btn" : "invalid");
}

void SdEditorScene::didFinishedSolve(const std::string& result, int userData) {
    // Ending the wait first takes the mask away on every path below, including the one where the
    // result cannot be read as a game.
    endWait();
    const std::optional<puzzle::Game> game = puzzle::Game::fromText(result);
    if (!game) {
        showDialog("EDITOR_SCENE_NOT_VALID");
        return;
    }
    switch (static_cast<Request>(userData)) {
    case Request::Solve: pushPage(SdSolveResultShow::createScene(*game)); break;
    case Request::Copy: copyGame(*game); break;
    case Request::Play: replacePage(HelloWorld::createTempFightScene(result)); break;
    case Request::Save:
        // Has to be set before the dialog opens, because startSaveGameWithName saves whatever is
        // held here.
        gameToSave_ = GameDictionary::fresh(result);
        addChild(SaveDataLayer::create(this));
        break;
    }
}

// Fails when no game is held or when writing fails. The held game is not cleared, so another name
// can be tried after a failure.
bool SdEditorScene::startSaveGameWithName(const std::string& name) {
    const bool isSaved = gameToSave_ && gameToSave_->save(game_files::savedGame(name));
    InforNotifyLayer::showText(getLocalString(isSaved ? "Done" : "Fail"));
    return isSaved;
}

void SdEditorScene::generator() {
    add<LevelSelectLayer>(getLocalString("RESULT_DIALOG_LEVEL_PREFIX"),
                          getLocalString("EDITOR_SCENE_SELECT_LEVEL_TEXT"), getLocalString("OK"),
                          static_cast<LevelSelectLayerDelegate&>(*this));
}

void SdEditorScene::didSelectWith(int position) {
    beginWait().startGenerate(position);
}

// Just the puzzle goes onto the board; the solution in the result is dropped. If the result cannot
// be read, the board keeps its content.
void SdEditorScene::didFinishedGenerator(const std::string& result, int /*userData*/) {
    endWait();
    if (const std::optional<puzzle::Game> game = puzzle::Game::fromText(result))
        board_->updateWithSudoku(game->puzzle.text());
    else
        InforNotifyLayer::showText(getLocalString("Fail"));
}

// Ending any earlier wait first keeps it to one mask and one solver. The returned reference is
// valid until the next endWait, which destroys the solver.
SolveUtil& SdEditorScene::beginWait() {
    endWait();
    add<WaitMask>([this] { endWait(); });
    return solver_.emplace(static_cast<SolveUtilDelegate*>(this));
}

// Harmless when nothing is waiting: no mask is found and resetting an empty optional does nothing.
void SdEditorScene::endWait() {
    if (Node* mask = childByTag(KWaitMaskTag))
        mask->removeFromParent();
    solver_.reset();
}

} // namespace sudoku
