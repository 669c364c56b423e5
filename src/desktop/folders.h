#pragma once

#include "engine/data/descriptor.h"

#include <string>

namespace sudoku {

/// The resources that were built or installed with the running program, ending in a slash. Throws StartError.
std::string findResourceFolder();

/// Makes the data folder, for its owner's eyes only, and keeps a second copy of the game out of it for as
/// long as it lives: two would overwrite each other's progress. Throws StartError.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);

private:
    Descriptor file_;
};

/// Throws StartError when the file is there but the game may not read it. Such a file is not damaged, and
/// starting afresh would set aside a player's progress that only its permissions hide.
void requireReadable(const std::string& path);

} // namespace sudoku
