#include "CapturingLogSink.h"
#include "HistoryStore.h"
#include "SqliteDatabase.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// A record killed with SIGKILL at any moment, between two batches or in the middle of one:
// the file opens, passes SQLite's integrity check, and lacks at most the last ten minutes.
class TestHistoryCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aKillLosesAtMostTenMinutes_data() {
        QTest::addColumn<qint64>("step");
        QTest::addColumn<int>("ticks");
        // A sample a minute, a batch every ten: killed between batches, mostly.
        QTest::newRow("between batches") << qint64(60) << 47;
        // A sample and a batch at every tick: killed while writing, often.
        QTest::newRow("while writing") << qint64(600) << 200;
    }
    void aKillLosesAtMostTenMinutes() {
        QFETCH(qint64, step);
        QFETCH(int, ticks);
        for (int round = 0; round < 4; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("history.sqlite"));
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QStringLiteral(HISTORY_WRITER),
                         {path, dir.filePath(QStringLiteral("prefs.conf")), QString::number(step)});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            // Killed after a varying number of ticks, at a moment the writer does not choose.
            const int wanted = ticks + QRandomGenerator::global()->bounded(ticks);
            qint64 reached = 0;
            int seen = 0;
            while (seen < wanted && writer.waitForReadyRead(10'000)) {
                while (writer.canReadLine()) {
                    reached = writer.readLine().trimmed().toLongLong();
                    ++seen;
                }
            }
            QVERIFY2(seen >= wanted, "the writer stopped on its own");
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());
            // Ticks printed after the last one read were never counted: the reached time is a
            // lower bound of how far the writer came.
            while (writer.canReadLine()) {
                reached = writer.readLine().trimmed().toLongLong();
            }

            SqliteDatabase database;
            QCOMPARE(database.open(path, SqliteDatabase::Mode::readWrite), 0);
            QCOMPARE(database.text("PRAGMA integrity_check"), QStringLiteral("ok"));
            CapturingLogSink log;
            HistoryStore store(log.logger());
            QVERIFY(store.openReadOnly(path));
            const QList<RecordedSample> kept = store.allSamples(0, reached + 1);
            QVERIFY(!kept.isEmpty());
            QVERIFY2(
                reached - kept.last().sample.time <= 600,
                qPrintable(QStringLiteral("%1 s lost").arg(reached - kept.last().sample.time)));
            // What was written is whole: a sample for every step, none missing in between.
            for (qsizetype index = 1; index < kept.size(); ++index) {
                QCOMPARE(kept[index].sample.time - kept[index - 1].sample.time, step);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestHistoryCrash)
#include "tst_historycrash.moc"
