#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace sudoku {

class Runtime;

/// A text or picture that a frame draws, with its box in the visible area's units.
struct Shown {
    /// The text, or the picture's path.
    std::string content;
    Rect frame;
    /// The part of the frame that is not clipped away.
    Rect visiblePart;
    Color color;
};

/// What a frame draws, in drawing order. That includes what a dialog or a mask lies over.
struct Screen {
    std::vector<Shown> texts;
    std::vector<Shown> pictures;
    std::vector<Shown> fills;

    static Screen of(Runtime& runtime);

    /// The topmost text that is exactly this one.
    std::optional<Shown> findText(std::string_view text) const;
    /// The topmost picture of this file name, in any theme's folder.
    std::optional<Shown> findPicture(std::string_view name) const;
    /// Of the topmost text whose box holds the point; clear without one.
    Color colorOfTextAt(Point location) const;
    /// All the texts on one line, for a failure message.
    std::string describe() const;
};

} // namespace sudoku
