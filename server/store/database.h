#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <memory>
#include <mutex>
#include <string>

namespace sudoku::server {

/// The sole use of the database for as long as it lives. Values reach SQL only as bound parameters. Failures
/// are thrown.
class Session {
public:
    Session(std::unique_lock<std::mutex> lock, SQLite::Database& connection)
        : lock_(std::move(lock)), connection_(connection) {}

    /// A statement that is ready to be stepped through its rows.
    SQLite::Statement query(const std::string& sql, const auto&... values) {
        SQLite::Statement statement(connection_, sql);
        if constexpr (sizeof...(values) > 0)
            SQLite::bind(statement, values...);
        return statement;
    }

    /// The number of rows changed. Outside a transaction they are on the disk when this returns.
    int change(const std::string& sql, const auto&... values) { return query(sql, values...).exec(); }

    std::int64_t lastInsertedId() const { return connection_.getLastInsertRowid(); }
    SQLite::Transaction transaction() {
        return SQLite::Transaction(connection_, SQLite::TransactionBehavior::IMMEDIATE);
    }

private:
    std::unique_lock<std::mutex> lock_;
    SQLite::Database& connection_;
};

/// The server's SQLite file, "server.db" in its data folder. It is opened, or made, at its first use; after a
/// failure the next use tries again.
class Database {
public:
    Database(std::string folder, bool replaceDamaged);

    /// Waits for the session before it to end, so never hold one through slow work.
    Session open();

private:
    std::unique_ptr<SQLite::Database> connect() const;

    std::string folder_;
    bool replaceDamaged_;
    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> connection_;
};

} // namespace sudoku::server
