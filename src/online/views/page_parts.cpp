/*
 * Builds the captions, badges, buttons and previews of the online pages and gives the measures
 * they are laid out by. Widths and centres come from the visible size at the time of the call.
 * Colours are mostly handed on as getters rather than as fixed values.
 */
#include "online/views/page_parts.h"

#include "board/board_layer_show.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

constexpr float mainButtonHeight = 176;

} // namespace

float contentWidth() {
    return visibleSize().width - 2 * pageMargin;
}

Rect areaBelowHeader() {
    // Starts at the bottom-left corner, so taking the bar off the height frees the strip at the
    // top.
    return {0, 0, visibleSize().width, visibleSize().height - HeaderLayer::barHeight};
}

std::string failureText() {
    return getLocalString("REGISTER_SCENE_FAILURE");
}

std::string playerLevelText(int score) {
    return getLocalString("RESULT_DIALOG_LEVEL_PREFIX") + " " +
           std::to_string(ScoreUtility::getLevelByScore(score));
}

void hangBelow(Node* node, const Node* above, float gap) {
    // Centres on half the visible width, not on `above`, so the node's parent should start at the
    // screen's left edge.
    alignCenterX(node, visibleSize().width / 2);
    placeBelow(node, above, gap);
}

void makeTappable(Node* node, std::function<void()> onTap) {
    // The button takes the node's size as it is now, so the node needs its final size before this
    // call. As a child of the node, it moves along with it.
    auto* button = node->add<Button>(node->size());
    centerInParent(button);
    button->setTapCallback(std::move(onTap));
}

Ref<Label> makeCaption(std::string_view text, float fontSize, ColorGetter color) {
    const auto label = make<ThemedLabel>(text, fontSize, color);
    label->shrinkToFit({contentWidth(), 0});
    return label;
}

Ref<Node> makeBadge(std::string_view picture, const Ref<Label>& label, float padding) {
    // The padding is the total for each direction: a label of 100 by 30 with a padding of 24 gets
    // a picture of 124 by 54, which leaves 12 on every side. The label must have its text and size
    // by now, since the picture is measured from it.
    const auto badge =
        make<ThemedNineSlice>(picture, Size(label->width() + padding, label->height() + padding));
    centerInParent(badge->addChild(label));
    return badge;
}

Ref<Node> makeMainButton(std::string_view textKey, std::function<void()> onTap) {
    // Always as wide as the page's content, so only the text and the action vary between pages.
    return Image9SpriteButton::createButton({contentWidth(), mainButtonHeight}, "blue-btn.png",
                                            "blue-btn-press.png", getLocalString(textKey),
                                            ColorDef::getBlue9SpriteButtonTextColor, std::move(onTap));
}

Ref<Node> makeLinkButton(Size size, std::string_view textKey, float fontSize, std::function<void()> onTap) {
    return TextButton::createButton(size, getLocalString(textKey), ColorDef::getCommonBlueColor,
                                    ColorDef::getDialogBtnTextPressColor, fontSize, std::move(onTap));
}

Ref<Node> makePuzzlePreview(std::string_view gameText, float side) {
    const auto board = BoardLayerShow::create({}, {side, side});
    // The first half of the text is the puzzle and the second its solution. Of 162 characters only
    // the first 81 reach the board, so the preview doesn't give the answer away.
    board->updateWithSudoku(gameText.substr(0, gameText.size() / 2));
    return board;
}

} // namespace sudoku
