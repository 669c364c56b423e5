#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file access that never leaves a half-written file under its real name. Safe on any thread.
namespace sudoku::files {

/// Why a write failed, as far as the player can do something about it.
enum class WriteProblem { DiskFull, NoPermission, Other };

/// Why a read gave none. Only a file that is there but may not or cannot be read (no permission, an input
/// error) is no sign of damage.
enum class ReadProblem { Missing, NotAFile, Unreadable };

/// None unless the path is a plain file that could be read to its end.
std::optional<std::string> read(const std::string& path);
/// The same, and when it gives none, why.
std::optional<std::string> read(const std::string& path, ReadProblem& problem);

/// Writes under a temporary name, syncs, then renames. On any error the old file stays. The file is its
/// owner's alone: progress and logins are nobody else's to read, even where a folder lets others in.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);

bool isFile(const std::string& path);
bool isFolder(const std::string& path);
/// Creates the folder and its missing parents. True when it is a folder afterwards.
bool makeFolders(const std::string& path);
bool remove(const std::string& path);

/// Renames a damaged file to the first free "NAME.damaged", "NAME.damaged2", ... so that a fresh one can
/// take its place without destroying what someone may still rescue. A file set aside is its owner's alone.
/// True when the name is free afterwards.
bool moveAside(const std::string& path);

/// Removes what writes cut short by a crash have left anywhere under the folder.
void removeUnfinishedWrites(const std::string& folder);

/// The folder of the running program, without a trailing slash.
std::string executableFolder();

/// Lets a test fail or interrupt writes: asked with the file's path when its bytes stand under the
/// temporary name; false makes the write fail as on a full disk. Null restores the usual behaviour.
void setWriteGate(std::function<bool(const std::string& path)> gate);

/// Told of every write that fails, on the thread that tried it, and of every file that stays unwritten
/// through `tellUnwritable`. Null tells nobody.
void setFailureListener(std::function<void(const std::string& path, WriteProblem problem)> listener);
/// Tells the listener of a file that the game will not write, as something stands in its way.
void tellUnwritable(const std::string& path);
/// Why the last write that failed on this thread failed.
WriteProblem lastWriteProblem();

} // namespace sudoku::files
