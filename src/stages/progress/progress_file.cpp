/*
 * Reads and writes one property list through the KeptFile for its path, and turns the list's
 * entries into counts.
 */
#include "stages/progress/progress_file.h"

#include "engine/data/kept_file.h"
#include "engine/data/log.h"

#include <algorithm>
#include <limits>

namespace sudoku {

Plist ProgressFile::load(bool (*isSound)(const Plist&)) {
    // Kept because each later lookup of the keeper, as from save or isSaved, hands over the same
    // check.
    isSound_ = isSound;
    return ownKeeper().load().value_or(Plist());
}

bool ProgressFile::save(const Plist& content) {
    if (ownKeeper().save(content))
        return true;
    logLine(LogLevel::Error, "progress", "could not write " + path_);
    return false;
}

KeptFile& ProgressFile::ownKeeper() const {
    return KeptFile::at(path_, isSound_);
}

std::optional<int> ProgressFile::countIn(const Plist& entry) {
    // The -1 for an entry without a whole number falls out with the negatives; 3000000000 is cut
    // to the largest int, 2147483647.
    const std::int64_t value = entry.integer().value_or(-1);
    if (value < 0)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace sudoku
