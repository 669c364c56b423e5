#pragma once

#include "ui/dialogs/dialog_base.h"

namespace sudoku {

/// Explains how to zoom and move a 16x16 board.
class ZoomHelpLayer : public DialogBase {
public:
    ZoomHelpLayer();

    /// Adds the dialog to the page, unless it has ever been shown before.
    static void showOnce(Node& page);
};

} // namespace sudoku
