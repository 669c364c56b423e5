#include "engine/data/kept_file.h"

#include "engine/data/files.h"
#include "engine/data/log.h"

#include <cerrno>
#include <cstring>

namespace sudoku {

KeptFile KeptFile::load(const std::string& path, const std::function<bool(const Plist&)>& isSound) {
    files::ReadProblem problem{};
    const std::optional<std::string> bytes = files::read(path, problem);
    if (!bytes && problem == files::ReadProblem::Missing)
        return {};
    if (!bytes) {
        const bool isFile = problem == files::ReadProblem::Unreadable;
        logLine(LogLevel::Error, "files",
                "cannot read " + path + ": " + (isFile ? std::strerror(errno) : "not a plain file"));
        files::tellUnwritable(path);
        return {.isInTheWay = true, .isUnreadable = true};
    }
    std::optional<Plist> content = Plist::fromXml(*bytes);
    if (content && isSound(*content))
        return {.content = std::move(content)};
    return {.isInTheWay = !setAside(path)};
}

bool KeptFile::setAside(const std::string& path) {
    logLine(LogLevel::Error, "files", "the file is damaged and is set aside: " + path);
    return files::moveAside(path);
}

} // namespace sudoku
