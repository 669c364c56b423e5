/*
 * Builds a strip of rows from a constant table that pairs a title with a store function. A tap on
 * a row's button parses the text of the field beside it, hands the number to that row's function
 * and passes the result on to the report callback. The functions share one signature, so a plain
 * setting, an index setter and a whole progress file are handled alike, and a new value needs only
 * a new table entry and room in the panel.
 */
#include "pages/about/developer_panel.h"

#include "engine/data/plist.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "engine/widgets/edit_box.h"
#include "services/stats/score_utility.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"
#include "services/utility.h"
#include "stages/progress/pack_progress.h"
#include "stages/progress/trophy.h"
#include "ui/widgets/buttons.h"

#include <limits>

namespace sudoku {
namespace {

constexpr Color panelColor{166, 166, 166, 255};
// Holds eight rows: the last one starts at 7 * 180 = 1260 and its button ends at 1380. A ninth row
// would need a higher panel.
constexpr float panelHeight = 1400;
constexpr float rowPitch = 180;
constexpr Size buttonSize{600, 120};
constexpr float buttonFontSize = 70;
constexpr Size fieldSize{300, 120};
constexpr float fieldFontSize = 60;
constexpr float fieldRight = 1300;
constexpr float leastFieldMargin = 50;
/// A longer number would not fit an int, and would wipe the progress by reading as 0.
constexpr int mostDigits = std::numeric_limits<int>::digits10;

constexpr int puzzlesInPack = 180;

// The result is true whatever happens, since nothing here checks the save; the same goes for
// storeIndex. Only the pack rows can report a failure.
bool storeWinCount(int count) {
    SdUserDefault::saveInt(count, KAllGameWinNumberKey, true);
    return true;
}

// The setter is a template argument, so each instance is an ordinary function that fits the plain
// pointer in Row.
template <void (ScoreUtility::*set)(int)>
bool storeIndex(int index) {
    (ScoreUtility::getInstance()->*set)(index);
    return true;
}

// The typed number picks the pack, not the puzzle. The record has 179 puzzles passed and continues
// at index 179, the last of 180 when counted from 0, so one more win completes the pack. The
// parentheses around puzzlesInPack matter: they make 180 zero times, where braces would make a
// single time of 180.
template <TrophyType type>
bool passAllButLastPuzzle(int trophyIndex) {
    constexpr int last = puzzlesInPack - 1;
    const PackRecord record{
        .passedCount = last, .continueIndex = last, .times = std::vector<int>(puzzlesInPack)};
    return record.toPlist().save(Trophy{type, trophyIndex}.progressPath());
}

struct Row {
    std::string_view title;
    bool (*store)(int value);
};

/// From the bottom up.
constexpr Row rows[] = {
    {"Set Win Num", storeWinCount},
    {"Set Guanka", storeIndex<&ScoreUtility::setGuankaIndex>},
    {"Easy Index", storeIndex<&ScoreUtility::setEasyIndex>},
    {"Easy Fight Index", passAllButLastPuzzle<TrophyType::Easy>},
    {"Normal Index", storeIndex<&ScoreUtility::setNormalIndex>},
    {"Normal Fight Index", passAllButLastPuzzle<TrophyType::Normal>},
    {"Hard Index", storeIndex<&ScoreUtility::setHardIndex>},
    {"Hard Fight Index", passAllButLastPuzzle<TrophyType::Hard>},
};

} // namespace

DeveloperPanel::DeveloperPanel(Report report)
    : ColorLayer(panelColor, Size(visibleSize().width, panelHeight)), report_(std::move(report)) {
    float bottom = 0;
    for (const Row& row : rows) {
        addRow(bottom, row.title, row.store);
        bottom += rowPitch;
    }
}

void DeveloperPanel::addRow(float bottom, std::string_view title, bool (*store)(int value)) {
    Node* background = add<Sprite>("test/test_text_field.png");
    background->setSize(fieldSize);
    // On a screen 1440 wide the field ends at 1300; on one 1080 wide it ends at 1030, to keep the
    // margin.
    alignRight(background, std::min(fieldRight, width() - leastFieldMargin));
    alignBottom(background, bottom);
    auto* field = add<EditBox>(fieldSize, fieldFontSize);
    field->setMaxLength(mostDigits);
    field->setPosition(background->position());

    const auto onTap = [this, field, store] {
        const int value = Utility::leadingInteger(field->text());
        // Empty text and negative numbers store nothing and report nothing, while 0 is accepted.
        if (!field->text().empty() && value >= 0)
            report_(store(value));
    };
    // The button touches the panel's left edge. For the third row, with its bottom at 360, the
    // centre is at (300, 420).
    add<TextButton>(buttonSize, title, ColorDef::getCommonBlueColor, ColorDef::getBoardGridLineColor,
                    buttonFontSize, onTap)
        ->setPosition(buttonSize.center() + Point(0, bottom));
}

} // namespace sudoku
