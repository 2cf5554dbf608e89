/*
 * Runs the charge limit helper as a separate program and checks its exit status, its output and
 * the files it leaves. main() enters the namespaces first; then init() covers /sys with a new
 * tmpfs for each case and fills it through addSupply(), and cleanup() takes it away. The cases
 * start the helper with run() and read the batteries back with contentOf() or limitOf(). Where the
 * order of writes matters, serveFirmware() puts a FUSE folder in BAT0's place and the log of its
 * writes is compared too. If the namespaces are refused, the whole test is skipped.
 */
#include "PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QXmlStreamReader>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// pellum-charge-limit as the program (and pkexec) runs it, against a /sys of the test's own: the
// test enters a user and mount namespace of its own before anything else, mounts a tmpfs on /sys
// for each case and lays out the power_supply class there, with a firmware double over FUSE for
// the cases that need a battery's answers. The helper takes no root folder: it sees only /sys.
namespace {

// Why the namespaces could not be had, or empty.
QString namespaceRefused;
// The test runs as root outside its namespaces.
bool rootOutside = false;

// Writes the content without Qt's buffer, so a refusal by the kernel shows in the result of
// write(). The identity maps under /proc need this too, as the kernel takes each of them in a
// single write.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        return false;
    }
    const bool written = file.write(content) == content.size();
    // Closing can fail as well, so the error is read after it.
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// The text for an unreadable file keeps a missing one from passing for an empty one in a
// comparison.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Enters a user namespace and a mount namespace of this process's own, as root in them. The
// identities are mapped by a child left outside, as only a process there may map more than its
// own: root outside maps every identity (pkexec sets its groups, which a single mapping
// forbids); anyone else maps themselves alone. Called before any thread exists.
QString enterNamespaces() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const bool root = uid == 0;
    // The pipe holds the child back until the namespace exists: a map written earlier would go to
    // the namespace the parent is still in.
    int ready[2];
    if (::pipe(ready) != 0) {
        return QStringLiteral("no pipe");
    }
    const pid_t parent = ::getpid();
    const pid_t mapper = ::fork();
    if (mapper == 0) {
        ::close(ready[1]);
        char entered = 0;
        // One byte means that the parent has entered its namespace. If unshare() failed, the
        // parent closes its end without writing, the read returns 0 and the child ends without
        // mapping anything. This works only because the child closed its own copy of the write
        // end; otherwise it would wait for ever.
        if (::read(ready[0], &entered, 1) != 1) {
            ::_exit(2);
        }
        const QString process = QStringLiteral("/proc/%1/").arg(parent);
        // A map line gives the first identity inside, the first outside and how many follow. For
        // user 1000 it is "0 1000 1": root inside is that user outside, and nobody else exists
        // there.
        const QByteArray uidMap =
            root ? "0 0 4294967295\n" : "0 " + QByteArray::number(uid) + " 1\n";
        const QByteArray gidMap =
            root ? "0 0 4294967295\n" : "0 " + QByteArray::number(gid) + " 1\n";
        // The order matters: for a user without privileges the kernel accepts gid_map only after
        // setgroups has been denied.
        const bool mapped = (root || writeFile(process + QStringLiteral("setgroups"), "deny")) &&
                            writeFile(process + QStringLiteral("uid_map"), uidMap) &&
                            writeFile(process + QStringLiteral("gid_map"), gidMap);
        ::_exit(mapped ? 0 : 1);
    }
    ::close(ready[0]);
    const bool entered = ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    // Kept at once, as the calls below may overwrite errno before the message is made.
    const int error = errno;
    const char signal = 1;
    if (entered && ::write(ready[1], &signal, 1) != 1) {
        return QStringLiteral("no pipe");
    }
    ::close(ready[1]);
    // Waiting here makes sure that the maps are written, or have failed, before anything goes on.
    // The child is collected even if unshare() failed, since that is looked at only afterwards.
    int status = 0;
    ::waitpid(mapper, &status, 0);
    if (!entered) {
        return QStringLiteral("this machine refuses user namespaces (unshare: %1); the helper's "
                              "tests need one to lay out a /sys of their own")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    // Covers a map that was refused (1), a child that got no byte (2) and one ended by a signal.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return QStringLiteral("cannot map this user into its namespace");
    }
    // From here on the mounts on /sys and /run/dbus stay in this namespace, and none made outside
    // comes in.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return QStringLiteral("cannot make the mounts private: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return QString();
}

// What a program left behind. The status stays -1 if it did not start, crashed or took too long, a
// value that no case expects.
struct Run {
    int status = -1;
    QByteArray output;
};

// Runs a program to its end and returns its exit code and standard output. Standard error is kept
// apart and goes to the test's log, so a warning there cannot upset a comparison of the output.
Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // After 30 s the run counts as failed, and the QProcess kills the program as it goes out of
    // scope.
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    const QByteArray errors = process.readAllStandardError();
    if (!errors.isEmpty()) {
        qInfo("%s: %s", qPrintable(QFileInfo(program).fileName()), errors.trimmed().constData());
    }
    return {process.exitCode(), process.readAllStandardOutput()};
}

const QString HELPER = QStringLiteral(PELLUM_CHARGE_LIMIT_HELPER);
const QString CLASS = QStringLiteral("/sys/class/power_supply");
// The entries' real folders; CLASS holds links to them.
const QString DEVICES = QStringLiteral("/sys/devices/platform/test/power_supply");

using Files = QList<QPair<QString, QByteArray>>;

// A thinkpad_acpi battery: the limit's files beside the usual ones.
Files thinkPad(const char* startFile = "charge_control_start_threshold",
               const char* endFile = "charge_control_end_threshold") {
    // The start of 75 and the end of 80 are what refusals() later expects to find untouched.
    return {{QStringLiteral("type"), "Battery\n"},
            {QStringLiteral("status"), "Not charging\n"},
            {QLatin1String(startFile), "75\n"},
            {QLatin1String(endFile), "80\n"}};
}

} // namespace

// Each case, and each data row of a case, gets its own /sys from init(), so a limit written in one
// cannot reach the next. Only what lies in the scratch folder lasts longer, and the code that uses
// it clears it first.
class ChargeLimitHelperTest : public QObject {
    Q_OBJECT

    // An entry of the class: a folder under /sys/devices, linked from the class as the kernel does.
    bool addSupply(const QString& name, const Files& files) {
        const QString folder = DEVICES + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder)) {
            return false;
        }
        for (const auto& [file, content] : files) {
            if (!writeFile(folder + QLatin1Char('/') + file, content)) {
                return false;
            }
        }
        // The link is relative to the class folder: from /sys/class/power_supply, "../../devices"
        // is /sys/devices.
        return QFile::link(QStringLiteral("../../devices/platform/test/power_supply/") + name,
                           CLASS + QLatin1Char('/') + name);
    }

    // Joins start and end with a slash, each with its own line break, as in "75\n/80\n". It reads
    // the charge_control names alone, so a battery with the older names would give "(unreadable)".
    QByteArray limitOf(const QString& folder) const {
        return contentOf(folder + QStringLiteral("/charge_control_start_threshold")) + '/' +
               contentOf(folder + QStringLiteral("/charge_control_end_threshold"));
    }

    // A folder on the real file system, which the tmpfs on /sys does not cover.
    QString outside() const {
        return qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QStringLiteral("/outside");
    }

    // Serves a firmware double's battery folder at /sys/devices/platform/thinkpad/power_supply/
    // BAT0, linked from the class; its writes go to the log.
    bool serveFirmware(QProcess& firmware, const QStringList& options, const QString& log) {
        // The folder has to exist before the double starts, as it is the mount point. The class
        // must have no BAT0 by then, or making the link fails.
        const QString folder = QStringLiteral("/sys/devices/platform/thinkpad/power_supply/BAT0");
        if (!QDir().mkpath(folder) ||
            !QFile::link(QStringLiteral("../../devices/platform/thinkpad/power_supply/BAT0"),
                         CLASS + QStringLiteral("/BAT0"))) {
            return false;
        }
        firmware.setProcessChannelMode(QProcess::ForwardedChannels);
        firmware.start(QStringLiteral(FAKE_BATTERY_FIRMWARE), QStringList{folder, log} + options);
        if (!firmware.waitForStarted()) {
            return false;
        }
        // Up once its files show through the mount point.
        for (int attempt = 0; attempt < 500 && !QFile::exists(folder + QStringLiteral("/type"));
             ++attempt) {
            // Serves as the pause between two looks as well: 500 times 10 ms gives the double
            // about 5 s to come up, and one that ends early fails at once.
            if (firmware.waitForFinished(10)) {
                return false;
            }
        }
        return QFile::exists(folder + QStringLiteral("/type"));
    }

    // Detaching the mount is what asks the double to stop. It is killed only if it has not ended
    // within 5 s.
    void stopFirmware(QProcess& firmware) {
        ::umount2("/sys/devices/platform/thinkpad/power_supply/BAT0", MNT_DETACH);
        if (!firmware.waitForFinished(5000)) {
            firmware.kill();
            firmware.waitForFinished();
        }
    }

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase() skips every case, so none of them runs against the machine's
        // real /sys.
        if (!namespaceRefused.isEmpty()) {
            QSKIP(qPrintable(namespaceRefused));
        }
        QVERIFY2(QFileInfo(HELPER).isExecutable(), qPrintable(HELPER));
    }

    // A fresh /sys for each case: the helper's own battery and the entries it must refuse.
    void init() {
        // The tmpfs hides the real /sys within this namespace, so the helper's writes cannot reach
        // the machine's own battery.
        QVERIFY2(::mount("tmpfs", "/sys", "tmpfs", 0, "mode=0755") == 0, std::strerror(errno));
        QVERIFY(QDir().mkpath(CLASS));
        QVERIFY(addSupply(QStringLiteral("BAT0"), thinkPad()));
        QVERIFY(addSupply(QStringLiteral("AC"), {{QStringLiteral("type"), "Mains\n"},
                                                 {QStringLiteral("online"), "1\n"}}));
        // It has the same files as BAT0 and a working limit; beside its name, only the scope marks
        // it as a device's battery.
        QVERIFY(addSupply(QStringLiteral("hidpp_battery_0"),
                          thinkPad() + Files{{QStringLiteral("scope"), "Device\n"}}));
        // A battery without any limit file, for the refusals with status 6.
        QVERIFY(addSupply(QStringLiteral("BAT1"), {{QStringLiteral("type"), "Battery\n"}}));
        // asus-wmi: an end and no start.
        QVERIFY(addSupply(QStringLiteral("BATT"),
                          {{QStringLiteral("type"), "Battery\n"},
                           {QStringLiteral("charge_control_end_threshold"), "100\n"}}));
        // An attribute that is a link, though to a file inside /sys.
        QVERIFY(addSupply(QStringLiteral("BAT2"), {{QStringLiteral("type"), "Battery\n"},
                                                   {QStringLiteral("status"), "Full\n"}}));
        QVERIFY(QFile::link(DEVICES + QStringLiteral("/BAT0/charge_control_end_threshold"),
                            DEVICES + QStringLiteral("/BAT2/charge_control_end_threshold")));
        // Batteries outside /sys: by an absolute link, and by a relative one that climbs out.
        QDir(outside()).removeRecursively();
        QVERIFY(QDir().mkpath(outside()));
        // The same files as BAT0's, so that where they lie is the only reason to refuse them.
        for (const auto& [file, content] : thinkPad()) {
            QVERIFY(writeFile(outside() + QLatin1Char('/') + file, content));
        }
        QVERIFY(QFile::link(outside(), CLASS + QStringLiteral("/BAT8")));
        // Three steps up from /sys/class/power_supply lead to the root folder, and outside() goes
        // on from there with its absolute path.
        QVERIFY(::symlink(qPrintable(QStringLiteral("../../..") + outside()),
                          qPrintable(CLASS + QStringLiteral("/BAT9"))) == 0);
        // A plain file where an entry's link belongs.
        QVERIFY(writeFile(CLASS + QStringLiteral("/BAT7"), "Battery\n"));
    }

    // Detaching succeeds even while something beneath /sys is still mounted or open, so one failed
    // case does not block the next init().
    void cleanup() { QVERIFY(::umount2("/sys", MNT_DETACH) == 0); }

    // Every refusal leaves every battery as it was, and says which with its own status.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // The statuses as the rows use them: 2 for a wrong number of arguments, 3 for a value that
        // cannot be set, 4 for a name that is not acceptable as such, 5 for an entry that is no
        // battery of the machine, 6 for a battery without the limit asked for.
        const auto row = [](const char* name, QStringList arguments, int status) {
            QTest::newRow(name) << arguments << status;
        };
        row("no arguments", {}, 2);
        row("a value too many",
            {QStringLiteral("BAT0"), QStringLiteral("80"), QStringLiteral("75"),
             QStringLiteral("70")},
            2);
        row("empty name", {QString(), QStringLiteral("80")}, 4);
        row("dot dot", {QStringLiteral(".."), QStringLiteral("80")}, 4);
        row("dot", {QStringLiteral("."), QStringLiteral("80")}, 4);
        // This path would lead to the real BAT0, so it is the form of the name that is refused.
        row("climbing path", {QStringLiteral("../power_supply/BAT0"), QStringLiteral("80")}, 4);
        row("absolute path", {QStringLiteral("/sys/class/power_supply/BAT0"), QStringLiteral("80")},
            4);
        row("slash inside", {QStringLiteral("BAT0/.."), QStringLiteral("80")}, 4);
        row("hidden name", {QStringLiteral(".BAT0"), QStringLiteral("80")}, 4);
        row("line break", {QStringLiteral("BAT0\n"), QStringLiteral("80")}, 4);
        row("space", {QStringLiteral("BAT 0"), QStringLiteral("80")}, 4);
        row("shell text", {QStringLiteral("$(reboot)"), QStringLiteral("80")}, 4);
        // No entry has this name, but the status is 4 and not 5: 65 characters are too many for a
        // name.
        row("too long", {QString(65, QLatin1Char('B')), QStringLiteral("80")}, 4);
        row("no such entry", {QStringLiteral("BAT5"), QStringLiteral("80")}, 5);
        row("absolute link out of /sys", {QStringLiteral("BAT8"), QStringLiteral("80")}, 5);
        row("relative link out of /sys", {QStringLiteral("BAT9"), QStringLiteral("80")}, 5);
        row("a file, not a folder", {QStringLiteral("BAT7"), QStringLiteral("80")}, 5);
        row("mains adapter", {QStringLiteral("AC"), QStringLiteral("80")}, 5);
        row("a device's battery", {QStringLiteral("hidpp_battery_0"), QStringLiteral("80")}, 5);
        // The rows on values name BAT0, which does take a limit, so only the value can be at
        // fault.
        row("zero", {QStringLiteral("BAT0"), QStringLiteral("0")}, 3);
        row("above 100", {QStringLiteral("BAT0"), QStringLiteral("101")}, 3);
        row("negative", {QStringLiteral("BAT0"), QStringLiteral("-80")}, 3);
        row("plus sign", {QStringLiteral("BAT0"), QStringLiteral("+80")}, 3);
        row("fraction", {QStringLiteral("BAT0"), QStringLiteral("80.5")}, 3);
        row("exponent", {QStringLiteral("BAT0"), QStringLiteral("8e1")}, 3);
        row("padded", {QStringLiteral("BAT0"), QStringLiteral(" 80")}, 3);
        // Read as a number this would be 80, a value that BAT0 accepts; the spelling is refused.
        row("leading zeros", {QStringLiteral("BAT0"), QStringLiteral("0080")}, 3);
        row("bad start", {QStringLiteral("BAT0"), QStringLiteral("80"), QStringLiteral("x")}, 3);
        // The start has to lie below the end; equal is not enough.
        row("start at the end",
            {QStringLiteral("BAT0"), QStringLiteral("80"), QStringLiteral("80")}, 3);
        row("start above the end",
            {QStringLiteral("BAT0"), QStringLiteral("60"), QStringLiteral("70")}, 3);
        // No start is given, so the battery's own 75 counts, and an end of 70 would fall below it.
        // The helper refuses instead of moving the start.
        row("end below the battery's start", {QStringLiteral("BAT0"), QStringLiteral("70")}, 3);
        row("no limit at all", {QStringLiteral("BAT1"), QStringLiteral("80")}, 6);
        // The end alone would be possible here, but nothing is written: refusals() expects BATT's
        // end to stay at 100.
        row("a start where there is none",
            {QStringLiteral("BATT"), QStringLiteral("80"), QStringLiteral("70")}, 6);
        row("a linked attribute", {QStringLiteral("BAT2"), QStringLiteral("80")}, 6);
    }

    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const Run result = run(HELPER, arguments);
        QCOMPARE(result.status, status);
        // A refusal prints nothing on standard output, where the limit is reported after a write.
        QCOMPARE(result.output, QByteArray());
        // Looked at in every row, whichever battery it names: a write that followed BAT2's linked
        // attribute would show up in BAT0, and one through BAT8 or BAT9 in outside().
        QCOMPARE(limitOf(DEVICES + QStringLiteral("/BAT0")), QByteArray("75\n/80\n"));
        QCOMPARE(limitOf(outside()), QByteArray("75\n/80\n"));
        QCOMPARE(
            contentOf(DEVICES + QStringLiteral("/hidpp_battery_0/charge_control_end_threshold")),
            QByteArray("80\n"));
        QCOMPARE(contentOf(DEVICES + QStringLiteral("/BATT/charge_control_end_threshold")),
                 QByteArray("100\n"));
    }

    // Only root may write the limit: the helper run by anyone else says so before anything.
    void aUserIsNotAuthorised() {
        // A user namespace inside the test's own makes the helper see itself as user 1000. An end
        // of 70 is below BAT0's start of 75 and gives root status 3, so the 9 shows that the user
        // is checked before the values.
        const Run result = run(QStringLiteral("unshare"),
                               {QStringLiteral("--user"), QStringLiteral("--map-user=1000"),
                                QStringLiteral("--map-group=1000"), HELPER, QStringLiteral("BAT0"),
                                QStringLiteral("70")});
        QCOMPARE(result.status, 9);
        QCOMPARE(limitOf(DEVICES + QStringLiteral("/BAT0")), QByteArray("75\n/80\n"));
    }

    // The battery's files under both names: the kernel's, and thinkpad_acpi's older ones.
    void writesAndReadsBack_data() {
        QTest::addColumn<QString>("startFile");
        QTest::addColumn<QString>("endFile");
        QTest::newRow("charge_control") << QStringLiteral("charge_control_start_threshold")
                                        << QStringLiteral("charge_control_end_threshold");
        QTest::newRow("thinkpad_acpi's older names")
            << QStringLiteral("charge_start_threshold") << QStringLiteral("charge_stop_threshold");
    }

    void writesAndReadsBack() {
        QFETCH(QString, startFile);
        QFETCH(QString, endFile);
        // Added beside the entries from init(), with the row's file names. The helper's output
        // says "start" and "end" whatever the files are called.
        QVERIFY(addSupply(QStringLiteral("BAT3"),
                          thinkPad(qPrintable(startFile), qPrintable(endFile))));
        const QString folder = DEVICES + QStringLiteral("/BAT3/");
        Run result =
            run(HELPER, {QStringLiteral("BAT3"), QStringLiteral("60"), QStringLiteral("55")});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output, QByteArray("start=55\nend=60\n"));
        // Reads the files themselves, so that the helper's report is not the only witness.
        QCOMPARE(contentOf(folder + startFile) + contentOf(folder + endFile),
                 QByteArray("55\n60\n"));
        // With the end alone given, the start keeps the 55 from the run before.
        result = run(HELPER, {QStringLiteral("BAT3"), QStringLiteral("100")});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output, QByteArray("start=55\nend=100\n"));
        // asus-wmi's end alone.
        result = run(HELPER, {QStringLiteral("BATT"), QStringLiteral("80")});
        // BATT has no start, so the output has no line for one.
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output, QByteArray("end=80\n"));
    }

    // The kernel cannot always tell whether a path's ".." stayed beneath /sys while a file was
    // renamed or a file system mounted anywhere at the same time, and then asks the caller to try
    // again: a busy machine must not make the helper refuse a battery it has.
    void holdsWhileTheMachineRenamesFiles() {
        // The two names lie in the scratch folder and not in /sys: a rename anywhere on the
        // machine is enough to disturb the lookup.
        const QByteArray first = qEnvironmentVariable("PELLUM_TEST_ENV_DIR").toLocal8Bit() + "/a";
        const QByteArray second = qEnvironmentVariable("PELLUM_TEST_ENV_DIR").toLocal8Bit() + "/b";
        QVERIFY(writeFile(QString::fromLocal8Bit(first), "x"));
        // Atomic, because this thread sets it while the other one reads it.
        std::atomic<bool> stop = false;
        std::thread renames([&] {
            while (!stop) {
                std::rename(first.constData(), second.constData());
                std::rename(second.constData(), first.constData());
            }
        });
        // A failing QCOMPARE returns from the function at once. Without this guard the thread
        // would then be destroyed while still running, which ends the whole program.
        const auto joined = qScopeGuard([&] {
            stop = true;
            renames.join();
        });
        // A single run could miss the moment of a rename, so the helper runs 40 times and has to
        // succeed each time.
        for (int attempt = 0; attempt < 40; ++attempt) {
            const Run result = run(HELPER, {QStringLiteral("BAT0"), QStringLiteral("90")});
            QCOMPARE(result.status, 0);
            QCOMPARE(result.output, QByteArray("start=75\nend=90\n"));
        }
    }

    // Against firmware that answers as thinkpad_acpi does: the writes in the order it accepts,
    // its refusals and rounding reported with what it kept.
    void firmware_data() {
        // The options go to the double and the arguments to the helper after the name BAT0. The
        // writes are the double's whole log, so an extra write or another order fails the row. The
        // battery starts at 75 and 80, as the rows that leave a value alone show.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("writes");
        // From 75 and 80 down to 40 and 50: an end of 50 written first would lie below the start
        // of 75.
        QTest::newRow("lowering: the start first")
            << QStringList() << QStringList{QStringLiteral("50"), QStringLiteral("40")} << 0
            << QByteArray("start=40\nend=50\n")
            << QByteArray("charge_control_start_threshold=40 ok\n"
                          "charge_control_end_threshold=50 ok\n");
        // From 75 and 80 up to 85 and 95: a start of 85 written first would lie above the end of
        // 80.
        QTest::newRow("raising past the end: the end first")
            << QStringList() << QStringList{QStringLiteral("95"), QStringLiteral("85")} << 0
            << QByteArray("start=85\nend=95\n")
            << QByteArray("charge_control_end_threshold=95 ok\n"
                          "charge_control_start_threshold=85 ok\n");
        QTest::newRow("the end alone") << QStringList() << QStringList{QStringLiteral("90")} << 0
                                       << QByteArray("start=75\nend=90\n")
                                       << QByteArray("charge_control_end_threshold=90 ok\n");
        // The end of 100 is accepted before the start of 99 is refused, and it is not taken back.
        // The output therefore gives the state as it is now, 75 and 100, along with the error.
        QTest::newRow("refused by the firmware: what it kept")
            << QStringList{QStringLiteral("--highest-start"), QStringLiteral("95")}
            << QStringList{QStringLiteral("100"), QStringLiteral("99")} << 7
            << QByteArray("errno=EINVAL\nstart=75\nend=100\n")
            << QByteArray("charge_control_end_threshold=100 ok\n"
                          "charge_control_start_threshold=99 EINVAL\n");
        // The first write already fails with ENODEV, and the log shows that no second one follows.
        // The status is 6, as for a battery without limit files.
        QTest::newRow("no such feature in the firmware")
            << QStringList{QStringLiteral("--no-device")}
            << QStringList{QStringLiteral("60"), QStringLiteral("50")} << 6
            << QByteArray("errno=ENODEV\nstart=75\nend=80\n")
            << QByteArray("charge_control_start_threshold=50 ENODEV\n");
        // In steps of 5, 62 becomes 60 and 83 becomes 80. The output gives the values read back
        // and not those asked for, and rounding still counts as success.
        QTest::newRow("rounded by the firmware")
            << QStringList{QStringLiteral("--step"), QStringLiteral("5")}
            << QStringList{QStringLiteral("83"), QStringLiteral("62")} << 0
            << QByteArray("start=60\nend=80\n")
            << QByteArray("charge_control_start_threshold=62 ok\n"
                          "charge_control_end_threshold=83 ok\n");
    }

    void firmware() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, writes);
        if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
            QSKIP("the firmware double is served over FUSE, and this machine has no /dev/fuse");
        }
        // Takes away the link from init(), so that serveFirmware() can put its own in that place.
        QVERIFY(QFile::remove(CLASS + QStringLiteral("/BAT0")));
        const QString log = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QStringLiteral("/writes");
        // The log lies outside /sys and would still hold the writes of the row before.
        QFile::remove(log);
        QProcess double_;
        QVERIFY2(serveFirmware(double_, options, log), "the firmware double did not start");
        const Run result = run(HELPER, QStringList{QStringLiteral("BAT0")} + arguments);
        // Stopped before the comparisons, as a failing one returns at once and would leave the
        // double running. The log is also complete once the double has ended.
        stopFirmware(double_);
        QCOMPARE(result.status, status);
        QCOMPARE(result.output, output);
        QCOMPARE(contentOf(log), writes);
    }

    // The way Pellum runs it: pkexec, asking polkit (here python3-dbusmock's polkitd on a bus of
    // the test's own) about the policy's action, which names the helper by its path.
    void throughPkexec() {
        // Inside the namespace everyone looks like root, so this asks for the value that main()
        // took beforehand.
        if (!rootOutside || !QFileInfo(QStringLiteral("/usr/bin/pkexec")).isExecutable()) {
            QSKIP("pkexec sets root's groups, which a user namespace of a user other than root "
                  "forbids (and it must be installed): run as root for this case");
        }
        QFile policy(QStringLiteral(PELLUM_CHARGE_LIMIT_POLICY));
        QVERIFY(policy.open(QIODevice::ReadOnly));
        // Takes the action's id and the annotated program path from the policy, the two things
        // that tie pkexec's question to this helper.
        QXmlStreamReader xml(&policy);
        QString action;
        QString path;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("action")) {
                action = xml.attributes().value(QLatin1String("id")).toString();
            } else if (xml.name() == QLatin1String("annotate") &&
                       xml.attributes().value(QLatin1String("key")) ==
                           QLatin1String("org.freedesktop.policykit.exec.path")) {
                path = xml.readElementText();
            }
        }
        QCOMPARE(action, QStringLiteral("org.pellum.Pellum.set-charge-limit"));
        // pkexec picks the action by this path. If it differed from the helper's, pkexec would ask
        // about its general exec action instead.
        QCOMPARE(path, HELPER);

        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // For the polkit double, which finds the system bus by this variable.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
        // pkexec clears its environment before it asks polkit, so it reaches the system bus by its
        // well-known socket alone: the test's bus stands there, in this namespace only.
        const QString socket =
            bus.address().section(QLatin1Char('='), 1).section(QLatin1Char(','), 0, 0);
        // The socket is the part of the address between the first "=" and the next ",":
        // "unix:path=/tmp/bus,guid=1" would give /tmp/bus. The tmpfs hides the machine's own
        // socket and leaves room for this one.
        QVERIFY2(::mount("tmpfs", "/run/dbus", "tmpfs", 0, "mode=0755") == 0, std::strerror(errno));
        // An empty file to mount on, as a bind mount of a socket needs an existing target that is
        // not a folder.
        QVERIFY(writeFile(QStringLiteral("/run/dbus/system_bus_socket"), QByteArray()));
        QVERIFY2(::mount(qPrintable(socket), "/run/dbus/system_bus_socket", nullptr, MS_BIND,
                         nullptr) == 0,
                 std::strerror(errno));
        // Runs on a failed check as well; cleanup() takes away /sys alone.
        const auto unmountBus = qScopeGuard([] { ::umount2("/run/dbus", MNT_DETACH); });
        QProcess polkit;
        polkit.setProcessEnvironment(environment);
        polkit.setProcessChannelMode(QProcess::ForwardedChannels);
        polkit.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                      QStringLiteral("--template"), QStringLiteral("polkitd")});
        QDBusConnection connection = bus.connect(QStringLiteral("polkit-test"));
        const QString service = QStringLiteral("org.freedesktop.PolicyKit1");
        // The double needs a moment to claim its name, and a call before that would find nobody to
        // answer.
        QTRY_VERIFY_WITH_TIMEOUT(connection.interface()->isServiceRegistered(service), 10'000);
        // Sends one call to the double's control interface and is true only for a proper reply, so
        // an error fails the QVERIFY around it.
        const auto mock = [&](const QString& method, const QVariantList& arguments) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                service, QStringLiteral("/org/freedesktop/PolicyKit1/Authority"),
                QStringLiteral("org.freedesktop.DBus.Mock"), method);
            call.setArguments(arguments);
            return PrivateSessionBus::call(connection, call).type() == QDBusMessage::ReplyMessage;
        };
        // What polkitd would list from the installed policy: pkexec finds its action there.
        const QString actions =
            QStringLiteral("ret = [('%1', 'Set', 'Authenticate', 'Pellum', '', 'org.pellum.Pellum',"
                           " 0, 0, 4, {'org.freedesktop.policykit.exec.path': '%2'})]")
                .arg(action, path);
        // The signature has to fit the tuple above: six strings, three unsigned numbers (0, 0, 4)
        // and a dictionary of strings.
        QVERIFY(mock(QStringLiteral("AddMethod"),
                     {QStringLiteral("org.freedesktop.PolicyKit1.Authority"),
                      QStringLiteral("EnumerateActions"), QStringLiteral("s"),
                      QStringLiteral("a(ssssssuuua{ss})"), actions}));

        QVERIFY(mock(QStringLiteral("SetAllowed"), {QStringList{action}}));
        Run result =
            run(QStringLiteral("/usr/bin/pkexec"),
                {HELPER, QStringLiteral("BAT0"), QStringLiteral("70"), QStringLiteral("60")},
                environment);
        // pkexec passes on the helper's exit status and output, so both can be compared as in a
        // direct run.
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output, QByteArray("start=60\nend=70\n"));
        QCOMPARE(limitOf(DEVICES + QStringLiteral("/BAT0")), QByteArray("60\n/70\n"));

        // Any other action allowed is not this one.
        QVERIFY(mock(QStringLiteral("SetAllowed"),
                     {QStringList{QStringLiteral("org.freedesktop.policykit.exec")}}));
        // 85 and 90 are values that the helper would accept, so only the missing authorisation can
        // stop this run.
        result = run(QStringLiteral("/usr/bin/pkexec"),
                     {HELPER, QStringLiteral("BAT0"), QStringLiteral("90"), QStringLiteral("85")},
                     environment);
        // The status that pkexec itself gives when it is not authorised; the limit stays at the 60
        // and 70 of the first run.
        QCOMPARE(result.status, 127);
        QCOMPARE(limitOf(DEVICES + QStringLiteral("/BAT0")), QByteArray("60\n/70\n"));
        polkit.terminate();
        QVERIFY(polkit.waitForFinished(10'000));
    }
};

int main(int argc, char** argv) {
    // Asked before the namespaces are entered, as getuid() gives 0 to everyone once the maps are
    // in place.
    rootOutside = ::getuid() == 0;
    // Comes before the QCoreApplication because the kernel refuses a new user namespace to a
    // process with more than one thread, and Qt may start some. A refusal is only noted here;
    // initTestCase() turns it into a skip with the reason.
    namespaceRefused = enterNamespaces();
    QCoreApplication application(argc, argv);
    ChargeLimitHelperTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chargelimithelper.moc"
