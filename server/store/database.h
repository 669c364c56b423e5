#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sudoku::server {

/// A prepared statement, stepped through its rows or run; when it goes, it is reset for its next use, so
/// that no finished read keeps the file's old state in view.
class Query {
public:
    Query(SQLite::Statement& kept, bool& inUse) : statement_(&kept), inUse_(&inUse) {}
    explicit Query(std::unique_ptr<SQLite::Statement> own) : own_(std::move(own)), statement_(own_.get()) {}
    Query(Query&& other) noexcept
        : own_(std::move(other.own_)),
          statement_(std::exchange(other.statement_, nullptr)),
          inUse_(std::exchange(other.inUse_, nullptr)) {}
    Query& operator=(Query&&) = delete;
    ~Query();

    bool executeStep() { return statement_->executeStep(); }
    int exec() { return statement_->exec(); }
    SQLite::Column getColumn(int index) const { return statement_->getColumn(index); }
    SQLite::Column getColumn(const char* name) const { return statement_->getColumn(name); }
    void bind(int index, const auto& value) { statement_->bind(index, value); }
    SQLite::Statement& statement() { return *statement_; }

private:
    std::unique_ptr<SQLite::Statement> own_;
    SQLite::Statement* statement_;
    bool* inUse_ = nullptr;
};

/// A connection and the statements prepared on it, which are kept for whoever asks for the same again: the
/// server's SQL is a small fixed set, and preparing it anew would cost more than most reads.
class DatabaseConnection {
public:
    explicit DatabaseConnection(std::unique_ptr<SQLite::Database> database)
        : database_(std::move(database)) {}

    SQLite::Database& database() { return *database_; }
    Query prepare(const std::string& sql);

private:
    struct Kept {
        SQLite::Statement statement;
        bool inUse = false;
    };

    std::unique_ptr<SQLite::Database> database_;
    // After the database, so that they are finalized before it closes.
    std::map<std::string, std::unique_ptr<Kept>, std::less<>> statements_;
};

/// One use of one connection to the database, which is the session's alone for as long as it lives. Values
/// reach SQL only as bound parameters. Failures are thrown.
class Session {
public:
    Session(DatabaseConnection& connection, bool writes, std::function<void()> end)
        : connection_(connection), writes_(writes), end_(std::move(end)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { end_(); }

    /// A statement that is ready to be stepped through its rows.
    Query query(const std::string& sql, const auto&... values) {
        Query query = connection_.prepare(sql);
        if constexpr (sizeof...(values) > 0)
            SQLite::bind(query.statement(), values...);
        return query;
    }

    /// The number of rows changed. Outside a transaction they are on the disk when this returns.
    int change(const std::string& sql, const auto&... values) { return query(sql, values...).exec(); }

    /// Whether it may write; a reader's writes fail.
    bool writes() const { return writes_; }
    std::int64_t lastInsertedId() const { return connection_.database().getLastInsertRowid(); }
    SQLite::Transaction transaction() {
        return SQLite::Transaction(connection_.database(), SQLite::TransactionBehavior::IMMEDIATE);
    }

private:
    DatabaseConnection& connection_;
    bool writes_;
    std::function<void()> end_;
};

/// A lock that lets its waiters in by the order in which they came, so that no writer waits while later
/// ones pass it. The thread that holds it may take it again, as a reader does who keeps a ranking while the
/// file is the writer's alone.
class FirstCome {
public:
    void lock();
    void unlock();

private:
    std::mutex mutex_;
    std::condition_variable turn_;
    std::uint64_t next_ = 0;
    std::uint64_t serving_ = 0;
    std::thread::id holder_;
    int depth_ = 0;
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
    DatabaseConnection& writer();
    std::unique_ptr<SQLite::Database> connect();
    std::unique_ptr<SQLite::Database> openShared(const std::string& path);
    std::unique_ptr<SQLite::Database> connectReader() const;

    std::string folder_;
    bool replaceDamaged_;
    FirstCome writers_;
    std::unique_ptr<DatabaseConnection> writer_;
    /// Whether the writer holds the file alone, and readers take turns with it.
    bool isAlone_ = false;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<DatabaseConnection>> idleReaders_;
};

} // namespace sudoku::server
