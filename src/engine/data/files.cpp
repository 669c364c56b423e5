#include "engine/data/files.h"

#include "engine/data/descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <random>
#include <vector>

namespace sudoku::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".writing-";
constexpr int namesToTry = 100;

std::recursive_mutex gateMutex;
std::function<bool(const std::string&)> writeGate;
std::function<int(Call, const std::string&)> faultGate;
std::mutex listenerMutex;
std::function<void(const std::string&, WriteProblem)> failureListener;
std::mutex rootMutex;
int rootFolder = -1;
std::string rootPath;
thread_local WriteProblem lastProblem = WriteProblem::Other;

bool hasNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

// The gates are asked one at a time, and one may read and write files itself.
bool gateAllows(const std::string& path) {
    const std::scoped_lock lock(gateMutex);
    if (!writeGate || writeGate(path))
        return true;
    errno = ENOSPC;
    return false;
}

/// False, with the errno, when the test fails the call.
bool faultGateAllows(Call call, const std::string& path) {
    const std::scoped_lock lock(gateMutex);
    const int error = faultGate ? faultGate(call, path) : 0;
    if (error != 0)
        errno = error;
    return error == 0;
}

bool fail(const std::string& path) {
    const WriteProblem problem = problemOf(errno);
    lastProblem = problem;
    const std::scoped_lock lock(listenerMutex);
    if (failureListener)
        failureListener(path, problem);
    return false;
}

/// Where the last name of a path is reached from: a folder's descriptor and the name in that folder.
struct Place {
    /// Owned when the folder had to be opened.
    Descriptor opened{-1};
    int folder = -1;
    std::string name;
    /// Inside the data folder, where nothing is followed.
    bool isInside = false;

    /// With O_NOFOLLOW inside the data folder.
    int openFlags() const { return isInside ? O_NOFOLLOW : 0; }
    int statFlags() const { return isInside ? AT_SYMLINK_NOFOLLOW : 0; }
};

/// The folder named inside `folder`, if it is a folder of the player's own and no link.
Descriptor openOwnFolder(int folder, const std::string& name) {
    Descriptor opened(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status{};
    if (!opened.isOpen()) {
        // A link on the way fails as one at the end does, and not as a missing folder.
        if (errno == ENOTDIR && ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(status.st_mode))
            errno = ELOOP;
        return Descriptor(-1);
    }
    if (::fstat(opened.number(), &status) != 0)
        return Descriptor(-1);
    if (status.st_uid != ::geteuid()) {
        errno = EACCES;
        return Descriptor(-1);
    }
    return opened;
}

/// The names of the path below the data folder, when it lies inside it; each is a plain name.
std::optional<std::vector<std::string>> namesInside(const std::string& path, std::string& root) {
    const std::scoped_lock lock(rootMutex);
    if (rootFolder < 0 || !path.starts_with(rootPath))
        return std::nullopt;
    root = rootPath;
    std::vector<std::string> names;
    for (std::size_t start = rootPath.size(); start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

/// A copy of the data folder's descriptor, which stays open while the caller uses it.
Descriptor rootCopy() {
    const std::scoped_lock lock(rootMutex);
    return Descriptor(rootFolder < 0 ? -1 : ::fcntl(rootFolder, F_DUPFD_CLOEXEC, 0));
}

/// The folder that the first `count` names lead to from the data folder's descriptor, each walked to as a
/// folder of the player's own; made first where it is missing when `makes`. Fails with an errno.
Descriptor walk(const std::vector<std::string>& names, std::size_t count, bool makes) {
    Descriptor current = rootCopy();
    for (std::size_t index = 0; index < count && current.isOpen(); ++index) {
        const std::string& name = names[index];
        if (name == "." || name == "..") {
            errno = EINVAL;
            return Descriptor(-1);
        }
        if (makes)
            ::mkdirat(current.number(), name.c_str(), 0700);
        current = openOwnFolder(current.number(), name);
    }
    return current;
}

std::optional<Place> placeInside(const std::vector<std::string>& names) {
    if (names.empty() || names.back() == "." || names.back() == "..") {
        errno = EINVAL;
        return std::nullopt;
    }
    Descriptor folder = walk(names, names.size() - 1, false);
    if (!folder.isOpen())
        return std::nullopt;
    const int number = folder.number();
    return Place{.opened = std::move(folder), .folder = number, .name = names.back(), .isInside = true};
}

std::optional<Place> placeOf(const std::string& path) {
    if (hasNul(path) || path.empty()) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::string root;
    if (std::optional<std::vector<std::string>> names = namesInside(path, root))
        return placeInside(*names);
    std::string_view named = path;
    while (named.size() > 1 && named.ends_with('/'))
        named.remove_suffix(1);
    const fs::path whole(named);
    const fs::path parent = whole.parent_path();
    Place place{.opened = Descriptor(
                    ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
                .name = whole.filename().string()};
    if (!place.opened.isOpen())
        return std::nullopt;
    place.folder = place.opened.number();
    return place;
}

/// The folder itself, open for listing: walked to from the data folder's descriptor when inside it.
Descriptor openFolder(const std::string& path) {
    if (hasNul(path) || path.empty()) {
        errno = EINVAL;
        return Descriptor(-1);
    }
    std::string root;
    if (const std::optional<std::vector<std::string>> names = namesInside(path, root))
        return walk(*names, names->size(), false);
    return Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// What the open folder holds; the descriptor stays the caller's.
std::vector<Entry> entriesOf(const Descriptor& folder) {
    std::vector<Entry> entries;
    if (!folder.isOpen())
        return entries;
    // The stream owns the copy that it is given, and reads from the folder's start.
    const int copy = ::fcntl(folder.number(), F_DUPFD_CLOEXEC, 0);
    DIR* stream = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!stream) {
        if (copy >= 0)
            ::close(copy);
        return entries;
    }
    ::rewinddir(stream);
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status{};
        const bool isFolder = ::fstatat(folder.number(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISDIR(status.st_mode);
        entries.push_back({std::string(name), isFolder});
    }
    ::closedir(stream);
    return entries;
}

/// A name that `write` gave its temporary file: the prefix and letters, with no further dot.
bool isUnfinishedWrite(std::string_view name) {
    return name.starts_with(temporaryPrefix) && name.find('.', 1) == std::string_view::npos;
}

/// Each folder is opened from its parent's descriptor, so that no link or swapped folder on the way leads
/// elsewhere.
void removeUnfinishedWritesIn(const Descriptor& folder) {
    for (const Entry& entry : entriesOf(folder)) {
        if (entry.isFolder)
            removeUnfinishedWritesIn(openOwnFolder(folder.number(), entry.name));
        else if (isUnfinishedWrite(entry.name))
            ::unlinkat(folder.number(), entry.name.c_str(), 0);
    }
}

bool writeSynced(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(file.number()) == 0;
}

/// A fresh temporary file in the place's folder, with the owner's mode alone, and its name.
std::pair<Descriptor, std::string> createTemporary(const Place& place) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < namesToTry; ++attempt) {
        std::string name(temporaryPrefix);
        for (int count = 0; count < 6; ++count)
            name += letters[random() % letters.size()];
        Descriptor file(
            ::openat(place.folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.isOpen() || errno != EEXIST)
            return {std::move(file), std::move(name)};
    }
    return {Descriptor(-1), std::string()};
}

/// A file system that cannot sync a folder says so with EINVAL, and keeps its names some other way.
bool isSynced(int folder) {
    return ::fsync(folder) == 0 || errno == EINVAL;
}

/// Whether anything stands at the name, a link included; none when that cannot be told.
std::optional<bool> isThere(const Place& place, const std::string& name) {
    struct stat status{};
    if (::fstatat(place.folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    return errno == ENOENT ? std::optional(false) : std::nullopt;
}

bool hasKind(const std::string& path, mode_t kind) {
    const std::optional<Place> place = placeOf(path);
    struct stat status{};
    return place && ::fstatat(place->folder, place->name.c_str(), &status, place->statFlags()) == 0 &&
           (status.st_mode & S_IFMT) == kind;
}

ReadProblem problemOfOpening(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return ReadProblem::Missing;
    case ELOOP: return ReadProblem::NotAFile;
    default: return ReadProblem::Unreadable;
    }
}

} // namespace

WriteProblem problemOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return WriteProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return WriteProblem::NoPermission;
    default: return WriteProblem::Other;
    }
}

std::optional<std::string> read(const std::string& path) {
    ReadProblem problem{};
    return read(path, problem);
}

std::optional<std::string> read(const std::string& path, ReadProblem& problem) {
    problem = ReadProblem::Missing;
    if (hasNul(path))
        return std::nullopt;
    const std::optional<Place> place = placeOf(path);
    const Descriptor file(place && faultGateAllows(Call::Open, path)
                              ? ::openat(place->folder, place->name.c_str(),
                                         O_RDONLY | O_CLOEXEC | O_NONBLOCK | place->openFlags())
                              : -1);
    struct stat status{};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) {
        problem = problemOfOpening(errno);
        return std::nullopt;
    }
    problem = ReadProblem::NotAFile;
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    problem = ReadProblem::Unreadable;
    if (!faultGateAllows(Call::Read, path))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(status.st_size);
    char buffer[16384];
    while (const ssize_t count = ::read(file.number(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(buffer, std::max<ssize_t>(count, 0));
    }
    return bytes;
}

// The temporary name is not built from the real one, which may already be as long as a name can be. It is
// made afresh, with the owner's mode alone: a file that somebody else had put there could be read by them.
bool write(const std::string& path, std::string_view bytes) {
    const std::optional<Place> place = placeOf(path);
    if (!place || !faultGateAllows(Call::Create, path))
        return fail(path);
    const auto [file, temporary] = createTemporary(*place);
    if (!file.isOpen())
        return fail(path);
    if (writeSynced(file, bytes) && gateAllows(path) && faultGateAllows(Call::Rename, path) &&
        ::renameat(place->folder, temporary.c_str(), place->folder, place->name.c_str()) == 0)
        // What the folder's sync has not made lasting may be gone after a power cut, as if never written.
        return (faultGateAllows(Call::SyncFolder, path) && isSynced(place->folder)) || fail(path);
    const int error = errno;
    ::unlinkat(place->folder, temporary.c_str(), 0);
    errno = error;
    return fail(path);
}

bool isFile(const std::string& path) {
    return hasKind(path, S_IFREG);
}

bool isFolder(const std::string& path) {
    return hasKind(path, S_IFDIR);
}

bool makeFolders(const std::string& path) {
    if (hasNul(path))
        return false;
    std::string root;
    if (const std::optional<std::vector<std::string>> names = namesInside(path, root)) {
        const Descriptor folder = walk(*names, names->size(), true);
        // Whatever the game makes or uses under its folder is closed to everybody else, as that is.
        return folder.isOpen() && (names->empty() || ::fchmod(folder.number(), 0700) == 0);
    }
    std::error_code error;
    fs::create_directories(path, error);
    return isFolder(path);
}

bool remove(const std::string& path) {
    const std::optional<Place> place = placeOf(path);
    return place && ::unlinkat(place->folder, place->name.c_str(), 0) == 0;
}

bool moveAside(const std::string& path) {
    const std::optional<Place> place = placeOf(path);
    if (!place)
        return errno == ENOENT;
    const std::optional<bool> isTaken = isThere(*place, place->name);
    if (isTaken != true)
        return isTaken.has_value();
    std::string aside = place->name + ".damaged";
    for (int copy = 2;; ++copy) {
        const std::optional<bool> isAsideTaken = isThere(*place, aside);
        if (!isAsideTaken)
            return false;
        if (!*isAsideTaken)
            break;
        aside = fmt::format("{}.damaged{}", place->name, copy);
    }
    if (::renameat(place->folder, place->name.c_str(), place->folder, aside.c_str()) != 0)
        return false;
    // What is set aside may hold a login token or a player's game, and is nobody else's to read. A link is
    // not followed: what it leads to is not the game's.
    const Descriptor file(
        ::openat(place->folder, aside.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status{};
    if (file.isOpen() && ::fstat(file.number(), &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(file.number(), 0600);
    return true;
}

std::vector<Entry> list(const std::string& folder) {
    return entriesOf(openFolder(folder));
}

void removeUnfinishedWrites(const std::string& folder) {
    removeUnfinishedWritesIn(openFolder(folder));
}

std::string executableFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().string();
}

void reachThrough(int folder, const std::string& path) {
    const std::scoped_lock lock(rootMutex);
    rootFolder = folder;
    rootPath = folder < 0 ? std::string() : path;
}

void setWriteGate(std::function<bool(const std::string&)> gate) {
    const std::scoped_lock lock(gateMutex);
    writeGate = std::move(gate);
}

void setFaultGate(std::function<int(Call, const std::string&)> gate) {
    const std::scoped_lock lock(gateMutex);
    faultGate = std::move(gate);
}

void setFailureListener(std::function<void(const std::string&, WriteProblem)> listener) {
    const std::scoped_lock lock(listenerMutex);
    failureListener = std::move(listener);
}

void tellUnwritable(const std::string& path) {
    tellUnwritable(path, 0);
}

void tellUnwritable(const std::string& path, int error) {
    errno = error;
    fail(path);
}

WriteProblem lastWriteProblem() {
    return lastProblem;
}

} // namespace sudoku::files
