#pragma once

#include "server/store/database.h"
#include "server/store/turns.h"

#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace sudoku::server {

/// Files that are made at their first request and then kept in the database, where no later version of the
/// generator can change them under the players.
class MadeFiles {
public:
    MadeFiles(Database& database, std::stop_token stop) : database_(database), turns_(std::move(stop)) {}

    std::string get(const std::string& name, const std::function<std::string()>& make);
    /// The file, if it was made already.
    std::optional<std::string> find(const std::string& name);
    /// Whether the file is known to be kept already, so that asking for it costs no more than a read. Called
    /// on any thread; it never waits for the database.
    bool isKept(const std::string& name) const;

private:
    void remember(const std::string& name);

    Database& database_;
    Turns turns_;
    /// The names of the files found or made: a few hundred at most, since only those of packs and days are.
    mutable std::mutex keptMutex_;
    std::set<std::string> kept_;
};

} // namespace sudoku::server
