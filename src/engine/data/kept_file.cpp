/*
 * Guards each kept file by its state: the first load, save or removal looks at the disk, and the
 * state found decides whether writing goes ahead, first needs the damaged file moved aside, or is
 * refused. A failed write leaves its content in unsaved_, which load prefers to the disk until a
 * later write succeeds. The private methods expect the shared lock to be held; it is recursive, as
 * the failure listener is called under it and may ask a keeper again.
 */
#include "engine/data/kept_file.h"

#include "engine/data/files.h"
#include "engine/data/log.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace sudoku {
namespace {

// One lock for all keepers: a save makes up for the others' failures.
std::recursive_mutex keepersMutex;
// Map elements stay in place while others are added, so references from at hold until forgetAll
// destroys the keepers.
std::map<std::string, KeptFile, std::less<>> keepers;

} // namespace

KeptFile& KeptFile::at(const std::string& path, const Check& isSound) {
    const std::scoped_lock lock(keepersMutex);
    const auto found = keepers.find(path);
    if (found == keepers.end())
        return keepers.emplace(path, KeptFile(path, isSound)).first->second;
    // The newest check replaces the earlier one and applies from the next look.
    found->second.isSound_ = isSound;
    return found->second;
}

void KeptFile::forgetAll() {
    const std::scoped_lock lock(keepersMutex);
    keepers.clear();
}

KeptFile::State KeptFile::state() const {
    const std::scoped_lock lock(keepersMutex);
    return state_;
}

bool KeptFile::isInTheWay() const {
    const std::scoped_lock lock(keepersMutex);
    return state_ == State::Untouchable || state_ == State::Damaged;
}

int KeptFile::readError() const {
    const std::scoped_lock lock(keepersMutex);
    return readError_;
}

std::optional<Plist> KeptFile::load() {
    const std::scoped_lock lock(keepersMutex);
    if (state_ == State::Untouchable) {
        tell();
        return std::nullopt;
    }
    if (unsaved_)
        return unsaved_;
    // Reads the disk again even when Sound; for a Damaged file this also retries moving it aside.
    return look();
}

bool KeptFile::save(const Plist& content) {
    const std::scoped_lock lock(keepersMutex);
    if (state_ == State::Unknown)
        look();
    if (state_ == State::Untouchable) {
        tell();
        return false;
    }
    if (!write(content))
        return false;
    // Only after a success, which suggests that the disk takes writes again.
    makeUpFailedSaves(*this);
    return true;
}

bool KeptFile::isSaved() const {
    const std::scoped_lock lock(keepersMutex);
    return !unsaved_;
}

bool KeptFile::remove() {
    const std::scoped_lock lock(keepersMutex);
    // Dropped before anything can fail; otherwise a later save elsewhere would write the removed
    // file back.
    unsaved_.reset();
    if (state_ == State::Unknown)
        look();
    if (state_ == State::Damaged)
        clearDamage();
    if (state_ == State::Untouchable || state_ == State::Damaged) {
        tell();
        return false;
    }
    if (!files::remove(path_) && errno != ENOENT)
        return false;
    state_ = State::Free;
    return true;
}

bool KeptFile::setAside() {
    const std::scoped_lock lock(keepersMutex);
    unsaved_.reset();
    if (state_ == State::Untouchable)
        return false;
    // Set before the move, so that a failed one leaves the state Damaged and the next save tries
    // again.
    state_ = State::Damaged;
    return clearDamage();
}

void KeptFile::forgetUnsaved(const Check& which) {
    const std::scoped_lock lock(keepersMutex);
    if (unsaved_ && which(*unsaved_))
        unsaved_.reset();
}

std::optional<Plist> KeptFile::look() {
    files::ReadProblem problem{};
    const std::optional<std::string> bytes = files::read(path_, problem);
    if (!bytes && problem == files::ReadProblem::Missing) {
        state_ = State::Free;
        return std::nullopt;
    }
    if (!bytes) {
        // A file without permission keeps EACCES here, while a link arrives as NotAFile and gives
        // 0.
        readError_ = problem == files::ReadProblem::Unreadable ? errno : 0;
        logLine(LogLevel::Error, "files",
                "cannot read " + path_ + ": " +
                    (readError_ != 0 ? std::strerror(readError_) : "not a plain file") +
                    "; it stays as it is, and nothing is saved there until the game starts again");
        state_ = State::Untouchable;
        tell();
        return std::nullopt;
    }
    std::optional<Plist> content = Plist::fromXml(*bytes);
    if (content && isSound_(*content)) {
        state_ = State::Sound;
        return content;
    }
    state_ = State::Damaged;
    clearDamage();
    return std::nullopt;
}

void KeptFile::tell() const {
    files::tellUnwritable(path_, readError_);
}

bool KeptFile::clearDamage() {
    logLine(LogLevel::Error, "files", "the file is damaged and is set aside: " + path_);
    if (!files::moveAside(path_))
        return false;
    state_ = State::Free;
    return true;
}

// A damaged file is moved aside before anything takes its place, and while it cannot be, nothing does.
bool KeptFile::write(const Plist& content) {
    if (state_ == State::Damaged && !clearDamage()) {
        unsaved_ = content;
        // Told here because files::write, which reports its own failures, is not reached.
        files::tellUnwritable(path_);
        return false;
    }
    if (!files::write(path_, content.toXml())) {
        unsaved_ = content;
        return false;
    }
    state_ = State::Sound;
    unsaved_.reset();
    return true;
}

void KeptFile::makeUpFailedSaves(const KeptFile& except) {
    for (auto& [path, keeper] : keepers) {
        if (&keeper == &except || !keeper.unsaved_ || keeper.state_ == State::Untouchable)
            continue;
        // A copy, because write resets or reassigns unsaved_ while still using its argument.
        const Plist content = *keeper.unsaved_;
        // Calls write rather than save, so that one made-up save does not start another round.
        keeper.write(content);
    }
}

} // namespace sudoku
