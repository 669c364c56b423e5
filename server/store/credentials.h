#pragma once

#include "server/options.h"
#include "server/store/database.h"
#include "server/store/turns.h"

#include <optional>

namespace sudoku::server {

using AccountId = std::int64_t;

/// Argon2id hashes. Each takes a few megabytes while it runs, so the server gives them a few workers of their
/// own, and so many hashes run at once as it has workers for them.
class PasswordHasher {
public:
    PasswordHasher(HashCost cost, std::stop_token stop) : cost_(cost), stop_(std::move(stop)) {}

    /// The hash carries its own salt and cost.
    std::string hash(const std::string& password);
    bool matches(const std::string& password, const std::string& hash);

private:
    void checkNotStopping() const;

    HashCost cost_;
    std::stop_token stop_;
};

/// Devices whose tokens an account keeps: a login past these ends the one used longest ago.
inline constexpr std::size_t tokensPerAccount = 8;
/// A token that no write has used for so long expires.
inline constexpr std::int64_t tokenLifetimeSeconds = std::int64_t{180} * 24 * 3600;
inline constexpr std::int64_t tokenRenewalSeconds = 24 * 3600;

/// A further token for the account, as used at `now`; its newest others stay valid. Only the token's hash is
/// stored.
std::string issueToken(Session& session, AccountId account, std::int64_t now);
/// The account of a token that has not expired. A session that writes marks the token used.
std::optional<AccountId> accountOfToken(Session& session, const std::string& token, std::int64_t now);

} // namespace sudoku::server
