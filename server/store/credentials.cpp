/*
 * Hashes passwords slowly with Argon2id and manages login tokens, of which the database sees only
 * a fast hash. issueToken stores the hash of a new random token and hands the token itself to the
 * caller, and accountOfToken hashes what a client sends and looks that up.
 */
#include "server/store/credentials.h"

#include <sodium.h>

#include <array>

namespace sudoku::server {
namespace {

using Bits256 = std::array<unsigned char, 32>;

void startSodium() {
    // Initialised once even when several threads arrive together. sodium_init() returns 1 if the
    // library was started before, hence the comparison with 0.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium does not start");
}

std::string hexOf(const Bits256& bytes) {
    // Two digits for each byte and one place for the closing null: 65 characters for 32 bytes.
    std::array<char, 2 * sizeof(Bits256) + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

/// A fast hash without salt will do: a token is too random to be guessed.
std::string hashOfToken(const std::string& token) {
    startSodium();
    Bits256 hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return hexOf(hash);
}

} // namespace

// Asked before a hash begins; one that is already running goes on to its end.
void PasswordHasher::checkNotStopping() const {
    if (stop_.stop_requested())
        throw Stopping();
}

std::string PasswordHasher::hash(const std::string& password) {
    startSodium();
    checkNotStopping();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), cost_.passes, cost_.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("a password could not be hashed");
    return hash.data();
}

bool PasswordHasher::matches(const std::string& password, const std::string& hash) {
    startSodium();
    checkNotStopping();
    // Salt and cost are read from the stored hash, not from cost_, so older hashes still match
    // after the cost is changed.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string issueToken(Session& session, AccountId account, std::int64_t now) {
    startSodium();
    Bits256 random{};
    randombytes_buf(random.data(), random.size());
    std::string token = hexOf(random);
    session.change("INSERT INTO tokens (hash, account, used) VALUES (?, ?, ?)", hashOfToken(token), account,
                   now);
    // Runs after the insert, so the new token counts among the kept ones.
    session.change("DELETE FROM tokens WHERE account = ?1 AND hash NOT IN "
                   "(SELECT hash FROM tokens WHERE account = ?1 ORDER BY used DESC, hash LIMIT ?2)",
                   account, static_cast<int>(tokensPerAccount));
    return token;
}

std::optional<AccountId> accountOfToken(Session& session, const std::string& token, std::int64_t now) {
    const std::string hash = hashOfToken(token);
    auto row = session.query("SELECT account, used FROM tokens WHERE hash = ?", hash);
    if (!row.executeStep())
        return std::nullopt;
    const std::int64_t used = row.getColumn(1).getInt64();
    // A token last used 10 hours ago passes without a write, one of 30 hours ago is renewed by a
    // writing session, and one of 181 days ago is refused, though its row stays.
    if (now - used > tokenLifetimeSeconds)
        return std::nullopt;
    // Renewed at most once a day, and only where the session writes anyway: a read changes nothing.
    if (session.writes() && now - used > tokenRenewalSeconds)
        session.change("UPDATE tokens SET used = ? WHERE hash = ?", now, hash);
    return row.getColumn(0).getInt64();
}

} // namespace sudoku::server
