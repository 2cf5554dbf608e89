/*
 * Checks that LogindSleepWatch holds a delay lock at logind while the machine is awake, lets it go
 * once the handlers of aboutToSleep have run, and takes it again on waking. One mocked logind
 * serves the whole class: initTestCase starts it on the shared bus and cleanupTestCase ends it.
 * The tests look at the lock from both sides, through holdsLock() and through the list logind
 * gives, and they play sleep and waking by having the mock send its signal. Each test first waits
 * for lockAnswered, because the lock is asked for asynchronously. The last test uses an empty bus
 * of its own.
 */
#include "CapturingLogSink.h"
#include "LogindSleepWatch.h"
#include "PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// logind as python-dbusmock's template plays it, on a bus of the test's own that stands in for
// the system bus.
class TestLogindSleepWatch : public QObject {
    Q_OBJECT

    PrivateSessionBus bus_;
    // Declared after the bus and so destroyed before it.
    QProcess logind_;

    QDBusConnection connection(const QString& name) { return bus_.connect(name); }

    // The inhibitors logind holds, each as "what who why mode".
    QStringList inhibitors() {
        QDBusConnection peer = connection(QStringLiteral("peer"));
        const QDBusMessage reply = PrivateSessionBus::call(
            peer, QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                 QStringLiteral("/org/freedesktop/login1"),
                                                 QStringLiteral("org.freedesktop.login1.Manager"),
                                                 QStringLiteral("ListInhibitors")));
        QStringList found;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            // An error becomes an entry of its own, so that a failed call shows its name in the
            // comparison and cannot pass for an empty list.
            return {reply.errorName()};
        }
        // The reply is an array of structures that Qt has no ready type for, so it is taken apart
        // by hand, in exactly the order the fields are sent.
        const auto list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            // The user and process ids must be read to get past them, but they differ from run to
            // run and are left out of the text.
            uint user = 0, process = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> user >> process;
            list.endStructure();
            found << QStringList{what, who, why, mode}.join(QLatin1Char(' '));
        }
        list.endArray();
        return found;
    }

    // logind's signal, sent through the mock's own interface so that it comes from logind.
    void prepareForSleep(bool start) {
        QDBusConnection peer = connection(QStringLiteral("peer"));
        QDBusMessage emit = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
        // The mock takes the interface, the signal's name, its signature and a list of its
        // arguments; here the list holds a single boolean.
        emit << QStringLiteral("org.freedesktop.login1.Manager")
             << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
             << QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(start))});
        const QDBusMessage reply = PrivateSessionBus::call(peer, emit);
        // A failed check returns only from this helper. It is recorded, but the calling test runs
        // on.
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(bus_.isRunning(), qPrintable(bus_.error()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With --system the mock joins the system bus, and this address makes that the private
        // one.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus_.address());
        logind_.setProcessEnvironment(environment);
        logind_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The mock's log of calls is dropped, while its errors still reach the test output.
        logind_.setStandardOutputFile(QProcess::nullDevice());
        logind_.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                       QStringLiteral("--template"), QStringLiteral("logind")});
        QVERIFY2(logind_.waitForStarted(), qPrintable(logind_.errorString()));
        QDBusConnection peer = connection(QStringLiteral("peer"));
        // The process having started does not mean that its name is claimed; the tests may only
        // begin after that.
        QTRY_VERIFY_WITH_TIMEOUT(
            peer.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")),
            15'000);
    }
    void cleanupTestCase() {
        logind_.kill();
        // Waits for the process to end, as destroying a QProcess whose program still runs gives a
        // warning.
        logind_.waitForFinished();
    }

    void holdsADelayLockAndLetsGoOnceSaved() {
        CapturingLogSink log;
        LogindSleepWatch watch(connection(QStringLiteral("watch")), log.logger());
        // No events run between the constructor and this line, so the answer cannot slip by before
        // the spy listens.
        QSignalSpy answered(&watch, &LogindSleepWatch::lockAnswered);
        QVERIFY(answered.wait(10'000));
        QVERIFY(watch.holdsLock());
        // The four words of the entry are what, who, why and mode: sleep, Pellum, the reason in
        // plain words, and delay, which holds sleep up for a while but does not forbid it.
        QCOMPARE(inhibitors(), QStringList{"sleep Pellum Saving the battery history delay"});

        // The handlers run while the lock is still held; then logind may go on.
        bool heldWhileSaving = false;
        // Records the state from inside the signal, since by the time the test looks again the
        // lock is already gone.
        connect(&watch, &SleepWatch::aboutToSleep, this,
                [&] { heldWhileSaving = watch.holdsLock(); });
        QSignalSpy sleeping(&watch, &SleepWatch::aboutToSleep);
        prepareForSleep(true);
        QTRY_COMPARE(sleeping.size(), 1);
        QVERIFY(heldWhileSaving);
        // Needs no waiting: the watch lets go in the same go as it tells its handlers.
        QVERIFY(!watch.holdsLock());
        // logind learns of the release on its own side, a little later, so its list is polled.
        QTRY_COMPARE(inhibitors(), QStringList());

        // Awake: the lock again, for the next time.
        QSignalSpy waking(&watch, &SleepWatch::resumed);
        // The same signal with false means that the machine is awake again.
        prepareForSleep(false);
        QTRY_COMPARE(waking.size(), 1);
        // The answer may have come while the wake-up was waited for: counted, not waited for anew.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 10'000);
        QVERIFY(watch.holdsLock());
        QCOMPARE(inhibitors(), QStringList{"sleep Pellum Saving the battery history delay"});
        QCOMPARE(log.lines().size(), 0);
    }

    // Anyone may send a signal by that name; only logind's counts.
    void aSignalFromAnotherPeerIsIgnored() {
        CapturingLogSink log;
        LogindSleepWatch watch(connection(QStringLiteral("watch2")), log.logger());
        QSignalSpy answered(&watch, &LogindSleepWatch::lockAnswered);
        QVERIFY(answered.wait(10'000));
        QSignalSpy sleeping(&watch, &SleepWatch::aboutToSleep);
        QSignalSpy waking(&watch, &SleepWatch::resumed);
        QDBusConnection impostor = connection(QStringLiteral("impostor"));
        // Path, interface and name are those of the real signal, so only the sender tells the two
        // apart.
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        // true would announce sleep. If it were believed, aboutToSleep would be sent and the lock
        // dropped, which the checks below rule out.
        signal << true;
        QVERIFY(impostor.send(signal));
        // A signal from logind after it: when it arrives, the impostor's had long been seen.
        prepareForSleep(false);
        QTRY_COMPARE(waking.size(), 1);
        QCOMPARE(sleeping.size(), 0);
        QVERIFY(watch.holdsLock());
    }

    void withoutLogindNothingHappens() {
        CapturingLogSink log;
        // The shared bus has the mock on it, so this case needs another one.
        PrivateSessionBus empty;
        QVERIFY(empty.isRunning());
        LogindSleepWatch watch(empty.connect(QStringLiteral("alone")), log.logger());
        QSignalSpy answered(&watch, &LogindSleepWatch::lockAnswered);
        // lockAnswered also comes when there is no lock to be had; otherwise this wait would run
        // out.
        QVERIFY(answered.wait(10'000));
        QVERIFY(!watch.holdsLock());
        // No logind is no fault to report.
        QCOMPARE(log.lines().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLogindSleepWatch)
#include "tst_logindsleepwatch.moc"
