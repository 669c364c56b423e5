#pragma once

#include <string>
#include <vector>

namespace sudoku {

/// One row of the saved-games list.
struct SdSavedItem {
    enum class State { Normal, Unmarked, Marked };

    static SdSavedItem fromFile(const std::string& path);

    std::string path;
    /// "yyyy-mm-dd hh:mm"
    std::string creationTime;
    /// The same instant as decimal seconds.
    std::string creationInterval;
    /// Whether the row is shown for deletion, and chosen for it.
    State state = State::Normal;
};

/// Puts the oldest game first.
void sortVector(std::vector<SdSavedItem>& items);

} // namespace sudoku
