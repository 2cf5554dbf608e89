/*
 * Runs DesktopBatterySettingsLauncher against fake programs and checks which one starts and with
 * which arguments. init() empties the scratch folder before each case, install() fills it with
 * scripts, and environment() gives the launcher a PATH that leads there. A script that runs leaves
 * its name and arguments in the file named by started_, which the tests compare with what they
 * expect. bin_ and started_ tie these steps together, so init() has to set them first.
 */
#include "CapturingLogSink.h"
#include "DesktopBatterySettingsLauncher.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Installed as a whole where the desktop's name alone must decide which program starts.
const QStringList PROGRAMS{"gnome-control-center",         "systemsettings",
                           "xfce4-power-manager-settings", "cinnamon-settings",
                           "mate-power-preferences",       "lxqt-config-powermanagement",
                           "budgie-control-center"};
} // namespace

// The desktop's power settings, started through fake programs that write down how they were
// started.
class BatterySettingsLauncherTest : public QObject {
    Q_OBJECT

    QString bin_;
    // The file that a fake program leaves behind; init() removes it, so its presence means a start
    // in this case.
    QString started_;

    // Fake programs in a scratch PATH folder; each writes its name and arguments, one a line.
    bool install(const QStringList& programs) {
        for (const QString& program : programs) {
            QFile script(bin_ + "/" + program);
            if (!script.open(QIODevice::WriteOnly)) {
                return false;
            }
            // Builtins and absolute paths only: PATH holds nothing but the fakes.
            const QByteArray target = QFile::encodeName(started_);
            script.write("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" > " + target +
                         ".part\n/bin/mv " + target + ".part " + target + "\n");
            // Closed before anything runs it: Linux refuses to execute a file that is still open
            // for writing.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return true;
    }

    // A null desktop leaves XDG_CURRENT_DESKTOP out altogether, while an empty one would set it to
    // nothing.
    QProcessEnvironment environment(const QString& desktop) const {
        QProcessEnvironment environment;
        // The fakes' folder stands between a relative entry and an absent one, so a successful
        // start also shows that the launcher gets past the first.
        environment.insert("PATH", "relative/bin:" + bin_ + ":/nonexistent");
        if (!desktop.isNull()) {
            environment.insert("XDG_CURRENT_DESKTOP", desktop);
        }
        return environment;
    }

    // Whether a program that the launcher started runs now or ran: a start returns once the
    // program has been executed, so it is in /proc with the launcher's environment until it ends,
    // and it has written its file by then.
    bool somethingStarted() const {
        // The entry must match as a whole; the scratch folder in it tells the launcher's programs
        // from the machine's other processes.
        const QByteArray path = "PATH=" + environment({}).value("PATH").toUtf8();
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile environ("/proc/" + pid + "/environ");
            if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(path)) {
                return true;
            }
        }
        // A program that has already ended is gone from /proc, but its file remains.
        return QFile::exists(started_);
    }

private Q_SLOTS:
    void init() {
        const QString scratch = qEnvironmentVariable("PELLUM_TEST_ENV_DIR");
        bin_ = scratch + "/bin";
        started_ = scratch + "/started";
        // Programs left by the case before would otherwise be found in this one.
        QDir(bin_).removeRecursively();
        QFile::remove(started_);
        QVERIFY(QDir().mkpath(bin_));
    }

    void startsTheDesktopsOwnProgram_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("expected");
        const QStringList gnome{"gnome-control-center", "power"};
        QTest::newRow("GNOME") << "GNOME" << PROGRAMS << gnome;
        QTest::newRow("Unity") << "Unity" << PROGRAMS << gnome;
        QTest::newRow("ubuntu:GNOME") << "ubuntu:GNOME" << PROGRAMS << gnome;
        QTest::newRow("KDE") << "KDE" << PROGRAMS
                             << QStringList{"systemsettings", "kcm_powerdevilprofilesconfig"};
        QTest::newRow("XFCE") << "XFCE" << PROGRAMS << QStringList{"xfce4-power-manager-settings"};
        QTest::newRow("X-Cinnamon")
            << "X-Cinnamon" << PROGRAMS << QStringList{"cinnamon-settings", "power"};
        QTest::newRow("MATE") << "MATE" << PROGRAMS << QStringList{"mate-power-preferences"};
        QTest::newRow("LXQt") << "LXQt" << PROGRAMS << QStringList{"lxqt-config-powermanagement"};
        QTest::newRow("Budgie:GNOME")
            << "Budgie:GNOME" << PROGRAMS << QStringList{"budgie-control-center", "power"};
        QTest::newRow("first known name of several")
            << "Sway:KDE:GNOME" << PROGRAMS
            << QStringList{"systemsettings", "kcm_powerdevilprofilesconfig"};
        // Neither the order of installation nor the alphabet puts the Xfce program ahead of MATE's
        // here: the launcher's own order decides.
        QTest::newRow("names are case-sensitive: first program on PATH")
            << "kde" << QStringList{"mate-power-preferences", "xfce4-power-manager-settings"}
            << QStringList{"xfce4-power-manager-settings"};
        QTest::newRow("no desktop: first program on PATH")
            << QString() << QStringList{"lxqt-config-powermanagement", "cinnamon-settings"}
            << QStringList{"cinnamon-settings", "power"};
        QTest::newRow("unknown desktop, every program") << "Hyprland" << PROGRAMS << gnome;
    }

    void startsTheDesktopsOwnProgram() {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, expected);
        QVERIFY(install(installed));
        CapturingLogSink log;
        DesktopBatterySettingsLauncher launcher(environment(desktop), log.logger());
        QVERIFY(launcher.open());
        QVERIFY(somethingStarted());
        // The script may still be at work when open() returns, so its file is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started_), 10'000);
        QFile started(started_);
        QVERIFY(started.open(QIODevice::ReadOnly));
        // One line holds one argument; the empty part after the last line break is skipped.
        QCOMPARE(QString::fromUtf8(started.readAll()).split('\n', Qt::SkipEmptyParts), expected);
        QVERIFY(log.messages().isEmpty());
    }

    void aMissingProgramStartsNothing_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        // Two other programs are there, but a known desktop does not fall back on them.
        QTest::newRow("KDE without systemsettings")
            << "KDE" << QStringList{"gnome-control-center", "xfce4-power-manager-settings"};
        QTest::newRow("no program at all") << "Hyprland" << QStringList();
        QTest::newRow("a program that is not executable") << "XFCE" << QStringList();
    }

    void aMissingProgramStartsNothing() {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QVERIFY(install(installed));
        // This row installs nothing through install(), which would set the execute bit; the file
        // made here has the right name but no such bit.
        if (QTest::currentDataTag() == QByteArray("a program that is not executable")) {
            QFile plain(bin_ + "/xfce4-power-manager-settings");
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        CapturingLogSink log;
        DesktopBatterySettingsLauncher launcher(environment(desktop), log.logger());
        QVERIFY(!launcher.open());
        QCOMPARE(log.messages(),
                 QStringList{"No power settings program found for the desktop " + desktop});
        QVERIFY(!somethingStarted());
    }

    // A relative folder in PATH would make what starts depend on the current folder.
    void aRelativeFolderInPathIsNotSearched() {
        const QString scratch = qEnvironmentVariable("PELLUM_TEST_ENV_DIR");
        const QString absoluteBin = bin_;
        // install() writes to bin_, so it points at the relative folder for the moment. It is set
        // back before environment() is called, whose absolute entry then names the folder that
        // init() left empty.
        bin_ = scratch + "/relative/bin";
        QVERIFY(QDir().mkpath(bin_));
        QVERIFY(install(PROGRAMS));
        bin_ = absoluteBin;
        // From here "relative/bin" in PATH does lead to the programs. Without this step nothing
        // could be found anyway, and the test would show nothing.
        QVERIFY(QDir::setCurrent(scratch));
        CapturingLogSink log;
        DesktopBatterySettingsLauncher launcher(environment("GNOME"), log.logger());
        QVERIFY(!launcher.open());
        QVERIFY(!somethingStarted());
    }
};

QTEST_GUILESS_MAIN(BatterySettingsLauncherTest)
#include "tst_batterysettingslauncher.moc"
