#pragma once

#include "server/store/database.h"
#include "server/store/turns.h"

#include <functional>
#include <optional>

namespace sudoku::server {

/// Files that are made at their first request and then kept in the database, where no later version of the
/// generator can change them under the players.
class MadeFiles {
public:
    MadeFiles(Database& database, std::stop_token stop) : database_(database), turns_(std::move(stop)) {}

    std::string get(const std::string& name, const std::function<std::string()>& make);
    /// The file, if it was made already.
    std::optional<std::string> find(const std::string& name);

private:
    Database& database_;
    Turns turns_;
};

} // namespace sudoku::server
