/*
 * Hands out named byte strings from the database and makes each at its first request. The first
 * lookup takes no turn; on a miss the caller takes one, looks again, and only then makes and
 * stores the bytes.
 */
#include "server/store/made_files.h"

namespace sudoku::server {

std::string MadeFiles::get(const std::string& name, const std::function<std::string()>& make) {
    if (auto kept = find(name))
        return std::move(*kept);
    // A shared server makes files on one worker of their own, so only the game's own requests ever wait here.
    const auto turn = turns_.take();
    // Whoever had the turn before may have stored this very name.
    if (auto madeMeanwhile = find(name))
        return std::move(*madeMeanwhile);
    std::string bytes = make();
    // No session is open while `make` runs, so slow work holds up no other writer.
    database_.open().change("INSERT OR IGNORE INTO made_files (name, bytes) VALUES (?, CAST(? AS BLOB))",
                            name, bytes);
    remember(name);
    return bytes;
}

bool MadeFiles::isKept(const std::string& name) const {
    const std::scoped_lock lock(keptMutex_);
    return kept_.contains(name);
}

void MadeFiles::remember(const std::string& name) {
    const std::scoped_lock lock(keptMutex_);
    kept_.insert(name);
}

std::optional<std::string> MadeFiles::find(const std::string& name) {
    Session session = database_.open();
    auto row = session.query("SELECT bytes FROM made_files WHERE name = ?", name);
    if (!row.executeStep())
        return std::nullopt;
    std::string bytes = row.getColumn(0).getString();
    remember(name);
    return bytes;
}

} // namespace sudoku::server
