#pragma once

#include "engine/data/descriptor.h"

#include <string>

namespace sudoku {

/// The resources that were built or installed with the running program, ending in a slash. Throws StartError.
std::string findResourceFolder();

/// The data folder, checked at start before anything is written there, and kept from a second copy of the
/// game for as long as this lives: two would overwrite each other's progress. The folder is made when
/// missing, must be the player's own, and is closed to everybody else. Inside it, a link or another account's
/// entry where the game keeps its own is moved aside to "NAME.foreign", never followed, and the sockets of
/// older versions are removed. Throws StartError.
class DataFolder {
public:
    /// `path` ends in a slash.
    explicit DataFolder(const std::string& path);

    /// Where the folder is, without links, ending in a slash. The game keeps to it, so a link on the way
    /// there that is changed later leads it nowhere else.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    Descriptor folder_;
    Descriptor lock_;
};

/// Throws StartError when the file is there but the game may not read it. Such a file is not damaged, and
/// starting afresh would set aside a player's progress that only its permissions hide.
void requireReadable(const std::string& path);

} // namespace sudoku
