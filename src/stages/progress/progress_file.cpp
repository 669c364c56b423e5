#include "stages/progress/progress_file.h"

#include "engine/data/files.h"
#include "engine/data/log.h"

#include <algorithm>
#include <limits>

namespace sudoku {

Plist ProgressFile::load(bool (*isSound)(const Plist&)) {
    std::optional<Plist> content = Plist::load(path_);
    isDamagedFileInTheWay_ = !content || !isSound(*content);
    return isDamagedFileInTheWay_ ? Plist() : std::move(*content);
}

void ProgressFile::save(const Plist& content) {
    if (isDamagedFileInTheWay_)
        isDamagedFileInTheWay_ = !files::moveAside(path_);
    if (isDamagedFileInTheWay_ || !content.save(path_))
        logLine(LogLevel::Error, "progress", "could not write " + path_);
}

std::optional<int> ProgressFile::countIn(const Plist& entry) {
    const std::int64_t value = entry.integer().value_or(-1);
    if (value < 0)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace sudoku
