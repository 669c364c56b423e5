#pragma once

#include "ui/dialogs/dialog_base.h"
#include "ui/themed.h"

namespace sudoku {

/// What the heads of the trophy room and of a pack share: a picture stretched across the top of the screen,
/// and the parts of a title row. Measures are given for the full design width and shrink with the screen.
class TrophyBanner : public DialogBase2 {
public:
    /// Between an icon of the title row and the screen's edge.
    static constexpr float iconMargin = 84;

    /// The banner reaches `overhang` below its picture.
    explicit TrophyBanner(std::string_view image, float overhang = 0);

    Node* addBackArrow(float y);
    /// From the left edge to `right`.
    void addBackArea(float right, float y, std::function<void()> onTap);
    /// Not yet placed.
    Label* addTitle(std::string_view title, float maxWidth);
};

} // namespace sudoku
