#pragma once
// The library's database: one SQLite file, opened through SQLite's own
// C API (SQLite reads and writes the file itself, as its journal requires;
// every other file call of the library goes through the file layer). WAL
// journal, so a window reads while a scan writes, and a busy timeout, so a
// reader waits for a writer's commit instead of failing.

#include "core/errors/Error.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace relinkor::library {

/// How long a statement waits for another connection's write to end.
inline constexpr std::chrono::milliseconds kBusyTimeout{10000};

/// Where the library is kept: $XDG_DATA_HOME/relinkor/library.sqlite, or
/// ~/.local/share/relinkor/library.sqlite when XDG_DATA_HOME is unset or not
/// absolute; nothing when neither names a folder.
std::optional<std::filesystem::path> libraryFileOf(const char* xdgDataHome, const char* home);

/// The library of the user running the program (NoLibraryFolder when none).
std::filesystem::path userLibraryFile();

/// A failure of the database itself: ErrorId::LibraryFailed with the file
/// and SQLite's message, or LibraryNewer for a schema this program does not
/// know.
class LibraryError : public Error {
public:
    using Error::Error;
};

class Statement;

class Database {
public:
    /// Opens `file`, making its folder (0700) and the file (0600) when they
    /// are missing, and brings its schema up to kSchemaVersion. Throws
    /// LibraryError; a database of a newer schema is refused (LibraryNewer)
    /// and left as it is.
    static Database open(const std::filesystem::path& file);
    /// A database in memory, with the schema: for tests.
    static Database inMemory();

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    const std::filesystem::path& file() const { return file_; }

    /// Runs one or more statements that return no rows.
    void execute(std::string_view sql);
    Statement prepare(std::string_view sql);
    /// The rowid of the last row inserted on this connection.
    std::int64_t lastInsertId() const;
    /// Rows changed by the last statement.
    int changes() const;
    /// `PRAGMA user_version`.
    int schemaVersion();
    /// `PRAGMA quick_check` (`integrity_check` when `thorough`): empty when
    /// the database is sound, else SQLite's findings.
    std::vector<std::string> check(bool thorough = false);

    sqlite3* handle() const { return db_; }

    /// Throws LibraryError for a SQLite result code other than OK, ROW, DONE.
    void require(int code, std::string_view what) const;

private:
    Database(sqlite3* db, std::filesystem::path file);
    void migrate();

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
};

/// One prepared statement. Parameters count from 1, columns from 0.
class Statement {
public:
    Statement(const Database& db, sqlite3_stmt* statement);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view text);
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bindNull(int index);

    /// Steps once: true while a row is there to read.
    bool step();
    /// Steps to the end (a statement that returns no rows).
    void run();
    /// Ready to run again, its parameters kept.
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    /// A column's bytes (BLOB or TEXT).
    std::string bytes(int column) const;

private:
    const Database* db_;
    sqlite3_stmt* statement_;
};

/// BEGIN IMMEDIATE ... COMMIT; rolled back when left without commit().
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    Database& db_;
    bool open_ = true;
};

} // namespace relinkor::library
