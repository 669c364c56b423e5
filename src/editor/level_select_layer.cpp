/*
 * Builds a dialog with a row of level tiles and keeps track of the chosen one. A tap on a tile
 * only moves the choice and its colour; the OK button passes the position to the delegate and
 * closes the dialog, and the close button closes it without a report. Positions count from 1,
 * while the label array counts from 0.
 */
#include "editor/level_select_layer.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "services/audio_helper.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/themed.h"

namespace sudoku {
namespace {

constexpr Size tileSize{202, 202};
constexpr float tileGap = 25;
constexpr Size tileTextRoom{tileSize.width - 24, tileSize.height - 24};
constexpr float tileFontSize = 65;

} // namespace

LevelSelectLayer::LevelSelectLayer(std::string_view title, std::string_view message, std::string_view okText,
                                   LevelSelectLayerDelegate& delegate)
    : delegate_(delegate) {
    setTag(KDialogTag);
    auto* panel = add<DialogPanel>();
    panel->addButton(okText, [this] { okButtonClicked(); });
    panel->stack(makeTileRow(), DialogPanel::messageGap);
    panel->addMessage(message);
    panel->addTitle(title, ColorDef::getHeaderTitleTextColor);
    panel->addCloseButton([this] { exitDialog(); });
    // Has to follow makeTileRow, which fills labels_; before that its pointers are null.
    select(selectedPosition_);
}

Ref<Node> LevelSelectLayer::makeTileRow() {
    constexpr float pitch = tileSize.width + tileGap;
    // The last tile has no gap after it: 5 * 227 - 25 = 1110. Centres start at 101 and lie 227
    // apart.
    const Ref<Node> row = make<Layer>(Size(tileCount * pitch - tileGap, tileSize.height));
    for (int index = 0; index < tileCount; ++index)
        row->addChild(makeTile(index + 1))->setPosition(tileSize.center() + Point(index * pitch, 0));
    return row;
}

Ref<Node> LevelSelectLayer::makeTile(int position) {
    const Ref<Button> tile = make<Button>(tileSize);
    // The position is captured by value, since each tile needs its own.
    tile->setTapCallback([this, position] {
        playSdSoundFile("btn");
        select(position);
    });
    centerInParent(tile->add<ThemedNineSlice>("num-btn-back.png", tileSize));

    auto* label =
        tile->add<ThemedLabel>(getLocalString("RESULT_DIALOG_LEVEL_PREFIX") + " " + std::to_string(position),
                               tileFontSize, ColorDef::getBoardNumLabelColorNote);
    label->setAlignment(HAlign::Center);
    // A prefix too long to share a line with the number wraps before it.
    label->setBox({tileTextRoom.width, 0});
    label->shrinkToFit(tileTextRoom);
    centerInParent(label);
    labels_[position - 1] = label;
    return tile;
}

void LevelSelectLayer::select(int position) {
    // The old label is reset before the new one is coloured. When both are the same, as on the
    // first call or a tap on the chosen tile, it thus ends up blue.
    labels_[selectedPosition_ - 1]->setColorRole(ColorDef::getBoardNumLabelColorNote);
    labels_[position - 1]->setColorRole(ColorDef::getCommonBlueColor);
    selectedPosition_ = position;
}

void LevelSelectLayer::okButtonClicked() {
    playSdSoundFile("btn");
    delegate_.didSelectWith(selectedPosition_);
    // Kept last, because removal may free the dialog, after which no member may be read.
    removeFromParent();
}

void LevelSelectLayer::exitDialog() {
    playSdSoundFile("btn");
    removeFromParent();
}

} // namespace sudoku
