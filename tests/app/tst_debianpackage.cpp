#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <unistd.h>

namespace {
struct Run {
    int exitCode;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, int seconds = 600) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(seconds * 1000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {-1, program + " did not finish: " + process.errorString() + "\n" +
                        QString::fromUtf8(process.readAll())};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The mount points at or below path that this process sees. The roots' /proc is mounted only
// in private mount namespaces that end with the command, so this stays empty; a root is
// deleted only when it is.
QStringList mountsUnder(const QString& path) {
    QFile table("/proc/self/mountinfo");
    QStringList mounts;
    if (!table.open(QIODevice::ReadOnly)) {
        return {"(no /proc/self/mountinfo)"};
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4) {
            // The kernel writes a space in a mount point as \040.
            const QString point = QString::fromUtf8(fields[4]).replace("\\040", " ");
            if (point == canonical || point.startsWith(canonical + "/")) {
                mounts << point;
            }
        }
    }
    return mounts;
}

// Deletes a root folder, never through a mount point.
bool removeRoot(const QString& root) {
    if (!QFileInfo::exists(root)) {
        return true;
    }
    if (!mountsUnder(root).isEmpty()) {
        qWarning("Not deleting %s: mounted under it: %s", qPrintable(root),
                 qPrintable(mountsUnder(root).join(' ')));
        return false;
    }
    return QDir(root).removeRecursively();
}

// A command in a private mount namespace: whatever it mounts ends with it.
Run isolated(const QStringList& command, int seconds = 600) {
    return run("unshare", QStringList{"--mount", "--propagation", "private", "--fork"} + command,
               seconds);
}

// A shell script run as root inside the Debian root, with its own /proc and a clean environment.
Run inRoot(const QString& root, const QString& script, int seconds = 600) {
    return isolated({"sh", "-c",
                     "mount -t proc proc \"$1/proc\" && exec chroot \"$1\" /usr/bin/env -i "
                     "PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "
                     "DEBIAN_FRONTEND=noninteractive /bin/sh -c \"$2\"",
                     "sh", root, script},
                    seconds);
}

// Every path in the root, but the kernel's, the temporary files, root's home (where running
// Pellum leaves its configuration folder), and apt's own books, caches and logs.
QStringList tree(const QString& root) {
    static const QStringList ignored{"proc", "tmp", "root", "var/cache/apt", "var/lib/apt",
                                     "var/log"};
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(root).relativeFilePath(it.next());
        if (std::none_of(ignored.begin(), ignored.end(), [&](const QString& skip) {
                return path == skip || path.startsWith(skip + "/");
            })) {
            paths << path;
        }
    }
    paths.sort();
    return paths;
}

QStringList difference(const QStringList& from, const QStringList& to) {
    QStringList left;
    std::set_difference(to.begin(), to.end(), from.begin(), from.end(), std::back_inserter(left));
    return left;
}
} // namespace

// The Debian package that `cpack -G DEB` makes of the install rules, as a user gets it: checked
// by lintian, installed with its dependencies into a fresh Debian 12 root, run, and purged
// again without a trace. The pristine root (debootstrap --variant=minbase) and the downloaded
// dependencies are kept in the build tree, so that only the first run fetches them.
class DebianPackageTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/deb-XXXXXX"};
    QString package_;
    QString root_;

    static QString cache() { return PELLUM_BUILD_DIR "/debian-root"; }

    // The pristine Debian 12 root, made once. Empty when it cannot be made, with the reason.
    static QString pristineRoot(QString* reason) {
        const QString pristine = cache() + "/bookworm";
        if (QFileInfo::exists(pristine + "/usr/bin/apt-get")) {
            return pristine;
        }
        const QString making = cache() + "/bookworm.making";
        if (!removeRoot(making) || !QDir().mkpath(making)) {
            *reason = "cannot prepare " + making;
            return {};
        }
        const Run bootstrap = isolated({"debootstrap", "--variant=minbase", "bookworm", making,
                                        "http://deb.debian.org/debian"},
                                       900);
        if (bootstrap.exitCode != 0) {
            removeRoot(making);
            *reason = "debootstrap could not make a Debian 12 root (no network to the Debian "
                      "registry?): " +
                      bootstrap.output.right(400);
            return {};
        }
        if (!QDir().rename(making, pristine)) {
            *reason = "cannot keep the Debian 12 root as " + pristine;
            return {};
        }
        return pristine;
    }

private Q_SLOTS:
    void initTestCase() {
        if (geteuid() != 0) {
            QSKIP("installing a package into a Debian root needs root (chroot, mounts)");
        }
        for (const char* tool :
             {"unshare", "chroot", "debootstrap", "dpkg-deb", "dpkg-shlibdeps"}) {
            if (QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"})
                    .isEmpty()) {
                QSKIP(qPrintable(QString("%1 is not installed").arg(tool)));
            }
        }
        QVERIFY(scratch_.isValid());

        const Run cpack = run("cpack", {"--config", PELLUM_BUILD_DIR "/CPackConfig.cmake", "-G",
                                        "DEB", "-B", scratch_.filePath("packages")});
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        const QStringList packages =
            QDir(scratch_.filePath("packages")).entryList({"pellum_*.deb"}, QDir::Files);
        QCOMPARE(packages.size(), 1);
        package_ = scratch_.filePath("packages/" + packages[0]);
    }

    void describesItselfAsDebianAsks() {
        const Run fields = run("dpkg-deb", {"--field", package_, "Package", "Section", "Priority",
                                            "Depends", "Description"});
        QCOMPARE(fields.exitCode, 0);
        QVERIFY2(fields.output.contains("Package: pellum\n"), qPrintable(fields.output));
        QVERIFY2(fields.output.contains("Section: utils\n"), qPrintable(fields.output));
        QVERIFY2(fields.output.contains("Priority: optional\n"), qPrintable(fields.output));
        // Found by dpkg-shlibdeps in the program's own links.
        for (const char* library : {"libqt6widgets6 (>=", "libqt6dbus6 (>=", "libsystemd0"}) {
            QVERIFY2(fields.output.contains(library), library);
        }
        QVERIFY2(fields.output.contains("Description: battery status in the system tray\n "
                                        "Pellum shows a laptop's battery"),
                 qPrintable(fields.output));

        // Nothing runs at install or removal: no maintainer scripts.
        const Run control = run("dpkg-deb", {"--info", package_});
        QCOMPARE(control.exitCode, 0);
        for (const char* script : {"preinst", "postinst", "prerm", "postrm", "config"}) {
            QVERIFY2(
                !QRegularExpression(QString(" %1\\b").arg(script)).match(control.output).hasMatch(),
                qPrintable(control.output));
        }

        // The licence where Debian looks, in its machine-readable form, and no manifest: a
        // package manager's install never updates itself (the updater opens the download page).
        const Run contents = run("dpkg-deb", {"--contents", package_});
        QCOMPARE(contents.exitCode, 0);
        QVERIFY(contents.output.contains(" ./usr/share/doc/pellum/copyright\n"));
        QVERIFY(contents.output.contains(" ./usr/share/doc/pellum/changelog.Debian.gz\n"));
        QVERIFY(contents.output.contains(" ./usr/share/man/man1/pellum.1.gz\n"));
        QVERIFY(!contents.output.contains("archive-install.manifest"));
        const Run copyright =
            run("sh",
                {"-c", "dpkg-deb --fsys-tarfile \"$1\" | tar -xO ./usr/share/doc/pellum/copyright",
                 "sh", package_});
        QVERIFY(copyright.output.startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    }

    void lintianFindsNoError() {
        if (QStandardPaths::findExecutable("lintian").isEmpty()) {
            QSKIP("lintian is not installed");
        }
        const Run lintian = run("lintian", {"--no-tag-display-limit", package_});
        QStringList errors;
        for (const QString& line : lintian.output.split('\n')) {
            if (line.startsWith("E: ")) {
                errors << line;
            } else if (line.startsWith("W: ")) {
                qInfo("%s", qPrintable(line));
            }
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    void installsRunsAndLeavesNothing() {
        QString reason;
        const QString pristine = pristineRoot(&reason);
        if (pristine.isEmpty()) {
            QSKIP(qPrintable(reason));
        }
        root_ = scratch_.filePath("root");
        const Run copy = run("cp", {"-a", pristine, root_});
        QVERIFY2(copy.exitCode == 0, qPrintable(copy.output));
        const QStringList before = tree(root_);

        // The host's resolver, apt's index, and the dependencies downloaded by earlier runs.
        QFile::remove(root_ + "/etc/resolv.conf");
        QVERIFY(QFile::copy("/etc/resolv.conf", root_ + "/etc/resolv.conf"));
        const QString downloads = cache() + "/archives";
        QVERIFY(QDir().mkpath(downloads));
        QVERIFY(run("sh", {"-c", "cp -a \"$1\"/. \"$2\"/", "sh", downloads,
                           root_ + "/var/cache/apt/archives"})
                    .exitCode == 0);
        const Run update = inRoot(root_, "apt-get update -qq");
        if (update.exitCode != 0) {
            QSKIP(qPrintable("apt-get cannot reach the Debian registry: " +
                             update.output.right(300)));
        }

        QVERIFY(QFile::copy(package_, root_ + "/tmp/pellum.deb"));
        const Run install =
            inRoot(root_, "apt-get install -y -qq --no-install-recommends /tmp/pellum.deb", 900);
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        run("sh", {"-c", "cp -an \"$1\"/*.deb \"$2\"/ 2>/dev/null; true", "sh",
                   root_ + "/var/cache/apt/archives", downloads});

        // The installed program, as a user runs it.
        const Run version = inRoot(root_, "pellum --version");
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(QRegularExpression("^Pellum 0\\.1\\.0 \\(build [0-9]+\\)\n$")
                     .match(version.output)
                     .hasMatch(),
                 qPrintable(version.output));
        // No /sys in the root: no battery, said in plain words, and still status 0.
        const Run status = inRoot(root_, "pellum status 2>/dev/null");
        QVERIFY2(status.exitCode == 0, qPrintable(status.output));
        QVERIFY2(status.output.startsWith("Battery: not found\n"), qPrintable(status.output));
        QVERIFY2(status.output.contains("\nCharge limit: not supported\n"),
                 qPrintable(status.output));
        const Run launcher =
            inRoot(root_, "grep '^Exec=' /usr/share/applications/org.pellum.Pellum.desktop");
        QCOMPARE(launcher.output, "Exec=/usr/bin/pellum\nExec=/usr/bin/pellum --settings\n");
        QVERIFY(!QFileInfo::exists(root_ + "/usr/share/pellum/archive-install.manifest"));
        const Run listed = inRoot(root_, "dpkg -L pellum");
        QVERIFY2(listed.output.contains("/usr/lib/pellum/pellum-windows.so\n"),
                 qPrintable(listed.output));

        // Purged with the dependencies it brought: the root is as it was.
        const Run purge = inRoot(root_, "apt-get purge -y -qq --autoremove pellum", 900);
        QVERIFY2(purge.exitCode == 0, qPrintable(purge.output));
        const Run gone = inRoot(root_, "dpkg-query -W pellum");
        QVERIFY(gone.exitCode != 0);
        const QStringList after = tree(root_);
        const QStringList added = difference(before, after);
        QVERIFY2(added.isEmpty(), qPrintable("left behind: " + added.join(' ')));
        const QStringList removed = difference(after, before);
        QVERIFY2(removed.isEmpty(), qPrintable("removed from the root: " + removed.join(' ')));
    }

    void cleanupTestCase() {
        if (!root_.isEmpty()) {
            QVERIFY(removeRoot(root_));
        }
    }
};

QTEST_GUILESS_MAIN(DebianPackageTest)
#include "tst_debianpackage.moc"
