#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access that never leaves a half-written file under its real name. Safe on any thread.
///
/// Inside the data folder, once `reachThrough` has been given its descriptor, every path is walked from that
/// descriptor one folder at a time, and neither a link nor a folder of another account is followed on the
/// way or at the end. A folder swapped, or a link put in place while the game runs, leads nowhere else: such
/// a path fails as one that cannot be read or written.
namespace sudoku::files {

/// Why a write failed, as far as the player can do something about it.
enum class WriteProblem { DiskFull, NoPermission, Other };

/// What an errno of a failed write means to the player.
WriteProblem problemOf(int error);

/// Why a read gave none. Only a file that is there but may not or cannot be read (no permission, an input
/// error) is no sign of damage.
enum class ReadProblem { Missing, NotAFile, Unreadable };

/// None unless the path is a plain file that could be read to its end.
std::optional<std::string> read(const std::string& path);
/// The same, and when it gives none, why.
std::optional<std::string> read(const std::string& path, ReadProblem& problem);

/// Writes under a temporary name, syncs, renames, and syncs the folder. On any error the old file stays, no
/// temporary file is left and the result is false. The file is its owner's alone: progress and logins are
/// nobody else's to read, even where a folder lets others in.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);

bool isFile(const std::string& path);
bool isFolder(const std::string& path);
/// Creates the folder and its missing parents, each its owner's alone. True when it is a folder afterwards.
bool makeFolders(const std::string& path);
bool remove(const std::string& path);

/// Renames a damaged file to the first free "NAME.damaged", "NAME.damaged2", ... so that a fresh one can
/// take its place without destroying what someone may still rescue. A file set aside is its owner's alone; a
/// link is renamed itself, and what it leads to is left alone. True when the name is free afterwards.
bool moveAside(const std::string& path);

/// One name in a folder.
struct Entry {
    std::string name;
    /// A link never is one.
    bool isFolder = false;
};

/// The names in the folder, without "." and "..", unsorted. Inside the data folder the folder is reached as
/// every file is, so a link or a folder of another account in its place or on the way lists nothing.
std::vector<Entry> list(const std::string& folder);

/// Removes what writes cut short by a crash have left anywhere under the folder. Inside the data folder,
/// only folders that it reaches as every file is are looked into.
void removeUnfinishedWrites(const std::string& folder);

/// The folder of the running program, without a trailing slash.
std::string executableFolder();

/// From now on, every path that begins with `path` (which ends in a slash) is reached through `folder`, an
/// open descriptor of that folder, which must stay open until this is called again. A negative descriptor
/// ends that.
void reachThrough(int folder, const std::string& path);

/// Lets a test fail or interrupt writes: asked with the file's path when its bytes stand under the
/// temporary name; false makes the write fail as on a full disk. Null restores the usual behaviour.
void setWriteGate(std::function<bool(const std::string& path)> gate);

/// The calls that a test may make fail.
enum class Call {
    /// Opening a file to read it.
    Open,
    Read,
    /// Making the temporary file of a write.
    Create,
    /// Renaming the temporary file to the real name.
    Rename,
    /// Syncing the folder after the rename.
    SyncFolder,
};
/// Lets a test make calls fail: asked with the call and the path that it names, it gives the errno that the
/// call fails with, or 0 to let it be made. Null restores the usual behaviour.
void setFaultGate(std::function<int(Call call, const std::string& path)> gate);

/// Told of every write that fails, on the thread that tried it, and of every file that stays unwritten
/// through `tellUnwritable`. Null tells nobody.
void setFailureListener(std::function<void(const std::string& path, WriteProblem problem)> listener);
/// Tells the listener of a file that the game will not write, as something stands in its way.
void tellUnwritable(const std::string& path);
/// The same, with the errno of what stands in its way.
void tellUnwritable(const std::string& path, int error);
/// Why the last write that failed on this thread failed.
WriteProblem lastWriteProblem();

} // namespace sudoku::files
