/*
 * Runs a history store against real SQLite files and checks what becomes of a record that is
 * damaged, locked or marked with a higher schema version, who may enter its folder, and what a
 * second, read-only store sees. A Fixture makes the samples, and written() reads back what reached
 * the file. Tests that change a closed record first destroy the store with history.reset(), alter
 * the file from outside, and then call start() to see how it is taken up again.
 */
#include "HistoryStore.h"
#include "HistoryTestSupport.h"
#include "SqliteDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sqlite3.h>

using namespace HistoryTestSupport;

namespace {

// The files beside the record that an earlier one was set aside as.
QStringList setAside(const QString& path) {
    const QFileInfo file(path);
    return QDir(file.absolutePath())
        .entryList({QStringLiteral("history-*.sqlite")}, QDir::Files, QDir::Name);
}

// ReadWrite leaves the bytes around the written range as they are, where WriteOnly would truncate
// the file first. It also creates a missing file, which the text row needs after removeFiles().
bool overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset)) {
        return false;
    }
    return file.write(bytes) == bytes.size();
}

} // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aDamagedFileIsSetAsideAndTheRecordGoesOn_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("offset");
        // Not a database at all, as a file of another program would be.
        QTest::newRow("text") << QByteArray("battery,charge\n2026-03-02,80\n").repeated(300)
                              << qint64(0);
        // A damaged header: the file's size in pages made nonsense.
        QTest::newRow("header") << QByteArray(16, '\xff') << qint64(16);
        // The second page's header overwritten, as a failing disk would.
        QTest::newRow("page") << QByteArray(100, '\x5a') << qint64(4096);
    }
    void aDamagedFileIsSetAsideAndTheRecordGoesOn() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, offset);
        Fixture f;
        f.run(1800, 60);
        // The store goes first, so that it does not hold the database while the bytes change. The
        // 30 samples, one for each 60 of 1800 seconds, are still found without it.
        f.history.reset();
        QCOMPARE(f.written().size(), 30);
        // The text row replaces the whole record: its 8700 bytes laid over a longer database would
        // leave old pages behind them. The other rows need the database in place, to damage 16 or
        // 100 bytes inside it.
        if (offset == 0) {
            QVERIFY(HistoryStore::removeFiles(f.path()));
        }
        QVERIFY(overwrite(f.path(), offset, bytes));
        // SQLite reads pages from a leftover write-ahead log in preference to the main file, so a
        // log left here could hide the damage.
        QFile::remove(f.path() + QStringLiteral("-wal"));

        f.log.clear();
        f.start();
        // One line says what happened and where the old file went.
        QCOMPARE(f.log.lines().size(), 1);
        const QString line = f.log.messages().first();
        QVERIFY2(line.contains(QLatin1String("is damaged")), qPrintable(line));
        const QStringList aside = setAside(f.path());
        QCOMPARE(aside.size(), 1);
        QVERIFY2(aside.first().startsWith(QLatin1String("history-damaged-20260302T")),
                 qPrintable(aside.first()));
        QVERIFY(line.contains(aside.first()));
        // The old bytes are kept as they were, and a fresh record is kept from now on.
        QFile kept(QFileInfo(f.path()).absolutePath() + QLatin1Char('/') + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.seek(offset));
        QCOMPARE(kept.read(bytes.size()), bytes);
        f.run(600);
        QCOMPARE(f.written().size(), 10);
    }

    void aFileLockedByAnotherProgramIsSetAside_data() {
        QTest::addColumn<bool>("whileRunning");
        QTest::newRow("when Pellum starts") << false;
        QTest::newRow("between two batches") << true;
    }
    void aFileLockedByAnotherProgramIsSetAside() {
        QFETCH(bool, whileRunning);
        Fixture f;
        f.run(600);
        if (!whileRunning) {
            f.history.reset();
        }
        // Another program holds the write lock and never lets go.
        SqliteDatabase other;
        QCOMPARE(other.open(f.path(), SqliteDatabase::Mode::readWrite), SQLITE_OK);
        // The transaction stays open through start() and the whole run, and is rolled back only
        // afterwards.
        QCOMPARE(other.execute("BEGIN EXCLUSIVE"), SQLITE_OK);
        f.log.clear();
        if (!whileRunning) {
            f.start();
        }
        f.run(600);
        other.execute("ROLLBACK");
        other.close();
        QCOMPARE(f.log.lines().size(), 1);
        QVERIFY2(f.log.messages().first().contains(QLatin1String("locked by another program")),
                 qPrintable(f.log.messages().first()));
        QCOMPARE(setAside(f.path()).size(), 1);
        QVERIFY(setAside(f.path()).first().startsWith(QLatin1String("history-locked-")));
        // Nothing was lost on the way: the batch went into the new file.
        QCOMPARE(f.written().size(), 10);
        QCOMPARE(f.history->pendingCount(), 0);
    }

    void aFileOfANewerPellumIsSetAside() {
        Fixture f;
        f.run(600);
        f.history.reset();
        {
            // The inner scope destroys this connection before start() opens the same path.
            SqliteDatabase newer;
            QCOMPARE(newer.open(f.path(), SqliteDatabase::Mode::readWrite), SQLITE_OK);
            QCOMPARE(newer.execute("PRAGMA user_version = 7"), SQLITE_OK);
        }
        f.start();
        QCOMPARE(setAside(f.path()).size(), 1);
        QVERIFY(setAside(f.path()).first().startsWith(QLatin1String("history-newer-")));
        // No time has run since start(), so the new record is empty: the ten old samples went with
        // the file set aside.
        QCOMPARE(f.written().size(), 0);
    }

    void theRecordIsTheUsersAlone() {
        Fixture f;
        f.run(600);
        const QFileInfo folder(QFileInfo(f.path()).absolutePath());
        QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther | QFileDevice::ExeGroup),
                 QFileDevice::Permissions());
    }

    void aReaderSeesWhatIsWrittenAndNeverBlocksTheWriter() {
        Fixture f;
        f.run(600);
        HistoryStore reader(f.log.logger());
        QVERIFY(reader.openReadOnly(f.path()));
        QCOMPARE(reader.allSamples(0, f.seconds() + 1).size(), 10);
        f.run(600);
        // The reader is not reopened after the second run, so it must find batches written after
        // it was opened.
        QCOMPARE(reader.allSamples(0, f.seconds() + 1).size(), 20);
        // Reader and writer share this log, so an empty one means that neither had anything to
        // report.
        QCOMPARE(f.log.lines().size(), 0);
        QString why;
        HistoryStore none(f.log.logger());
        QVERIFY(!none.openReadOnly(f.dir.filePath(QStringLiteral("nothing.sqlite")), &why));
        QCOMPARE(why, QStringLiteral("no battery history has been kept yet"));
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
