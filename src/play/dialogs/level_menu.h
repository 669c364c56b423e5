#pragma once

#include "services/levels.h"
#include "ui/dialogs/menu_layer.h"

namespace sudoku {

/// The entries of a menu for a new game: the recommended app, if there is one, then the nine levels.
std::vector<SdMenuItem> levelMenuItems(const std::function<void(GameLevelType)>& onChosen);

/// Slides a menu up from the page's bottom edge. The delegate may be null.
void showBottomSheet(Node& page, std::vector<SdMenuItem> items, MenuLayerDelegate* delegate);

} // namespace sudoku
