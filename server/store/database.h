#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sudoku::server {

/// One use of one connection to the database, which is the session's alone for as long as it lives. Values
/// reach SQL only as bound parameters. Failures are thrown.
class Session {
public:
    Session(SQLite::Database& connection, bool writes, std::function<void()> end)
        : connection_(connection), writes_(writes), end_(std::move(end)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { end_(); }

    /// A statement that is ready to be stepped through its rows.
    SQLite::Statement query(const std::string& sql, const auto&... values) {
        SQLite::Statement statement(connection_, sql);
        if constexpr (sizeof...(values) > 0)
            SQLite::bind(statement, values...);
        return statement;
    }

    /// The number of rows changed. Outside a transaction they are on the disk when this returns.
    int change(const std::string& sql, const auto&... values) { return query(sql, values...).exec(); }

    /// Whether it may write; a reader's writes fail.
    bool writes() const { return writes_; }
    std::int64_t lastInsertedId() const { return connection_.getLastInsertRowid(); }
    SQLite::Transaction transaction() {
        return SQLite::Transaction(connection_, SQLite::TransactionBehavior::IMMEDIATE);
    }

private:
    SQLite::Database& connection_;
    bool writes_;
    std::function<void()> end_;
};

/// A lock that lets its waiters in by the order in which they came, so that no writer waits while later
/// ones pass it.
class FirstCome {
public:
    void lock();
    void unlock();

private:
    std::mutex mutex_;
    std::condition_variable turn_;
    std::uint64_t next_ = 0;
    std::uint64_t serving_ = 0;
};

/// The server's SQLite file, "server.db" in its data folder. It is opened, or made, at its first use; after a
/// failure the next use tries again. Opening a file that is already made writes nothing, so a full disk
/// leaves everything it holds readable.
///
/// Writers take turns on one connection, first come first served; readers each have a connection of their
/// own, which the file's write-ahead log lets them use beside the writer; where the disk has no room for the
/// log's index, they take turns with the writers. While it runs the server is the file's only writer: what
/// it keeps in memory about the file counts on that.
class Database {
public:
    Database(std::string folder, bool replaceDamaged);
    ~Database();

    /// The writer's session. It waits for the writers before it, so never hold one through slow work.
    Session open();
    /// A session that only reads, and waits for nobody.
    Session read();

private:
    SQLite::Database& writer();
    std::unique_ptr<SQLite::Database> connect();
    std::unique_ptr<SQLite::Database> openShared(const std::string& path);
    std::unique_ptr<SQLite::Database> connectReader() const;

    std::string folder_;
    bool replaceDamaged_;
    FirstCome writers_;
    std::unique_ptr<SQLite::Database> writer_;
    /// Whether the writer holds the file alone, and readers take turns with it.
    bool isAlone_ = false;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SQLite::Database>> idleReaders_;
};

} // namespace sudoku::server
