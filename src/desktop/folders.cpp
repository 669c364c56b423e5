#include "desktop/folders.h"

#include "desktop/options.h"
#include "engine/data/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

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

constexpr int mostLinks = 40;

/// Whether a link at `link` in the folder may be followed: nobody but root and the player can change it.
/// Others may change what a folder of theirs holds, what one they may write holds, and in a folder whose
/// sticky bit is set, like /tmp, what is theirs.
bool isTrusted(const struct stat& folder, const struct stat& link) {
    const auto isOurs = [](uid_t owner) { return owner == 0 || owner == ::geteuid(); };
    if (!isOurs(folder.st_uid))
        return false;
    const bool othersWrite = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !othersWrite || ((folder.st_mode & S_ISVTX) != 0 && isOurs(link.st_uid));
}

std::vector<std::string> namesOf(const fs::path& path) {
    std::vector<std::string> names;
    for (const fs::path& part : path.relative_path()) {
        if (!part.empty() && part != ".")
            names.push_back(part.string());
    }
    return names;
}

/// The folder that the path leads to, opened, and its path without links, ending in a slash; each missing
/// folder on the way is made. It is resolved once, here, and a link on the way is followed only where no
/// other account can change it: the game then keeps to the descriptor.
Descriptor openResolved(const std::string& given, std::string& resolved) {
    fs::path wanted = fs::absolute(given).lexically_normal();
    for (int links = 0;;) {
        // Only the last folder is opened to be read: those on the way need no more than to be passed.
        Descriptor current(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        fs::path reached = "/";
        const std::vector<std::string> names = namesOf(wanted);
        std::optional<fs::path> next;
        for (std::size_t index = 0; index < names.size() && !next && current.isOpen(); ++index) {
            const std::string& name = names[index];
            struct stat entry{};
            if (::fstatat(current.number(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 &&
                (errno != ENOENT || ::mkdirat(current.number(), name.c_str(), 0700) != 0))
                throw StartError("cannot write to the data folder " + given);
            if (!S_ISLNK(entry.st_mode)) {
                current = Descriptor(
                    ::openat(current.number(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!current.isOpen() && errno == ENOTDIR)
                    throw StartError("cannot write to the data folder " + given);
                reached /= name;
                continue;
            }
            struct stat folder{};
            if (::fstat(current.number(), &folder) != 0 || !isTrusted(folder, entry))
                throw StartError(fmt::format("{} leads through {}, a link that another account may change",
                                             withoutSlash(given), (reached / name).string()));
            std::string target(PATH_MAX, '\0');
            const ssize_t length = ::readlinkat(current.number(), name.c_str(), target.data(), target.size());
            if (length <= 0 || ++links > mostLinks)
                throw StartError(
                    fmt::format("cannot open the data folder {}: {}", given, std::strerror(ELOOP)));
            target.resize(length);
            fs::path rest;
            for (std::size_t after = index + 1; after < names.size(); ++after)
                rest /= names[after];
            next = (reached / target / rest).lexically_normal();
        }
        if (!current.isOpen())
            throw StartError(fmt::format("cannot open the data folder {}: {}", given, std::strerror(errno)));
        if (!next) {
            resolved = reached == "/" ? "/" : reached.string() + '/';
            Descriptor folder(::openat(current.number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!folder.isOpen())
                throw StartError(
                    fmt::format("cannot open the data folder {}: {}", given, std::strerror(errno)));
            return folder;
        }
        wanted = *next;
    }
}

Descriptor openOwnFolder(Descriptor folder, const std::string& named) {
    struct stat status{};
    if (::fstat(folder.number(), &status) != 0)
        throw StartError(fmt::format("cannot open the data folder {}: {}", named, std::strerror(errno)));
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

bool isForeign(const struct stat& status) {
    return S_ISLNK(status.st_mode) || (status.st_uid != ::geteuid() && status.st_uid != 0);
}

/// Renames the entry to the first free "NAME.foreign", "NAME.foreign2", ...
void moveAsideAsForeign(int folder, const std::string& path, const std::string& name) {
    std::string aside = fmt::format("{}.foreign", name);
    for (int copy = 2; isThere(folder, aside); ++copy)
        aside = fmt::format("{}.foreign{}", name, copy);
    if (::renameat(folder, name.c_str(), folder, aside.c_str()) != 0)
        throw StartError(fmt::format("cannot move {}{} aside, which is not the game's own: {}", path, name,
                                     std::strerror(errno)));
}

/// The same for whatever the folder holds, at any depth, that is a link or another account's.
void moveAsideForeignWithin(int folder, const std::string& path) {
    DIR* listing = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!listing)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name.find(".foreign") == std::string::npos)
            names.push_back(name);
    }
    ::closedir(listing);
    for (const std::string& name : names) {
        struct stat status{};
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (isForeign(status)) {
            moveAsideAsForeign(folder, path, name);
        } else if (S_ISDIR(status.st_mode)) {
            const Descriptor inner(
                ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (inner.isOpen())
                moveAsideForeignWithin(inner.number(), path + name + '/');
        }
    }
}

/// A link, or an entry of an account other than the player's or root's, at the name of one of the game's own
/// entries, or anywhere inside them, was put there by somebody else while the folder was open to them: the
/// game would follow it into their hands. Root's are the player's own, made by a game that ran as root, and
/// stay where they are.
void moveAsideIfForeign(int folder, const std::string& path, const char* name) {
    struct stat status{};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (isForeign(status)) {
        moveAsideAsForeign(folder, path, name);
        return;
    }
    if (!S_ISDIR(status.st_mode))
        return;
    const Descriptor inner(::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (inner.isOpen())
        moveAsideForeignWithin(inner.number(), path + name + '/');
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
    : folder_(openOwnFolder(openResolved(path, path_), path)),
      lock_(prepareEntries(folder_.number(), path_)) {
    files::reachThrough(folder_.number(), path_);
}

DataFolder::~DataFolder() {
    files::reachThrough(-1, {});
}

std::string DataFolder::openServerFolder() {
    const char* name = "server";
    if (::mkdirat(folder_.number(), name, 0700) != 0 && errno != EEXIST)
        throw StartError(fmt::format("cannot make {}{}: {}", path_, name, std::strerror(errno)));
    server_ = Descriptor(::openat(folder_.number(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status{};
    if (!server_.isOpen() || ::fstat(server_.number(), &status) != 0)
        throw StartError(fmt::format("cannot open {}{}: {}", path_, name, std::strerror(errno)));
    if (status.st_uid != ::geteuid())
        throw StartError(fmt::format("{}{} belongs to another account", path_, name));
    ::fchmod(server_.number(), 0700);
    // The server names its files by this path, which leads to the very folder opened here, wherever it is
    // now.
    return fmt::format("/proc/self/fd/{}", server_.number());
}

void requireReadable(const std::string& path) {
    files::ReadProblem problem{};
    if (files::read(path, problem) || problem == files::ReadProblem::Missing)
        return;
    const int error = errno;
    throw StartError(
        fmt::format("cannot read {}: {}", path,
                    problem == files::ReadProblem::NotAFile ? "it is no plain file" : std::strerror(error)));
}

} // namespace sudoku
