#include "desktop/folders.h"

#include "desktop/options.h"
#include "engine/data/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

/// What the game keeps in the data folder under names of its own.
constexpr std::array ownEntries{"server", "RootDirectory", "userdata.plist", "lock"};
/// Where an older version of the game had its server listen. Nothing listens there now.
constexpr std::array oldSockets{"server/server.sock", "server/server.sock.new"};

std::string withoutSlash(const std::string& path) {
    return path.size() > 1 && path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
}

/// The folder that the path leads to, without links, ending in a slash; made first when it is missing.
std::string madeAndResolved(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error) && !files::makeFolders(path))
        throw StartError("cannot write to the data folder " + path);
    const fs::path resolved = fs::canonical(path, error);
    if (error)
        throw StartError(fmt::format("cannot open the data folder {}: {}", path, error.message()));
    return resolved == "/" ? "/" : resolved.string() + '/';
}

Descriptor openOwnFolder(const std::string& path, const std::string& named) {
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status{};
    if (!folder.isOpen() || ::fstat(folder.number(), &status) != 0)
        throw StartError(fmt::format("cannot open the data folder {}: {}", path, std::strerror(errno)));
    if (status.st_uid != ::geteuid())
        throw StartError(withoutSlash(named) + " belongs to another account");
    // A folder with the sticky bit is everybody's, like /tmp, and not ours to close.
    if ((status.st_mode & S_ISVTX) == 0)
        ::fchmod(folder.number(), 0700);
    return folder;
}

bool isThere(int folder, const std::string& name) {
    struct stat status{};
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

/// A link, or an entry of an account other than the player's or root's, at the name of one of the game's own
/// entries was put there by somebody else while the folder was open to them: the game would follow it into
/// their hands. Root's are the player's own, made by a game that ran as root, and stay where they are.
void moveAsideIfForeign(int folder, const std::string& path, const char* name) {
    struct stat status{};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        (!S_ISLNK(status.st_mode) && (status.st_uid == ::geteuid() || status.st_uid == 0)))
        return;
    std::string aside = fmt::format("{}.foreign", name);
    for (int copy = 2; isThere(folder, aside); ++copy)
        aside = fmt::format("{}.foreign{}", name, copy);
    if (::renameat(folder, name, folder, aside.c_str()) != 0)
        throw StartError(fmt::format("cannot move {}{} aside, which is not the game's own: {}", path, name,
                                     std::strerror(errno)));
}

void removeOldSockets(int folder) {
    for (const char* name : oldSockets) {
        struct stat status{};
        if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(status.st_mode))
            ::unlinkat(folder, name, 0);
    }
}

/// Sees to the folder's entries, and takes its lock before it removes what an older copy may still use.
Descriptor prepareEntries(int folder, const std::string& path) {
    for (const char* name : ownEntries)
        moveAsideIfForeign(folder, path, name);
    Descriptor lock(::openat(folder, "lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lock.isOpen())
        throw StartError("cannot write to the data folder " + path);
    if (::flock(lock.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartError("another copy of the game is using " + path);
    removeOldSockets(folder);
    return lock;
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

DataFolder::DataFolder(const std::string& path)
    : path_(madeAndResolved(path)),
      folder_(openOwnFolder(path_, path)),
      lock_(prepareEntries(folder_.number(), path_)) {}

void requireReadable(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.isOpen() && (errno == EACCES || errno == EPERM))
        throw StartError(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
}

} // namespace sudoku
