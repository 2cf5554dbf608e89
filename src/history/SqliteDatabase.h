#pragma once

#include <QString>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement;

// One connection to an SQLite file. Every call reports SQLite's result code (SQLITE_OK and the
// like) and keeps the last error's text; nothing throws.
class SqliteDatabase {
public:
    enum class Mode { readWrite, readOnly };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;

    // Opens (read-write mode creates) the file; the result code.
    int open(const QString& path, Mode mode);
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    // Runs statements that take no parameters and return no rows.
    int execute(const char* sql);
    // The first column of the first row of a statement without parameters.
    std::optional<QString> text(const char* sql);
    std::optional<qint64> integer(const char* sql);

    SqliteStatement prepare(const char* sql);
    qint64 lastInsertRowId() const;
    // How long a statement waits for another connection's lock before it gives up with SQLITE_BUSY.
    void setBusyTimeout(int milliseconds);

    // The text of the last failure.
    QString errorText() const { return error_; }
    int noteFailure(int code);

private:
    sqlite3* handle_ = nullptr;
    QString error_;
};

// A prepared statement: bind, step, read columns, reset.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& database, sqlite3_stmt* statement, int prepareCode);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;

    // SQLITE_OK when the statement was prepared.
    int prepareCode() const { return prepareCode_; }
    bool isValid() const { return statement_ != nullptr; }

    // Parameters count from 1; an absent value binds NULL.
    void bind(int index, std::optional<qint64> value);
    void bind(int index, const QString& value);
    // SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
    int step();
    // Ready to run again with new parameters.
    void reset();

    std::optional<qint64> integer(int column) const;
    QString text(int column) const;

private:
    SqliteDatabase* database_;
    sqlite3_stmt* statement_;
    int prepareCode_;
};
