#pragma once

#include "server/actions/allowance.h"
#include "server/options.h"
#include "server/protocol/fields.h"
#include "server/store/credentials.h"
#include "server/store/made_files.h"
#include "server/store/standings.h"

namespace sudoku::server {

struct Context;

/// One kind of work rationed per address, per network, and per one further sender such as an account or a
/// device. The game's own player, whose requests carry no address, draws on nothing.
class Ration {
public:
    Ration(Allowance::Limits limits, Allowance::Share share, Allowance::Share networkShare);

    /// `other` counts with the address's share; empty for none.
    Allowance::Grant take(const Context& context, const Request& request, std::string_view other = "",
                          std::int64_t bytes = 0);
    /// Counts against `sender` within the request's network alone, with the address's share.
    Allowance::Grant takeWithin(const Context& context, const Request& request, std::string_view sender);
    /// Whether the request's address or network has spent its share, counting nothing.
    bool isSpent(const Context& context, const Request& request);
    /// The request's network, as it is counted.
    static std::string networkOf(const Context& context, const Request& request);

private:
    Allowance allowance_;
    Allowance::Share share_;
    Allowance::Share networkShare_;
};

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
    Standings standings;
    // A flood of either, even refused, must not fill the disk or bury what the players wrote.
    Ration feedback;
    Ration posts;
    // Each costs a password's hash, and a flood of either would keep the players' own logins waiting.
    Ration registrations;
    /// Wrong passwords, counted once they have turned out wrong, so that players logging in to their own
    /// accounts from one address all at once are never refused; and each account's guesses from each network,
    /// counted before the hash, so that none in flight pass the limit.
    Ration failedLogins;
    Ration accountGuesses;
};

struct UnknownToken : std::exception {};

/// The account behind the request's "token". Throws UnknownToken when there is none.
AccountId authorize(Session& session, const Fields& fields, std::int64_t now);

/// The pictures that a player can choose from, and -1 for none.
inline constexpr Range headRange{-1, 11};

} // namespace sudoku::server
