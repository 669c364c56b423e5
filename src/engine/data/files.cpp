#include "engine/data/files.h"

#include "engine/data/descriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <vector>

namespace sudoku::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".writing-";

std::mutex gateMutex;
std::function<bool(const std::string&)> writeGate;
std::mutex listenerMutex;
std::function<void(const std::string&, WriteProblem)> failureListener;
thread_local WriteProblem lastProblem = WriteProblem::Other;

bool hasNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

bool gateAllows(const std::string& path) {
    const std::scoped_lock lock(gateMutex);
    if (!writeGate || writeGate(path))
        return true;
    errno = ENOSPC;
    return false;
}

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

bool fail(const std::string& path) {
    const WriteProblem problem = problemOf(errno);
    lastProblem = problem;
    const std::scoped_lock lock(listenerMutex);
    if (failureListener)
        failureListener(path, problem);
    return false;
}

bool writeSynced(const Descriptor& file, std::string_view bytes) {
    if (!file.isOpen())
        return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(file.number()) == 0;
}

void syncFolder(const fs::path& path) {
    const Descriptor folder(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.number());
}

} // namespace

std::optional<std::string> read(const std::string& path) {
    ReadProblem problem{};
    return read(path, problem);
}

std::optional<std::string> read(const std::string& path, ReadProblem& problem) {
    const Descriptor file(hasNul(path) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) {
        problem = hasNul(path) || errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing
                                                                      : ReadProblem::Unreadable;
        return std::nullopt;
    }
    problem = ReadProblem::NotAFile;
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    problem = ReadProblem::Unreadable;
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

bool write(const std::string& path, std::string_view bytes) {
    if (hasNul(path)) {
        errno = EINVAL;
        return fail(path);
    }
    // The temporary name is not built from the real one, which may already be as long as a name can be. It is
    // made afresh, with the owner's mode alone: a file that somebody else had put there could be read by
    // them.
    const fs::path folder = fs::path(path).parent_path();
    std::string temporary = (folder / fmt::format("{}XXXXXX", temporaryPrefix)).string();
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (writeSynced(file, bytes) && gateAllows(path) && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    const int error = errno;
    if (file.isOpen())
        ::unlink(temporary.c_str());
    errno = error;
    return fail(path);
}

bool isFile(const std::string& path) {
    std::error_code error;
    return !hasNul(path) && fs::is_regular_file(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return !hasNul(path) && fs::is_directory(path, error);
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    if (!hasNul(path))
        fs::create_directories(path, error);
    return isFolder(path);
}

bool remove(const std::string& path) {
    return !hasNul(path) && ::unlink(path.c_str()) == 0;
}

bool moveAside(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error))
        return !error;
    std::string aside = path + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged{}", path, copy);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return false;
    // What is set aside may hold a login token or a player's game, and is nobody else's to read.
    if (fs::is_regular_file(aside, error))
        ::chmod(aside.c_str(), 0600);
    return true;
}

void removeUnfinishedWrites(const std::string& folder) {
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.filename().string().starts_with(temporaryPrefix) && !path.has_extension())
            leftovers.push_back(path);
    }
    for (const fs::path& path : leftovers)
        remove(path.string());
}

std::string executableFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().string();
}

void setWriteGate(std::function<bool(const std::string&)> gate) {
    const std::scoped_lock lock(gateMutex);
    writeGate = std::move(gate);
}

void setFailureListener(std::function<void(const std::string&, WriteProblem)> listener) {
    const std::scoped_lock lock(listenerMutex);
    failureListener = std::move(listener);
}

void tellUnwritable(const std::string& path) {
    errno = 0;
    fail(path);
}

WriteProblem lastWriteProblem() {
    return lastProblem;
}

} // namespace sudoku::files
