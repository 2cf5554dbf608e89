/*
 * Runs a fake battery down and up and compares what BatteryWarnings sends to mocked D-Bus services
 * with the exact text expected. Each test builds a Laptop, whose start() brings up the mocks and
 * then Pellum's adapters over them; nothing may tick before that. tick() changes the shared
 * battery state and has the provider read it, and the warnings react to that reading. notified()
 * and closed() then fetch the calls that the notification server recorded, as lines that low() and
 * critical() can reproduce. Where UPower takes part, systemLevel() comes before the tick that
 * should act on it.
 */
#include "BatteryDataProvider.h"
#include "BatteryWarnings.h"
#include "CapturingLogSink.h"
#include "DBusMock.h"
#include "FakePowerSourceListing.h"
#include "FakeSmartBatterySource.h"
#include "FreedesktopNotifier.h"
#include "LogindPowerActions.h"
#include "PowerManagerNames.h"
#include "PreferenceKeys.h"
#include "PrivateSessionBus.h"
#include "StoredData.h"
#include "TestPreferences.h"
#include "UPowerPowerPolicy.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A Notify call as the server received it, in one line: summary, body, icon, urgency and the
// other hints, replaces_id, timeout, actions.
QString notifyText(const QVariantList& call) {
    // A call of another shape becomes a text of its own, so the comparison fails with a readable
    // message instead of indexing past the end.
    if (call.size() != 8) {
        return "a Notify call with " + QString::number(call.size()) + " arguments";
    }
    // take() below removes the urgency from this map, so the loop lists only the remaining hints;
    // a call without an urgency reads as 0.
    QVariantMap hints = DBusMock::dictionary(call[6]);
    QStringList parts{call[3].toString(),
                      call[4].toString(),
                      "icon " + call[2].toString(),
                      "urgency " + QString::number(hints.take("urgency").toInt()),
                      "replaces " + QString::number(call[1].toUInt()),
                      "timeout " + QString::number(call[7].toInt())};
    QStringList hintTexts;
    // The map iterates in key order, whatever order the sender used, so the expected hint strings
    // must be sorted by key too: category, desktop-entry, resident, sound-name.
    for (auto it = hints.cbegin(); it != hints.cend(); ++it) {
        hintTexts << it.key() + "=" + it.value().toString();
    }
    parts << "hints " + hintTexts.join(' ');
    const QStringList actions = call[5].toStringList();
    QStringList pairs;
    // Actions arrive as a flat list of key and label in turn: default, Open Pellum, open, Open
    // Pellum becomes "default:Open Pellum,open:Open Pellum". The i + 1 bound leaves out a last key
    // that has no label.
    for (int i = 0; i + 1 < actions.size(); i += 2) {
        pairs << actions[i] + ":" + actions[i + 1];
    }
    parts << "actions " + pairs.join(',');
    return parts.join(" | ");
}

const QString LOW_HINTS = "hints category=device desktop-entry=org.pellum.Pellum "
                          "sound-name=battery-low";
const QString CRITICAL_HINTS = "hints category=device desktop-entry=org.pellum.Pellum "
                               "resident=true sound-name=battery-caution";
// For the countdown's later steps, which replace the first announcement each second: without a
// sound name, only that first one asks for the sound.
const QString CRITICAL_QUIET_HINTS = "hints category=device desktop-entry=org.pellum.Pellum "
                                     "resident=true";
const QString OPEN = "actions default:Open Pellum,open:Open Pellum";
const QString OPEN_OR_CANCEL = "actions default:Open Pellum,open:Open Pellum,cancel:Cancel";

// The low warning is expected as a new notification (replaces 0) whose lifetime is left to the
// server (timeout -1).
QString low(const QString& body) {
    return QStringList{"Battery low", body,         "icon battery-low", "urgency 1",
                       "replaces 0",  "timeout -1", LOW_HINTS,          OPEN}
        .join(" | ");
}

// The critical warning does not expire (timeout 0). The caller gives the id it takes the place of:
// 1 when it follows the test's first notification, 0 when none is showing.
QString critical(const QString& body, uint replaces, const QString& hints = CRITICAL_HINTS,
                 const QString& actions = OPEN) {
    return QStringList{"Battery critically low",
                       body,
                       "icon battery-caution",
                       "urgency 2",
                       "replaces " + QString::number(replaces),
                       "timeout 0",
                       hints,
                       actions}
        .join(" | ");
}

} // namespace

// The warnings end to end, as a user on a lightweight desktop meets them: a battery that runs
// down tick by tick, the notification server (python3-dbusmock's template) on a session bus of
// the test's own, and UPower and logind (their templates) on a bus that stands in for the
// system bus, all reached through Pellum's real D-Bus adapters.
class TestBatteryWarnings : public QObject {
    Q_OBJECT

    struct Laptop {
        // The buses are declared first because the mocks need their addresses, and because members
        // are destroyed in reverse: the adapters and mocks go before the buses they are connected
        // to.
        PrivateSessionBus session;
        PrivateSessionBus system;
        DBusMock notificationServer{"notification_daemon", session.address()};
        DBusMock logind{"logind", system.address()};
        // Empty while UPower does not run; a test can bring it up later through startUPower(), in
        // the middle of a countdown for example.
        std::optional<DBusMock> upower;
        std::shared_ptr<FakeSmartBatterySource::State> battery =
            std::make_shared<FakeSmartBatterySource::State>();
        std::shared_ptr<FakePowerSourceListing::State> powerSources =
            std::make_shared<FakePowerSourceListing::State>();
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData store{preferences.suite(), log.logger()};
        // Everything from here on is built by start(), once the services it talks to are running.
        std::optional<BatteryDataProvider> provider;
        std::optional<FreedesktopNotifier> notifier;
        std::optional<PowerManagerNames> powerManager;
        std::optional<UPowerPowerPolicy> policy;
        std::optional<LogindPowerActions> actions;
        std::optional<BatteryWarnings> warnings;

        // The services that run, then Pellum's warnings over them at 25% on battery.
        bool start(QString* why, bool notificationServer = true,
                   std::optional<QString> upowerAction = std::nullopt) {
            if (!session.isRunning() || !system.isRunning()) {
                *why = session.error() + system.error();
                return false;
            }
            // The parameter hides the member of the same name here, so the server is started
            // through notificationServer_(). logind runs in every test, UPower only when an action
            // is given for it.
            if ((notificationServer && !notificationServer_(why)) || !logind.start(why)) {
                return false;
            }
            if (upowerAction && !startUPower(*upowerAction, why)) {
                return false;
            }
            // Set before the provider exists, and above Pellum's low level of 20%, so the warnings
            // begin with nothing to announce.
            setCharge(25, false);
            // The shell's true succeeds and prints nothing, so this source adds no text of its own
            // to the readings.
            provider.emplace(
                BatteryDataProvider::Sources{std::make_unique<FakeSmartBatterySource>(battery),
                                             std::make_unique<FakePowerSourceListing>(powerSources),
                                             "true"},
                store, log.logger());
            // The notifier and the power manager's names belong on the session bus; the policy and
            // the actions get the address of the bus that stands in for the system bus.
            notifier.emplace(session.connect("pellum"), log.logger());
            powerManager.emplace(session.connect("pellum"));
            policy.emplace(log.logger(), system.address());
            actions.emplace(log.logger(), system.address());
            // The two durations give a real three-second countdown in one-second steps, which
            // criticalActionAfterTheCountdown() expects to be announced at 3, 2 and 1.
            warnings.emplace(BatteryWarnings::Services{*provider,
                                                       preferences.suite(),
                                                       {*powerManager, *policy, *actions},
                                                       *notifier,
                                                       log.logger()},
                             3s, 1s);
            return true;
        }
        bool notificationServer_(QString* why) { return notificationServer.start(why); }
        bool startUPower(const QString& action, QString* why) {
            // The properties are in place when the mock starts: it reports running on battery, and
            // the given action as what it does at its critical level. A mock from an earlier call
            // would be replaced.
            upower.emplace("upower", system.address(),
                           QVariantMap{{"OnBattery", true}, {"GetCriticalAction", action}});
            return upower->start(why);
        }

        // The battery at a charge, discharging or on external power, and one tick.
        void setCharge(qint64 charge, bool external) {
            // The three flags follow from the two arguments: 99 on external power is charging and
            // not full, 100 on external power is full and no longer charging, and on battery all
            // three are false.
            battery->set("ExternalConnected", external);
            battery->set("IsCharging", external && charge < 100);
            battery->set("FullyCharged", external && charge == 100);
            battery->set("CurrentCapacity", charge);
            battery->set("MaxCapacity", qint64(100));
            battery->set("AppleRawMaxCapacity", qint64(4000));
            // Four minutes per percent to empty.
            battery->set("TimeRemaining", external ? qint64(0) : charge * 4);
            // Both sources get the same time, in minutes, so they cannot disagree: 20% gives 80 in
            // each, which the warning writes as 1:20.
            powerSources->sources = {
                FakePowerSourceListing::internalBattery(external ? 0 : charge * 4, 0)};
        }
        void tick(qint64 charge, bool external = false) {
            setCharge(charge, external);
            // Has the provider read the new state at once, so a test steps through a discharge
            // without waiting for a timer.
            provider->updatePeriodicData();
        }
        // UPower's level for the display device (1 none, 3 low, 4 critical, 5 action), as Pellum
        // hears of it.
        bool systemLevel(uint level) {
            // The change reaches the policy over D-Bus, so this waits until the policy reports the
            // matching level; a tick made earlier could still be judged by the old one. A property
            // that cannot be set fails at once, without the wait. UPower must have been started.
            const auto expected = UPowerPowerPolicy::levelFromUPower(level);
            return upower->setProperty("/org/freedesktop/UPower/devices/DisplayDevice",
                                       "org.freedesktop.UPower.Device", "WarningLevel", level) &&
                   QTest::qWaitFor([&] { return policy->warningLevel() == expected; }, 10'000);
        }
        // Every notification the server received so far: Pellum's calls go out before the
        // test's, so once its call is answered the server has Pellum's too.
        bool settle() {
            return QTest::qWaitFor([this] { return !notifier->isBusy(); }, 10'000);
        }
        QStringList notified() {
            // A timeout returns a line that no expected list contains, so a test that expects no
            // notifications cannot pass by mistake.
            if (!settle()) {
                return {"a call that was never answered"};
            }
            QStringList texts;
            for (const QVariantList& call : notificationServer.calls("Notify")) {
                texts << notifyText(call);
            }
            return texts;
        }
        QList<uint> closed() {
            // The notification specification never hands out id 0, so a timeout cannot be taken
            // for an empty list or for a real notification that was closed.
            if (!settle()) {
                return {0};
            }
            QList<uint> ids;
            for (const QVariantList& call : notificationServer.calls("CloseNotification")) {
                ids << call.value(0).toUInt();
            }
            return ids;
        }
        bool invoke(const QString& action) {
            // Sent as the server would when the user presses a button; "us" is the signature, an
            // unsigned id and a string. The notifier must already know its id, so callers first
            // wait for notificationId() to be other than 0.
            return notificationServer.emitSignal("org.freedesktop.Notifications", "ActionInvoked",
                                                 "us", {notifier->notificationId(), action});
        }
    };

// A macro because QVERIFY2 has to return from the test itself when the start fails. It declares
// why in the caller's scope, so it can appear once in a scope, and the test may use why again
// afterwards. The ## drops the comma when no further arguments are given.
#define START(laptop, ...)                                                                         \
    QString why;                                                                                   \
    QVERIFY2((laptop).start(&why, ##__VA_ARGS__), qPrintable(why))

private Q_SLOTS:
    // From 25% to 1% without UPower: the low warning at 20%, the critical one at 5% in its
    // place, nothing more, and the notification closed when plugged in.
    void dischargeWithPellumsLevels() {
        Laptop laptop;
        START(laptop);
        QSignalSpy attention(&*laptop.warnings, &BatteryWarnings::needsAttentionChanged);
        // The steps lie on both sides of each level: 21 and 20 around the low one, 6 and 5 around
        // the critical one.
        for (const qint64 charge : {24, 21, 20, 19, 15, 10, 6, 5, 4, 3, 2, 1}) {
            laptop.tick(charge);
            QCOMPARE(laptop.warnings->needsAttention(), charge <= 20);
        }
        // Ten readings at 20% or below give just two notifications. The first has 20 times 4, or
        // 80 minutes, left; the second names id 1 and so takes its place.
        QCOMPARE(laptop.notified(), (QStringList{low("20% left, 1:20 to empty."),
                                                 critical("Plug in now to keep working.", 1)}));
        // Replacing a notification is not closing it, so the server has seen no close yet.
        QCOMPARE(laptop.closed(), QList<uint>());
        laptop.tick(1, true);
        QCOMPARE(laptop.closed(), QList<uint>{1});
        // A second reading on external power must neither notify nor close again; the counts below
        // check both.
        laptop.tick(2, true);
        QCOMPARE(laptop.notified().size(), 2);
        // One change to true at 20% and one to false when plugged in; the step from low to
        // critical changes nothing here.
        QCOMPARE(attention.count(), 2);
        QCOMPARE(attention[0][0], QVariant(true));
        QCOMPARE(attention[1][0], QVariant(false));
        QCOMPARE(laptop.notificationServer.calls("CloseNotification").size(), 1);
        QVERIFY(laptop.logind.calls("Suspend").isEmpty());
    }

    // With UPower its level decides, and the critical warning says what UPower will do; at its
    // action level UPower acts, not Pellum.
    void dischargeWithUPowersLevels_data() {
        // The action is what the UPower mock answers, and the body is the critical warning that
        // must come from it.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("body");
        QTest::newRow("HybridSleep") << "HybridSleep"
                                     << "The computer will sleep soon unless it is plugged in.";
        QTest::newRow("Hibernate") << "Hibernate"
                                   << "The computer will hibernate soon unless it is plugged in.";
        QTest::newRow("PowerOff") << "PowerOff"
                                  << "The computer will power off soon unless it is plugged in.";
    }

    void dischargeWithUPowersLevels() {
        QFETCH(QString, action);
        Laptop laptop;
        START(laptop, true, action);
        // Pellum's own action, which must not run while UPower runs.
        laptop.preferences.suite().write(PreferenceKeys::criticalBatteryAction,
                                         QStringLiteral("suspend"));
        // Waits for the policy to report no warning, so that the readings of 20% and 12% are
        // judged by UPower's level.
        QVERIFY(laptop.systemLevel(1));
        laptop.tick(20); // Pellum's own low level, but UPower's says none
        laptop.tick(12);
        QVERIFY(!laptop.warnings->needsAttention());
        // The last reading is still 12% when the level becomes low. The warning is expected with
        // the next one: 10%, and 10 times 4 minutes, or 0:40.
        QVERIFY(laptop.systemLevel(3));
        laptop.tick(10);
        QVERIFY(laptop.warnings->needsAttention());
        QVERIFY(laptop.systemLevel(4));
        laptop.tick(3);
        // The action level raises the warnings' own level but adds no third notification and
        // starts no countdown, although the preference asks for suspend.
        QVERIFY(laptop.systemLevel(5));
        laptop.tick(2);
        laptop.tick(1);
        QCOMPARE(laptop.warnings->level(), BatteryWarningLevel::action);
        QVERIFY(!laptop.warnings->pendingAction());
        QFETCH(QString, body);
        // Each warning with the reading that follows UPower's level, not the one before it.
        QCOMPARE(laptop.notified(),
                 (QStringList{low("10% left, 0:40 to empty."), critical(body, 1)}));
        QVERIFY(laptop.systemLevel(1));
        laptop.tick(1, true);
        QCOMPARE(laptop.closed(), QList<uint>{1});
        QVERIFY(!laptop.warnings->needsAttention());
        QVERIFY(laptop.logind.calls("Suspend").isEmpty());
    }

    // No notification server: the status item's attention is the warning, and the missing
    // server is said once.
    void withoutANotificationServer() {
        Laptop laptop;
        START(laptop, false);
        // Passes both the low and the critical level, so there is more than one warning to deliver
        // while the missing server may be logged once.
        for (const qint64 charge : {20, 10, 5, 1}) {
            laptop.tick(charge);
        }
        // Waits only for Pellum's own calls to end; notified() would go on to ask a server that is
        // not running in this test.
        QVERIFY(laptop.settle());
        QVERIFY(laptop.warnings->needsAttention());
        QStringList missing;
        for (const QString& line : laptop.log.messages()) {
            if (line.startsWith("No notification server")) {
                missing << line;
            }
        }
        QCOMPARE(missing.size(), 1);
        laptop.tick(1, true);
        QVERIFY(!laptop.warnings->needsAttention());
    }

    // A desktop power manager warns by itself: Pellum's notifications are off unless the user
    // turns them on; the item's attention stays.
    void aDesktopPowerManagerWarnsInstead() {
        Laptop laptop;
        START(laptop);
        // Owning the bus name is all it takes to look like a power manager; no service stands
        // behind it.
        QDBusConnection xfce = laptop.session.connect("xfce4-power-manager");
        QVERIFY(xfce.registerService("org.xfce.PowerManager"));
        // The change of owner arrives through the event loop, so the ticks have to wait until
        // Pellum has noticed it.
        QTRY_VERIFY(laptop.powerManager->isRunning());
        laptop.tick(20);
        laptop.tick(10);
        QVERIFY(laptop.warnings->needsAttention());
        QCOMPARE(laptop.notified(), QStringList());
        // A stored value overrides the default that the running power manager had switched off.
        laptop.preferences.suite().write(PreferenceKeys::lowBatteryNotifications, true);
        laptop.tick(5);
        // Replaces 0, because the low warning before it was held back and there is no notification
        // to take over.
        QCOMPARE(laptop.notified(), QStringList{critical("Plug in now to keep working.", 0)});
        // Gone: the default holds again, and it is on.
        laptop.preferences.suite().remove(PreferenceKeys::lowBatteryNotifications);
        QVERIFY(xfce.unregisterService("org.xfce.PowerManager"));
        QTRY_VERIFY(!laptop.powerManager->isRunning());
        // The reading on external power ends the critical warning, so 19% counts as a new low one:
        // replaces 0, with 19 times 4 minutes, or 1:16, left. The total of 2 includes the critical
        // one from before.
        laptop.tick(25, true);
        laptop.tick(19);
        QCOMPARE(laptop.notified().size(), 2);
        QCOMPARE(laptop.notified().last(), low("19% left, 1:16 to empty."));
    }

    // Without UPower, the user's action at the critical level: announced with a countdown that
    // says the seconds left, then taken through logind.
    void criticalActionAfterTheCountdown() {
        Laptop laptop;
        START(laptop);
        laptop.preferences.suite().write(PreferenceKeys::criticalBatteryAction,
                                         QStringLiteral("hibernate"));
        laptop.tick(10);
        laptop.tick(5);
        QCOMPARE(laptop.warnings->pendingAction(), CriticalAction::hibernate);
        // The countdown runs in real time for three seconds; the limit of ten leaves room for a
        // slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(laptop.logind.calls("Hibernate").size(), 1, 10'000);
        // The argument is logind's interactive flag: false means that no password prompt may be
        // raised for the action.
        QCOMPARE(laptop.logind.calls("Hibernate")[0], QVariantList{false});
        QVERIFY(!laptop.warnings->pendingAction());
        const QString countdown = "The computer will hibernate in %1 unless it is plugged in.";
        // The countdown rewrites the same notification, id 1, each second with a Cancel button.
        // Once the action has been taken, the plain critical text replaces it, without that button
        // and with its sound hint again.
        QCOMPARE(laptop.notified(),
                 (QStringList{
                     low("10% left, 0:40 to empty."),
                     critical(countdown.arg("3 seconds"), 1, CRITICAL_HINTS, OPEN_OR_CANCEL),
                     critical(countdown.arg("2 seconds"), 1, CRITICAL_QUIET_HINTS, OPEN_OR_CANCEL),
                     critical(countdown.arg("1 second"), 1, CRITICAL_QUIET_HINTS, OPEN_OR_CANCEL),
                     critical("Plug in now to keep working.", 1)}));
        for (const char* other : {"Suspend", "PowerOff", "HybridSleep"}) {
            QVERIFY2(laptop.logind.calls(other).isEmpty(), other);
        }
    }

    // Cancel, external power, and UPower that comes back each stop the countdown at once.
    void countdownStops_data() {
        QTest::addColumn<QString>("how");
        // The text that must take the countdown's place; empty where the notification is closed
        // instead.
        QTest::addColumn<QString>("last");
        QTest::newRow("Cancel") << "cancel" << critical("Plug in now to keep working.", 1);
        QTest::newRow("plugged in") << "plug"
                                    << "";
        // The text names hibernate, the action of the UPower mock started in the test, and not
        // suspend, the user's own setting.
        QTest::newRow("UPower comes back")
            << "upower" << critical("The computer will hibernate soon unless it is plugged in.", 1);
        QTest::newRow("the action turned off")
            << "setting" << critical("Plug in now to keep working.", 1);
    }

    void countdownStops() {
        QFETCH(QString, how);
        Laptop laptop;
        START(laptop);
        laptop.preferences.suite().write(PreferenceKeys::criticalBatteryAction,
                                         QStringLiteral("suspend"));
        // Goes from 25% straight to the critical level, so no low warning comes first and the
        // countdown itself is notification 1.
        laptop.tick(4);
        QCOMPARE(laptop.warnings->pendingAction(), CriticalAction::suspend);
        // The id comes with the server's answer. The cancel case needs it to address the
        // notification, and the expected replacements name it.
        QTRY_VERIFY(laptop.notifier->notificationId() != 0);
        if (how == "cancel") {
            QVERIFY(laptop.invoke("cancel"));
        } else if (how == "plug") {
            laptop.tick(4, true);
        } else if (how == "upower") {
            QVERIFY2(laptop.startUPower("Hibernate", &why), qPrintable(why));
            QVERIFY(laptop.upower->setProperty("/org/freedesktop/UPower/devices/DisplayDevice",
                                               "org.freedesktop.UPower.Device", "WarningLevel",
                                               4u));
        } else {
            laptop.preferences.suite().write(PreferenceKeys::criticalBatteryAction,
                                             QStringLiteral("nothing"));
        }
        // Stopped means no timer left to run the action: nothing to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(!laptop.warnings->pendingAction(), 10'000);
        QFETCH(QString, last);
        const QStringList notified = laptop.notified();
        // The countdown's first announcement, plus its replacement if there is one. The stop has
        // to take effect within the first second, as the next step of the countdown would add a
        // notification.
        QCOMPARE(notified.size(), last.isEmpty() ? 1 : 2);
        if (last.isEmpty()) {
            QCOMPARE(laptop.closed(), QList<uint>{1});
        } else {
            QCOMPARE(notified.last(), last);
        }
        QVERIFY(laptop.logind.calls("Suspend").isEmpty());
    }

    void openPellumOpensTheDashboard() {
        Laptop laptop;
        START(laptop);
        QSignalSpy open(&*laptop.warnings, &BatteryWarnings::openRequested);
        laptop.tick(15);
        // invoke() sends the notification's id, which is known only after the server has answered.
        QTRY_VERIFY(laptop.notifier->notificationId() != 0);
        QVERIFY(laptop.invoke("open"));
        QTRY_COMPARE(open.count(), 1);
        // The default action is a click on the notification itself; it must lead to the same
        // request as the button.
        QVERIFY(laptop.invoke("default"));
        QTRY_COMPARE(open.count(), 2);
    }

    void fullyCharged_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("off by default") << false;
        QTest::newRow("chosen") << true;
    }

    void fullyCharged() {
        QFETCH(bool, chosen);
        Laptop laptop;
        START(laptop);
        if (chosen) {
            laptop.preferences.suite().write(PreferenceKeys::fullyChargedNotification, true);
        }
        // Charging at 99% first makes 100% a change to full; the second reading at 100% must not
        // announce it again.
        laptop.tick(99, true);
        laptop.tick(100, true);
        laptop.tick(100, true);
        // The adjacent literals join into a single string, so the list expects exactly one
        // notification, with low urgency and no button beyond the default action.
        const QStringList expected{
            "Battery fully charged | Charged to 100%. | icon battery-full-charged | urgency 0 | "
            "replaces 0 | timeout -1 | hints category=device desktop-entry=org.pellum.Pellum "
            "transient=true | actions default:Open Pellum"};
        QCOMPARE(laptop.notified(), chosen ? expected : QStringList());
    }
};

// Runs on a core application without a display, as nothing here draws. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBatteryWarnings)
#include "tst_batterywarnings.moc"
