#include "server/store/database.h"

#include "engine/data/descriptor.h"
#include "engine/data/files.h"
#include "engine/data/log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

namespace sudoku::server {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another process that has the same file open.
constexpr int busyMilliseconds = 2000;

constexpr int currentVersion = 2;

// The first version's tables, as the server first made them.
constexpr const char* firstTables = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        head INTEGER NOT NULL DEFAULT -1,
        country INTEGER NOT NULL DEFAULT -1,
        gender INTEGER NOT NULL DEFAULT -1,
        age INTEGER NOT NULL DEFAULT -1,
        score INTEGER NOT NULL DEFAULT 0,
        stage INTEGER NOT NULL DEFAULT 0,
        completed TEXT NOT NULL DEFAULT '',
        best_times TEXT NOT NULL DEFAULT '',
        average_times TEXT NOT NULL DEFAULT '',
        easy INTEGER NOT NULL DEFAULT 0,
        normal INTEGER NOT NULL DEFAULT 0,
        hard INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS accounts_by_score ON accounts (score DESC);
    CREATE INDEX IF NOT EXISTS accounts_by_stage ON accounts (stage DESC);
    CREATE INDEX IF NOT EXISTS accounts_by_easy ON accounts (easy DESC);
    CREATE INDEX IF NOT EXISTS accounts_by_normal ON accounts (normal DESC);
    CREATE INDEX IF NOT EXISTS accounts_by_hard ON accounts (hard DESC);

    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS daily_results (
        id INTEGER PRIMARY KEY,
        day INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        seconds INTEGER NOT NULL,
        UNIQUE (day, account));
    CREATE INDEX IF NOT EXISTS daily_results_by_time ON daily_results (day, seconds);

    CREATE TABLE IF NOT EXISTS posts (
        id INTEGER PRIMARY KEY,
        day INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        head INTEGER NOT NULL,
        time INTEGER NOT NULL,
        text TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS posts_by_day ON posts (day);

    CREATE TABLE IF NOT EXISTS feedback (
        id INTEGER PRIMARY KEY,
        device TEXT NOT NULL,
        time INTEGER NOT NULL,
        text TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS made_files (
        name TEXT PRIMARY KEY,
        bytes BLOB NOT NULL);
)";

// Tokens learn when they were last used, so that unused ones expire, and each day of the forum keeps its
// tally, so that listing the days counts nothing.
constexpr const char* secondVersion = R"(
    ALTER TABLE tokens ADD COLUMN used INTEGER NOT NULL DEFAULT 0;
    UPDATE tokens SET used = unixepoch();
    CREATE INDEX tokens_by_account ON tokens (account, used);

    CREATE TABLE forum_days (
        day INTEGER PRIMARY KEY,
        posts INTEGER NOT NULL,
        last_post INTEGER NOT NULL);
    INSERT INTO forum_days (day, posts, last_post) SELECT day, count(*), max(id) FROM posts GROUP BY day;
)";

/// Brings the file up to the current version. A file that is current is only read.
void upgrade(SQLite::Database& connection) {
    const int version = connection.execAndGet("PRAGMA user_version").getInt();
    if (version == currentVersion && connection.execAndGet("PRAGMA journal_mode").getString() == "wal")
        return;
    if (version > currentVersion)
        throw std::runtime_error("the database comes from a later version of the server");
    connection.exec("PRAGMA journal_mode = WAL");
    SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    if (version < 1)
        connection.exec(firstTables);
    if (version < 2)
        connection.exec(secondVersion);
    connection.exec(fmt::format("PRAGMA user_version = {}", currentVersion));
    transaction.commit();
}

// Each connection is used by one session at a time, so SQLite's own lock on it is needless: NOMUTEX.

/// Settings of the connection alone, which write nothing. The log and its index stay when the last
/// connection closes, emptied, so that a server started again on a full disk finds the index it needs and
/// serves what the file holds.
void configure(SQLite::Database& connection) {
    connection.exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA journal_size_limit = 0");
    int persists = 1;
    sqlite3_file_control(connection.getHandle(), "main", SQLITE_FCNTL_PERSIST_WAL, &persists);
}

/// `isAlone` keeps the index of the log in memory, for a disk that has no room for it, and the file is then
/// this connection's alone.
std::unique_ptr<SQLite::Database> openFile(const std::string& path, bool isAlone) {
    auto connection = std::make_unique<SQLite::Database>(
        path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOMUTEX, busyMilliseconds);
    // The mode is set on the file itself: a link that stands there is not followed.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status{};
    if (file.isOpen() && ::fstat(file.number(), &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(file.number(), status.st_mode & 0700);
    // Before anything reads the file, or the index is made on disk.
    if (isAlone)
        connection->exec("PRAGMA locking_mode = EXCLUSIVE");
    configure(*connection);
    upgrade(*connection);
    return connection;
}

/// Whether the index of the log could not be made, as on a full disk or in a folder that may not be written.
bool isWithoutRoomForIndex(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN || code == SQLITE_READONLY;
}

std::string pathIn(const std::string& folder) {
    // Absolute, so that SQLite cannot take a folder named "file:..." for a URI.
    return fs::absolute(folder) / "server.db";
}

bool isDamage(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_NOTADB || error.getErrorCode() == SQLITE_CORRUPT;
}

} // namespace

Query::~Query() {
    if (!statement_)
        return;
    // A failed step is told again by its reset, and it was thrown already. Each use binds all it needs.
    statement_->tryReset();
    if (inUse_)
        *inUse_ = false;
}

Query DatabaseConnection::prepare(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end())
        found = statements_.emplace(sql, std::make_unique<Kept>(SQLite::Statement(*database_, sql))).first;
    Kept& kept = *found->second;
    // The same SQL twice at once in one session is rare: the second gets a statement of its own.
    if (kept.inUse)
        return Query(std::make_unique<SQLite::Statement>(*database_, sql));
    kept.inUse = true;
    return {kept.statement, kept.inUse};
}

void FirstCome::lock() {
    std::unique_lock lock(mutex_);
    if (depth_ > 0 && holder_ == std::this_thread::get_id()) {
        ++depth_;
        return;
    }
    const std::uint64_t ticket = next_++;
    turn_.wait(lock, [&] { return serving_ == ticket; });
    holder_ = std::this_thread::get_id();
    depth_ = 1;
}

void FirstCome::unlock() {
    {
        const std::scoped_lock lock(mutex_);
        if (--depth_ > 0)
            return;
        holder_ = {};
        ++serving_;
    }
    turn_.notify_all();
}

Database::Database(std::string folder, bool replaceDamaged)
    : folder_(std::move(folder)), replaceDamaged_(replaceDamaged) {
    // SQLite counts every allocation under one lock for the whole process, which readers on many threads
    // would queue for; nothing here reads the count. It can be said only before SQLite starts, and a process
    // that has started it already keeps its counting.
    static const bool isSaid = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)isSaid;
}

Database::~Database() = default;

Session Database::open() {
    std::unique_lock turn(writers_);
    DatabaseConnection& connection = writer();
    return {connection, true,
            [turn = std::make_shared<std::unique_lock<FirstCome>>(std::move(turn))] { turn->unlock(); }};
}

Session Database::read() {
    std::unique_ptr<DatabaseConnection> connection;
    {
        const std::scoped_lock lock(readersMutex_);
        if (!idleReaders_.empty()) {
            connection = std::move(idleReaders_.back());
            idleReaders_.pop_back();
        }
    }
    if (!connection) {
        // The writer makes the file, or brings it up to date, before anybody reads it.
        std::unique_lock turn(writers_);
        DatabaseConnection& only = writer();
        if (isAlone_)
            return {only, false, [turn = std::make_shared<std::unique_lock<FirstCome>>(std::move(turn))] {
                        turn->unlock();
                    }};
        turn.unlock();
        connection = std::make_unique<DatabaseConnection>(connectReader());
    }
    DatabaseConnection& used = *connection;
    return {used, false,
            [this, kept = std::make_shared<std::unique_ptr<DatabaseConnection>>(std::move(connection))] {
                const std::scoped_lock lock(readersMutex_);
                idleReaders_.push_back(std::move(*kept));
            }};
}

DatabaseConnection& Database::writer() {
    if (!writer_)
        writer_ = std::make_unique<DatabaseConnection>(connect());
    return *writer_;
}

std::unique_ptr<SQLite::Database> Database::connectReader() const {
    auto connection = std::make_unique<SQLite::Database>(
        pathIn(folder_), SQLite::OPEN_READONLY | SQLITE_OPEN_NOMUTEX, busyMilliseconds);
    configure(*connection);
    return connection;
}

std::unique_ptr<SQLite::Database> Database::connect() {
    if (!files::makeFolders(folder_))
        throw std::runtime_error("the folder cannot be created");
    const std::string path = pathIn(folder_);
    try {
        return openShared(path);
    } catch (const SQLite::Exception& error) {
        if (!replaceDamaged_ || !isDamage(error) || !files::moveAside(path))
            throw;
    }
    logLine(LogLevel::Error, "server", path + " was damaged and has been moved aside");
    return openShared(path);
}

std::unique_ptr<SQLite::Database> Database::openShared(const std::string& path) {
    try {
        return openFile(path, false);
    } catch (const SQLite::Exception& error) {
        if (!isWithoutRoomForIndex(error) || !files::isFile(path))
            throw;
    }
    auto alone = openFile(path, true);
    isAlone_ = true;
    logLine(LogLevel::Error, "server",
            path + " has no room for the index of its log: its readers and writers take turns");
    return alone;
}

} // namespace sudoku::server
