#pragma once

#include "engine/data/kept_file.h"
#include "engine/data/plist.h"

#include <optional>
#include <string>

namespace sudoku {

/// A property list of best times, read and written through its keeper. One that cannot be understood is
/// never written over: it is moved aside, and while that fails nothing is saved. One that cannot be read is
/// not damaged, and is never written over in that run.
class ProgressFile {
public:
    explicit ProgressFile(std::string path) : path_(std::move(path)) {}

    /// An empty value when the file is missing, cannot be read or `isSound` refuses it.
    Plist load(bool (*isSound)(const Plist&));
    /// A failure leaves the old file, and the next save makes up for it. True when the content is on disk.
    bool save(const Plist& content);
    /// Whether the disk holds what `load` gives: false while a save that failed waits to be made up.
    bool isSaved() const { return keeper().isSaved(); }
    /// Knows whether the file stays as it is in this run.
    const KeptFile& keeper() const { return ownKeeper(); }

    const std::string& path() const { return path_; }

    /// A stored time or index; none for anything but a whole number from 0 up.
    static std::optional<int> countIn(const Plist& entry);

private:
    KeptFile& ownKeeper() const;

    std::string path_;
    bool (*isSound_)(const Plist&) = [](const Plist& content) { return content.isDict(); };
};

} // namespace sudoku
