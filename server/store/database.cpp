#include "server/store/database.h"

#include "engine/data/descriptor.h"
#include "engine/data/files.h"
#include "engine/data/log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

namespace sudoku::server {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another process that has the same file open.
constexpr int busyMilliseconds = 2000;

// Setting the version is a write even when all tables exist, so a read-only file shows at once.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    BEGIN IMMEDIATE;
    PRAGMA user_version = 1;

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
    COMMIT;
)";

std::unique_ptr<SQLite::Database> openFile(const std::string& path) {
    auto connection = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                         busyMilliseconds);
    // The mode is set on the file itself: a link that stands there is not followed.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status{};
    if (file.isOpen() && ::fstat(file.number(), &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(file.number(), status.st_mode & 0700);
    connection->exec(schema);
    return connection;
}

bool isDamage(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_NOTADB || error.getErrorCode() == SQLITE_CORRUPT;
}

} // namespace

Database::Database(std::string folder, bool replaceDamaged)
    : folder_(std::move(folder)), replaceDamaged_(replaceDamaged) {}

Session Database::open() {
    std::unique_lock lock(mutex_);
    if (!connection_)
        connection_ = connect();
    return {std::move(lock), *connection_};
}

std::unique_ptr<SQLite::Database> Database::connect() const {
    if (!files::makeFolders(folder_))
        throw std::runtime_error("the folder cannot be created");
    // Absolute, so that SQLite cannot take a folder named "file:..." for a URI.
    const std::string path = fs::absolute(folder_) / "server.db";
    try {
        return openFile(path);
    } catch (const SQLite::Exception& error) {
        if (!replaceDamaged_ || !isDamage(error) || !files::moveAside(path))
            throw;
    }
    logLine(LogLevel::Error, "server", path + " was damaged and has been moved aside");
    return openFile(path);
}

} // namespace sudoku::server
