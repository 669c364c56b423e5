/*
 * Lays the calendar out from the bottom up, with the newest week lowest and the weekday names on
 * top. The lists of days and buttons run in parallel, so one index finds a day, its button and the
 * selection. A single marker moves to whichever button is selected.
 */
#include "online/daily/calendar_view.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "play/views/page_scale.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/widgets/buttons.h"

#include <array>

namespace sudoku {
namespace {

constexpr std::array<const char*, daysInWeek> weekdayKeys{"SUN", "MON", "TUES", "WED", "THUR", "FRI", "SAT"};
constexpr float weekHeight = 140;
constexpr float dayFontSize = 58;
constexpr float weekdayFontSize = 64;
constexpr float weekdayPadding = 10;

float columnWidth() {
    return visibleSize().width / daysInWeek;
}

float columnCenter(int column) {
    // On a screen 1080 wide, column 3 is centred at 3.5 * 1080 / 7 = 540, the middle.
    return (column + 0.5F) * columnWidth();
}

} // namespace

CalendarView::CalendarView(const std::string& today)
    : days_(calendarDays(today)), marker_(add<ThemedSprite>("date-back.png")) {
    marker_->setScale(pageScale());
    for (std::size_t index = 0; index < days_.size(); ++index)
        addDayButton(index);
    setSize({width(), addWeekdayNames()});
    // Needs the buttons to exist; it also gives the marker its first place.
    select(0);
}

void CalendarView::addDayButton(std::size_t index) {
    const CalItem& day = days_[index];
    auto* button = add<TextButton>(Size(columnWidth(), weekHeight), std::to_string(day.dayOfMonth()),
                                   ColorDef::getOldChallengeTextColor, ColorDef::getOldChallengeTextColor,
                                   std::trunc(dayFontSize * pageScale()), [this, index] { select(index); });
    button->setPosition(columnCenter(day.column), (day.row + 0.5F) * weekHeight);
    buttons_.push_back(button);
}

// With the oldest day in row 4 the names start at 5.5 * 140 = 770 if it is a Wednesday, but at 5 *
// 140 = 700 if it is a Sunday, which completes its week.
float CalendarView::addWeekdayNames() {
    // They stand half a row clear of an oldest week that is not whole.
    const float bottom = (oldestDay().row + (oldestDay().column == 0 ? 1 : 1.5F)) * weekHeight;
    const float fontSize = std::trunc(weekdayFontSize * pageScale());
    const float lineHeight = Typesetter::lineHeight(fontSize);
    for (int column = 0; column < daysInWeek; ++column) {
        Label* name = add<ThemedLabel>(getLocalString(weekdayKeys[column]), fontSize,
                                       ColorDef::getOldChallengeTextColor);
        name->shrinkToFit({columnWidth() - weekdayPadding, 0});
        name->setPosition(columnCenter(column), bottom + lineHeight / 2);
    }
    return bottom + lineHeight;
}

void CalendarView::select(std::size_t index) {
    // The old button loses its highlight before selected_ changes. Picking the same day again also
    // works, as the highlight is set last.
    buttons_[selected_]->setTextColor(ColorDef::getOldChallengeTextColor);
    selected_ = index;
    buttons_[selected_]->setTextColor(ColorDef::getOldChallengeSelectTextColor);
    marker_->setPosition(buttons_[selected_]->position());
}

std::optional<std::size_t> CalendarView::indexOf(std::string_view date) const {
    const auto day = std::ranges::find(days_, date, &CalItem::date);
    return day == days_.end() ? std::nullopt : std::optional<std::size_t>(day - days_.begin());
}

void CalendarView::markWon(std::string_view date) {
    if (const auto index = indexOf(date)) {
        // The button stays, only blank, so buttons_ keeps in step with days_ and a won day can
        // still be selected.
        buttons_[*index]->setText("");
        Node* mark = add<ThemedSprite>("old-fight-win.png");
        mark->setPosition(buttons_[*index]->position());
    }
}

} // namespace sudoku
