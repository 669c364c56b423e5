#pragma once

#include "engine/data/plist.h"

#include <functional>
#include <optional>
#include <string>

namespace sudoku {

/// A property list that the game keeps for itself and will replace or delete, read so that nothing of the
/// player's goes on a guess. A file that was read and refused is moved aside to "NAME.damaged" before
/// anything takes its place. A file that could not be read, or a folder that stands in its place, is not
/// damaged: it stays where it is, and the player is told. Whatever stays must be neither replaced nor
/// deleted.
struct KeptFile {
    /// None when the file is missing, refused or unreadable.
    std::optional<Plist> content;
    /// Something stays at the path that must be neither replaced nor deleted.
    bool isInTheWay = false;
    /// It could not be read, or is no plain file, and so stays in the way.
    bool isUnreadable = false;

    static KeptFile load(const std::string& path, const std::function<bool(const Plist&)>& isSound);
    /// For a file that was read and refused: moves it aside, and says so. True when the name is free then.
    static bool setAside(const std::string& path);
};

} // namespace sudoku
