#include "core/library/LibraryDatabase.h"

#include "core/files/FileSystem.h"
#include "core/files/PrivateFolders.h"
#include "core/files/UserFolders.h"
#include "core/library/LibrarySchema.h"

#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

constexpr unsigned kFilePermissions = 0600;

[[noreturn]] void fail(const fs::path& file, std::string reason) {
    throw LibraryError(ErrorId::LibraryFailed, {file.string(), "", std::move(reason)});
}

} // namespace

std::optional<fs::path> libraryFileOf(const char* xdgDataHome, const char* home) {
    const auto data = files::dataHomeOf(xdgDataHome, home);
    if (!data) {
        return std::nullopt;
    }
    return *data / "relinkor" / "library.sqlite";
}

fs::path userLibraryFile() {
    auto file = libraryFileOf(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!file) {
        throw LibraryError(ErrorId::NoLibraryFolder, {});
    }
    return *file;
}

Database::Database(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {}

// Leaves the other object with a null handle, which sqlite3_close_v2 accepts and ignores, so the
// connection is closed once.
Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), file_(std::move(other.file_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
        file_ = std::move(other.file_);
    }
    return *this;
}

Database::~Database() {
    sqlite3_close_v2(db_);
}

Database Database::open(const fs::path& file) {
    if (auto error = file.has_parent_path() ? files::createPrivateFolders(file.parent_path())
                                            : std::error_code()) {
        fail(file.parent_path(), error.message());
    }
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const int opened = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    // Owns the handle before the result is looked at, because SQLite usually returns one even when
    // opening fails, and it must be closed then too.
    Database db(handle, file);
    if (opened != SQLITE_OK) {
        fail(file, handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(opened));
    }
    // SQLite gives its journal files the database's permission bits.
    if (auto error = files::fileSystem().setPermissions(file, kFilePermissions)) {
        fail(file, error.message());
    }
    sqlite3_extended_result_codes(handle, 1);
    // Set before the first SQL, so that the switch to WAL and the migration wait for another
    // program's lock instead of failing at once.
    sqlite3_busy_timeout(handle, static_cast<int>(kBusyTimeout.count()));
    // foreign_keys belongs to the connection, not the file, and has no effect inside a
    // transaction; so it is set at each open, before migrate() starts one.
    db.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
               "PRAGMA foreign_keys = ON;");
    db.migrate();
    return db;
}

Database Database::inMemory() {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(":memory:", &handle);
    Database db(handle, ":memory:");
    if (opened != SQLITE_OK) {
        fail(":memory:", sqlite3_errstr(opened));
    }
    db.execute("PRAGMA foreign_keys = ON;");
    db.migrate();
    return db;
}

// Runs one transaction per version, with the new number written in the same transaction as its
// changes, so an interrupted migration resumes at the last finished step. With kSchemaVersion at
// 3, say, a database at 1 takes the steps 1 to 2 and 2 to 3.
void Database::migrate() {
    const int found = schemaVersion();
    if (found > kSchemaVersion) {
        throw LibraryError(
            ErrorId::LibraryNewer,
            {file_.string(), "", "", {std::to_string(found), std::to_string(kSchemaVersion)}});
    }
    for (int version = found; version < kSchemaVersion; ++version) {
        Transaction step(*this);
        // Asked again now that the transaction holds the write lock; the number read before the
        // loop may be out of date. Skipping leaves the transaction uncommitted, and its destructor
        // ends it.
        if (schemaVersion() != version) {
            // Another program migrated it meanwhile.
            continue;
        }
        execute(migrationFrom(version));
        execute("PRAGMA user_version = " + std::to_string(version + 1));
        step.commit();
    }
}

void Database::require(int code, std::string_view what) const {
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE) {
        return;
    }
    std::string reason = sqlite3_errmsg(db_);
    if (!what.empty()) {
        reason = std::string(what) + ": " + reason;
    }
    fail(file_, std::move(reason));
}

void Database::execute(std::string_view sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        // Copied into a string first, because the message is SQLite's memory and must be freed
        // before fail() throws.
        std::string reason = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        fail(file_, std::move(reason));
    }
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
            {});
    return Statement(*this, statement);
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const {
    return sqlite3_changes(db_);
}

int Database::schemaVersion() {
    auto version = prepare("PRAGMA user_version");
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

// SQLite answers with the single row "ok" when it finds nothing wrong, and otherwise with rows of
// findings; an empty result therefore means the check passed. An error while stepping throws
// instead of becoming a finding.
std::vector<std::string> Database::check(bool thorough) {
    std::vector<std::string> findings;
    auto statement = prepare(thorough ? "PRAGMA integrity_check" : "PRAGMA quick_check");
    while (statement.step()) {
        std::string line = statement.text(0);
        if (line != "ok") {
            findings.push_back(std::move(line));
        }
    }
    return findings;
}

Statement::Statement(const Database& db, sqlite3_stmt* statement)
    : db_(&db), statement_(statement) {}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    db_->require(sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so callers may pass
    // temporaries.
    db_->require(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT),
                 "bind");
    return *this;
}

Statement& Statement::bindBlob(int index, std::string_view bytes) {
    db_->require(sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT),
                 "bind");
    return *this;
}

Statement& Statement::bindNull(int index) {
    db_->require(sqlite3_bind_null(statement_, index), "bind");
    return *this;
}

// True on a row, false at the end; any other result throws in require().
bool Statement::step() {
    const int code = sqlite3_step(statement_);
    db_->require(code, {});
    return (code & 0xff) == SQLITE_ROW;
}

void Statement::run() {
    while (step()) {
    }
}

// The result is ignored because it only repeats the error of the last step, which step() has
// already thrown. Bound values survive a reset until they are bound anew.
void Statement::reset() {
    sqlite3_reset(statement_);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const {
    return bytes(column);
}

// The length comes from SQLite, so zero bytes inside a value are kept. NULL and an empty blob both
// give an empty string; isNull() tells them apart.
std::string Statement::bytes(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data != nullptr
               ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
               : std::string();
}

// IMMEDIATE takes the write lock at the start, so what is read inside cannot be changed by another
// program before the write. SQLite refuses a BEGIN inside a transaction, so these do not nest.
Transaction::Transaction(Database& db) : db_(db) {
    db_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) {
        // Calls SQLite directly because execute() throws, which a destructor must not do.
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    db_.execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    open_ = false;
}

} // namespace relinkor::library
