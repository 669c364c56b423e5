#pragma once

#include "engine/scene/layer.h"
#include "online/daily/calendar_days.h"

#include <optional>

namespace sudoku {

class TextButton;

/// The past days as a grid of weeks under the weekday names, as wide as the screen. One day is selected,
/// yesterday at first; a won day shows a mark in place of its number.
class CalendarView : public Layer {
public:
    explicit CalendarView(const std::string& today);

    const CalItem& selectedDay() const { return days_[selected_]; }
    const CalItem& oldestDay() const { return days_.back(); }
    const std::vector<CalItem>& days() const { return days_; }
    bool shows(std::string_view date) const { return indexOf(date).has_value(); }

    /// Does nothing for a day that the calendar does not show.
    void markWon(std::string_view date);

private:
    std::optional<std::size_t> indexOf(std::string_view date) const;
    void addDayButton(std::size_t index);
    /// Gives their top edge.
    float addWeekdayNames();
    void select(std::size_t index);

    std::vector<CalItem> days_;
    std::vector<TextButton*> buttons_;
    Node* marker_;
    std::size_t selected_ = 0;
};

} // namespace sudoku
