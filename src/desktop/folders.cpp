#include "desktop/folders.h"

#include "desktop/options.h"
#include "engine/data/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sudoku {
namespace {

int openLockFile(const std::string& folder) {
    const bool isWritable = files::makeFolders(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
    const int descriptor =
        isWritable ? ::open((folder + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (descriptor < 0)
        throw StartError("cannot write to the data folder " + folder);
    return descriptor;
}

// A folder with the sticky bit is everybody's, like /tmp, and not ours to close.
void makePrivate(const std::string& folder) {
    struct stat status{};
    if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & S_ISVTX) == 0)
        ::chmod(folder.c_str(), 0700);
}

} // namespace

std::string findResourceFolder() {
    std::string folder = std::filesystem::path(files::executableFolder()).parent_path() / "share/sudoku/";
    for (const char* part : {"image", "fonts", "localizable", "puzzle"}) {
        if (!files::isFolder(folder + part))
            throw StartError("the game's resources are missing: no " + folder + part);
    }
    return folder;
}

DataFolderLock::DataFolderLock(const std::string& folder) : file_(openLockFile(folder)) {
    makePrivate(folder);
    if (::flock(file_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartError("another copy of the game is using " + folder);
}

void requireReadable(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.isOpen() && (errno == EACCES || errno == EPERM))
        throw StartError(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
}

} // namespace sudoku
