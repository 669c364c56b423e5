#pragma once

#include "engine/data/plist.h"

#include <functional>
#include <optional>
#include <string>

namespace sudoku {

/// The one keeper of a property list that the game keeps for itself and will replace or delete: the user
/// data, a progress file, the won days, an unfinished game. Every read, write and removal of the file goes
/// through its keeper, which knows what stands there, so that nothing of the player's goes on a guess:
/// - A file that was read and refused is damaged: it is moved aside to "NAME.damaged" before anything takes
///   its place, and while that fails nothing does.
/// - A file that could not be read (no permission, an input error), a link, or anything but a plain file is
///   not damaged. It stays where it is for the rest of the run: it is never written over, moved aside or
///   removed, even should it read again later, and every page that needs it is told.
/// - A save that failed is made up by the next save of any kept file that works, and meanwhile loading the
///   file gives what failed to reach it.
/// A keeper lasts for one run of the game. Safe on any thread.
class KeptFile {
public:
    using Check = std::function<bool(const Plist&)>;

    enum class State {
        /// Not looked at in this run.
        Unknown,
        /// Nothing stands there: it was missing, or set aside.
        Free,
        /// Read, and sound, or written.
        Sound,
        /// Read and refused, and not yet moved aside.
        Damaged,
        /// It could not be read, or is no plain file: it stays as it is.
        Untouchable,
    };

    /// The keeper of the file at the path, which checks what it reads with `isSound`: the same one for the
    /// whole run, which lives until the run ends.
    static KeptFile& at(const std::string& path, const Check& isSound);
    /// A new run begins: every keeper forgets what it knew.
    static void forgetAll();

    const std::string& path() const { return path_; }
    State state() const;
    /// Whether something stands there that must be neither replaced nor removed: a file that stays, or a
    /// damaged one that could not be moved aside yet.
    bool isInTheWay() const;
    /// Why a file that stays could not be read; 0 when it is a link or no plain file, or it was read.
    int readError() const;

    /// The sound content, or what the last failed save meant to write; none when the file is missing,
    /// refused or stays.
    std::optional<Plist> load();
    /// Writes the file whole. False when it failed or must not be written, which is told.
    bool save(const Plist& content);
    /// Whether every save of this run reached the disk: false while one that failed is still to be made up,
    /// when what `load` gives is not what the disk holds.
    bool isSaved() const;
    /// Removes the file. True when nothing is left there.
    bool remove();
    /// For a file whose content was read but then refused by its reader: moves it aside, and says so. True
    /// when the name is free then.
    bool setAside();
    /// Drops what a failed save meant to write, if `which` says it is what must not reach the file any more.
    void forgetUnsaved(const Check& which);

private:
    KeptFile(std::string path, Check isSound) : path_(std::move(path)), isSound_(std::move(isSound)) {}

    std::optional<Plist> look();
    void tell() const;
    bool clearDamage();
    bool write(const Plist& content);
    static void makeUpFailedSaves(const KeptFile& except);

    std::string path_;
    Check isSound_;
    State state_ = State::Unknown;
    /// What the last save that failed meant to write.
    std::optional<Plist> unsaved_;
    /// Why a file that stays could not be read; 0 for a link or something else that is no plain file.
    int readError_ = 0;
};

} // namespace sudoku
