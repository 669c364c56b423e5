#pragma once

#include "services/levels.h"
#include "ui/themed.h"

namespace sudoku {

/// One level's games completed, best time and average time, under the level's name and a reset button.
class StatisticsCard : public Layer {
public:
    static constexpr float cardHeight = 670;

    StatisticsCard(GameLevelType level, std::function<void()> onReset);

    /// Shows the statistics as they stand now.
    void refresh();

private:
    void addBadge(const Node* resetButton);
    /// Lines count from 1 at the bottom. Gives the label of the value.
    Label* addLine(int line, std::string_view captionKey);

    GameLevelType level_;
    Node* paper_;
    Label* completed_;
    Label* bestTime_;
    Label* averageTime_;
};

} // namespace sudoku
