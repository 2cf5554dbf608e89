#include "CapturingLogSink.h"
#include "DBusMock.h"
#include "LogindPowerActions.h"
#include "PrivateSessionBus.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(QList<CriticalAction>)

// Suspend, hibernate and power off as logind (python3-dbusmock's template, on a bus that stands
// in for the system bus) is asked for them: what its Can* answers allow, and the calls made.
class LogindPowerActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offersWhatLogindAllows_data() {
        QTest::addColumn<QString>("suspend");
        QTest::addColumn<QString>("hibernate");
        QTest::addColumn<QString>("powerOff");
        QTest::addColumn<QList<CriticalAction>>("offered");
        using A = CriticalAction;
        QTest::newRow("all of them") << "yes"
                                     << "yes"
                                     << "yes" << QList<A>{A::suspend, A::hibernate, A::powerOff};
        // No swap for hibernation; a password for powering off: nobody may be there to type it.
        QTest::newRow("no swap, a password to power off") << "yes"
                                                          << "na"
                                                          << "challenge" << QList<A>{A::suspend};
        QTest::newRow("none") << "no"
                              << "no"
                              << "no" << QList<A>{};
    }

    void offersWhatLogindAllows() {
        QFETCH(QString, suspend);
        QFETCH(QString, hibernate);
        QFETCH(QString, powerOff);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        DBusMock logind(
            "logind", bus.address(),
            {{"CanSuspend", suspend}, {"CanHibernate", hibernate}, {"CanPowerOff", powerOff}});
        QString why;
        QVERIFY2(logind.start(&why), qPrintable(why));
        CapturingLogSink log;
        LogindPowerActions actions(log.logger(), bus.address());
        QCOMPARE(actions.available(), QList<CriticalAction>{});
        QSignalSpy answered(&actions, &PowerActions::availableChanged);
        actions.refreshAvailable();
        QVERIFY(answered.wait(10'000));
        QTEST(actions.available(), "offered");
        QCOMPARE(answered.count(), 1);
    }

    // Each action by its method, never asking for a password; the others are not logind's to
    // take, and a refusal is logged.
    void runsTheAction() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        DBusMock logind("logind", bus.address());
        QString why;
        QVERIFY2(logind.start(&why), qPrintable(why));
        QVERIFY(logind.addMethod("org.freedesktop.login1.Manager", "PowerOff", "b", "",
                                 "raise dbus.exceptions.DBusException('Operation not permitted', "
                                 "name='org.freedesktop.DBus.Error.AccessDenied')"));
        CapturingLogSink log;
        LogindPowerActions actions(log.logger(), bus.address());
        actions.run(CriticalAction::hibernate);
        actions.run(CriticalAction::suspend);
        actions.run(CriticalAction::nothing);
        actions.run(CriticalAction::hybridSleep);
        actions.run(CriticalAction::powerOff);
        QTRY_VERIFY(log.messages().contains("Unable to power off: Operation not permitted"));
        QCOMPARE(logind.calls("Hibernate"), QList<QVariantList>{{false}});
        QCOMPARE(logind.calls("Suspend"), QList<QVariantList>{{false}});
        QCOMPARE(logind.calls("HybridSleep"), QList<QVariantList>{});
        QCOMPARE(logind.calls("PowerOff"), QList<QVariantList>{{false}});
        QCOMPARE(log.messages().filter("The battery is nearly empty").size(), 3);
    }

    // No logind: nothing offered, and a try is logged, not fatal.
    void withoutLogind() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        CapturingLogSink log;
        LogindPowerActions actions(log.logger(), bus.address());
        QSignalSpy answered(&actions, &PowerActions::availableChanged);
        actions.refreshAvailable();
        QVERIFY(answered.wait(10'000));
        QCOMPARE(actions.available(), QList<CriticalAction>{});
        actions.run(CriticalAction::suspend);
        QTRY_COMPARE(log.messages().filter("Unable to suspend: ").size(), 1);
    }
};

QTEST_GUILESS_MAIN(LogindPowerActionsTest)
#include "tst_logindpoweractions.moc"
