#pragma once

#include <string>

namespace sudoku {
class Json;
}

/// The other app that the server recommends, as last stored.
namespace sudoku::more_app {

/// Among the server's files.
inline constexpr const char* configurationFile = "config/sudoku/android/moreapp.dat";

/// Stores each member that is a text; anything else leaves its key as it was.
void store(const Json& configuration);

bool isOffered();
/// The title of its menu entry, with the description in the player's language where there is one.
std::string menuTitle();
/// The same with the English description.
std::string promotionText();
/// Has the host open it, if there is one.
void open();

} // namespace sudoku::more_app
