#pragma once

#include "engine/scene/layer.h"

#include <functional>

namespace sudoku {

/// Lets a tester jump ahead: eight rows, each a button that stores the number typed beside it as the games
/// won, the stage reached, a tab's trophies or a nearly finished pack. It writes only what playing writes,
/// and is not translated. It lies along the bottom of the screen.
class DeveloperPanel : public ColorLayer {
public:
    /// Called for each value that was accepted.
    using Report = std::function<void(bool isStored)>;

    explicit DeveloperPanel(Report report);

private:
    void addRow(float bottom, std::string_view title, bool (*store)(int value));

    Report report_;
};

} // namespace sudoku
