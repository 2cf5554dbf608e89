/*
 * Checks how launch at login is switched on and off on Linux, by looking at what ends up on disk
 * or on the bus. Outside a sandbox the tests write, read and remove an XDG autostart entry below a
 * scratch folder that the environment variables point to; the entry is also handed to
 * desktop-file-validate and to gio. Inside a sandbox, which a callback passed to the constructor
 * simulates, a fake Background portal on a private bus records the request and answers it later
 * with a signal. In both cases the tests compare the state reported by the object, its change
 * signal and its log. The environment has to be set before the object under test is made.
 */
#include "CapturingLogSink.h"
#include "LinuxLaunchAtLogin.h"
#include "PrivateSessionBus.h"
#include "XdgAutostartEntry.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

namespace {
// The user's and the system's entry share this file name, which is what lets the user's one
// override the other under the autostart rules.
const QString ENTRY = "org.pellum.Pellum.desktop";
const QString PORTAL_PATH = "/org/freedesktop/portal/desktop";
const QString PORTAL_SERVICE = "org.freedesktop.portal.Desktop";

// An exit code of -1 stands for a validator that did not finish, with the reason in the output.
struct Validation {
    int exitCode = -1;
    QString output;
};

// Merges standard error into the output, so that callers asking for an empty output also fail on
// warnings that leave the exit code at 0.
Validation validate(const QString& path) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("desktop-file-validate", {path});
    if (!process.waitForFinished(30'000)) {
        return {-1, "desktop-file-validate did not run: " + process.errorString()};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Makes the missing parent folders first, and counts a partial write as a failure. Empty content
// is fine: zero bytes written equal a size of zero.
bool writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, so callers that care about the difference check for
// existence separately.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Splits into whole lines, so that a search for "Hidden=true" does not match a longer line that
// merely contains it. Blank lines are dropped.
QStringList lines(const QByteArray& content) {
    return QString::fromUtf8(content).split('\n', Qt::SkipEmptyParts);
}

// Ends in a newline inside its one group, so a row can append a key such as "Hidden=true"
// directly.
const QByteArray SYSTEM_ENTRY = "[Desktop Entry]\nType=Application\nName=Pellum\nExec=pellum\n";

// The Background portal of a desktop, on a connection of its own: it answers every request at
// once with the response it is told to give, from the request object that the caller's token
// names (or from a path of its own, as portals before version 0.9 did).
class FakeBackgroundPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Background")

public:
    explicit FakeBackgroundPortal(QDBusConnection connection)
        : connection_(std::move(connection)) {}

    // The object is registered before the service name, so a caller that finds the name on the bus
    // also finds the object behind it.
    bool start() {
        return connection_.registerObject(PORTAL_PATH, this, QDBusConnection::ExportAllSlots) &&
               connection_.registerService(PORTAL_SERVICE);
    }

    // The code sent in the Response signal. The rows below use 0 for a request that went through,
    // 1 for one the user cancelled and 2 for one the portal ended.
    uint response = 0;
    // When false, the answer says that autostart is off whatever was asked, even with a response
    // of 0.
    bool grantAsAsked = true;
    bool ownPath = false;
    // Milliseconds between the call and its Response; a longer delay leaves room for another peer
    // to answer first.
    int delayMs = 10;
    // The options of each call in order of arrival; requestPaths holds the matching request path
    // at the same index.
    QList<QVariantMap> requests;
    QStringList requestPaths;

public Q_SLOTS:
    // Returns the request path at once and sends the outcome later as a signal from that path. A
    // caller ":1.5" with the token "abc" gets "/org/freedesktop/portal/desktop/request/1_5/abc",
    // which it can work out beforehand and listen on before it calls.
    QDBusObjectPath RequestBackground(const QString& parentWindow, const QVariantMap& options) {
        Q_UNUSED(parentWindow);
        requests.append(options);
        // Drops the leading colon of the unique bus name; the dots go next, since an object path
        // allows neither.
        QString sender = message().service().mid(1);
        sender.replace('.', '_');
        const QString path = ownPath
                                 ? PORTAL_PATH + "/request/old/" + QString::number(requests.size())
                                 : PORTAL_PATH + "/request/" + sender + "/" +
                                       options.value("handle_token").toString();
        requestPaths.append(path);
        const bool autostart = options.value("autostart").toBool();
        // The path and the wish are copied because the call is over when the timer fires, while
        // response and grantAsAsked are read at that moment. Having this object as context drops
        // the timer if the portal is destroyed first.
        QTimer::singleShot(delayMs, this, [this, path, autostart] {
            QDBusMessage signal =
                QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            signal << response
                   << QVariantMap{{"background", true},
                                  {"autostart", grantAsAsked ? autostart : false}};
            // Goes out on the connection that owns the portal's service name, so the receiver can
            // tell it from a signal sent by another peer.
            connection_.send(signal);
        });
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection connection_;
};
} // namespace

class LaunchAtLoginTest : public QObject {
    Q_OBJECT

    QString scratch_;
    QString userEntry_;
    QString systemEntry_;

    // A path that is merely written and compared, so nothing has to exist there;
    // theEntryStartsTheExecutable makes a real script instead.
    QString executable() const { return "/opt/pellum/bin/pellum"; }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so no entry carries
    // over from one row to the next.
    void init() {
        scratch_ = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/" +
                   QString::number(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(QDir().mkpath(scratch_));
        qputenv("XDG_CONFIG_HOME", (scratch_ + "/config").toUtf8());
        // The vendor folder comes first but is not created, so a search has to get past a missing
        // folder to reach the system entry.
        qputenv("XDG_CONFIG_DIRS", (scratch_ + "/vendor:" + scratch_ + "/system").toUtf8());
        userEntry_ = scratch_ + "/config/autostart/" + ENTRY;
        systemEntry_ = scratch_ + "/system/autostart/" + ENTRY;
    }

    // Runs after a failed test too, so a check that returns early leaves no folder behind.
    void cleanup() { QDir(scratch_).removeRecursively(); }

    // What is written starts this executable, quoted as desktop entries require,
    // and passes desktop-file-validate.
    void onWritesAValidEntry_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("execLine");
        QTest::newRow("plain path") << "/usr/bin/pellum"
                                    << "Exec=/usr/bin/pellum";
        QTest::newRow("space") << "/home/ann/My Apps/pellum"
                               << "Exec=\"/home/ann/My Apps/pellum\"";
        // Inside quotes " ` $ \ take a backslash, which the string escape doubles; % doubles.
        QTest::newRow("reserved characters")
            << "/home/ann/a\"b`c$d\\e%f/pellum"
            << "Exec=\"/home/ann/a\\\\\"b\\\\`c\\\\$d\\\\\\\\e%%f/pellum\"";
        // A percent sign has to be doubled but does not call for quotes, unlike the characters in
        // the row above.
        QTest::newRow("percent only") << "/opt/100%/pellum"
                                      << "Exec=/opt/100%%/pellum";
    }

    void onWritesAValidEntry() {
        QFETCH(QString, executable);
        QFETCH(QString, execLine);
        CapturingLogSink log;
        // The callback answers that there is no sandbox, which selects the entry file; the
        // unconnected bus is enough for that.
        LinuxLaunchAtLogin launch(executable, QDBusConnection(""), log.logger(),
                                  [] { return false; });
        QVERIFY(!launch.isEnabled());
        QSignalSpy changed(&launch, &LaunchAtLogin::enabledChanged);
        launch.setEnabled(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QVERIFY(launch.isEnabled());
        QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join('\n')));
        const QStringList written = lines(readFile(userEntry_));
        // In the row with reserved characters, the single backslash of the path ends up as four in
        // the file: quoting makes it two, and the string escape doubles those again.
        QVERIFY2(written.contains(execLine), qPrintable(written.join('\n')));
        QCOMPARE(written.first(), "[Desktop Entry]");
        QVERIFY(written.contains("Type=Application"));
        QVERIFY(!written.contains("Hidden=true"));
        const Validation validation = validate(userEntry_);
        // The validator can print a warning and still exit with 0, so the output has to be empty
        // as well.
        QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
                 qPrintable(validation.output));
        // A restarted program reads it back.
        LinuxLaunchAtLogin restarted(executable, QDBusConnection(""), log.logger(),
                                     [] { return false; });
        QVERIFY(restarted.isEnabled());
    }

    // The session runs the entry's Exec= at login: with no umask at all, nobody but the user can
    // change the entry or the folders made for it, and a lax entry left by an earlier version is
    // replaced by one that is not.
    void othersCannotWriteTheEntry_data() {
        QTest::addColumn<bool>("earlierEntry");
        QTest::newRow("a new entry") << false;
        QTest::newRow("over an entry writable by all") << true;
    }

    void othersCannotWriteTheEntry() {
        QFETCH(bool, earlierEntry);
        if (earlierEntry) {
            QVERIFY(QDir().mkpath(scratch_ + "/config/autostart"));
            QFile entry(userEntry_);
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write("[Desktop Entry]\nType=Application\nName=Old\nExec=/old/pellum\n");
            entry.close();
            // The mode given to a new file is cut by the umask, so the lax mode is set explicitly
            // to make the row independent of it.
            QCOMPARE(::chmod(QFile::encodeName(userEntry_), 0666), 0);
        }
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable(), QDBusConnection(""), log.logger(),
                                  [] { return false; });
        // The umask belongs to the whole process. It is put back before the next check, because a
        // failing QVERIFY returns from the function and would leave it at 0 for the later tests.
        const mode_t before = ::umask(0);
        launch.setEnabled(true);
        ::umask(before);
        QVERIFY(launch.isEnabled());
        // Gives -1 when the path cannot be examined, which matches no expected mode, so a missing
        // file fails the comparison.
        const auto mode = [](const QString& path) {
            struct stat status {};
            return ::stat(QFile::encodeName(path), &status) == 0 ? int(status.st_mode & 07777) : -1;
        };
        QCOMPARE(mode(userEntry_), 0644);
        // In the other row the test made these folders itself, so their modes say nothing about
        // the code under test.
        if (!earlierEntry) {
            QCOMPARE(mode(scratch_ + "/config/autostart"), 0700);
            QCOMPARE(mode(scratch_ + "/config"), 0700);
        }
    }

    // GLib, which reads the autostart entries of GNOME and others, starts exactly this
    // executable from what is written, whatever its path holds. (Not a '%': GLib looks for the
    // program before it undoes the doubled %%, and refuses the entry.)
    void theEntryStartsTheExecutable() {
        // Puts quotes, a backtick, a dollar sign, a backslash, a semicolon, parentheses and a hash
        // into the path, each of which could break the entry or a shell command if left unquoted.
        const QString folder = scratch_ + "/My Apps/a\"b`c$d\\e;f 'g' (h) #i";
        const QString marker = scratch_ + "/started";
        QVERIFY(QDir().mkpath(folder));
        const QString executable = folder + "/pellum";
        QFile script(executable);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script records its own path and its number of arguments. Two levels above its folder
        // is the scratch folder, where the marker is expected.
        script.write(
            "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > \"$(dirname \"$0\")/../../started\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable, QDBusConnection(""), log.logger(),
                                  [] { return false; });
        launch.setEnabled(true);
        QVERIFY(launch.isEnabled());
        QProcess gio;
        gio.setProcessChannelMode(QProcess::ForwardedChannels);
        gio.start("gio", {"launch", userEntry_});
        QVERIFY2(gio.waitForFinished(30'000) && gio.exitCode() == 0, "gio launch failed");
        // The launcher can exit before the program it started has run, so the marker is waited
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10'000);
        // The shell creates the marker before printf fills it, so the content is polled too. The
        // "|0" shows that the program was started without arguments.
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(readFile(marker)), executable + "|0", 5000);
    }

    void offRemovesTheEntry() {
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable(), QDBusConnection(""), log.logger(),
                                  [] { return false; });
        launch.setEnabled(true);
        QVERIFY(QFile::exists(userEntry_));
        // Attached after switching on, so that the count covers switching off alone.
        QSignalSpy changed(&launch, &LaunchAtLogin::enabledChanged);
        launch.setEnabled(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QVERIFY(!QFile::exists(userEntry_));
        QVERIFY(!launch.isEnabled());
        // Off again, with nothing left to remove, is no failure.
        launch.setEnabled(false);
        QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join('\n')));
    }

    // A system-wide entry of ours would start Pellum again after the user's is removed, so off
    // hides it with an entry of the user's own; a system entry that is off itself needs none.
    void offOverridesASystemEntry_data() {
        QTest::addColumn<QByteArray>("systemEntry");
        QTest::addColumn<bool>("hiddenEntryWritten");
        QTest::newRow("system entry starts Pellum") << SYSTEM_ENTRY << true;
        QTest::newRow("system entry is hidden") << SYSTEM_ENTRY + "Hidden=true\n" << false;
    }

    void offOverridesASystemEntry() {
        QFETCH(QByteArray, systemEntry);
        QFETCH(bool, hiddenEntryWritten);
        QVERIFY(writeFile(systemEntry_, systemEntry));
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable(), QDBusConnection(""), log.logger(),
                                  [] { return false; });
        // Switching on first puts an active user entry in place. Switching off then has to turn it
        // into a hidden one in the first row, and remove it in the second.
        launch.setEnabled(true);
        QVERIFY(launch.isEnabled());
        launch.setEnabled(false);
        QVERIFY(!launch.isEnabled());
        QCOMPARE(QFile::exists(userEntry_), hiddenEntryWritten);
        if (hiddenEntryWritten) {
            QVERIFY(lines(readFile(userEntry_)).contains("Hidden=true"));
            const Validation validation = validate(userEntry_);
            QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
                     qPrintable(validation.output));
        }
        // The system's file has to stay byte for byte as it was; the override lives in the user's
        // folder.
        QCOMPARE(readFile(systemEntry_), systemEntry);
        QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join('\n')));
    }

    // Root writes into read-only folders, so the folder is made unwritable by what stands in
    // its place.
    void aFailureIsLoggedAndTheRealStateReported_data() {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<bool>("systemEntry");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<QString>("logged");
        // A file inside a folder named like the entry: the folder is not empty, so it can neither
        // be replaced by a file nor removed by a plain delete.
        const QString folderAsEntry = "config/autostart/" + ENTRY + "/x";
        QTest::newRow("on: a file where the autostart folder belongs")
            << "config/autostart" << false << true << "Failed to enable launch at login: ";
        QTest::newRow("on: a folder where the entry belongs")
            << folderAsEntry << false << true << "Failed to enable launch at login: ";
        // Launch at login already reads as off here, yet the request must still try to remove what
        // is there and report that it could not.
        QTest::newRow("off: a folder where the entry belongs")
            << folderAsEntry << false << false << "Failed to disable launch at login: ";
        QTest::newRow("off over a system entry: a folder where the entry belongs")
            << folderAsEntry << true << false << "Failed to disable launch at login: ";
    }

    void aFailureIsLoggedAndTheRealStateReported() {
        QFETCH(QString, blocker);
        QFETCH(bool, systemEntry);
        QFETCH(bool, enable);
        QFETCH(QString, logged);
        QVERIFY(writeFile(scratch_ + "/" + blocker, "not an entry"));
        if (systemEntry) {
            QVERIFY(writeFile(systemEntry_, SYSTEM_ENTRY));
        }
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable(), QDBusConnection(""), log.logger(),
                                  [] { return false; });
        QSignalSpy changed(&launch, &LaunchAtLogin::enabledChanged);
        launch.setEnabled(enable);
        // The signal comes even though the state was off before and stays off, so a listener that
        // already showed the wanted state learns the real one.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QVERIFY(!launch.isEnabled());
        QCOMPARE(log.messages().size(), 1);
        QVERIFY2(log.messages().first().startsWith(logged), qPrintable(log.messages().first()));
        // The message has to go on after the fixed prefix; the wording of the reason is left open.
        QVERIFY2(log.messages().first().size() > logged.size(), "no reason given");
        QCOMPARE(log.lines().first().level, LogLevel::error);
    }

    // On exactly when the user's entry exists, is a valid desktop entry and is not switched off.
    void readsTheEntryAsItStands_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("enabled");
        const QByteArray valid = "[Desktop Entry]\nType=Application\nName=Pellum\nExec=pellum\n";
        QTest::newRow("valid") << valid << true;
        QTest::newRow("comment and other group first")
            << QByteArray("# mine\n[Desktop Entry]\nType=Application\nName=Pellum\nExec=pellum\n"
                          "[Desktop Action x]\nName=X\nExec=x\n")
            << true;
        QTest::newRow("X-GNOME-Autostart-enabled=true")
            << valid + "X-GNOME-Autostart-enabled=true\n"
            << true;
        QTest::newRow("Hidden=true") << valid + "Hidden=true\n" << false;
        QTest::newRow("Hidden=false") << valid + "Hidden=false\n" << true;
        QTest::newRow("X-GNOME-Autostart-enabled=false")
            << valid + "X-GNOME-Autostart-enabled=false\n"
            << false;
        // A value other than true or false does not count as "not hidden": the entry reads as off.
        QTest::newRow("Hidden is no boolean") << valid + "Hidden=yes\n" << false;
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\nName=Pellum\n")
                                 << false;
        QTest::newRow("no Name") << QByteArray("[Desktop Entry]\nType=Application\nExec=pellum\n")
                                 << false;
        // Has a Name and an Exec too, so the type alone decides this row.
        QTest::newRow("a link, not an application")
            << QByteArray("[Desktop Entry]\nType=Link\nName=Pellum\nURL=https://x\nExec=pellum\n")
            << false;
        // Comments may precede the [Desktop Entry] group, but another group may not, even if the
        // right one follows intact.
        QTest::newRow("another group first")
            << QByteArray("[Other]\nA=b\n[Desktop Entry]\nType=Application\nName=P\nExec=p\n")
            << false;
        QTest::newRow("not a key file") << QByteArray("Exec=pellum\n\x01\x02 garbage") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void readsTheEntryAsItStands() {
        QFETCH(QByteArray, entry);
        QVERIFY(writeFile(userEntry_, entry));
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable(), QDBusConnection(""), log.logger(),
                                  [] { return false; });
        QTEST(launch.isEnabled(), "enabled");
    }

    void aFifoInPlaceOfTheEntryReadsOff() {
        QVERIFY(QDir().mkpath(QFileInfo(userEntry_).path()));
        // Opening a FIFO for reading normally blocks until a writer appears, and none does here,
        // so a plain open would hang the test.
        QCOMPARE(mkfifo(QFile::encodeName(userEntry_).constData(), 0600), 0);
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable(), QDBusConnection(""), log.logger(),
                                  [] { return false; });
        QVERIFY(!launch.isEnabled());
    }

    // The XDG base-directory rules: relative paths in the variables are ignored.
    void relativeConfigFoldersAreIgnored_data() {
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("configDirs");
        QTest::addColumn<QString>("userPath");
        QTest::addColumn<QStringList>("systemPaths");
        const QString home = QDir::homePath();
        // The relative item is dropped from the middle of the list, while the others keep their
        // order. A relative home falls back to ~/.config.
        QTest::newRow("relative XDG_CONFIG_HOME")
            << "config"
            << "/etc/vendor:relative:/etc/xdg" << home + "/.config/autostart/" + ENTRY
            << QStringList{"/etc/vendor/autostart/" + ENTRY, "/etc/xdg/autostart/" + ENTRY};
        // The variables are set to empty strings here, which the XDG rules treat like unset ones.
        QTest::newRow("unset") << QString() << QString() << home + "/.config/autostart/" + ENTRY
                               << QStringList{"/etc/xdg/autostart/" + ENTRY};
        // With each item relative nothing is left of the list, so the default /etc/xdg applies as
        // it does for an unset variable.
        QTest::newRow("only relative system folders")
            << "/x/conf"
            << "a:b"
            << "/x/conf/autostart/" + ENTRY << QStringList{"/etc/xdg/autostart/" + ENTRY};
    }

    void relativeConfigFoldersAreIgnored() {
        QFETCH(QString, configHome);
        QFETCH(QString, configDirs);
        // Replaces the values from init(), so it has to come before fromEnvironment(); the next
        // init() sets them again.
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        qputenv("XDG_CONFIG_DIRS", configDirs.toUtf8());
        const XdgAutostartEntry entry = XdgAutostartEntry::fromEnvironment();
        QTEST(entry.userPath(), "userPath");
        QTEST(entry.systemPaths(), "systemPaths");
    }

    // Inside the sandbox, the portal decides; no entry is written.
    void sandboxAsksTheBackgroundPortal_data() {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<uint>("response");
        QTest::addColumn<bool>("grantAsAsked");
        QTest::addColumn<bool>("ownPath");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("logged");
        QTest::newRow("on, granted") << true << 0u << true << false << true << QString();
        // The token does not lead to this path, so the answer arrives only if the caller also
        // follows the path returned by the call.
        QTest::newRow("on, granted on a path of the portal's own")
            << true << 0u << true << true << true << QString();
        // A response of 0 is not enough: the autostart value in the results has to match what was
        // asked.
        QTest::newRow("on, autostart refused")
            << true << 0u << false << false << false
            << "Failed to enable launch at login: autostart was not granted";
        QTest::newRow("on, cancelled by the user")
            << true << 1u << true << false << false
            << "Failed to enable launch at login: the request was cancelled";
        QTest::newRow("on, ended by the portal")
            << true << 2u << true << false << false
            << "Failed to enable launch at login: the Background portal ended the request "
               "(response 2)";
        QTest::newRow("off, granted") << false << 0u << true << false << false << QString();
    }

    void sandboxAsksTheBackgroundPortal() {
        QFETCH(bool, enable);
        QFETCH(QString, logged);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        // The portal and the program use separate connections, so they are distinct peers on the
        // bus with names of their own.
        FakeBackgroundPortal portal(bus.connect("portal"));
        QFETCH(uint, response);
        QFETCH(bool, grantAsAsked);
        QFETCH(bool, ownPath);
        portal.response = response;
        portal.grantAsAsked = grantAsAsked;
        portal.ownPath = ownPath;
        QVERIFY(portal.start());
        CapturingLogSink log;
        QDBusConnection pellum = bus.connect("pellum");
        LinuxLaunchAtLogin launch(executable(), pellum, log.logger(), [] { return true; });
        QVERIFY(launch.usesPortal());
        QVERIFY(!launch.isEnabled());
        QSignalSpy changed(&launch, &LaunchAtLogin::enabledChanged);
        launch.setEnabled(enable);
        // The outcome depends on the portal's later signal, so the event loop has to run before
        // the state can be compared.
        QVERIFY(changed.wait(10'000));
        QTEST(changed.at(0).at(0).toBool(), "enabled");
        QTEST(launch.isEnabled(), "enabled");
        // Exactly one request in total: neither making the object nor reading its state may ask
        // the portal.
        QCOMPARE(portal.requests.size(), 1);
        const QVariantMap options = portal.requests.first();
        QCOMPARE(options.value("autostart").toBool(), enable);
        QCOMPARE(options.value("commandline").toStringList(), QStringList{executable()});
        QVERIFY(!options.value("handle_token").toString().isEmpty());
        QCOMPARE(log.messages(), logged.isEmpty() ? QStringList() : QStringList{logged});
        QVERIFY(!QFile::exists(userEntry_));
        // Whatever else the portal sent has come by now: no second answer.
        QVERIFY(PrivateSessionBus::settle(pellum, PORTAL_SERVICE));
        QCOMPARE(changed.count(), 1);
    }

    // With no portal on the bus the call itself fails. That must still end in a change signal
    // reporting off and one logged message, so the caller is not left waiting.
    void sandboxWithoutPortalLogsTheFailure() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        CapturingLogSink log;
        LinuxLaunchAtLogin launch(executable(), bus.connect("pellum"), log.logger(),
                                  [] { return true; });
        QSignalSpy changed(&launch, &LaunchAtLogin::enabledChanged);
        launch.setEnabled(true);
        QVERIFY(changed.wait(15'000));
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QCOMPARE(log.messages().size(), 1);
        QVERIFY2(log.messages().first().startsWith("Failed to enable launch at login: "),
                 qPrintable(log.messages().first()));
    }

    // Only the portal answers for its requests: a Response from another peer on the request's
    // path is ignored.
    void anAnswerFromAnotherPeerIsIgnored() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        FakeBackgroundPortal portal(bus.connect("portal"));
        portal.response = 1; // the real portal refuses, after the impostor's answer
        portal.delayMs = 300;
        QVERIFY(portal.start());
        QDBusConnection impostor = bus.connect("impostor");
        CapturingLogSink log;
        QDBusConnection pellum = bus.connect("pellum");
        LinuxLaunchAtLogin launch(executable(), pellum, log.logger(), [] { return true; });
        QSignalSpy changed(&launch, &LaunchAtLogin::enabledChanged);
        launch.setEnabled(true);
        // The path is known once the portal has received the call. Polling runs the event loop,
        // which delivers that call to the fake portal in this same process.
        QTRY_COMPARE(portal.requestPaths.size(), 1);
        QDBusMessage forged = QDBusMessage::createSignal(
            portal.requestPaths.first(), "org.freedesktop.portal.Request", "Response");
        // Claims a full grant, so accepting it would make the first reported state true instead of
        // false.
        forged << 0u << QVariantMap{{"autostart", true}};
        QVERIFY(impostor.send(forged));
        QVERIFY(changed.wait(10'000));
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        // The cancellation shows that the portal's own, later answer was the one that counted.
        QCOMPARE(log.messages(),
                 QStringList{"Failed to enable launch at login: the request was cancelled"});
    }
};

// A core application without a display is enough: the timers, the bus signals and the waits just
// need an event loop.
QTEST_GUILESS_MAIN(LaunchAtLoginTest)
#include "tst_launchatlogin.moc"
