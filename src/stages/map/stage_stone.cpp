/*
 * Draws one stage as a picture with a centred number, a marker above and a time box below. The
 * constructor creates all parts once, and show then switches pictures, colours and visibility, so
 * the same stone can stand for one stage after another.
 */
#include "stages/map/stage_stone.h"

#include "engine/scene/layout.h"
#include "services/utility.h"
#include "stages/step_looks.h"

namespace sudoku {
namespace {

constexpr float numberFontSize = 49;
constexpr float markerGap = 8;

constexpr float timeFontSize = 30;
constexpr float hoursFontSize = 20;
constexpr int secondsPerHour = 3600;
constexpr Size timeBoxPadding{16, 10};
constexpr float timeBoxGap = 25;

// The table holds getters and not colours, which lets it be constexpr and still follow the theme.
constexpr StepLooks looks{
    .done = {"guanka-list-done-back.png", ColorDef::getSudokuChallengeTextColor},
    .current = {"guanka-list-cur-back.png", ColorDef::getSudokuChallengeCurTextColor},
    .locked = {"guanka-list-lock-back.png", ColorDef::getSudokuChallengeLockextColor},
};

} // namespace

StageStone::StageStone()
    : RowButton(Size()),
      back_(add<ThemedSprite>(looks.done.picture)),
      numberLabel_(add<ThemedLabel>("", numberFontSize, looks.done.textColor)),
      marker_(add<ThemedSprite>("guanka-list-iterator.png")) {
    // The button starts without a size and takes that of its picture; the positions below depend
    // on it, so this comes first.
    setSize(back_->size());
    back_->setPosition(size().center());
    numberLabel_->setPosition(size().center());
    alignCenterX(marker_, width() / 2);
    placeAbove(marker_, back_, markerGap);
    addTimeBox();
}

void StageStone::addTimeBox() {
    // Measured with a sample text, so the box keeps its size whatever time it shows.
    const Size text = measureText("99:99", timeFontSize);
    timeBox_ = add<ThemedNineSlice>("guanka-list-time-back.png", Size(text.width + timeBoxPadding.width,
                                                                      text.height + timeBoxPadding.height));
    alignCenterX(timeBox_, width() / 2);
    // The fraction is the lower edge of the centred number's line; the box begins 25 below it.
    alignTop(timeBox_, (height() - Typesetter::lineHeight(numberFontSize)) / 2 - timeBoxGap);
    timeLabel_ = timeBox_->add<ThemedLabel>("", timeFontSize, ColorDef::getSudokuChallengeTimeTextColor);
    timeLabel_->setPosition(timeBox_->size().center());
}

void StageStone::show(int number, StepState state, std::optional<int> bestTime) {
    back_->setImage(looks[state].picture);
    numberLabel_->setText(std::to_string(number));
    numberLabel_->setColorRole(looks[state].textColor);
    marker_->setVisible(state == StepState::Current);

    // Hiding the box also hides the text of an earlier stage, which stays in the label when there
    // is no best time.
    timeBox_->setVisible(state == StepState::Done && bestTime);
    if (bestTime) {
        // 3599 seconds show as "59:59" in the large font; 3600 become "01:00:00", which needs the
        // smaller one to fit the box.
        timeLabel_->setFontSize(*bestTime < secondsPerHour ? timeFontSize : hoursFontSize);
        timeLabel_->setText(Utility::getTimeByInerval(*bestTime));
    }
}

} // namespace sudoku
