#pragma once

#include "server/actions/allowance.h"
#include "server/options.h"
#include "server/protocol/fields.h"
#include "server/store/credentials.h"
#include "server/store/made_files.h"

namespace sudoku::server {

/// What the actions share. All of it may be used from several threads at a time.
struct Context {
    Context(Options chosen, std::stop_token stopToken);

    std::int64_t now() const;
    Day today() const;

    const Options options;
    const std::stop_token stop;
    Database database;
    PasswordHasher passwords;
    MadeFiles madeFiles;
    // A flood of either, even refused, must not fill the disk or bury what the players wrote.
    Allowance feedback;
    Allowance posts;
    // Each costs a password's hash, and a flood of either would keep the players' own logins waiting.
    Allowance registrations;
    /// Counted by address and by account, so that nobody tries one password after another.
    Allowance failedLogins;
};

struct UnknownToken : std::exception {};

/// The account behind the request's "token". Throws UnknownToken when there is none.
AccountId authorize(Session& session, const Fields& fields);

/// The pictures that a player can choose from, and -1 for none.
inline constexpr Range headRange{-1, 11};

} // namespace sudoku::server
