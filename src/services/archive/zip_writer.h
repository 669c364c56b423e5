#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sudoku {

struct ArchiveEntry {
    /// The path inside the archive, with "/" between folders. A folder's own entry ends in "/".
    std::string name;
    std::string bytes;
};

/// The bytes of a deflated zip archive of the entries, in their order; none when minizip fails. Entries
/// carry a fixed date, so equal input gives equal bytes.
std::optional<std::string> zipInMemory(const std::vector<ArchiveEntry>& entries);

} // namespace sudoku
