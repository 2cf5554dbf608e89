#include "CapturingLogSink.h"
#include "DBusMock.h"
#include "FreedesktopNotifier.h"
#include "PrivateSessionBus.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

namespace {
// What a call of Notify carried, as the server received it.
struct Notified {
    QString appName;
    uint replacesId = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

Notified notified(const QVariantList& arguments) {
    Notified call;
    if (arguments.size() != 8) {
        return call;
    }
    call.appName = arguments[0].toString();
    call.replacesId = arguments[1].toUInt();
    call.icon = arguments[2].toString();
    call.summary = arguments[3].toString();
    call.body = arguments[4].toString();
    call.actions = arguments[5].toStringList();
    call.hints = DBusMock::dictionary(arguments[6]);
    call.timeout = arguments[7].toInt();
    return call;
}

DesktopNotification sample(const QString& summary) {
    DesktopNotification notification;
    notification.summary = summary;
    notification.body = "The body";
    notification.iconName = "battery-caution";
    notification.urgency = DesktopNotification::Urgency::critical;
    notification.category = "device";
    notification.resident = true;
    notification.soundName = "battery-caution";
    notification.actions = {{"default", "Open Pellum"}, {"cancel", "Cancel"}};
    notification.timeout = std::chrono::milliseconds(0);
    return notification;
}
} // namespace

// The notification as the session's server receives it (python3-dbusmock's notification-daemon
// template on a private bus): every field of Notify, one notification replaced in place, closed,
// and the server's signals for it alone.
class FreedesktopNotifierTest : public QObject {
    Q_OBJECT

    struct Desktop {
        PrivateSessionBus bus;
        DBusMock server{"notification_daemon", bus.address()};
        CapturingLogSink log;
        std::unique_ptr<FreedesktopNotifier> notifier;

        bool start(QString* why, bool withServer = true) {
            if (!bus.isRunning()) {
                *why = bus.error();
                return false;
            }
            if (withServer && !server.start(why)) {
                return false;
            }
            notifier = std::make_unique<FreedesktopNotifier>(bus.connect("pellum"), log.logger());
            return true;
        }
        // Until no call waits for its answer.
        bool settle() {
            return QTest::qWaitFor([this] { return !notifier->isBusy(); }, 10'000);
        }
    };

#define START(desktop, ...)                                                                        \
    QString why;                                                                                   \
    QVERIFY2((desktop).start(&why, ##__VA_ARGS__), qPrintable(why))

private Q_SLOTS:
    void notifyCarriesEveryField() {
        Desktop desktop;
        START(desktop);
        desktop.notifier->show(sample("Battery critically low"));
        QVERIFY(desktop.settle());
        const QList<QVariantList> calls = desktop.server.calls("Notify");
        QCOMPARE(calls.size(), 1);
        const Notified call = notified(calls[0]);
        QCOMPARE(call.appName, "Pellum");
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.icon, "battery-caution");
        QCOMPARE(call.summary, "Battery critically low");
        QCOMPARE(call.body, "The body");
        QCOMPARE(call.actions, (QStringList{"default", "Open Pellum", "cancel", "Cancel"}));
        QCOMPARE(call.timeout, 0);
        QCOMPARE(call.hints.keys(),
                 (QStringList{"category", "desktop-entry", "resident", "sound-name", "urgency"}));
        // The urgency is a byte, as notification servers read it: they ignore it otherwise.
        QCOMPARE(call.hints["urgency"].metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(call.hints["urgency"].toInt(), 2);
        QCOMPARE(call.hints["desktop-entry"], QVariant("org.pellum.Pellum"));
        QCOMPARE(call.hints["category"], QVariant("device"));
        QCOMPARE(call.hints["resident"], QVariant(true));
        QCOMPARE(call.hints["sound-name"], QVariant("battery-caution"));
        QCOMPARE(desktop.notifier->notificationId(), 1u);
        QVERIFY(desktop.log.lines().isEmpty());
    }

    void optionalHintsAndUrgencies_data() {
        QTest::addColumn<DesktopNotification::Urgency>("urgency");
        QTest::addColumn<bool>("transient");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("low, transient") << DesktopNotification::Urgency::low << true << 0
                                        << QStringList{"desktop-entry", "transient", "urgency"};
        QTest::newRow("normal") << DesktopNotification::Urgency::normal << false << 1
                                << QStringList{"desktop-entry", "urgency"};
    }

    void optionalHintsAndUrgencies() {
        QFETCH(DesktopNotification::Urgency, urgency);
        QFETCH(bool, transient);
        Desktop desktop;
        START(desktop);
        DesktopNotification notification;
        notification.summary = "Battery fully charged";
        notification.urgency = urgency;
        notification.transient = transient;
        desktop.notifier->show(notification);
        QVERIFY(desktop.settle());
        const Notified call = notified(desktop.server.calls("Notify").value(0));
        QTEST(call.hints.keys(), "hints");
        QTEST(call.hints["urgency"].toInt(), "byte");
        QCOMPARE(call.timeout, -1); // the server's own choice
        QCOMPARE(call.actions, QStringList());
    }

    // The next notification replaces the one shown; after a close, a new one is made.
    void replacesInPlaceAndCloses() {
        Desktop desktop;
        START(desktop);
        desktop.notifier->show(sample("first"));
        QVERIFY(desktop.settle());
        desktop.notifier->show(sample("second"));
        QVERIFY(desktop.settle());
        desktop.notifier->close();
        desktop.notifier->close(); // nothing shown any more: nothing sent
        desktop.notifier->show(sample("third"));
        QVERIFY(desktop.settle());
        QList<QPair<QString, uint>> sent;
        for (const QVariantList& call : desktop.server.calls("Notify")) {
            sent.append({notified(call).summary, notified(call).replacesId});
        }
        QCOMPARE(sent, (QList<QPair<QString, uint>>{{"first", 0}, {"second", 1}, {"third", 0}}));
        const QList<QVariantList> closes = desktop.server.calls("CloseNotification");
        QCOMPARE(closes.size(), 1);
        QCOMPARE(closes[0].value(0).toUInt(), 1u);
        QCOMPARE(desktop.notifier->notificationId(), 2u);
    }

    // What is asked while a call waits goes once the answer is in, the last of it only.
    void asksMeanwhileWaitForTheNumber() {
        Desktop desktop;
        START(desktop);
        desktop.notifier->show(sample("first"));
        desktop.notifier->show(sample("second"));
        desktop.notifier->show(sample("third"));
        QVERIFY(desktop.notifier->isBusy());
        QVERIFY(desktop.settle());
        QVERIFY(desktop.settle());
        QList<QPair<QString, uint>> sent;
        for (const QVariantList& call : desktop.server.calls("Notify")) {
            sent.append({notified(call).summary, notified(call).replacesId});
        }
        QCOMPARE(sent, (QList<QPair<QString, uint>>{{"first", 0}, {"third", 1}}));

        // A close asked before the number is known closes the notification it is for.
        desktop.notifier->close();
        desktop.notifier->show(sample("fourth"));
        desktop.notifier->close();
        QVERIFY(desktop.settle());
        QTRY_COMPARE(desktop.server.calls("CloseNotification").size(), 2);
        QCOMPARE(desktop.server.calls("CloseNotification")[1].value(0).toUInt(), 2u);
        QCOMPARE(desktop.notifier->notificationId(), 0u);
    }

    // Only the server's signals about our notification count; anyone else's are ignored.
    void actionsOfOurNotificationOnly() {
        Desktop desktop;
        START(desktop);
        QSignalSpy actions(desktop.notifier.get(), &DesktopNotifier::actionInvoked);
        desktop.notifier->show(sample("ours"));
        QVERIFY(desktop.settle());
        const uint ours = desktop.notifier->notificationId();
        const QString interface = "org.freedesktop.Notifications";
        QVERIFY(desktop.server.emitSignal(interface, "ActionInvoked", "us", {ours + 1, "open"}));
        QVERIFY(desktop.server.emitSignal(interface, "ActionInvoked", "us", {ours, "cancel"}));
        QTRY_COMPARE(actions.count(), 1);
        QCOMPARE(actions[0][0], QVariant("cancel"));

        // Another program that sends the server's signal under the server's interface.
        QDBusConnection stranger = desktop.bus.connect("stranger");
        QDBusMessage forged = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                         interface, "ActionInvoked");
        forged << ours << QString("open");
        QVERIFY(stranger.send(forged));
        // Once the server has been asked something after the forged signal went out, Pellum has
        // received everything before it.
        QVERIFY(desktop.server.emitSignal(interface, "NotificationClosed", "uu", {ours, 2u}));
        QTRY_COMPARE(desktop.notifier->notificationId(), 0u);
        QCOMPARE(actions.count(), 1);
        // Closed: a later action for its number is no longer ours.
        QVERIFY(desktop.server.emitSignal(interface, "ActionInvoked", "us", {ours, "open"}));
        desktop.notifier->show(sample("next"));
        QVERIFY(desktop.settle());
        QCOMPARE(actions.count(), 1);
        QCOMPARE(notified(desktop.server.calls("Notify").last()).replacesId, 0u);
    }

    // Without a server the notification is not shown, which is said once; a server that comes
    // later shows the next one.
    void withoutAServerSaysSoOnce() {
        Desktop desktop;
        START(desktop, false);
        desktop.notifier->show(sample("first"));
        QVERIFY(desktop.settle());
        desktop.notifier->show(sample("second"));
        QVERIFY(desktop.settle());
        desktop.notifier->close();
        QCOMPARE(desktop.notifier->notificationId(), 0u);
        const QList<CapturingLogSink::Line> lines = desktop.log.lines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].level, LogLevel::warning);
        QVERIFY2(lines[0].message.startsWith(
                     "No notification server: warnings show on the status item alone ("),
                 qPrintable(lines[0].message));

        QVERIFY2(desktop.server.start(&why), qPrintable(why));
        desktop.notifier->show(sample("third"));
        QVERIFY(desktop.settle());
        QCOMPARE(desktop.notifier->notificationId(), 1u);
        QCOMPARE(desktop.log.messages().last(), "A notification server answers again");
        QCOMPARE(desktop.server.calls("Notify").size(), 1);
    }
};

QTEST_GUILESS_MAIN(FreedesktopNotifierTest)
#include "tst_freedesktopnotifier.moc"
