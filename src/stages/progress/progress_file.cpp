#include "stages/progress/progress_file.h"

#include "engine/data/files.h"
#include "engine/data/kept_file.h"
#include "engine/data/log.h"

#include <algorithm>
#include <limits>

namespace sudoku {

Plist ProgressFile::load(bool (*isSound)(const Plist&)) {
    KeptFile kept = KeptFile::load(path_, isSound);
    isUnreadable_ = kept.isUnreadable;
    isDamagedFileInTheWay_ = kept.isInTheWay && !isUnreadable_;
    return std::move(kept.content).value_or(Plist());
}

bool ProgressFile::save(const Plist& content) {
    if (isDamagedFileInTheWay_)
        isDamagedFileInTheWay_ = !files::moveAside(path_);
    if (isUnreadable_ || isDamagedFileInTheWay_)
        files::tellUnwritable(path_);
    else if (content.save(path_))
        return true;
    logLine(LogLevel::Error, "progress", "could not write " + path_);
    return false;
}

std::optional<int> ProgressFile::countIn(const Plist& entry) {
    const std::int64_t value = entry.integer().value_or(-1);
    if (value < 0)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace sudoku
