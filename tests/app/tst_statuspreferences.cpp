/*
 * Plants a FIFO, a copied data file or a folder where the preference file belongs, in a
 * configuration folder of its own for each row, then runs the real executable against it through
 * XDG_CONFIG_HOME and judges it by how it ends and what it prints.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <sys/stat.h>

// `pellum status` reads the user's preference file as it is; whatever is in its place, it must
// finish (a FIFO blocked it for good) and never abort (a serialised pixmap did, without a GUI).
class StatusPreferencesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statusFinishesWhateverThePreferenceFileIs_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("serialised bitmap") << "bitmap";
        QTest::newRow("folder") << "folder";
    }

    void statusFinishesWhateverThePreferenceFileIs() {
        QFETCH(QString, kind);
        const QString configHome = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/status-" + kind;
        QVERIFY(QDir().mkpath(configHome));
        const QString path = configHome + "/org.pellum.Pellum.conf";
        if (kind == "fifo") {
            // Both mkfifo and QFile::copy fail if the path already exists, so the test needs a
            // configuration folder without leftovers of an earlier run.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "bitmap") {
            QVERIFY(QFile::copy(QStringLiteral(PREFERENCE_DATA_DIR "/bitmap-variant.conf"), path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        QProcess pellum;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        pellum.setProcessEnvironment(environment);
        pellum.start(QStringLiteral(PELLUM_EXECUTABLE), {"status"});
        // The result is kept from before the kill: a child still running after 20 seconds is ended
        // and waited for, so that it does not outlive the row, and the row still fails.
        const bool finished = pellum.waitForFinished(20'000);
        if (!finished) {
            pellum.kill();
            pellum.waitForFinished();
        }
        QVERIFY2(finished, "pellum status did not finish");
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(pellum.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pellum.exitCode(), 0);
        QVERIFY(pellum.readAllStandardOutput().contains("Battery:"));
    }
};

QTEST_GUILESS_MAIN(StatusPreferencesTest)
#include "tst_statuspreferences.moc"
