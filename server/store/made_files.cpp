#include "server/store/made_files.h"

namespace sudoku::server {

std::string MadeFiles::get(const std::string& name, const std::function<std::string()>& make) {
    if (auto kept = find(name))
        return std::move(*kept);
    const auto turn = turns_.take();
    if (auto madeMeanwhile = find(name))
        return std::move(*madeMeanwhile);
    std::string bytes = make();
    database_.open().change("INSERT OR IGNORE INTO made_files (name, bytes) VALUES (?, CAST(? AS BLOB))",
                            name, bytes);
    return bytes;
}

std::optional<std::string> MadeFiles::find(const std::string& name) {
    Session session = database_.open();
    auto row = session.query("SELECT bytes FROM made_files WHERE name = ?", name);
    if (!row.executeStep())
        return std::nullopt;
    return row.getColumn(0).getString();
}

} // namespace sudoku::server
