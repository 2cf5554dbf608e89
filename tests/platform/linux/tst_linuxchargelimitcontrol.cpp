/*
 * Runs LinuxChargeLimitControl against a mocked UPower process and against a sysfs test tree, and
 * checks how it words the results of its helper. Each UPower test starts the mock on a fresh bus
 * through startUPower, waits for UPowerChargeThreshold to report its devices read, and only then
 * moves that object into the control. Bus, process and connection are members shared by these
 * tests, so cleanup() has to end one mock before the next can start. The helper test passes no
 * threshold object, which leaves the kernel's limit, and the table at the end calls outcomeOf
 * directly, with no process at all.
 */
#include "LinuxChargeLimitControl.h"
#include "PrivateSessionBus.h"
#include "SysfsBatteryReadings.h"
#include "UPowerChargeThreshold.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// The charge limit as Pellum sets it on Linux: through UPower's threshold API, against
// python3-dbusmock's upower on a bus of the test's own; through the helper only where polkit has
// the action for it and only root can change it; and the helper's answers in the user's words.
namespace {

const QString UPOWER = QStringLiteral("org.freedesktop.UPower");
const QString DEVICE = QStringLiteral("org.freedesktop.UPower.Device");
// The interface dbusmock puts on its objects, through which a test adds devices, properties and
// methods while the mock runs.
const QString MOCK = QStringLiteral("org.freedesktop.DBus.Mock");

// Readings of a class folder that has no battery: only UPower's answers count.
std::shared_ptr<SysfsBatteryReadings> noBatteries() {
    return std::make_shared<SysfsBatteryReadings>(
        SysfsPowerSupplies(QStringLiteral("/nonexistent")));
}

// The leading true asks for the limit to be on. Without a start, only the upper end is asked for.
ChargeLimitRequest limitTo(int end, std::optional<int> start) {
    return {true, end, start};
}

} // namespace

class LinuxChargeLimitControlTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> bus_;
    // One process object serves all tests. QProcess does not start anew while its program still
    // runs, so cleanup() must have stopped it before the next startUPower.
    QProcess upower_;
    // Only a placeholder until startUPower puts a connection to the private bus here; call()
    // depends on that having happened.
    QDBusConnection connection_{QString()};

    // Sends one call to the mock and reduces the answer to success or failure. Anything but a
    // proper reply, a timeout included, is printed with the method's name, so that a failed
    // startUPower leaves its cause in the test output.
    bool call(const QString& path, const QString& interface, const QString& method,
              const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(UPOWER, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = PrivateSessionBus::call(connection_, message);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            qWarning("%s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
        }
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // UPower with a battery; with the threshold API when version says 1.90 or later, its
    // EnableChargeThreshold answering with the code given.
    bool startUPower(const QString& version, const QString& enable) {
        // A new bus for each start, so that no name or device of an earlier mock is still there.
        bus_ = std::make_unique<PrivateSessionBus>();
        if (!bus_->isRunning()) {
            return false;
        }
        // The template plays a system service and so looks for the system bus. This variable sends
        // it to the private bus instead of the machine's own; the rest of the environment stays as
        // it is, since Python may need it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus_->address());
        upower_.setProcessEnvironment(environment);
        // The mock's own errors show in the test output, for instance when the Python module is
        // not installed.
        upower_.setProcessChannelMode(QProcess::ForwardedChannels);
        upower_.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                       QStringLiteral("--template"), QStringLiteral("upower"),
                       QStringLiteral("--parameters"),
                       QStringLiteral("{\"DaemonVersion\": \"%1\"}").arg(version)});
        connection_ = bus_->connect(QStringLiteral("upower-test"));
        QDeadlineTimer deadline(10'000);
        // Python takes a while to claim the name, so it is polled for up to ten seconds. qWait
        // keeps events running meanwhile.
        while (!connection_.interface()->isServiceRegistered(UPOWER) && !deadline.hasExpired()) {
            QTest::qWait(10);
        }
        // Asked once more because the loop also ends when the time is up, and then nothing may be
        // there to call.
        if (!connection_.interface()->isServiceRegistered(UPOWER)) {
            return false;
        }
        // The template makes this path from the device name passed below, so the two must agree on
        // battery_BAT0.
        const QString battery = QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0");
        // A battery at 78 % with 3600 seconds left. The template declares the time as a 64-bit
        // integer, hence the qint64.
        if (!call(
                QStringLiteral("/org/freedesktop/UPower"), MOCK,
                QStringLiteral("AddDischargingBattery"),
                {QStringLiteral("battery_BAT0"), QStringLiteral("Battery"), 78.0, qint64(3600)})) {
            return false;
        }
        // An old version keeps the plain battery: the threshold properties and the method are
        // never added, and the code in enable goes unused.
        if (version.startsWith(QLatin1String("0."))) {
            return true;
        }
        // The thresholds are unsigned on the bus, so they are given as uint. The limit starts
        // switched off at 75 and 80, the numbers the tests compare with. The method takes one
        // boolean, and the mock runs the text in enable as Python when it is called.
        return call(battery, MOCK, QStringLiteral("AddProperties"),
                    {DEVICE, QVariantMap{{QStringLiteral("ChargeThresholdSupported"), true},
                                         {QStringLiteral("ChargeThresholdEnabled"), false},
                                         {QStringLiteral("ChargeStartThreshold"), uint(75)},
                                         {QStringLiteral("ChargeEndThreshold"), uint(80)}}}) &&
               call(battery, MOCK, QStringLiteral("AddMethod"),
                    {DEVICE, QStringLiteral("EnableChargeThreshold"), QStringLiteral("b"),
                     QString(), enable});
    }

private Q_SLOTS:
    // Qt Test runs this after each test function, also when a check in it failed. The process goes
    // first, while its bus is still up. Tests that started no mock find it not running and only
    // reset an empty pointer.
    void cleanup() {
        if (upower_.state() != QProcess::NotRunning) {
            upower_.terminate();
            upower_.waitForFinished(10'000);
        }
        bus_.reset();
    }

    // UPower's own limits, switched on and off through EnableChargeThreshold.
    void upowerSetsItsOwnLimit() {
        // The mocked method stores its argument in ChargeThresholdEnabled through Set, which also
        // announces the change, so the switch can be followed from the property alone.
        QVERIFY(startUPower(QStringLiteral("1.90.6"),
                            QStringLiteral("self.Set('org.freedesktop.UPower.Device', "
                                           "'ChargeThresholdEnabled', args[0])")));
        auto threshold = std::make_unique<UPowerChargeThreshold>(bus_->address());
        QSignalSpy read(threshold.get(), &UPowerChargeThreshold::devicesRead);
        QVERIFY(read.wait(10'000));
        // The control takes over ownership in the next line. This plain pointer stays good only as
        // long as the control lives.
        UPowerChargeThreshold* upower = threshold.get();
        LinuxChargeLimitControl control(noBatteries(), std::move(threshold), {});
        ChargeLimitState state = control.read();
        QCOMPARE(state.authority, ChargeLimitAuthority::upower);
        QCOMPARE(state.start, 75);
        QCOMPARE(state.end, 80);
        // Thresholds that are set but not enabled do not count as a limit, although the end is
        // already 80.
        QVERIFY(!state.enabled);
        QVERIFY(!state.limiting());
        QCOMPARE(control.unavailableReason(), QString());

        QSignalSpy finished(&control, &ChargeLimitControl::finished);
        QSignalSpy changed(upower, &UPowerChargeThreshold::changed);
        // Asks for 60 and 50 on purpose, which differ from UPower's 80 and 75, to show that only
        // the switch is passed on.
        QVERIFY(control.request(limitTo(60, 50)));
        // The answer needs the event loop, which has not run since the request, so the control
        // must still be busy.
        QVERIFY(control.isBusy());
        QVERIFY(finished.wait(10'000));
        const auto outcome = finished.takeFirst().at(0).value<ChargeLimitOutcome>();
        QVERIFY(outcome.done);
        QCOMPARE(outcome.message,
                 QStringLiteral("UPower limits the charge as the system sets it."));
        // The values stay UPower's, whatever was asked.
        QTRY_VERIFY(control.read().enabled);
        // Still 80, not the 60 asked for.
        QCOMPARE(control.read().end, 80);
        QVERIFY(control.read().limiting());
    }

    void upowerRefuses() {
        // The mocked method raises, which reaches the caller as a D-Bus error. Its text, Not
        // authorized, is what the outcome quotes after the colon.
        QVERIFY(startUPower(QStringLiteral("1.90.6"),
                            QStringLiteral("raise dbus.exceptions.DBusException('Not authorized', "
                                           "name='org.freedesktop.UPower.PermissionDenied')")));
        auto threshold = std::make_unique<UPowerChargeThreshold>(bus_->address());
        QSignalSpy read(threshold.get(), &UPowerChargeThreshold::devicesRead);
        QVERIFY(read.wait(10'000));
        LinuxChargeLimitControl control(noBatteries(), std::move(threshold), {});
        QCOMPARE(control.read().authority, ChargeLimitAuthority::upower);
        QSignalSpy finished(&control, &ChargeLimitControl::finished);
        QVERIFY(control.request(limitTo(80, std::nullopt)));
        QVERIFY(finished.wait(10'000));
        const auto outcome = finished.takeFirst().at(0).value<ChargeLimitOutcome>();
        QVERIFY(!outcome.done);
        QCOMPARE(outcome.message,
                 QStringLiteral("UPower did not change the limit: Not authorized"));
        // The method raised before touching any property, so the limit is as off as it began.
        QVERIFY(!control.read().enabled);
    }

    // Debian 12's UPower (0.99) has no threshold API: no limit from it.
    void anOlderUPowerHasNone() {
        QVERIFY(startUPower(QStringLiteral("0.99.20"), QString()));
        auto threshold = std::make_unique<UPowerChargeThreshold>(bus_->address());
        QSignalSpy read(threshold.get(), &UPowerChargeThreshold::devicesRead);
        QVERIFY(read.wait(10'000));
        LinuxChargeLimitControl control(noBatteries(), std::move(threshold), {});
        QCOMPARE(control.read().authority, ChargeLimitAuthority::none);
        // With no authority there is nobody to ask: the request is turned down by its return
        // value, and no finished signal is waited for.
        QVERIFY(!control.request(limitTo(80, std::nullopt)));
    }

    // The helper is run only where polkit has Pellum's action for exactly it, and only root can
    // change it and the folders above it.
    void theHelperIsRunOnlyWhereItIsInstalledForRoot() {
        const QString folder = qEnvironmentVariable("PELLUM_TEST_ENV_DIR");
        const QString helper = folder + QStringLiteral("/libexec/pellum-charge-limit");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/libexec")));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/actions")));
        // An empty file with execute permission is enough for the checks on the helper, as this
        // test never gets as far as running it.
        QFile file(helper);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        LinuxChargeLimitControl::Paths paths{helper, folder + QStringLiteral("/actions"),
                                             QStringLiteral("/usr/bin/pkexec")};
        // This tree has a battery whose limit the kernel offers, so without a threshold object the
        // authority is the kernel.
        const auto readings = std::make_shared<SysfsBatteryReadings>(
            SysfsPowerSupplies(QStringLiteral(PELLUM_TEST_SYSFS)));
        LinuxChargeLimitControl control(readings, nullptr, paths);
        QCOMPARE(control.read().authority, ChargeLimitAuthority::kernel);
        // The helper is in place but the actions folder is still empty, so the missing policy is
        // the first reason given.
        QCOMPARE(control.unavailableReason(),
                 QStringLiteral("Setting the charge limit needs Pellum installed system-wide, with "
                                "its helper and its polkit policy (a user's own install cannot "
                                "register one)."));
        // The same control is asked again after this file appears, so the reason must be worked
        // out anew on each call and not kept from the start.
        QFile policy(folder + QStringLiteral("/actions/org.pellum.Pellum.set-charge-limit.policy"));
        QVERIFY(policy.open(QIODevice::WriteOnly));
        // The exec.path annotation ties a polkit action to the one program pkexec may run under
        // it, so it has to hold the very path given in paths.
        policy.write("<policyconfig><action id=\"org.pellum.Pellum.set-charge-limit\"><annotate "
                     "key=\"org.freedesktop.policykit.exec.path\">" +
                     helper.toUtf8() + "</annotate></action></policyconfig>\n");
        // Closing writes out what is buffered; before that the control could read an empty policy.
        policy.close();
        // Registered, but in a folder that others may write (the test's own, under /tmp).
        QCOMPARE(control.unavailableReason(),
                 QStringLiteral("The charge limit helper can be changed by others than root: "
                                "Pellum will not run it as root."));
        // Asked all the same, it answers with the reason and runs nothing.
        QSignalSpy finished(&control, &ChargeLimitControl::finished);
        // Unlike the case without any authority, the request is accepted here and its failure
        // comes through finished.
        QVERIFY(control.request(limitTo(80, 75)));
        // wait() counts only signals sent from now on, so the answer must come after request() has
        // returned.
        QVERIFY(finished.wait());
        QVERIFY(!finished.at(0).at(0).value<ChargeLimitOutcome>().done);
    }

    // What each of the helper's answers tells the user.
    void helperAnswers_data() {
        // Each row is an exit status and the helper's output, followed by the outcome expected.
        // All rows are judged against the same request, an end of 83 with no start.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("message");
        // The end read back is 83, as asked, so nothing is said of rounding. The start line adds
        // the lower bound of 75.
        QTest::newRow("kept") << 0 << QByteArray("start=75\nend=83\n") << true
                              << QStringLiteral(
                                     "The firmware keeps charging from below 75 % up to 83 %.");
        // 80 came back for the 83 asked for, hence the second sentence. With no start line, no
        // lower bound is named.
        QTest::newRow("rounded") << 0 << QByteArray("end=80\n") << true
                                 << QStringLiteral("The firmware keeps charging up to 80 %. It "
                                                   "rounds 83 % to 80 %.");
        // 126 and the 127 of the next row are pkexec's own statuses, for a dismissed dialog and
        // for a missing authorisation.
        QTest::newRow("dismissed") << 126 << QByteArray() << false
                                   << QStringLiteral("The authorisation was dismissed: the charge "
                                                     "limit is as it was.");
        QTest::newRow("not authorised")
            << 127 << QByteArray() << false
            << QStringLiteral("Not authorised to change the charge limit.");
        // The lines after errno tell what is in force now. An end of 100 means charging to full,
        // which is worded as no limit.
        QTest::newRow("refused by the firmware")
            << 7 << QByteArray("errno=EINVAL\nstart=75\nend=100\n") << false
            << QStringLiteral("The firmware refused the limit (EINVAL) and keeps no limit.");
        // Here the status alone decides the wording, and the errno name is not shown to the user.
        QTest::newRow("unsupported") << 6 << QByteArray("errno=ENODEV\n") << false
                                     << QStringLiteral("This battery does not offer that charge "
                                                       "limit.");
        QTest::newRow("gone") << 5 << QByteArray() << false
                              << QStringLiteral("The battery is no longer there.");
        QTest::newRow("input or output error")
            << 8 << QByteArray("errno=EIO\n") << false
            << QStringLiteral("The charge limit could not be written (EIO).");
        // A status with no meaning of its own falls through to the general message, which names
        // the number.
        QTest::newRow("killed") << -1 << QByteArray() << false
                                << QStringLiteral("The charge limit helper failed (status -1).");
    }

    void helperAnswers() {
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(bool, done);
        QFETCH(QString, message);
        const ChargeLimitOutcome outcome =
            LinuxChargeLimitControl::outcomeOf(status, output, limitTo(83, std::nullopt));
        QCOMPARE(outcome.done, done);
        QCOMPARE(outcome.message, message);
    }
};

QTEST_GUILESS_MAIN(LinuxChargeLimitControlTest)
#include "tst_linuxchargelimitcontrol.moc"
