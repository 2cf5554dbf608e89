#include "CapturingLogSink.h"
#include "DBusSessionInstance.h"
#include "PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

// The session's claim as two Pellums on one session bus see it, in one process with a
// connection each, as two programs would have.
class DBusSessionInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An update's relaunch: the running Pellum gives the session up, the new one takes it; when
    // the new one does not start, the old one takes it back.
    void releasedSessionGoesToTheNextClaim() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        CapturingLogSink log;
        DBusSessionInstance running(bus.connect("running"), log.logger());
        DBusSessionInstance relaunched(bus.connect("relaunched"), log.logger());
        QDBusConnection observer = bus.connect("observer");
        const auto owned = [&] {
            return observer.interface()->isServiceRegistered("org.pellum.Pellum").value();
        };

        QCOMPARE(running.claim(), SessionInstance::Claim::first);
        QCOMPARE(relaunched.claim(), SessionInstance::Claim::running);
        QVERIFY(owned());

        running.release();
        QVERIFY(!owned());
        running.release(); // nothing left to give up
        QCOMPARE(relaunched.claim(), SessionInstance::Claim::first);
        QCOMPARE(running.claim(), SessionInstance::Claim::running);

        // The new version ended: the old one is the session's again, and answers for it.
        relaunched.release();
        QCOMPARE(running.claim(), SessionInstance::Claim::first);
        QSignalSpy asked(&running, &SessionInstance::settingsRequested);
        const QDBusMessage reply = PrivateSessionBus::call(
            observer, QDBusMessage::createMethodCall("org.pellum.Pellum", "/org/pellum/Pellum",
                                                     "org.pellum.Pellum", "OpenSettings"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(asked.count(), 1);
        QVERIFY(log.lines().isEmpty());
    }

    // `pellum history` asks the session's Pellum to write what it holds; with none, it is told
    // so at once and reads the file as it is.
    void theHistoryIsSavedOnRequest() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        CapturingLogSink log;
        DBusSessionInstance reader(bus.connect("reader"), log.logger());
        QCOMPARE(reader.saveHistoryInRunning(),
                 QString("The name org.pellum.Pellum was not provided by any .service files"));
        DBusSessionInstance running(bus.connect("running"), log.logger());
        QCOMPARE(running.claim(), SessionInstance::Claim::first);
        QSignalSpy asked(&running, &SessionInstance::historySaveRequested);
        QDBusConnection observer = bus.connect("observer");
        const QDBusMessage reply = PrivateSessionBus::call(
            observer, QDBusMessage::createMethodCall("org.pellum.Pellum", "/org/pellum/Pellum",
                                                     "org.pellum.Pellum", "SaveHistory"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(asked.count(), 1);
    }
};

QTEST_GUILESS_MAIN(DBusSessionInstanceTest)
#include "tst_dbussessioninstance.moc"
