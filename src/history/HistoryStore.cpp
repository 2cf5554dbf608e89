/*
 * Keeps battery samples in an SQLite file and carries on in a fresh one when the old file is
 * unusable. Opening checks the file and creates its tables; a write runs the whole batch as one
 * transaction, and if the file proves damaged or locked it is renamed and the same batch is tried
 * once more in a new file. The path outlives a failed open and a close, so the next write opens
 * the file again by itself. The queries share that connection and turn rows into samples by column
 * position, so a SELECT list and the helper that reads it must change together.
 */
#include "HistoryStore.h"

#include "Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sqlite3.h>

namespace {

// The file's own codes for the charging states: fixed, whatever the enumeration's order.
qint64 statusCode(BatteryChargingStatus status) {
    // These numbers are stored in existing files: a new state needs a new number here and the
    // matching case in statusFromCode(), and a number in use must keep its meaning.
    switch (status) {
    case BatteryChargingStatus::unknown:
        return 0;
    case BatteryChargingStatus::charging:
        return 1;
    case BatteryChargingStatus::discharging:
        return 2;
    case BatteryChargingStatus::charged:
        return 3;
    case BatteryChargingStatus::finishingCharge:
        return 4;
    }
    // Reached only by a value outside the enumeration, which is then stored as unknown.
    return 0;
}

// The inverse of statusCode(). A NULL column counts as 0, and a code without a case, say 9, also
// reads as unknown instead of failing the row.
BatteryChargingStatus statusFromCode(std::optional<qint64> code) {
    switch (code.value_or(0)) {
    case 1:
        return BatteryChargingStatus::charging;
    case 2:
        return BatteryChargingStatus::discharging;
    case 3:
        return BatteryChargingStatus::charged;
    case 4:
        return BatteryChargingStatus::finishingCharge;
    default:
        return BatteryChargingStatus::unknown;
    }
}

// Keeps three states apart in one integer column: absent becomes NULL, false 0 and true 1.
std::optional<qint64> flag(std::optional<bool> value) {
    return value ? std::optional<qint64>(*value ? 1 : 0) : std::nullopt;
}

// Reads back what flag() stored. NULL stays absent rather than turning into false, and a number
// other than 0 counts as true.
std::optional<bool> flagFrom(std::optional<qint64> value) {
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

// Times are seconds since the epoch; the day is the local date, as a Julian day number.
constexpr const char* SCHEMA = R"(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS battery(
    id INTEGER PRIMARY KEY,
    serial TEXT NOT NULL UNIQUE,
    first_seen INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sample(
    time INTEGER PRIMARY KEY,
    battery INTEGER NOT NULL,
    charge INTEGER,
    power_mw INTEGER,
    status INTEGER NOT NULL,
    external INTEGER,
    adapter_watts INTEGER);
CREATE TABLE IF NOT EXISTS health(
    battery INTEGER NOT NULL,
    day INTEGER NOT NULL,
    time INTEGER NOT NULL,
    max_capacity INTEGER,
    full_mah INTEGER,
    design_mah INTEGER,
    cycle_count INTEGER,
    PRIMARY KEY(battery, day)) WITHOUT ROWID;
PRAGMA user_version = 1;
COMMIT;
)";

// The order is the one sampleFrom() reads, columns 0 to 5. The names carry their table so that the
// same text serves a plain query and a join; allSamples() appends the serial behind them as column
// 6.
constexpr const char* SAMPLE_COLUMNS =
    "SELECT sample.time, sample.charge, sample.power_mw, sample.status, sample.external, "
    "sample.adapter_watts";

// Expects the SAMPLE_COLUMNS order. Charge, power and adapter watts stay absent when NULL; time
// has no absent form and falls back to 0.
HistorySample sampleFrom(const SqliteStatement& row) {
    HistorySample sample;
    sample.time = row.integer(0).value_or(0);
    sample.charge = row.integer(1);
    sample.powerMilliwatts = row.integer(2);
    sample.status = statusFromCode(row.integer(3));
    sample.externalPower = flagFrom(row.integer(4));
    sample.adapterWatts = row.integer(5);
    return sample;
}

// Expects day first and time second, unlike sampleFrom(), then the four measurements. The Julian
// day number turns straight back into a date, with no time zone involved.
HealthSample healthFrom(const SqliteStatement& row) {
    HealthSample health;
    health.day = QDate::fromJulianDay(row.integer(0).value_or(0));
    health.time = row.integer(1).value_or(0);
    health.maxCapacity = row.integer(2);
    health.fullCapacity = row.integer(3);
    health.designCapacity = row.integer(4);
    health.cycleCount = row.integer(5);
    return health;
}

// Indexed by the numeric value of HistoryStore::Problem, so the texts must stand in the order of
// its enumerators: damaged is 1, locked 2, newer 3.
const char* problemName(int problem) {
    static const char* names[] = {"fine", "damaged", "locked by another program",
                                  "from a newer Pellum", "not writable"};
    return names[problem];
}

} // namespace

HistoryStore::HistoryStore(Logger& logger) : logger_(logger) {}

// Decides what happens after a failure: locked and damaged lead to the file being set aside,
// everything else leaves it where it is.
HistoryStore::Problem HistoryStore::problemOf(int code) const {
    // The low byte is SQLite's primary result code; extended codes add detail above it. For
    // example SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Problem::locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Problem::damaged;
    default:
        return Problem::unwritable;
    }
}

bool HistoryStore::open(const QString& path, const QDateTime& now) {
    close();
    // Stored before anything can fail, because write() uses it to try the opening again later.
    path_ = path;
    const QString folder = QFileInfo(path).absolutePath();
    // The record is the user's alone: its folder is readable by no one else.
    if (!QFileInfo::exists(folder) &&
        (!QDir().mkpath(folder) ||
         !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner))) {
        logUnwritable(QStringLiteral("cannot create the folder ") + folder);
        return false;
    }
    const Problem problem = openAt(path);
    if (problem == Problem::none) {
        return true;
    }
    // The file stays in place here, and the store is left closed so that the next write() starts
    // with a new attempt.
    if (problem == Problem::unwritable) {
        logUnwritable(database_.errorText());
        close();
        return false;
    }
    return setAsideAndStartAfresh(problem, now);
}

// Leaves the connection open whatever it returns; closing it after a problem is up to the caller.
// The steps run from the cheapest proof that the file is readable to the creation of the tables.
HistoryStore::Problem HistoryStore::openAt(const QString& path) {
    int code = database_.open(path, SqliteDatabase::Mode::readWrite);
    if (code != SQLITE_OK) {
        return problemOf(code);
    }
    // Set before the first statement, so that the journal switch below already waits for a short
    // lock instead of failing at once.
    database_.setBusyTimeout(BUSY_TIMEOUT_MS);
    // The first statements that read the file: a file that is not a database fails here.
    const std::optional<QString> mode = database_.text("PRAGMA journal_mode = WAL");
    if (!mode || mode->compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        const int failure = database_.execute("SELECT count(*) FROM sqlite_schema");
        return failure == SQLITE_OK ? Problem::locked : problemOf(failure);
    }
    // A crash loses at most the last commits, never the file; no sync at every commit.
    database_.execute("PRAGMA synchronous = NORMAL");
    // A batch touches a few pages and a read is one pass: no need to keep the file in memory
    // between them (SQLite's default is up to 2 MB).
    database_.execute("PRAGMA cache_size = -256");
    // A sound file gives the single row "ok"; otherwise the rows describe what is wrong, and the
    // first is enough to decide. No row at all means the check itself failed, so it is run again
    // through execute() to get the result code.
    const std::optional<QString> check = database_.text("PRAGMA quick_check");
    if (!check) {
        return problemOf(database_.execute("PRAGMA quick_check"));
    }
    if (*check != QLatin1String("ok")) {
        return Problem::damaged;
    }
    // A file just created has version 0. With SCHEMA_VERSION at 1, version 0 gets the tables, 1 is
    // used as it is and 2 is reported as newer before the schema is applied.
    const std::optional<qint64> version = database_.integer("PRAGMA user_version");
    if (version.value_or(0) > SCHEMA_VERSION) {
        return Problem::newer;
    }
    if (version.value_or(0) < SCHEMA_VERSION) {
        code = database_.execute(SCHEMA);
        if (code != SQLITE_OK) {
            // SCHEMA opens its own transaction, and execution stops at the first failing
            // statement, before its COMMIT. The rollback ends that transaction, so the tables and
            // the version number appear together or not at all.
            database_.execute("ROLLBACK");
            return problemOf(code);
        }
    }
    // The check read every page: the program idles for minutes now, without them.
    database_.execute("PRAGMA shrink_memory");
    return Problem::none;
}

bool HistoryStore::setAsideAndStartAfresh(Problem problem, const QDateTime& now) {
    // The connection has to let go of the file before it is renamed, and the later openAt() must
    // start on a new one.
    database_.close();
    const QFileInfo file(path_);
    const QString stamp = now.toLocalTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    const QString kind = problem == Problem::locked  ? QStringLiteral("locked")
                         : problem == Problem::newer ? QStringLiteral("newer")
                                                     : QStringLiteral("damaged");
    // With history.db and a damaged file the name is history-damaged-STAMP.db, STAMP being the
    // local time to the second. If that is taken, the loop tries history-damaged-STAMP-2.db, then
    // -3, so that an earlier file is not overwritten.
    QString aside = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
                    QLatin1Char('-') + kind + QLatin1Char('-') + stamp + QLatin1Char('.') +
                    file.suffix();
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
                QLatin1Char('-') + kind + QLatin1Char('-') + stamp + QStringLiteral("-%1.").arg(n) +
                file.suffix();
    }
    // The journal goes with the file, so that the file set aside opens with what it held.
    const bool moved = QFile::rename(path_, aside);
    for (const char* journal : {"-wal", "-shm"}) {
        // SQLite looks for its journal under the database's full name plus this ending, suffix
        // included, so the same ending must follow the new name too.
        const QString name = path_ + QLatin1String(journal);
        if (QFileInfo::exists(name) && !QFile::rename(name, aside + QLatin1String(journal))) {
            QFile::remove(name);
        }
    }
    // The database is closed at this point, so isOpen() is false and the next write() begins with
    // open() again.
    if (!moved) {
        logUnwritable(QStringLiteral("it is %1 and cannot be set aside")
                          .arg(QLatin1String(problemName(int(problem)))));
        return false;
    }
    setAside_ = aside;
    logger_.warning("Battery history %s is %s: set aside as %s, a new one started",
                    qUtf8Printable(path_), problemName(int(problem)), qUtf8Printable(aside));
    // The path is free now, so this creates an empty file with the current schema. A problem here
    // is final for this call: setting aside again could go round without end.
    const Problem fresh = openAt(path_);
    if (fresh != Problem::none) {
        logUnwritable(database_.errorText());
        database_.close();
        return false;
    }
    return true;
}

bool HistoryStore::openReadOnly(const QString& path, QString* why) {
    close();
    path_ = path;
    // Checked first so that a missing file gets its own reason instead of SQLite's general error
    // text.
    if (!QFileInfo::exists(path)) {
        if (why != nullptr) {
            *why = QStringLiteral("no battery history has been kept yet");
        }
        return false;
    }
    // SQLite reads nothing from the file when it opens it; asking for the version forces the first
    // read, so a file that is not a database is refused here and not at the first query.
    if (database_.open(path, SqliteDatabase::Mode::readOnly) != SQLITE_OK ||
        !database_.integer("PRAGMA user_version")) {
        if (why != nullptr) {
            *why = database_.errorText();
        }
        database_.close();
        return false;
    }
    database_.setBusyTimeout(BUSY_TIMEOUT_MS);
    return true;
}

// Leaves path_ as it is, so a later write() opens the file again.
void HistoryStore::close() {
    database_.close();
}

void HistoryStore::logUnwritable(const QString& reason) {
    // A batch that keeps failing would otherwise log at each attempt. write() clears the flag when
    // its first attempt succeeds, and the next failure is then logged anew.
    if (!unwritableLogged_) {
        unwritableLogged_ = true;
        logger_.error("Battery history %s cannot be written (%s): kept in memory for now",
                      qUtf8Printable(path_), qUtf8Printable(reason));
    }
}

// Runs inside the transaction of writeOnce(), so a battery added for a batch that fails is rolled
// back with it. firstSeen is used only when the serial is new; a known battery keeps the time it
// has.
int HistoryStore::batteryId(const QString& serial, qint64 firstSeen, qint64* id) {
    SqliteStatement find = database_.prepare("SELECT id FROM battery WHERE serial = ?");
    find.bind(1, serial);
    int code = find.step();
    if (code == SQLITE_ROW) {
        *id = find.integer(0).value_or(0);
        return SQLITE_OK;
    }
    // Only SQLITE_DONE means that the serial is not there; an error must not lead to an insert.
    if (code != SQLITE_DONE) {
        return code;
    }
    SqliteStatement add = database_.prepare("INSERT INTO battery(serial, first_seen) VALUES(?, ?)");
    add.bind(1, serial);
    add.bind(2, firstSeen);
    code = add.step();
    if (code != SQLITE_DONE) {
        return code;
    }
    *id = database_.lastInsertRowId();
    return SQLITE_OK;
}

bool HistoryStore::write(const QList<RecordedSample>& samples, const QList<RecordedHealth>& health,
                         qint64 expireBefore, const QDateTime& now) {
    // A store without a path was never opened and has nowhere to write. Otherwise a closed store
    // is opened first, which may itself set the file aside.
    if (!isOpen() && (path_.isEmpty() || !open(path_, now))) {
        return false;
    }
    Problem problem = Problem::none;
    if (writeOnce(samples, health, expireBefore, &problem)) {
        unwritableLogged_ = false;
        return true;
    }
    if (problem == Problem::unwritable) {
        logUnwritable(database_.errorText());
        return false;
    }
    // The failed attempt was rolled back, so the whole batch is written again, into the fresh
    // file. There is no third attempt.
    return setAsideAndStartAfresh(problem, now) &&
           writeOnce(samples, health, expireBefore, &problem);
}

bool HistoryStore::writeOnce(const QList<RecordedSample>& samples,
                             const QList<RecordedHealth>& health, qint64 expireBefore,
                             Problem* problem) {
    // Takes the write lock at the start, so another program's lock shows before any row is
    // written, after a wait of at most about BUSY_TIMEOUT_MS.
    int code = database_.execute("BEGIN IMMEDIATE");
    // The rollback takes back the whole batch and ends the transaction; with it still open, the
    // next BEGIN on this connection would be refused.
    const auto fail = [&](int failure) {
        *problem = problemOf(failure);
        database_.execute("ROLLBACK");
        return false;
    };
    if (code != SQLITE_OK) {
        return fail(code);
    }
    // Ids already looked up in this batch, so that many samples of one battery cost one query. It
    // must not outlive the call: a rollback can remove the rows that these ids point to.
    QHash<QString, qint64> ids;
    qint64 id = 0;
    // Delivers the id through the captured variable and returns only the result code, so id holds
    // the right battery just after a call that gave SQLITE_OK.
    const auto idOf = [&](const QString& serial, qint64 time) {
        if (const auto found = ids.constFind(serial); found != ids.constEnd()) {
            id = *found;
            return SQLITE_OK;
        }
        const int found = batteryId(serial, time, &id);
        if (found == SQLITE_OK) {
            ids.insert(serial, id);
        }
        return found;
    };
    // Time alone is the key of a sample, whatever its battery: of two samples with time 1000, the
    // one later in the list remains.
    SqliteStatement insert = database_.prepare(
        "INSERT OR REPLACE INTO sample(time, battery, charge, power_mw, status, external, "
        "adapter_watts) VALUES(?, ?, ?, ?, ?, ?, ?)");
    // Tested here because an empty list never reaches step(), where the error would otherwise
    // show.
    if (!insert.isValid()) {
        return fail(insert.prepareCode());
    }
    for (const RecordedSample& recorded : samples) {
        const HistorySample& sample = recorded.sample;
        if (const int found = idOf(recorded.battery, sample.time); found != SQLITE_OK) {
            return fail(found);
        }
        insert.bind(1, sample.time);
        insert.bind(2, id);
        insert.bind(3, sample.charge);
        insert.bind(4, sample.powerMilliwatts);
        insert.bind(5, statusCode(sample.status));
        insert.bind(6, flag(sample.externalPower));
        insert.bind(7, sample.adapterWatts);
        code = insert.step();
        // reset() also clears the bindings, so all seven values are bound again for each row. The
        // result code is already held in code.
        insert.reset();
        if (code != SQLITE_DONE) {
            return fail(code);
        }
    }
    // The key is battery and day, and a row already there wins: a second sample of the same day is
    // dropped without an error, so handing in a day twice does no harm.
    SqliteStatement day = database_.prepare(
        "INSERT OR IGNORE INTO health(battery, day, time, max_capacity, full_mah, design_mah, "
        "cycle_count) VALUES(?, ?, ?, ?, ?, ?, ?)");
    if (!day.isValid()) {
        return fail(day.prepareCode());
    }
    for (const RecordedHealth& recorded : health) {
        const HealthSample& sample = recorded.health;
        if (const int found = idOf(recorded.battery, sample.time); found != SQLITE_OK) {
            return fail(found);
        }
        day.bind(1, id);
        day.bind(2, sample.day.toJulianDay());
        day.bind(3, sample.time);
        day.bind(4, sample.maxCapacity);
        day.bind(5, sample.fullCapacity);
        day.bind(6, sample.designCapacity);
        day.bind(7, sample.cycleCount);
        code = day.step();
        day.reset();
        if (code != SQLITE_DONE) {
            return fail(code);
        }
    }
    // Runs after the inserts, so samples in this batch that are already too old go as well. With
    // expireBefore 1000, time 999 goes and 1000 stays. Health rows are not touched. A failed
    // prepare needs no test of its own, since step() returns its code.
    SqliteStatement expire = database_.prepare("DELETE FROM sample WHERE time < ?");
    expire.bind(1, expireBefore);
    code = expire.step();
    if (code != SQLITE_DONE) {
        return fail(code);
    }
    // Nothing of the batch lasts until this succeeds; a failed commit is rolled back like any
    // other step.
    code = database_.execute("COMMIT");
    if (code != SQLITE_OK) {
        return fail(code);
    }
    database_.execute("PRAGMA shrink_memory");
    return true;
}

// The end is exclusive, so neighbouring spans share no sample: 100 to 160 and 160 to 220 both can
// be asked for, and time 160 comes only in the second. For an unknown serial the inner SELECT
// gives NULL, which equals nothing, and the list is empty.
QList<HistorySample> HistoryStore::samples(const QString& battery, qint64 from, qint64 to) {
    QList<HistorySample> found;
    SqliteStatement query = database_.prepare(
        (QByteArray(SAMPLE_COLUMNS) +
         " FROM sample WHERE sample.time >= ? AND sample.time < ? AND sample.battery = "
         "(SELECT id FROM battery WHERE serial = ?) ORDER BY sample.time")
            .constData());
    query.bind(1, from);
    query.bind(2, to);
    query.bind(3, battery);
    while (query.step() == SQLITE_ROW) {
        found.append(sampleFrom(query));
    }
    return found;
}

// The join supplies the serial in place of the internal id, which has meaning only within this
// file.
QList<RecordedSample> HistoryStore::allSamples(qint64 from, qint64 to) {
    QList<RecordedSample> found;
    SqliteStatement query = database_.prepare(
        (QByteArray(SAMPLE_COLUMNS) +
         ", battery.serial FROM sample JOIN battery ON battery.id = sample.battery "
         "WHERE sample.time >= ? AND sample.time < ? ORDER BY sample.time")
            .constData());
    query.bind(1, from);
    query.bind(2, to);
    while (query.step() == SQLITE_ROW) {
        found.append({query.text(6), sampleFrom(query)});
    }
    return found;
}

// Day is part of the key, so there is at most one row for a date and the order by day is complete.
QList<HealthSample> HistoryStore::health(const QString& battery) {
    QList<HealthSample> found;
    SqliteStatement query = database_.prepare(
        "SELECT day, time, max_capacity, full_mah, design_mah, cycle_count FROM health "
        "WHERE battery = (SELECT id FROM battery WHERE serial = ?) ORDER BY day");
    query.bind(1, battery);
    while (query.step() == SQLITE_ROW) {
        found.append(healthFrom(query));
    }
    return found;
}

// Compares the time of the sample in seconds, not its day number, and has no upper end. Batteries
// are mixed in order of time.
QList<RecordedHealth> HistoryStore::allHealth(qint64 from) {
    QList<RecordedHealth> found;
    SqliteStatement query =
        database_.prepare("SELECT health.day, health.time, health.max_capacity, health.full_mah, "
                          "health.design_mah, health.cycle_count, battery.serial FROM health "
                          "JOIN battery ON battery.id = health.battery WHERE health.time >= ? "
                          "ORDER BY health.time");
    query.bind(1, from);
    while (query.step() == SQLITE_ROW) {
        found.append({query.text(6), healthFrom(query)});
    }
    return found;
}

// Goes by the sample's time, not by when the battery was first seen; absent while there are no
// samples.
std::optional<QString> HistoryStore::latestBattery() {
    SqliteStatement query = database_.prepare(
        "SELECT battery.serial FROM sample JOIN battery ON battery.id = sample.battery "
        "ORDER BY sample.time DESC LIMIT 1");
    if (query.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return query.text(0);
}

std::optional<qint64> HistoryStore::earliestSample(const QString& battery) {
    SqliteStatement query = database_.prepare(
        "SELECT min(time) FROM sample WHERE battery = (SELECT id FROM battery WHERE serial = ?)");
    query.bind(1, battery);
    // min() gives one row even when nothing matches, holding NULL, which integer() returns as
    // absent. This test is therefore for a query that could not run.
    if (query.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return query.integer(0);
}

std::optional<QDate> HistoryStore::latestHealthDay(const QString& battery) {
    SqliteStatement query = database_.prepare(
        "SELECT max(day) FROM health WHERE battery = (SELECT id FROM battery WHERE serial = ?)");
    query.bind(1, battery);
    if (query.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    // As with min(), no health rows means one row with NULL, so the value is tested before it
    // becomes a date.
    const std::optional<qint64> day = query.integer(0);
    return day ? std::optional(QDate::fromJulianDay(*day)) : std::nullopt;
}

// Works on the path alone and closes no connection, so a store using this file has to be closed
// first. Files that were set aside have other names and stay.
bool HistoryStore::removeFiles(const QString& path) {
    bool gone = true;
    for (const QString& name :
         {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        // A file that does not exist already counts as gone, and a failure does not stop the loop
        // from trying the rest.
        if (QFileInfo::exists(name) && !QFile::remove(name)) {
            gone = false;
        }
    }
    return gone;
}
