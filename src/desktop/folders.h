#pragma once

#include "engine/data/descriptor.h"

#include <string>

namespace sudoku {

/// The resources that were built or installed with the running program, ending in a slash. Throws StartError.
std::string findResourceFolder();

/// The data folder, checked at start before anything is written there, and kept from a second copy of the
/// game for as long as this lives: two would overwrite each other's progress. The path is resolved once, and
/// a link on the way is followed only where no other account can change it. The folder is made when missing,
/// must be the player's own, and is closed to everybody else. Inside it, a link or another account's entry
/// where the game keeps its own, at any depth, is moved aside to "NAME.foreign", never followed, and the
/// sockets of older versions are removed. While this lives, every file inside is reached through the folder's
/// descriptor (see `files::reachThrough`), so no link and no folder swapped later leads the game elsewhere.
/// Throws StartError.
class DataFolder {
public:
    /// `path` ends in a slash.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Where the folder is, without links, ending in a slash.
    const std::string& path() const { return path_; }
    /// Makes and opens the built-in server's folder, checked as the data folder is, and gives a path that
    /// leads to that very folder for as long as this lives, even should somebody move it or put another in
    /// its place. Throws StartError.
    std::string openServerFolder();

private:
    std::string path_;
    Descriptor folder_;
    Descriptor lock_;
    Descriptor server_{-1};
};

/// Throws StartError when the file is there but the game cannot read it whole, for whatever reason, or it is
/// no plain file. Such a file is not damaged, and starting afresh would set aside a player's progress that
/// only its permissions or a failing disk hide.
void requireReadable(const std::string& path);

} // namespace sudoku
