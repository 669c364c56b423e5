/*
 * Lays out one level's card: the badge and the reset button in a top row, and three lines of
 * statistics below. The button only calls onReset; whoever made the card changes the statistics
 * and then calls refresh, which reads them again from ScoreUtility. The value labels start empty
 * and are first filled at the end of the constructor.
 */
#include "online/profile/statistics_card.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "online/views/page_parts.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "services/utility.h"
#include "ui/widgets/buttons.h"

namespace sudoku {
namespace {

// Indexed by the level's value, so the order must follow GameLevelType.
constexpr std::array<const char*, levelCount> badgePictures{"fast.png",   "beginner.png", "easy.png",
                                                            "medium.png", "hard.png",     "expert.png",
                                                            "evil.png",   "large.png",    "largesuper.png"};
constexpr float padding = 40;
constexpr Size resetButtonSize{250, 150};
constexpr float resetFontSize = 72;
constexpr float badgeFontSize = 52;
constexpr float badgePadding = 20;
constexpr float lineSpacing = 120;
constexpr float lineFontSize = 60;
/// Room for a time with hours.
constexpr float valueWidth = 280;

} // namespace

// Members are initialised in the order in which the header declares them. paper_ must stay ahead
// of the three labels there, because addLine already adds to it.
StatisticsCard::StatisticsCard(GameLevelType level, std::function<void()> onReset)
    : Layer({visibleSize().width, cardHeight}),
      level_(level),
      paper_(add<ThemedNineSlice>("score-back.png", Size(contentWidth(), cardHeight))),
      completed_(addLine(3, "ME_SCENE_COMPLETE")),
      bestTime_(addLine(2, "RESULT_DIALOG_BEST_TIME")),
      averageTime_(addLine(1, "ME_SCENE_AVG_TIME")) {
    centerInParent(paper_);
    Node* reset = paper_->add<TextButton>(resetButtonSize, getLocalString("ME_SCENE_RESET_BTN_TITLE"),
                                          ColorDef::getCommonBlueColor, ColorDef::getDialogBtnTextPressColor,
                                          resetFontSize, std::move(onReset), HAlign::Right);
    alignRight(reset, paper_->width() - padding);
    alignTop(reset, cardHeight - padding);
    // The badge comes after the button has been placed, as it takes its room and its height on the
    // card from it.
    addBadge(reset);
    refresh();
}

void StatisticsCard::addBadge(const Node* resetButton) {
    const auto name =
        make<ThemedLabel>(getGameLevelStrBy(level_), badgeFontSize, ColorDef::getMeSceneLoginTextColor);
    // Leaves a padding on each side of the badge and the badge's own padding. On paper 1000 wide
    // the button starts at 1000 - 40 - 250 = 710, which leaves the name 710 - 80 - 20 = 610.
    name->shrinkToFit({resetButton->frame().left() - 2 * padding - badgePadding, 0});
    Node* badge =
        paper_->addChild(makeBadge(badgePictures.at(static_cast<std::size_t>(level_)), name, badgePadding));
    alignLeft(badge, padding);
    alignCenterY(badge, resetButton->position().y);
}

Label* StatisticsCard::addLine(int line, std::string_view captionKey) {
    const auto addText = [&](std::string_view text, float room, float side) {
        Label* label = paper_->add<ThemedLabel>(text, lineFontSize, ColorDef::getMeSceneScoreTextColor);
        label->shrinkToFit({room, 0});
        label->setAnchor({side, 0.5});
        // side serves as both anchor and place: 0 puts the text's left edge at the left padding, 1
        // its right edge at the right padding. On paper 1000 wide these are 40 and 960, so values
        // of different lengths line up on the right.
        label->setPosition(std::lerp(padding, paper_->width() - padding, side), line * lineSpacing);
        return label;
    };
    // The caption gets the width that the value leaves free: 1000 - 80 - 280 = 640 on the same
    // paper.
    addText(getLocalString(captionKey), paper_->width() - 2 * padding - valueWidth, 0);
    return addText("", valueWidth, 1);
}

void StatisticsCard::refresh() {
    const ScoreUtility& statistics = *ScoreUtility::getInstance();
    completed_->setText(std::to_string(statistics.getCompletedForLevel(level_)));
    bestTime_->setText(Utility::getTimeByInerval(statistics.getBestTimeForLevel(level_)));
    averageTime_->setText(Utility::getTimeByInerval(statistics.getAvgTimeForLevel(level_)));
}

} // namespace sudoku
