/*
 * Assembles lookalikes of the play controls for the tutorial's pages to place and point at. The
 * toolbar and number bar are laid out for the width the caller passes, and toolCenterX serves both
 * the toolbar's own layout and callers that aim at a tool. The number bar and header use real
 * widgets, so ignoreTouches goes over them once they are complete.
 */
#include "pages/tutorial/mock_ups.h"

#include "board/board_style.h"
#include "board/number_button.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "play/views/hint_state.h"
#include "play/views/main_page_head_layer.h"

namespace sudoku::tutorial {
namespace {

// Indexed by Tool, so the order must match the enum; the size also sets how many equal slots
// toolCenterX divides the width into.
constexpr std::array toolPictures{"undo-btn.png", "erase-btn.png", "note-btn.png", "hint-btn.png"};
constexpr float noteSwitchDrop = 10;
constexpr Point hintBadgeInset(10, 40);
constexpr int hintsShown = 3;

constexpr int keyCount = 9;
constexpr Size fullKeySize(128, 180);

// Reaches only the descendants present at the call, so it must run after the last child is added.
void ignoreTouches(Node& node) {
    node.setTouchMode(TouchMode::None);
    for (const Ref<Node>& child : node.children())
        ignoreTouches(*child);
}

} // namespace

// Takes the middle of the tool's slot: on a width of 1000, Note (2) lies at 2.5 * 1000 / 4 = 625.
float toolCenterX(Tool tool, float width) {
    return (static_cast<float>(tool) + 0.5F) * width / toolPictures.size();
}

Ref<Node> createToolbar(bool isNoteMode, float width) {
    Ref<Node> toolbar = make<Node>();
    const auto addTool = [&](Tool tool) {
        Node* icon = toolbar->add<ThemedSprite>(toolPictures[static_cast<std::size_t>(tool)]);
        alignCenterX(icon, toolCenterX(tool, width));
        alignBottom(icon, 0);
        return icon->frame();
    };
    addTool(Tool::Undo);
    addTool(Tool::Erase);
    const Rect note = addTool(Tool::Note);
    const Rect hint = addTool(Tool::Hint);

    Node* noteSwitch = toolbar->add<ThemedSprite>(isNoteMode ? "on.png" : "off.png");
    alignLeft(noteSwitch, note.right());
    alignCenterY(noteSwitch, note.top() - noteSwitchDrop);

    HintState* badge = toolbar->addChild(HintState::createState());
    badge->setNumber(hintsShown);
    badge->setPosition(Point(hint.right(), hint.top()) - hintBadgeInset);

    // Sized last, from the finished frames, so that the height takes in the note switch and the
    // badge.
    toolbar->setSize({width, std::max(noteSwitch->frame().top(), badge->frame().top())});
    return toolbar;
}

Ref<Node> createNumberBar(bool isNoteMode, float width) {
    const Size key = fullKeySize * scaleForWidth(width);
    // Keeps the outer keys flush with the edges: with a width of 1000 and keys 100 wide, the step
    // is 900 / 8 = 112.5 and the centres run from 50 to 950.
    const float step = (width - key.width) / (keyCount - 1);
    const NumberButtonType type = isNoteMode ? NumberButtonType::Note : NumberButtonType::Normal;

    Ref<Node> bar = make<Layer>(Size(width, key.height));
    for (int number = 1; number <= keyCount; ++number) {
        Node* button = bar->add<NumberButton>(number, key, type, numToShowNum(number), nullptr, true, false);
        button->setPosition(key.center() + Point((number - 1) * step, 0));
    }
    ignoreTouches(*bar);
    return bar;
}

Ref<Node> createHeader() {
    Ref<Node> header = MainPageHeadLayer::createHead(MainPageHeaderType::Main, nullptr);
    ignoreTouches(*header);
    return header;
}

} // namespace sudoku::tutorial
