#include "CapturingLogSink.h"
#include "OwnNamespaces.h"
#include "PreferenceSuite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <sys/stat.h>
#include <utime.h>

// The preference file under the faults of a real disk. The test enters a user namespace where it
// is root, with a mount namespace of its own, where it mounts a small tmpfs for a full disk and a
// read-only bind mount for a folder that takes no new file, whoever runs it. Where the machine
// refuses such namespaces (a chroot, a container's default seccomp filter, a kernel that limits
// them), the tests that mount are skipped with the reason.
namespace {

QString namespaceRefusal;

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool mount(const QStringList& arguments) {
    return run(QStringLiteral("mount"), arguments);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool setAge(const QString& path, int seconds) {
    const time_t when = time(nullptr) - seconds;
    const utimbuf times{when, when};
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

} // namespace

class PreferenceFaultsTest : public QObject {
    Q_OBJECT

public:
    // Run by the test's main before the application object, while the process has one thread.
    static void initMain() { namespaceRefusal = enterOwnNamespaces(); }

    QString folder(const QString& name) const {
        const QString path = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

    static void skipWithoutNamespaces() {
        if (!namespaceRefusal.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("needs a user and mount namespace of its own to mount "
                                            "a full disk and a read-only folder, which this "
                                            "machine refuses: ") +
                             namespaceRefusal));
        }
    }

private Q_SLOTS:
    // A full disk: the save fails, is logged once with the path and the reason, the values stay
    // readable, and the next save after space came back writes them all.
    void fullDiskKeepsTheValuesAndSavesThemLater() {
        skipWithoutNamespaces();
        const QString disk = folder(QStringLiteral("disk"));
        QVERIFY2(mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk}),
                 "cannot mount a tmpfs in the test's own namespaces");
        const QString path = disk + QStringLiteral("/org.pellum.Pellum.conf");
        CapturingLogSink log;
        {
            PreferenceSuite suite(path, log.logger());
            QCOMPARE(suite.problem(), QString());
            suite.setString(QStringLiteral("adapterNameStored"), QStringLiteral("Brick"));
            QVERIFY(suite.sync());

            QFile filler(disk + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
            filler.close();

            suite.setInteger(QStringLiteral("adapterWattsStored"), 140);
            QVERIFY(!suite.sync());
            QVERIFY(!suite.isSaved());
            suite.setInteger(QStringLiteral("adapterWattsStored"), 96);
            QVERIFY(!suite.sync());
            QCOMPARE(log.messages().size(), 1);
            QVERIFY2(log.messages().constFirst().contains(path), qPrintable(log.messages()[0]));
            QVERIFY2(
                log.messages().constFirst().contains(QStringLiteral("No space left on device")),
                qPrintable(log.messages()[0]));
            QCOMPARE(suite.integer(QStringLiteral("adapterWattsStored")), 96);
            QVERIFY(contentOf(path).contains("adapterNameStored=Brick"));

            QVERIFY(QFile::remove(disk + QStringLiteral("/filler")));
            suite.setBoolean(QStringLiteral("showIconWhenCharging"), false);
            QVERIFY(suite.sync());
            QVERIFY(suite.isSaved());
        }
        const QByteArray saved = contentOf(path);
        QVERIFY2(saved.contains("adapterNameStored=Brick") &&
                     saved.contains("adapterWattsStored=96") &&
                     saved.contains("showIconWhenCharging=false"),
                 saved.constData());
        QVERIFY(run(QStringLiteral("umount"), {disk}));
    }

    // A folder that stops taking new files while the file itself stays writable: every save
    // replaces the file through a new one, so the save fails; at start it is refused.
    void readOnlyFolderWithAWritableFile() {
        skipWithoutNamespaces();
        const QString home = folder(QStringLiteral("readonly"));
        const QString writable = folder(QStringLiteral("writable"));
        const QString path = home + QStringLiteral("/org.pellum.Pellum.conf");
        QFile::remove(writable + QStringLiteral("/file"));
        QFile file(writable + QStringLiteral("/file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nadapterNameStored=Brick\n");
        file.close();
        QFile target(path);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();

        CapturingLogSink log;
        PreferenceSuite suite(path, log.logger());
        QCOMPARE(suite.problem(), QString());
        QVERIFY2(mount({QStringLiteral("--bind"), home, home}) &&
                     mount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), home}) &&
                     mount({QStringLiteral("--bind"), writable + QStringLiteral("/file"), path}),
                 "cannot make the read-only bind mounts in the test's own namespaces");
        QVERIFY(QFileInfo(path).isWritable());

        suite.setInteger(QStringLiteral("adapterWattsStored"), 140);
        QVERIFY(!suite.sync());
        QCOMPARE(log.messages().size(), 1);
        QVERIFY2(log.messages().constFirst().contains(QStringLiteral("Read-only file system")),
                 qPrintable(log.messages()[0]));
        QCOMPARE(suite.integer(QStringLiteral("adapterWattsStored")), 140);

        // Opened now, as at the next start, the same folder is refused with the reason.
        const PreferenceSuite reopened(path, log.logger());
        QVERIFY2(reopened.problem().contains(home) &&
                     reopened.problem().contains(QStringLiteral("Read-only file system")),
                 qPrintable(reopened.problem()));

        QVERIFY(run(QStringLiteral("umount"), {path}));
        QVERIFY(run(QStringLiteral("umount"), {home}));
    }

    // What a save killed half-way left: its temporary file and its lock. Only our own old ones go.
    void staleTemporariesAndLockAreRemovedAtStart_data() {
        QTest::addColumn<bool>("emptyLock");
        QTest::newRow("lock of a process that has gone") << false;
        QTest::newRow("lock left empty by a kill") << true;
    }

    void staleTemporariesAndLockAreRemovedAtStart() {
        QFETCH(bool, emptyLock);
        const QString home = folder(QStringLiteral("stale-") + QTest::currentDataTag());
        const QString path = home + QStringLiteral("/org.pellum.Pellum.conf");
        const auto make = [](const QString& name, int age, const QByteArray& content = "x=1\n") {
            QFile file(name);
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
                   (file.close(), setAge(name, age));
        };
        QVERIFY(make(path, 600, "[General]\nadapterNameStored=Brick\n"));
        QVERIFY(make(path + QStringLiteral(".aB3xQz"), 600));  // orphaned by a killed save
        QVERIFY(make(path + QStringLiteral(".Zq81Lm"), 5));    // a save of this moment
        QVERIFY(make(path + QStringLiteral(".backup"), 600));  // the user's copy
        QVERIFY(make(path + QStringLiteral(".aB3xQzz"), 600)); // not a save's name
        QVERIFY(make(path + QStringLiteral(".aB3xQ"), 600));   // nor are these
        QVERIFY(make(path + QStringLiteral(".aB-xQz"), 600));
        QVERIFY(make(path + QStringLiteral(".aB3xQ\u00e9"), 600));
        QVERIFY(make(path + QStringLiteral(".backu1"), 600)); // a save's, though nearly a word
        QVERIFY(make(home + QStringLiteral("/other.conf.aB3xQz"), 600));
        // A lock of a process that has gone (the pid of an exited child).
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForStarted());
        const qint64 gonePid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QVERIFY(make(path + QStringLiteral(".lock"), emptyLock ? 10 : 1,
                     emptyLock ? QByteArray()
                               : QByteArray::number(gonePid) + "\npellum\n" +
                                     QSysInfo::machineHostName().toUtf8() + "\n"));

        CapturingLogSink log;
        PreferenceSuite suite(path, log.logger());
        QCOMPARE(suite.problem(), QString());
        QCOMPARE(suite.string(QStringLiteral("adapterNameStored")), QStringLiteral("Brick"));
        QStringList left = QDir(home).entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, (QStringList{"org.pellum.Pellum.conf", "org.pellum.Pellum.conf.Zq81Lm",
                                    "org.pellum.Pellum.conf.aB-xQz", "org.pellum.Pellum.conf.aB3xQ",
                                    "org.pellum.Pellum.conf.aB3xQzz",
                                    QStringLiteral("org.pellum.Pellum.conf.aB3xQ\u00e9"),
                                    "org.pellum.Pellum.conf.backup", "other.conf.aB3xQz"}));
    }

    // Links are followed to the file they lead to, which is written in place: the link stays.
    void symbolicLinksLeadToTheFile_data() {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("dangling link") << true;
        QTest::newRow("link to a file") << false;
    }

    void symbolicLinksLeadToTheFile() {
        QFETCH(bool, dangling);
        const QString home = folder(QStringLiteral("links-") + QTest::currentDataTag());
        const QString elsewhere = folder(QStringLiteral("elsewhere-") + QTest::currentDataTag());
        const QString target = elsewhere + QStringLiteral("/pellum.conf");
        const QString path = home + QStringLiteral("/org.pellum.Pellum.conf");
        if (!dangling) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nadapterNameStored=Brick\n");
        }
        QVERIFY(QFile::link(QStringLiteral("../elsewhere-%1/pellum.conf")
                                .arg(QLatin1String(QTest::currentDataTag())),
                            path));
        CapturingLogSink log;
        {
            PreferenceSuite suite(path, log.logger());
            QCOMPARE(suite.problem(), QString());
            QCOMPARE(suite.resolvedFilePath(), target);
            suite.setInteger(QStringLiteral("adapterWattsStored"), 140);
            QVERIFY(suite.sync());
        }
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(contentOf(target).contains("adapterWattsStored=140"));
        QCOMPARE(contentOf(target).contains("adapterNameStored=Brick"), !dangling);
        QVERIFY(log.messages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(PreferenceFaultsTest)
#include "tst_preferencefaults.moc"
