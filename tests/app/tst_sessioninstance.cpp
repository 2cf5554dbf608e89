#include "FakeStatusNotifierWatcher.h"
#include "PrivateSessionBus.h"
#include "PrivateXServer.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {
// How long a Pellum may take to start, own its name or map its window: ASan builds started
// with an empty font cache on two busy cores took over 20 s now and then. The waits end as
// soon as the thing happens, so a generous bound costs nothing.
constexpr int WAIT_MS = 60'000;
const QString SERVICE = "org.pellum.Pellum";
const QString PATH = "/org/pellum/Pellum";
const QString INTERFACE = "org.pellum.Pellum";

// Fails the test with the reason that the expression gives, when it gives one.
#define VERIFY_NO_REASON(expression)                                                               \
    do {                                                                                           \
        const QByteArray reason_ = (expression);                                                   \
        QVERIFY2(reason_.isEmpty(), reason_.constData());                                          \
    } while (false)

const QString SETTINGS_TITLE = "Pellum Settings";

// What a pellum wrote to its standard error so far: each writes straight to a file of its own,
// so that nothing is lost to a pipe that no one read, and a failure can show it at any time.
QByteArray errorsOf(const QProcess& process) {
    QFile file(process.property("errorFile").toString());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no standard error)");
}

// How a pellum that should still run ended, with what it printed, for the failure message;
// empty while it runs.
QByteArray ending(const QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        return {};
    }
    QByteArray how = process.error() == QProcess::FailedToStart
                         ? "it did not start: " + process.errorString().toUtf8()
                     : process.exitStatus() == QProcess::CrashExit
                         ? "it crashed (signal " + QByteArray::number(process.exitCode()) + ")"
                         : "it exited with status " + QByteArray::number(process.exitCode());
    return how + "; its standard error:\n" + errorsOf(process);
}

// A reply as a failure message shows it.
QByteArray described(const QDBusMessage& reply) {
    switch (reply.type()) {
    case QDBusMessage::ReplyMessage:
        return "a reply with " + QByteArray::number(reply.arguments().size()) + " arguments";
    case QDBusMessage::ErrorMessage:
        return "the error " + reply.errorName().toUtf8() + ": " + reply.errorMessage().toUtf8();
    default:
        return "no reply (message type " + QByteArray::number(int(reply.type())) + ")";
    }
}
} // namespace

// One Pellum per session, with real pellum processes on a private session bus and X server.
class SessionInstanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<PrivateXServer> x_;
    QDBusConnection peer_{""};
    std::vector<std::unique_ptr<QProcess>> pellums_;
    // What start() runs.
    QString program_ = QStringLiteral(PELLUM_EXECUTABLE);
    int started_ = 0;

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus_->address());
        environment.insert("DISPLAY", x_->display());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("WAYLAND_DISPLAY");
        return environment;
    }

    QProcess& start(const QStringList& arguments,
                    std::optional<QProcessEnvironment> environment = std::nullopt) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment.value_or(this->environment()));
        const QString errors = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                               QStringLiteral("/pellum-%1.stderr").arg(++started_);
        process->setStandardErrorFile(errors);
        process->setProperty("errorFile", errors);
        process->start(program_, arguments);
        pellums_.push_back(std::move(process));
        return *pellums_.back();
    }

    // Runs pellum to its end; its exit status, or -1 when it did not end.
    int run(const QStringList& arguments, QByteArray* errors = nullptr,
            std::optional<QProcessEnvironment> environment = std::nullopt) {
        QProcess& process = start(arguments, std::move(environment));
        const bool ended = process.waitForFinished(20'000);
        if (errors) {
            *errors = errorsOf(process);
        }
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Whether the settings window is up, or the pellum that should show it has ended. QTRY counts
    // its steps rather than the time, and each step here runs xdotool: waiting for a window that
    // an ended pellum will never show would outlast ctest's limit, and the failure would not say
    // how the pellum ended.
    bool settingsShownOrEnded(const QProcess& pellum) const {
        return pellum.state() == QProcess::NotRunning || x_->shows(SETTINGS_TITLE);
    }

    bool owned() const { return peer_.interface()->isServiceRegistered(SERVICE).value(); }

    // For a settings window that did not show: what the pellum printed meanwhile.
    static QByteArray notShown(const QProcess& pellum) {
        return "no settings window; the pellum's standard error:\n" + errorsOf(pellum);
    }

    // Empty once the pellum owns the name; else how it ended, or what it printed while it did
    // not own the name in time.
    QByteArray ownsTheName(const QProcess& pellum) {
        const bool settled = QTest::qWaitFor(
            [&] { return owned() || pellum.state() == QProcess::NotRunning; }, WAIT_MS);
        if (settled && owned()) {
            return {};
        }
        return pellum.state() == QProcess::NotRunning
                   ? ending(pellum)
                   : "it did not own the name within 60 s; its standard error:\n" +
                         errorsOf(pellum);
    }

    // Empty once the owner of the name has answered a call on its main thread, where it serves
    // its object: every call made before has been handled there by then. Else why not.
    QByteArray answeredOnItsMainThread() {
        const QDBusMessage reply = call("org.freedesktop.DBus.Introspectable", "Introspect");
        return reply.type() == QDBusMessage::ReplyMessage ? QByteArray()
                                                          : "Introspect got " + described(reply);
    }

    // Whether the pellum has loaded the windows' module, which it does for its first window.
    static bool holdsTheWindows(const QProcess& pellum) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pellum.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/pellum-windows.so");
    }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, interface, method);
        message.setArguments(arguments);
        return PrivateSessionBus::call(peer_, message);
    }

private Q_SLOTS:
    void init() {
        bus_ = std::make_unique<PrivateSessionBus>();
        QVERIFY2(bus_->isRunning(), qPrintable(bus_->error()));
        x_ = std::make_unique<PrivateXServer>();
        QVERIFY2(x_->isRunning(), qPrintable(x_->error()));
        peer_ = bus_->connect("peer");
        QVERIFY(peer_.isConnected());
    }

    void cleanup() {
        for (const std::unique_ptr<QProcess>& process : pellums_) {
            process->kill();
            process->waitForFinished();
        }
        pellums_.clear();
        x_.reset();
        bus_.reset();
    }

    // A second pellum, from the application menu's launcher or its Settings action, opens the
    // running one's settings window and ends with status 0.
    void aSecondPellumHandsOver_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("pellum") << QStringList();
        QTest::newRow("pellum --settings") << QStringList{"--settings"};
    }

    void aSecondPellumHandsOver() {
        QFETCH(QStringList, arguments);
        QProcess& first = start({"--demo"});
        VERIFY_NO_REASON(ownsTheName(first));
        QVERIFY(!x_->shows(SETTINGS_TITLE));
        QByteArray errors;
        QCOMPARE(run(arguments, &errors), 0);
        QVERIFY2(!errors.contains("pellum:"), errors.constData());
        QTRY_VERIFY2_WITH_TIMEOUT(settingsShownOrEnded(first), notShown(first).constData(),
                                  WAIT_MS);
        QVERIFY2(first.state() == QProcess::Running, ending(first).constData());
        const QString owner = peer_.interface()->serviceOwner(SERVICE).value();
        QCOMPARE(qint64(peer_.interface()->servicePid(owner).value()), first.processId());
    }

    // The network, signature and archive libraries are the update agent's: a pellum holds none
    // of them.
    void aRunningPellumHoldsNoUpdateLibraries() {
        QProcess& pellum = start({"--demo"});
        VERIFY_NO_REASON(ownsTheName(pellum));
        QVERIFY2(pellum.state() == QProcess::Running, ending(pellum).constData());
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pellum.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Core"));
        for (const char* library : {"libQt6Network", "libsodium", "libarchive", "libssl"}) {
            QVERIFY2(!mapped.contains(library), library);
        }
    }

    // The windows' code is loaded with the first window, not before.
    void theWindowsComeWithTheFirstWindow() {
        QProcess& first = start({"--demo"});
        VERIFY_NO_REASON(ownsTheName(first));
        QVERIFY(!holdsTheWindows(first));
        QCOMPARE(run({"--settings"}), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(settingsShownOrEnded(first), notShown(first).constData(),
                                  WAIT_MS);
        QVERIFY2(first.state() == QProcess::Running, ending(first).constData());
        QVERIFY(holdsTheWindows(first));
    }

    // An update or a package upgrade replaces the module while a pellum runs that has not
    // loaded it yet: the windows still come from the module of that pellum's own version.
    void aReplacedModuleLeavesTheWindowsOfTheRunningVersion() {
        const QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QFileInfo built(QStringLiteral(PELLUM_EXECUTABLE));
        const QString program = tree.filePath(built.dir().dirName() + "/pellum");
        const QString relative = QStringLiteral(PELLUM_WINDOWS_MODULE_FROM_EXECUTABLE);
        const QString module = QDir::cleanPath(QFileInfo(program).path() + '/' + relative);
        QVERIFY(QDir().mkpath(QFileInfo(program).path()) &&
                QDir().mkpath(QFileInfo(module).path()));
        QVERIFY(QFile::copy(built.filePath(), program));
        QVERIFY(QFile::copy(QDir::cleanPath(built.path() + '/' + relative), module));
        // The program's library, which both load, beside the module.
        const QString library = QFileInfo(relative).path() + "/libpellum.so";
        QVERIFY(QFile::copy(QDir::cleanPath(built.path() + '/' + library),
                            QDir::cleanPath(QFileInfo(program).path() + '/' + library)));
        program_ = program;
        QProcess& first = start({"--demo"});
        program_ = QStringLiteral(PELLUM_EXECUTABLE);
        VERIFY_NO_REASON(ownsTheName(first));
        QFile other(module + ".new");
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("not the windows") > 0);
        other.close();
        QVERIFY(std::rename(QFile::encodeName(other.fileName()), QFile::encodeName(module)) == 0);
        QCOMPARE(run({"--settings"}), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(settingsShownOrEnded(first), notShown(first).constData(),
                                  WAIT_MS);
        QVERIFY2(first.state() == QProcess::Running, ending(first).constData());
        QVERIFY(x_->shows(SETTINGS_TITLE));
    }

    void settingsStartsPellumIfNeeded() {
        QProcess& first = start({"--demo", "--settings"});
        VERIFY_NO_REASON(ownsTheName(first));
        QTRY_VERIFY2_WITH_TIMEOUT(settingsShownOrEnded(first), notShown(first).constData(),
                                  WAIT_MS);
        QVERIFY2(first.state() == QProcess::Running, ending(first).constData());
    }

    // The exported interface as any peer on the session bus calls it.
    void theInterfaceFromTheOtherSide_data() {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("OpenSettings()")
            << INTERFACE << "OpenSettings" << QVariantList() << QString();
        QTest::newRow("OpenSettings without an interface name")
            << QString() << "OpenSettings" << QVariantList() << QString();
        QTest::newRow("OpenSettings with an argument")
            << INTERFACE << "OpenSettings" << QVariantList{QString("now")}
            << "org.freedesktop.DBus.Error.UnknownMethod";
        QTest::newRow("OpenSettings with two arguments")
            << INTERFACE << "OpenSettings" << QVariantList{1, true}
            << "org.freedesktop.DBus.Error.UnknownMethod";
        QTest::newRow("SaveHistory with an argument")
            << INTERFACE << "SaveHistory" << QVariantList{QString("now")}
            << "org.freedesktop.DBus.Error.UnknownMethod";
        QTest::newRow("a method that is not there")
            << INTERFACE << "Quit" << QVariantList() << "org.freedesktop.DBus.Error.UnknownMethod";
        QTest::newRow("its properties: none") << "org.freedesktop.DBus.Properties"
                                              << "GetAll" << QVariantList{INTERFACE} << QString();
        QTest::newRow("a property that is not there")
            << "org.freedesktop.DBus.Properties"
            << "Get" << QVariantList{INTERFACE, "Version"}
            << "org.freedesktop.DBus.Error.UnknownProperty";
        QTest::newRow("setting a property that is not there")
            << "org.freedesktop.DBus.Properties"
            << "Set" << QVariantList{INTERFACE, "Version", QVariant::fromValue(QDBusVariant(1))}
            << "org.freedesktop.DBus.Error.UnknownProperty";
        QTest::newRow("another interface")
            << "org.pellum.Other"
            << "OpenSettings" << QVariantList() << "org.freedesktop.DBus.Error.UnknownInterface";
    }

    void theInterfaceFromTheOtherSide() {
        QFETCH(QString, interface);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        QProcess& first = start({"--demo"});
        VERIFY_NO_REASON(ownsTheName(first));
        const QDBusMessage reply = call(interface, method, arguments);
        const QByteArray got =
            described(reply) + "; the pellum's standard error:\n" + errorsOf(first);
        if (error.isEmpty() && method != "OpenSettings") {
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, got.constData());
            QCOMPARE(reply.arguments().value(0).value<QDBusArgument>().currentType(),
                     QDBusArgument::MapType);
            QVERIFY(qdbus_cast<QVariantMap>(reply.arguments().value(0)).isEmpty());
        } else if (error.isEmpty()) {
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage && reply.arguments().isEmpty(),
                     got.constData());
            QTRY_VERIFY2_WITH_TIMEOUT(settingsShownOrEnded(first), notShown(first).constData(),
                                      WAIT_MS);
            QVERIFY2(first.state() == QProcess::Running, ending(first).constData());
            // Asked again while it is open: it stays open, one window.
            const QDBusMessage again = call(INTERFACE, "OpenSettings");
            QVERIFY2(again.type() == QDBusMessage::ReplyMessage, described(again).constData());
            VERIFY_NO_REASON(answeredOnItsMainThread());
            QCOMPARE(x_->windowsTitled(SETTINGS_TITLE), 1);
        } else {
            QVERIFY2(reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == error,
                     got.constData());
            // No window was made for it: the call was handled before the next one, and nothing
            // loaded the windows.
            VERIFY_NO_REASON(answeredOnItsMainThread());
            QVERIFY(!holdsTheWindows(first));
            QVERIFY(!x_->shows(SETTINGS_TITLE));
        }
        QVERIFY2(first.state() == QProcess::Running, ending(first).constData());
        QVERIFY(owned());
    }

    void theInterfaceIsIntrospectable() {
        QProcess& pellum = start({"--demo"});
        VERIFY_NO_REASON(ownsTheName(pellum));
        const QDBusMessage reply = call("org.freedesktop.DBus.Introspectable", "Introspect");
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, described(reply).constData());
        const QString xml = reply.arguments().value(0).toString();
        QVERIFY2(xml.contains("<interface name=\"org.pellum.Pellum\">\n"
                              "    <method name=\"OpenSettings\">\n"
                              "    </method>\n"
                              "    <method name=\"SaveHistory\">\n"
                              "    </method>\n"
                              "  </interface>"),
                 qPrintable(xml));
    }

    // Two started at once: the bus gives the name to one; the other hands over to it.
    void twoAtOnceLeaveOne() {
        QProcess& first = start({"--demo"});
        QProcess& second = start({"--demo"});
        QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning ||
                                     second.state() == QProcess::NotRunning,
                                 20'000);
        QProcess& ended = first.state() == QProcess::NotRunning ? first : second;
        QProcess& running = &ended == &first ? second : first;
        QVERIFY2(ended.exitStatus() == QProcess::NormalExit && ended.exitCode() == 0,
                 ending(ended).constData());
        // The one left has handled the other's hand-over, and goes on.
        VERIFY_NO_REASON(answeredOnItsMainThread());
        QVERIFY2(running.state() == QProcess::Running, ending(running).constData());
        const QString owner = peer_.interface()->serviceOwner(SERVICE).value();
        QCOMPARE(qint64(peer_.interface()->servicePid(owner).value()), running.processId());
    }

    // A name held by something that is not Pellum: the start says so and ends, adding no item.
    void aNameHeldByAnotherProgram() {
        QVERIFY(peer_.registerService(SERVICE));
        QByteArray errors;
        QCOMPARE(run({}, &errors), 1);
        QVERIFY2(errors.contains("pellum: the running Pellum did not answer: "),
                 errors.constData());
    }

    // Without a session bus every Pellum runs as it always did.
    void withoutASessionBusEachRunsAlone() {
        QProcessEnvironment environment = this->environment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS",
                           "unix:path=" + qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/none");
        QProcess& first = start({"--demo", "--settings"}, environment);
        QProcess& second = start({"--demo", "--settings"}, environment);
        // Each shows a window of its own: neither handed over to the other.
        QTRY_VERIFY_WITH_TIMEOUT(x_->windowsTitled(SETTINGS_TITLE) == 2 ||
                                     first.state() == QProcess::NotRunning ||
                                     second.state() == QProcess::NotRunning,
                                 WAIT_MS);
        QVERIFY2(first.state() == QProcess::Running, ending(first).constData());
        QVERIFY2(second.state() == QProcess::Running, ending(second).constData());
        QCOMPARE(x_->windowsTitled(SETTINGS_TITLE), 2);
    }

    // Started at login before the panel: Pellum waits, and its item appears with the panel's
    // watcher.
    void anAutostartBeforeThePanelWaitsForIt() {
        QProcess& pellum = start({"--demo"});
        VERIFY_NO_REASON(ownsTheName(pellum));
        // Its start is over, and it found no watcher.
        VERIFY_NO_REASON(answeredOnItsMainThread());
        FakeStatusNotifierWatcher panel(bus_->connect("panel"));
        QVERIFY(panel.start());
        QTRY_COMPARE_WITH_TIMEOUT(panel.registeredItems().size(), 1, 10'000);
        const QString owner = peer_.interface()->serviceOwner(SERVICE).value();
        QCOMPARE(panel.registeringSenders(), QStringList{owner});
        QVERIFY2(pellum.state() == QProcess::Running, ending(pellum).constData());
    }

    // Without DISPLAY and WAYLAND_DISPLAY there is nowhere to show the status item; the
    // commands still work.
    void noGraphicalSession_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("errors");
        const QByteArray message = "pellum: no graphical session to show the status item in\n";
        QTest::newRow("pellum") << QStringList() << 1 << message;
        QTest::newRow("pellum --settings") << QStringList{"--settings"} << 1 << message;
        QTest::newRow("pellum --demo") << QStringList{"--demo"} << 1 << message;
        QTest::newRow("pellum status") << QStringList{"status"} << 0 << QByteArray();
        QTest::newRow("pellum --power-report")
            << QStringList{"--power-report"} << 0 << QByteArray();
    }

    void noGraphicalSession() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, errors);
        QProcessEnvironment environment = this->environment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        QByteArray printed;
        QTEST(run(arguments, &printed, environment), "status");
        if (!errors.isEmpty()) {
            QCOMPARE(printed, errors);
        }
        QVERIFY(!owned());
    }

    // Displays that are named but refuse the connection are no session either: Pellum says so
    // and exits, where the toolkit would abort on its first connection.
    void displaysThatRefuse_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("wayland");
        QTest::newRow("X refused, no Wayland") << QString() << QString();
        QTest::newRow("X refused, a Wayland socket that leads nowhere")
            << QString() << "wayland-pellum-test";
        QTest::newRow("asked for X11, X refused") << "xcb" << QString();
        QTest::newRow("asked for X11 then Wayland, both refused") << "xcb;wayland"
                                                                  << "wayland-pellum-test";
    }

    void displaysThatRefuse() {
        QFETCH(QString, platform);
        QFETCH(QString, wayland);
        QProcessEnvironment environment = this->environment();
        // No server on that display: its socket does not exist.
        environment.insert("DISPLAY", ":1999");
        environment.remove("QT_QPA_PLATFORM");
        if (!platform.isEmpty()) {
            environment.insert("QT_QPA_PLATFORM", platform);
        }
        if (!wayland.isEmpty()) {
            environment.insert("WAYLAND_DISPLAY", wayland);
        }
        QByteArray printed;
        QCOMPARE(run({"--demo"}, &printed, environment), 1);
        QCOMPARE(printed, "pellum: no graphical session to show the status item in\n");
        QVERIFY(!owned());
    }

    // On a Wayland session with XWayland, Pellum is an X11 client unless told otherwise: here
    // the Wayland socket leads nowhere, so only an X11 client shows its window.
    void waylandWithXWaylandUsesX11() {
        QProcessEnvironment environment = this->environment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("WAYLAND_DISPLAY", "wayland-pellum-test");
        QProcess& pellum = start({"--demo", "--settings"}, environment);
        QTRY_VERIFY2_WITH_TIMEOUT(settingsShownOrEnded(pellum), notShown(pellum).constData(),
                                  WAIT_MS);
        QVERIFY2(pellum.state() == QProcess::Running, ending(pellum).constData());
    }
};

QTEST_GUILESS_MAIN(SessionInstanceTest)
#include "tst_sessioninstance.moc"
