#include "SqliteDatabase.h"

#include <mutex>
#include <sqlite3.h>
#include <utility>

namespace {

// SQLite gives each connection's page cache a first block of 20 pages at its first read, and
// frees it only when the connection closes: "PRAGMA shrink_memory" cannot return it, so the
// record kept open for the whole run would hold ~90 kB it uses only while it writes. Without that
// block every page is its own allocation, which shrink_memory does free. The setting is the
// library's, made before its first use in this process (later it is refused, harmlessly).
void configureOnce() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); });
}

} // namespace

SqliteDatabase::~SqliteDatabase() {
    close();
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr))
    , error_(std::move(other.error_)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

int SqliteDatabase::open(const QString& path, Mode mode) {
    configureOnce();
    close();
    const int flags = (mode == Mode::readOnly ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &handle_, flags, nullptr);
    if (code != SQLITE_OK) {
        noteFailure(code);
        close();
    }
    return code;
}

void SqliteDatabase::close() {
    if (handle_ != nullptr) {
        // Statements are finalised by their owners first; v2 defers the close otherwise.
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
}

int SqliteDatabase::noteFailure(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        const char* message = handle_ != nullptr ? sqlite3_errmsg(handle_) : sqlite3_errstr(code);
        error_ = QString::fromUtf8(message);
    }
    return code;
}

int SqliteDatabase::execute(const char* sql) {
    if (handle_ == nullptr) {
        return SQLITE_MISUSE;
    }
    return noteFailure(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr));
}

std::optional<QString> SqliteDatabase::text(const char* sql) {
    SqliteStatement statement = prepare(sql);
    if (statement.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return statement.text(0);
}

std::optional<qint64> SqliteDatabase::integer(const char* sql) {
    SqliteStatement statement = prepare(sql);
    if (statement.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return statement.integer(0);
}

SqliteStatement SqliteDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = handle_ != nullptr ? sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr)
                                        : SQLITE_MISUSE;
    noteFailure(code);
    return SqliteStatement(*this, statement, code);
}

qint64 SqliteDatabase::lastInsertRowId() const {
    return handle_ != nullptr ? sqlite3_last_insert_rowid(handle_) : 0;
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    if (handle_ != nullptr) {
        sqlite3_busy_timeout(handle_, milliseconds);
    }
}

SqliteStatement::SqliteStatement(SqliteDatabase& database, sqlite3_stmt* statement, int prepareCode)
    : database_(&database)
    , statement_(statement)
    , prepareCode_(prepareCode) {}

SqliteStatement::~SqliteStatement() {
    if (statement_ != nullptr) {
        sqlite3_finalize(statement_);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(other.database_)
    , statement_(std::exchange(other.statement_, nullptr))
    , prepareCode_(other.prepareCode_) {}

void SqliteStatement::bind(int index, std::optional<qint64> value) {
    if (statement_ == nullptr) {
        return;
    }
    if (value) {
        sqlite3_bind_int64(statement_, index, *value);
    } else {
        sqlite3_bind_null(statement_, index);
    }
}

void SqliteStatement::bind(int index, const QString& value) {
    if (statement_ != nullptr) {
        const QByteArray bytes = value.toUtf8();
        sqlite3_bind_text(statement_, index, bytes.constData(), int(bytes.size()),
                          SQLITE_TRANSIENT);
    }
}

int SqliteStatement::step() {
    if (statement_ == nullptr) {
        return prepareCode_ != SQLITE_OK ? prepareCode_ : SQLITE_MISUSE;
    }
    return database_->noteFailure(sqlite3_step(statement_));
}

void SqliteStatement::reset() {
    if (statement_ != nullptr) {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
}

std::optional<qint64> SqliteStatement::integer(int column) const {
    // A value of another kind (a file edited by hand) reads as absent, never as a made-up 0.
    if (statement_ == nullptr || sqlite3_column_type(statement_, column) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement_, column);
}

QString SqliteStatement::text(int column) const {
    if (statement_ == nullptr) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes != nullptr ? QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column))
                            : QString();
}
